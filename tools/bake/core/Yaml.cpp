/*
 * Turns YAML text into trees of immutable values and checks them when they are used. The parser
 * sends events to TreeBuilder, which stacks the open collections and gives each finished value to
 * its parent, or makes it the root when none is open. A Yaml is a shared pointer to constant Data,
 * so copies and aliases share one node. Accessors check the kind and report through fail, while
 * those for lists and maps accept an absent value as empty.
 */
#include "bake/core/Yaml.h"

#include <charconv>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace bake {

// The kind decides which of text, items and entries is filled. The others stay empty, and items(),
// entries() and toString() rely on that.
struct Yaml::Data {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    Location where;
    std::string text;
    std::vector<Yaml> items;
    std::vector<Entry> entries;
};

namespace {

/// Assembles values from the parser's events, which is much quicker than going through its node tree.
class TreeBuilder : public YAML::EventHandler {
public:
    // The root starts as an absent value placed in the file, which is what an empty file yields.
    // file_ must be declared before root_, which is built from it.
    explicit TreeBuilder(const std::string& fileName) : file_(fileName), root_(Yaml::null(file_)) {}

    const Yaml& root() const { return root_; }
    Location at(const YAML::Mark& mark) const {
        // The parser counts lines from 0, locations from 1.
        Location where = file_;
        where.line = mark.line + 1;
        return where;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(Yaml::null(at(mark)), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection gets its anchor only when it closes, so in "&a [*a]" the alias finds
        // nothing yet.
        if (!anchors_.contains(anchor)) {
            throw Error(at(mark), "an alias cannot refer to the value that holds it");
        }
        // The value is already stored under its anchor. It keeps its first location, so errors
        // about an alias name the place of the anchored value.
        add(anchors_[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        add(Yaml::scalar(text, at(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The children are not known yet, so place and anchor wait on the stack until the end
        // event.
        open_.push_back({at(mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({at(mark), anchor});
    }
    void OnSequenceEnd() override {
        // Must be closed before add, which appends to whatever is on top of the stack: by then the
        // parent.
        Collection list = close();
        add(Yaml::list(std::move(list.children), list.where), list.anchor);
    }
    void OnMapEnd() override {
        const Collection map = close();
        std::vector<Yaml::Entry> entries;
        // The views point into the key nodes, which map.children keeps alive until the end of the
        // function.
        std::unordered_set<std::string_view> keys;
        // Keys and values arrive in turn: {a: 1, b: 2} gives the children a, 1, b, 2.
        for (std::size_t i = 0; i + 1 < map.children.size(); i += 2) {
            const Yaml& key = map.children[i];
            const Yaml& value = map.children[i + 1];
            // string() also refuses a key that is a list, a map or empty.
            if (!keys.insert(key.string()).second) {
                key.fail("the key '{}' is given twice", key.string());
            }
            // An empty value takes the location of its key, so a later error names the line where
            // the key stands.
            entries.push_back({key.string(), value ? value : Yaml::null(key.location())});
        }
        add(Yaml::map(std::move(entries), map.where), map.anchor);
    }

private:
    struct Collection {
        Location where;
        YAML::anchor_t anchor;
        std::vector<Yaml> children;
    };

    Collection close() {
        Collection last = std::move(open_.back());
        open_.pop_back();
        return last;
    }

    void add(const Yaml& value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            anchors_[anchor] = value;
        }
        if (open_.empty()) {
            root_ = value;
        } else {
            open_.back().children.push_back(value);
        }
    }

    Location file_;
    Yaml root_;
    std::vector<Collection> open_;
    std::map<YAML::anchor_t, Yaml> anchors_;
};

// Accepts a number only when it fills the whole text. from_chars stops at the first character it
// cannot use, so "12px" ends before the end and fails, as do an empty text, a leading space and a
// value too large for the type.
template <class T, class... Base>
bool parseWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

Yaml::Yaml() {
    // Default values share this one node, so making one allocates nothing after the first.
    static const auto absent = std::make_shared<const Data>();
    data_ = absent;
}

Yaml::Yaml(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Yaml Yaml::parse(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    TreeBuilder builder(fileName);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // Returns false when the input has ended. Otherwise the second document has replaced the
        // root, so the error names its place.
        if (parser.HandleNextDocument(builder)) {
            builder.root().fail("a file holds one document");
        }
    } catch (const YAML::Exception& error) {
        // Turns the parser's own exception into an Error with file and line, like the other
        // failures here.
        throw Error(builder.at(error.mark), "{}", error.msg);
    }
    return builder.root();
}

Yaml Yaml::null(Location where) {
    return Yaml(Data{.where = std::move(where)});
}

Yaml Yaml::scalar(std::string text, Location where) {
    return Yaml(Data{.kind = Data::Kind::Scalar, .where = std::move(where), .text = std::move(text)});
}

Yaml Yaml::list(std::vector<Yaml> items, Location where) {
    return Yaml(Data{.kind = Data::Kind::List, .where = std::move(where), .items = std::move(items)});
}

Yaml Yaml::map(std::vector<Entry> entries, Location where) {
    return Yaml(Data{.kind = Data::Kind::Map, .where = std::move(where), .entries = std::move(entries)});
}

bool Yaml::isScalar() const {
    return data_->kind == Data::Kind::Scalar;
}

bool Yaml::isList() const {
    return data_->kind == Data::Kind::List;
}

bool Yaml::isMap() const {
    return data_->kind == Data::Kind::Map;
}

Yaml::operator bool() const {
    return data_->kind != Data::Kind::Null;
}

const Location& Yaml::location() const {
    return data_->where;
}

const std::string& Yaml::string() const {
    if (!isScalar()) {
        // The value is cut to 60 characters, so a large map does not flood the message.
        fail("expected a single value, found {:.60}", toString());
    }
    return data_->text;
}

double Yaml::number() const {
    double value = 0;
    // from_chars also reads "inf" and "nan", which the second test refuses.
    if (!parseWhole(string(), value) || !std::isfinite(value)) {
        fail("expected a number, found '{}'", string());
    }
    return value;
}

std::int64_t Yaml::integer(std::int64_t min, std::int64_t max) const {
    const std::string_view text = string();
    std::int64_t value = 0;
    // The prefix is cut because from_chars does not accept it: "0x1F" is read as "1F" and gives
    // 31. A number beyond 64 bits fails here, before the range is checked.
    if (!(text.starts_with("0x") ? parseWhole(text.substr(2), value, 16) : parseWhole(text, value, 10))) {
        fail("expected a whole number, found '{}'", text);
    }
    if (value < min || value > max) {
        fail("{} is outside {} to {}", value, min, max);
    }
    return value;
}

bool Yaml::boolean() const {
    // Only these two spellings pass; "True" and "yes" fail.
    if (string() != "true" && string() != "false") {
        fail("expected true or false, found '{}'", string());
    }
    return string() == "true";
}

const std::vector<Yaml>& Yaml::items() const& {
    if (*this && !isList()) {
        fail("expected a list, found {:.60}", toString());
    }
    return data_->items;
}

std::vector<Yaml> Yaml::oneOrMany() const {
    // A map counts as one value and is wrapped whole, not split into its entries.
    return *this && !isList() ? std::vector{*this} : items();
}

std::vector<Yaml::Entry> Yaml::entries() const&& {
    // Inside the function the object is an lvalue, so this calls the overload below and copies its
    // result instead of calling itself.
    return entries();
}

const std::vector<Yaml::Entry>& Yaml::entries() const& {
    if (*this && !isMap()) {
        fail("expected keys and values, found {:.60}", toString());
    }
    return data_->entries;
}

Yaml Yaml::operator[](std::string_view key) const {
    Yaml value = find(key);
    // A key written with an empty value counts as missing too.
    if (!value) {
        fail("'{}' is missing", key);
    }
    return value;
}

Yaml Yaml::find(std::string_view key) const {
    // A linear search in which the first match wins. An absent value has no entries, so optional
    // maps can be searched without a test; a list or scalar fails in entries().
    for (const Entry& entry : entries()) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    // Carries the location of the map, so that a later failure on the absent value still names a
    // place.
    return null(location());
}

bool Yaml::has(std::string_view key) const {
    return static_cast<bool>(find(key));
}

const Yaml& Yaml::allowKeys(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            value.fail("unknown key '{}'; known: {}", key, fmt::join(keys, " "));
        }
    }
    // Returned so that a lookup can be chained to the check.
    return *this;
}

std::string Yaml::toString() const {
    if (!isList() && !isMap()) {
        // The quotes keep the written word "nothing" apart from an absent value.
        return isScalar() ? '"' + data_->text + '"' : "nothing";
    }
    std::vector<std::string> parts;
    for (const Yaml& item : data_->items) {
        parts.push_back(item.toString());
    }
    // A node has items or entries but not both, so the two loops can share parts. Entries keep
    // their written order, so {a: 1, b: 2} and {b: 2, a: 1} give different texts.
    for (const auto& [key, value] : data_->entries) {
        parts.push_back(key + ": " + value.toString());
    }
    return isList() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

}  // namespace bake
