#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Sources.h"
#include "bake/core/Task.h"

namespace bake {

/// One bake: runs the tasks whose inputs have changed side by side, checks the names that cross them, and removes
/// the assets that nothing makes any more.
class Baker {
public:
    struct Options {
        std::filesystem::path contentFolder;
        std::filesystem::path assetFolder;
        std::filesystem::path cacheFolder;  ///< empty for no cache
    };

    struct Report {
        std::set<std::string> errors;
        std::map<std::string, double> secondsByTask;  ///< of the tasks that had to run
    };

    /// One of these at namespace scope makes a step part of every full bake. The step only adds tasks, going by
    /// file names; the reading belongs in the tasks.
    struct Step {
        explicit Step(void (*addTasks)(Baker&));
    };

    explicit Baker(Options options);

    void addAllSteps();
    void addTask(const std::string& name, std::function<void(Task&)> work);
    /// Lets tasks depend on something finer than a file. `stamp` changes when the named thing does.
    void addInputKind(const std::string& kind, std::function<std::string(const std::string& name)> stamp);
    Report run();

    const Sources& sources() const { return sources_; }
    const Cache& cache() const { return cache_; }
    const std::filesystem::path& assetFolder() const { return assetFolder_; }
    const Texts& texts();
    std::string stampOf(const Journal::Name& input) const;

private:
    bool isUpToDate(const Journal::Record& record, bool contentChanged) const;
    void removeStaleAssets(const Journal& before, const Journal& after) const;

    std::filesystem::path assetFolder_;
    Sources sources_;
    Cache cache_;
    Once<Texts> texts_;
    std::vector<std::pair<std::string, std::function<void(Task&)>>> tasks_;
    std::map<std::string, std::function<std::string(const std::string&)>> inputKinds_;
};

}  // namespace bake
