/*
 * Turns SVG files, or markup written elsewhere, into plain SVG markup by filling in expressions,
 * loops, conditions, pieces and lettering. A file passes through fixed stages: load blanks its
 * comments and caches it, unroll fills in expressions and loops, withOwnIds renames its ids, and
 * insertPieces replaces pieces and lettering. insertPieces and drawPiece call each other, so a
 * piece has passed all the stages, with its own ids, before it lands in the outer markup. Tags are
 * found by text search, not by an XML parser, and offsets are turned into lines for error
 * messages.
 */
#include "bake/picture/ArtReader.h"

#include <sstream>

#include "bake/core/Disk.h"
#include "bake/core/Sources.h"
#include "bake/core/Task.h"
#include "bake/picture/Lettering.h"
#include "bake/template/Expander.h"
#include "bake/template/Expression.h"

namespace bake {
namespace {

constexpr std::size_t None = std::string::npos;
constexpr std::string_view Blanks = " \t\r\n";
// Pieces may nest 16 deep; the 17th level is reported as a piece that holds itself.
constexpr int DeepestPiece = 16;

/// An opening tag and where it lies in its text.
struct Tag {
    // Views one of the literals given to findTag, not the searched text, so it stays valid when
    // that text changes.
    std::string_view name;
    Yaml attributes;
    std::size_t begin = 0;
    std::size_t end = 0;
};

Location lineAt(std::string_view text, std::size_t offset, Location start) {
    start.line += static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
    return start;
}

// Steps from one quoted value to the next, so a '>' or '/' inside quotes does not end the tag. A
// value closes with the same quote character that opened it.
Tag readTag(std::string_view text, std::size_t begin, std::string_view name, const Location& start) {
    const Location where = lineAt(text, begin, start);
    std::vector<Yaml::Entry> attributes;
    std::size_t at = text.find_first_not_of(Blanks, begin + 1 + name.size());
    while (at != None && text[at] != '>' && text[at] != '/') {
        const std::size_t open = text.find_first_of("\"'", at);
        const std::size_t close = open == None ? None : text.find(text[open], open + 1);
        if (close == None) {
            throw Error(where, "an attribute of <{}> is not closed", name);
        }
        // The key ends at the equals sign or at a space, whichever comes first, so spaces around
        // the sign are accepted.
        attributes.push_back({std::string(text.substr(at, text.find_first_of("= ", at) - at)),
                              Yaml::scalar(std::string(text.substr(open + 1, close - open - 1)), where)});
        at = text.find_first_not_of(Blanks, close + 1);
    }
    const std::size_t last = text.find('>', at);
    if (last == None) {
        throw Error(where, "<{}> is not closed", name);
    }
    return {name, Yaml::map(std::move(attributes), where), begin, last + 1};
}

// Requires a blank, '/' or '>' right after the name, so that a search for "if" passes over a
// longer name that begins with it.
bool isNameAt(std::string_view text, std::size_t at, std::string_view name) {
    return text.substr(at).starts_with(name) && text.find_first_of(" \t\r\n/>", at) == at + name.size();
}

// Goes by position in the text, not by the order of the names, because unroll and insertPieces
// work from front to back.
std::optional<Tag> findTag(std::string_view text, std::size_t from, std::initializer_list<std::string_view> names,
                           const Location& start) {
    for (std::size_t at = text.find('<', from); at != None; at = text.find('<', at + 1)) {
        for (const std::string_view name : names) {
            if (isNameAt(text, at + 1, name)) {
                return readTag(text, at, name, start);
            }
        }
    }
    return std::nullopt;
}

// Counts nested elements of the same name, so a loop inside a loop does not end the outer one
// early.
std::size_t findClosingTag(std::string_view text, const Tag& tag) {
    int open = 1;
    for (std::size_t at = text.find('<', tag.end); at != None; at = text.find('<', at + 1)) {
        if (isNameAt(text, at + 1, tag.name)) {
            ++open;
        } else if (text.substr(at).starts_with("</") && isNameAt(text, at + 2, tag.name) && --open == 0) {
            return at;
        }
    }
    tag.attributes.fail("</{}> is missing", tag.name);
}

/// Fills in expressions, <for i="0..9"> and <if test="...">.
std::string unroll(std::string_view text, const Scope& scope, const Location& start) {
    // Each call handles the first loop or condition only; recursion takes care of its body and of
    // the text after it.
    const std::optional<Tag> tag = findTag(text, 0, {"for", "if"}, start);
    std::string result = substitute(text.substr(0, tag ? tag->begin : None), scope, start).string();
    if (!tag) {
        return result;
    }
    if (tag->attributes.entries().size() != 1) {
        tag->attributes.fail("<{}> takes one attribute", tag->name);
    }
    const auto& [name, source] = tag->attributes.entries().front();
    const Yaml value = substitute(source.string(), scope, source.location());
    const std::size_t close = findClosingTag(text, *tag);
    const std::string_view body = text.substr(tag->end, close - tag->end);
    if (tag->name == "for") {
        for (const Yaml& item : loopValues(value)) {
            // Each item gets a fresh scope whose parent is the outer one, so inner loops see outer
            // variables and the loop variable is gone after its turn.
            Scope turn(&scope);
            turn.set(name, item);
            result += unroll(body, turn, lineAt(text, tag->end, start));
        }
    } else if (isTrue(value)) {
        // When the test is false the body is dropped unevaluated, so its expressions cannot fail.
        result += unroll(body, scope, lineAt(text, tag->end, start));
    }
    // Expects a closing tag without blanks: for "for" that is 3 characters of name and 3 of
    // punctuation, 6 in all.
    const std::size_t after = close + tag->name.size() + std::string_view("</>").size();
    return result + unroll(text.substr(after), scope, lineAt(text, after, start));
}

// Continues behind each replacement, so it ends even when the new text contains the old.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != None; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Renames the ids that this markup defines after its digest, so that differently coloured copies of one piece can
/// share a picture.
std::string withOwnIds(std::string markup) {
    constexpr std::string_view Attribute = "id=\"";
    std::set<std::string> ids;
    // Starts at 1 because the character before the match is examined. It must be a blank, which
    // leaves out attributes whose names merely end in "id".
    for (std::size_t at = markup.find(Attribute, 1); at != None; at = markup.find(Attribute, at + 1)) {
        if (Blanks.find(markup[at - 1]) != None) {
            const std::size_t begin = at + Attribute.size();
            ids.insert(markup.substr(begin, markup.find('"', begin) - begin));
        }
    }
    // The digest is taken before the renaming, so equal markup gets equal ids and repeated copies
    // agree with each other.
    const std::string suffix = ids.empty() ? "" : "-" + digest(markup).substr(0, 8);
    for (const std::string& id : ids) {
        // The delimiters on both sides are part of the search, so renaming "a" leaves "ab" alone.
        // References change together with the definitions.
        for (const auto& [before, after] : {std::pair{"id=\"", "\""}, {"url(#", ")"}, {"href=\"#", "\""}}) {
            replaceAll(markup, before + id + after, before + id + suffix + after);
        }
    }
    return markup;
}

Tag rootOf(const std::string& text, const Location& start) {
    const std::optional<Tag> root = findTag(text, 0, {"svg"}, start);
    if (!root) {
        throw Error(start, "<svg> is missing");
    }
    return *root;
}

/// The root's children in a group that has the root's presentation attributes.
std::string groupOf(const std::string& text, const Tag& root) {
    // These describe the file's own canvas and would mean nothing on a group; the rest, such as
    // fill or stroke, must still reach the children.
    static const std::set<std::string> RootOnly = {"width", "height", "viewBox", "version", "xmlns"};
    std::string attributes;
    for (const auto& [name, value] : root.attributes.entries()) {
        attributes += RootOnly.contains(name) ? "" : fmt::format(R"( {}="{}")", name, value.string());
    }
    return fmt::format("<g{}>{}</g>", attributes, text.substr(root.end, findClosingTag(text, root) - root.end));
}

// Without a viewBox the view starts at the origin and has the root's width and height.
Box viewOf(const Yaml& attributes) {
    if (!attributes.has("viewBox")) {
        return {0, 0, attributes["width"].number(), attributes["height"].number()};
    }
    std::string numbers = attributes["viewBox"].string();
    std::ranges::replace(numbers, ',', ' ');
    Box view;
    // Sides of zero or less are refused because draw divides by them.
    if (!(std::istringstream(numbers) >> view.x >> view.y >> view.width >> view.height) || view.width <= 0 ||
        view.height <= 0) {
        attributes.fail("'{}' is no viewBox", numbers);
    }
    return view;
}

}  // namespace

Drawing ArtReader::draw(const Yaml& name, const Yaml& arguments) {
    // This reference points into a std::map, so it stays valid while nested pieces load more
    // files.
    const Location& where = load(name).where;
    const std::string text = insertPieces(fill(name, arguments), where);
    const Tag root = rootOf(text, where);
    const Box view = viewOf(root.attributes);
    // A root without width or height keeps a scale of 1. With width 48 and a view 24 wide, the
    // scale is 2.
    const Pair scale{root.attributes.get("width", view.width) / view.width,
                     root.attributes.get("height", view.height) / view.height};
    // A view that begins at negative coordinates keeps its origin as the anchor; otherwise the
    // middle becomes the anchor. A view of 0 0 24 24 at scale 2 has its middle at (24, 24), is
    // moved by -24 both ways and then spans -24 to 24.
    const bool hasOwnAnchor = view.x < 0 || view.y < 0;
    const Pair middle{(view.x + view.width / 2) * scale.x, (view.y + view.height / 2) * scale.y};
    return Drawing{groupOf(text, root), view, where}.placed(
        {hasOwnAnchor ? Pair{} : Pair{-middle.x, -middle.y}, scale});
}

// Only the global values are in scope here, since such markup declares no parameters.
std::string ArtReader::resolve(const Yaml& markup) {
    const Location& where = markup.location();
    return insertPieces(withOwnIds(unroll(markup.string(), expander_.globals(), where)), where);
}

const ArtReader::File& ArtReader::load(const Yaml& name) {
    if (const auto known = files_.find(name.string()); known != files_.end()) {
        return known->second;
    }
    const std::string path = "art/" + name.string() + ".svg";
    if (!task_.exists(path)) {
        name.fail("there is no picture content/{}", path);
    }
    File file{.text = task_.read(path), .where = Sources::locate(path)};
    constexpr std::string_view Declaration = "<!-- params:";
    std::string& text = file.text;
    // Blanking comments first keeps the tag searches from finding elements inside them. The search
    // may resume at the same offset, as only line breaks are left there.
    for (std::size_t at = text.find("<!--"); at != None; at = text.find("<!--", at)) {
        const std::size_t end = text.find("-->", at);
        if (end == None) {
            throw Error(lineAt(text, at, file.where), "the comment is not closed");
        }
        const std::string comment = text.substr(at, end - at);
        if (comment.starts_with(Declaration)) {
            // Leading line breaks put the declaration at its line in the file, so YAML errors name
            // the right one.
            const std::string linesBefore(lineAt(text, at, file.where).line - 1, '\n');
            file.parameters = Yaml::parse(linesBefore + comment.substr(Declaration.size()), *file.where.file);
        }
        text.replace(at, comment.size() + std::string_view("-->").size(), std::ranges::count(comment, '\n'), '\n');
    }
    return files_[name.string()] = std::move(file);
}

std::string ArtReader::fill(const Yaml& name, const Yaml& arguments) {
    const File& file = load(name);
    // A piece hands over all its remaining attributes, including the "art" that names the file, so
    // that key has to be allowed too.
    std::vector<std::string_view> known = {"art"};
    for (const Yaml::Entry& parameter : file.parameters.entries()) {
        known.push_back(parameter.key);
    }
    Scope scope(&expander_.globals());
    expander_.bindParameters(file.parameters, arguments.allowKeys(known), scope);
    try {
        return withOwnIds(unroll(file.text, scope, file.where));
    } catch (const Error& error) {
        // Adds the place that asked for the drawing to an error found inside the file.
        throw Error(error, name.location(), "drawn here");
    }
}

std::string ArtReader::insertPieces(std::string markup, const Location& where) {
    std::size_t from = 0;
    while (const std::optional<Tag> tag = findTag(markup, from, {"piece", "lettering"}, where)) {
        std::string group = "<g";
        std::vector<Yaml::Entry> arguments;
        for (const Yaml::Entry& attribute : tag->attributes.entries()) {
            // These two belong to the group around the piece; the other attributes become its
            // arguments.
            if (attribute.key == "transform" || attribute.key == "opacity") {
                group += fmt::format(R"( {}="{}")", attribute.key, attribute.value.string());
            } else {
                arguments.push_back(attribute);
            }
        }
        group += ">" + drawPiece(tag->name, Yaml::map(std::move(arguments), tag->attributes.location())) + "</g>";
        // On one line, so that later elements are still found at their own.
        std::ranges::replace(group, '\n', ' ');
        markup.replace(tag->begin, tag->end - tag->begin, group);
        // Skips the inserted group, whose own pieces drawPiece has already resolved.
        from = tag->begin + group.size();
    }
    return markup;
}

std::string ArtReader::drawPiece(std::string_view element, const Yaml& attributes) {
    if (element == "lettering") {
        return drawLettering(task_, attributes).markup;
    }
    const Yaml name = attributes["art"];
    if (++depth_ > DeepestPiece) {
        name.fail("the piece '{}' holds itself", name.string());
    }
    const Location& where = load(name).where;
    const std::string text = insertPieces(fill(name, attributes), where);
    --depth_;
    // Unlike draw, this neither scales nor centers: a piece keeps its file's coordinates, and the
    // transform on its element places it.
    return groupOf(text, rootOf(text, where));
}

}  // namespace bake
