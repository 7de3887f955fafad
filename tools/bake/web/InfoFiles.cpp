// An info file names the current notice of one language: a key that changes with each notice, a comma, and its page.

#include <boost/algorithm/string.hpp>

#include "bake/core/Baker.h"

namespace bake {
namespace {

void bakeInfoFiles(Task& task) {
    for (const std::string& path : task.list("web/info", ".txt")) {
        const std::string text = task.read(path);
        std::vector<std::string> fields;
        boost::split(fields, text, [](char c) { return c == ','; });
        if (fields.size() != 2 || fields[0].empty() || !fields[1].starts_with("https://")) {
            throw Error(Sources::locate(path), "an info file is one line: KEY,https://ADDRESS");
        }
        task.write("web/velta/" + std::filesystem::path(path).filename().string(), text);
    }
}

const Baker::Step step([](Baker& baker) { baker.addTask("web/info", bakeInfoFiles); });

}  // namespace
}  // namespace bake
