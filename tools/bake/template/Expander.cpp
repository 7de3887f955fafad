/*
 * Turns YAML with directives into plain YAML by walking it recursively. expand sends a list to
 * expandList, a text to substitute and a map through forEachTurn to expandBody, which picks a
 * branch or expands the entries and passes them to call when a template is used. Names are looked
 * up in nested scopes, with the library's values outermost and worked out on first use. expandFile
 * has to store the file's templates, then its values, before it expands the rest, since each step
 * may refer to the ones before.
 */
#include "bake/template/Expander.h"

#include "bake/template/Expression.h"
#include "bake/template/Library.h"

namespace bake {
namespace {

// With 24 template calls open, one more fails, so a template that uses itself ends in an error
// instead of a stack overflow.
constexpr int DeepestCall = 24;

bool isDirective(std::string_view key) {
    return key == "for" || key == "let" || key == "if" || key == "use";
}

Yaml without(const Yaml& map, const std::function<bool(const std::string& key)>& isDropped) {
    std::vector<Yaml::Entry> entries = map.entries();
    std::erase_if(entries, [&](const Yaml::Entry& entry) { return isDropped(entry.key); });
    return Yaml::map(std::move(entries), map.location());
}

bool hasKey(const Yaml& map, std::string_view key) {
    return std::ranges::find(map.entries(), key, &Yaml::Entry::key) != map.entries().end();
}

/// A list that a loop, template or name gives inside a list is spliced into it, unless it is a pair of numbers or
/// the like.
void append(std::vector<Yaml>& items, const Yaml& value, bool splice) {
    if (splice && value.isList()) {
        items.insert(items.end(), value.items().begin(), value.items().end());
    } else if (value) {
        items.push_back(value);
    }
}

bool isListOfMaps(const Yaml& value) {
    return value.isList() && std::ranges::all_of(value.items(), &Yaml::isMap);
}

}  // namespace

Expander::Expander(Task& task, Library& library, bool wide)
    : task_(task),
      library_(library),
      wide_(wide),
      globals_([this](const std::string& name) { return findGlobal(name); }),
      fileScope_(&globals_) {
    globals_.set("wide", Yaml::scalar(wide ? "true" : "false", {}));
}

Yaml Expander::expandFile(const Yaml& file) {
    fileTemplates_ = file.find(Library::Templates);
    bindValues(file.find(Library::Values), fileScope_);
    return expandEntries(without(file, [](const std::string& key) { return key == Library::Templates; }), fileScope_);
}

// Parameters are set in the order declared, so a default can use the ones before it: `{a: 2, b:
// $(a * 3)}` gives b = 6. Given values are set as they are, without being expanded here.
void Expander::bindParameters(const Yaml& declared, const Yaml& given, Scope& scope) {
    for (const auto& [name, fallback] : declared.entries()) {
        if (!fallback && !given.has(name)) {
            given.fail("the parameter '{}' is missing", name);
        }
        scope.set(name, given.has(name) ? given[name] : expand(fallback, scope));
    }
}

Yaml Expander::merge(const Yaml& base, const Yaml& changes) {
    if (!base.isMap() || !changes.isMap()) {
        return changes;
    }
    // Old keys keep their place and new ones go to the end: `{a: 1, parts: [x]}` changed by `{b:
    // 3, parts: [y]}` gives `{a: 1, parts: [x, y], b: 3}`.
    std::vector<Yaml::Entry> entries = base.entries();
    for (const auto& [key, value] : changes.entries()) {
        const auto old = std::ranges::find(entries, key, &Yaml::Entry::key);
        if (old == entries.end()) {
            entries.push_back({key, value});
        } else if (key == "parts") {
            std::vector<Yaml> parts = old->value.items();
            append(parts, value, true);
            old->value = Yaml::list(std::move(parts), value.location());
        } else {
            old->value = merge(old->value, value);
        }
    }
    return Yaml::map(std::move(entries), changes.location());
}

Yaml Expander::expand(const Yaml& source, const Scope& scope) {
    if (source.isList()) {
        return expandList(source, scope);
    }
    if (!source.isMap()) {
        const bool isPlain = !source || source.string().find('$') == std::string::npos;
        return isPlain ? source : substitute(source.string(), scope, source.location());
    }
    std::vector<Yaml> turns;
    forEachTurn(source, scope, [&](const Scope& turn) { turns.push_back(expandBody(source, turn)); });
    // Without a `for` there is at most one turn; none, after a failed `if`, gives a null that
    // append and expandEntries drop.
    if (!source.has("for")) {
        return turns.empty() ? Yaml::null(source.location()) : turns.front();
    }
    std::vector<Yaml> items;
    for (const Yaml& turn : turns) {
        append(items, turn, isListOfMaps(turn));
    }
    return Yaml::list(std::move(items), source.location());
}

Yaml Expander::expandList(const Yaml& source, const Scope& scope) {
    std::vector<Yaml> items;
    for (const Yaml& item : source.items()) {
        if (!item) {
            item.fail("the list has an empty item; a colour needs quotes");
        }
        const Yaml value = expand(item, scope);
        // A loop's items join this list, so `{for: {i: 0..2}, do: $i}` adds 0, 1 and 2. A name
        // that gives a list of maps is spliced as well, while one that gives [3, 4] stays a single
        // item, and so does a list written out in place.
        append(items, value, (item.isMap() && item.has("for")) || (!item.isList() && isListOfMaps(value)));
    }
    return Yaml::list(std::move(items), source.location());
}

Yaml Expander::expandBody(const Yaml& source, const Scope& scope) {
    if (source.has("do")) {
        return expand(source.allowKeys({"for", "let", "if", "do"})["do"], scope);
    }
    if (source.has("tall") || source.has("wide")) {
        return expand(source.allowKeys({"tall", "wide"}).find(wide_ ? "wide" : "tall"), scope);
    }
    // The arguments are expanded in the caller's scope, before the template's parameters exist.
    const Yaml entries = expandEntries(source, scope);
    return source.has("use") ? call(expand(source["use"], scope), entries) : entries;
}

Yaml Expander::expandEntries(const Yaml& source, const Scope& scope) {
    std::vector<Yaml::Entry> entries;
    const auto add = [&](const std::string& key, const Scope& keyScope, const Yaml& value) {
        std::string name =
            key.find('$') == std::string::npos ? key : substitute(key, keyScope, value.location()).string();
        if (!value) {
            return;
        }
        if (std::ranges::find(entries, name, &Yaml::Entry::key) != entries.end()) {
            value.fail("the key '{}' is given twice", name);
        }
        entries.push_back({std::move(name), value});
    };
    for (const auto& [key, value] : source.entries()) {
        if (isDirective(key)) {
            continue;
        }
        if (!value) {
            value.fail("'{}' has no value; a colour, and an expression with a comma, need quotes", key);
        }
        // With a name in its key, a loop makes one entry per turn instead of a list: `lamp$i` with
        // i from 0..1 gives lamp0 and lamp1.
        if (value.isMap() && value.has("for") && key.find('$') != std::string::npos) {
            forEachTurn(value, scope, [&](const Scope& turn) { add(key, turn, expandBody(value, turn)); });
        } else {
            add(key, scope, expand(value, scope));
        }
    }
    return Yaml::map(std::move(entries), source.location());
}

Yaml Expander::call(const Yaml& name, const Yaml& arguments) {
    if (name.isMap()) {
        return merge(name, arguments);
    }
    // The file's own template hides a library one of the same name. Library answers are kept,
    // including that a name is unknown.
    const bool isOwn = fileTemplates_.has(name.string());
    if (!isOwn && !globalTemplates_.contains(name.string())) {
        globalTemplates_[name.string()] = library_.find(task_, Library::Templates, name.string());
    }
    const std::optional<Yaml> definition = isOwn ? fileTemplates_[name.string()] : globalTemplates_[name.string()];
    if (!definition) {
        name.fail("unknown template '{}'", name.string());
    }
    if (depth_ == DeepestCall) {
        name.fail("the template '{}' uses itself without end", name.string());
    }
    const Yaml parameters = definition->allowKeys({"params", "body"}).find("params");
    // The body sees its parameters and the file's values or, for a library template, just the
    // library's; the caller's loop variables stay out of reach.
    Scope scope(isOwn ? &fileScope_ : &globals_);
    Yaml body;
    try {
        ++depth_;
        bindParameters(parameters, arguments, scope);
        body = expand((*definition)["body"], scope);
        --depth_;
    } catch (const Error& error) {
        throw Error(error, name.location(), fmt::format("in '{}', used here", name.string()));
    }
    // Arguments that are no parameters change the body: with `size` declared, `{use: box, size: 2,
    // color: red}` sets or replaces `color` in the result. A body that is not a map cannot take
    // them.
    const Yaml changes = without(arguments, [&](const std::string& key) { return hasKey(parameters, key); });
    if (!body.isMap() && !changes.entries().empty()) {
        changes.fail("the template '{}' has no parameter '{}'", name.string(), changes.entries().front().key);
    }
    return body.isMap() ? merge(body, changes) : body;
}

// Each level of recursion handles one loop variable, the first outermost: `{i: 0..1, j: 0..2}`
// makes six turns, j changing fastest. An inner range may use outer variables, and `if` may use
// what `let` sets.
void Expander::forEachTurn(const Yaml& source, const Scope& scope, const Visit& visit, std::size_t loop) {
    const Yaml loops = source.find("for");
    if (loop == loops.entries().size()) {
        Scope turn(&scope);
        bindValues(source.find("let"), turn);
        if (!source.has("if") || isTrue(expand(source["if"], turn))) {
            visit(turn);
        }
        return;
    }
    const auto& [name, range] = loops.entries()[loop];
    int index = 0;
    for (const Yaml& value : loopValues(expand(range, scope))) {
        Scope turn(&scope);
        turn.set(name, value);
        // The index counts turns from 0 whatever the value: for 5..7 it is 0, 1, 2.
        turn.set(name + "_index", Yaml::scalar(std::to_string(index++), value.location()));
        forEachTurn(source, turn, visit, loop + 1);
    }
}

void Expander::bindValues(const Yaml& values, Scope& scope) {
    for (const auto& [name, value] : values.entries()) {
        scope.set(name, expand(value, scope));
    }
}

std::optional<Yaml> Expander::findGlobal(const std::string& name) {
    // While a value is being worked out it counts as unknown, which ends a circular definition.
    const auto [known, isNew] = globalValues_.try_emplace(name);
    if (isNew) {
        // Working out one value may add others to the map; references into a std::map stay valid
        // meanwhile. Library values are expanded in `globals_`, so they do not see the file's own.
        if (const std::optional<Yaml> source = library_.find(task_, Library::Values, name)) {
            known->second = expand(*source, globals_);
        }
    }
    return known->second;
}

}  // namespace bake
