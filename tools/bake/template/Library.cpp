/*
 * Reads the shared definitions into one table on first need and answers lookups from it. Keys join
 * section and name, as in `let/size`, so a value and a template may share a name. find makes the
 * asking task depend on that single key, and create gives the baker a digest per key.
 */
#include "bake/template/Library.h"

#include "bake/core/Baker.h"
#include "bake/core/Disk.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

constexpr const char* InputKind = "definition";

std::string keyOf(std::string_view section, const std::string& name) {
    return fmt::format("{}/{}", section, name);
}

}  // namespace

std::shared_ptr<Library> Library::create(Baker& baker) {
    auto library = std::make_shared<Library>(baker.sources());
    baker.addInputKind(InputKind, [library](const std::string& key) {
        const Definitions& all = library->definitions();
        return all.contains(key) ? digest(all.at(key).toString()) : std::string();
    });
    return library;
}

std::optional<Yaml> Library::find(Task& task, const char* section, const std::string& name) {
    const std::string key = keyOf(section, name);
    // Noted before the lookup, so the task depends on a name even when it is not defined.
    task.dependOn(InputKind, key);
    const Definitions& all = definitions();
    return all.contains(key) ? std::optional(all.at(key)) : std::nullopt;
}

const Library::Definitions& Library::definitions() {
    return definitions_.get([this] {
        const std::vector<std::string> files = sources_.list("templates", ".yaml");
        // Reads the files in parallel ahead of the loop, which alone fills `all`, one file after
        // another.
        parallelFor(files.size(), [&](std::size_t i) { sources_.readYaml(files[i]); });
        Definitions all;
        for (const std::string& path : files) {
            const Yaml file = sources_.readYaml(path).allowKeys({Values, Templates});
            for (const auto& [section, definitions] : file.entries()) {
                for (const auto& [name, value] : definitions.entries()) {
                    if (const auto [first, added] = all.emplace(keyOf(section, name), value); !added) {
                        value.fail("'{}' is already defined at {}", name, first->second.location().toString());
                    }
                }
            }
        }
        return all;
    });
}

}  // namespace bake
