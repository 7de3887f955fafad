/*
 * Builds one map of texts from the YAML files of the text folder. The files are first parsed in
 * parallel, which leaves the results cached in Sources, and then merged on one thread in sorted
 * order, so a duplicate is reported the same way in each run. LocalizedText::read compares the
 * placeholders of each language with those of the first before it keeps the string.
 */
#include "bake/core/Texts.h"

#include "bake/core/Parallel.h"
#include "bake/core/Sources.h"

namespace bake {
namespace {

/// The arguments that a format string takes, by position or name.
std::set<std::string> placeholders(const Yaml& source) {
    const std::string& text = source.string();
    std::set<std::string> arguments;
    int position = 0;
    for (std::size_t i = text.find_first_of("{}"); i != std::string::npos; i = text.find_first_of("{}", i + 1)) {
        // At the last character this reads the terminating null, which std::string provides. A
        // doubled brace is skipped whole.
        if (text[i + 1] == text[i]) {
            ++i;
            continue;
        }
        const std::size_t end = text.find_first_of("{}", i + 1);
        if (text[i] == '}' || end == std::string::npos || text[end] != '}') {
            source.fail("unbalanced brace in '{}'; a literal one is written twice", text);
        }
        // In "{0:.2f}" the colon at 2 ends the name, which is "0". In "{:d}" the name is empty, so
        // the next position is used instead.
        const std::string name = text.substr(i + 1, text.find_first_of(":}", i) - i - 1);
        arguments.insert(name.empty() ? std::to_string(position++) : name);
        i = end;
    }
    // Unnumbered placeholders alone give as many arguments as positions. "{} {name}" gives 2
    // against 1 and fails.
    if (position > 0 && arguments.size() != static_cast<std::size_t>(position)) {
        source.fail("'{}' mixes numbered and unnumbered placeholders", text);
    }
    return arguments;
}

}  // namespace

LocalizedText LocalizedText::read(const Yaml& source) {
    if (source.isMap()) {
        source.allowKeys({Languages.begin(), Languages.end()});
    }
    // A single value is returned for each language, so it passes the comparison and fills all the
    // slots.
    const auto in = [&](std::size_t language) { return source.isMap() ? source[Languages[language]] : source; };
    LocalizedText text{.where = source.location()};
    for (std::size_t language = 0; language < Languages.size(); ++language) {
        // Sets are compared, so a translation may change the order or repeat an argument. The
        // first language meets itself here, which still checks its braces.
        if (placeholders(in(language)) != placeholders(in(0))) {
            in(language).fail("the placeholders of '{}' differ from those of '{}'", Languages[language], Languages[0]);
        }
        text.byLanguage[language] = in(language).string();
    }
    return text;
}

Texts readTexts(const Sources& sources) {
    std::vector<std::string> files = sources.list("text", ".yaml");
    // "text/ui.yaml" has one slash and stays; "text/old/ui.yaml" has two and is dropped.
    std::erase_if(files, [](const std::string& path) { return std::ranges::count(path, '/') > 1; });
    parallelFor(files.size(), [&](std::size_t i) { sources.readYaml(files[i]); });

    Texts texts;
    for (const std::string& path : files) {
        const Yaml file = sources.readYaml(path);
        for (const auto& [key, value] : file.entries()) {
            // On a duplicate, emplace leaves the map alone and returns the earlier entry, whose
            // place goes into the message.
            if (const auto [first, added] = texts.emplace(key, LocalizedText::read(value)); !added) {
                value.fail("the text '{}' is already given at {}", key, first->second.where.toString());
            }
        }
    }
    return texts;
}

}  // namespace bake
