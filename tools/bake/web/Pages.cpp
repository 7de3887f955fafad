// Sets each page of web/pages/, in each language, into the frame web/page.html.

#include <cstring>
#include <filesystem>

#include <boost/algorithm/string/replace.hpp>

#include "bake/core/Baker.h"

namespace {

/// The Japanese pages have no folder of their own.
struct Edition {
    // Picks the source file, as in NAME.zhtw.html, whereas the tag goes into the frame for $lang.
    const char* code;
    const char* tag;
    // Empty or with its slash at the end, because it is joined straight to "app/".
    const char* folder;
};
constexpr Edition Editions[] = {{"ja", "ja", ""}, {"zhtw", "zh-TW", "zhtw/"}, {"en", "en", "en/"}};

void bakePage(bake::Task& task, const std::string& name, const Edition& edition) {
    const std::string source = fmt::format("web/pages/{}.{}.html", name, edition.code);
    if (!task.exists(source)) {
        throw bake::Error(bake::Location(source), "the page is missing in this language");
    }
    const std::string body = task.read(source);
    const std::size_t titleEnd = body.find("</h1>");
    if (!body.starts_with("<h1>") || titleEnd == std::string::npos) {
        throw bake::Error(bake::Location(source), "a page begins with its title in <h1>");
    }
    std::string page = task.read("web/page.html");
    boost::replace_all(page, "$lang", edition.tag);
    boost::replace_all(page, "$title", body.substr(std::strlen("<h1>"), titleEnd - std::strlen("<h1>")));
    // The body goes in last, so a "$lang" or "$title" in the page's own text stays as it is
    // written.
    boost::replace_all(page, "$body", body);
    task.write(fmt::format("web/velta/{}app/{}/index.html", edition.folder, name), page);
}

void addPageTask(bake::Baker& baker) {
    baker.addTask("pages", [](bake::Task& task) {
        std::set<std::string> names;
        for (const std::filesystem::path source : task.list("web/pages", ".html")) {
            // Two stems take off the extension and the language: "hopla.zhtw.html" gives
            // "hopla.zhtw", then "hopla". The set merges the languages of a page into one name,
            // and bakePage() then demands that name in each edition.
            names.insert(source.stem().stem());
        }
        for (const std::string& name : names) {
            for (const Edition& edition : Editions) {
                bakePage(task, name, edition);
            }
        }
    });
}

const bake::Baker::Step step(addPageTask);

}  // namespace
