/*
 * Runs the registered tasks in parallel and skips those whose last record in the journal still
 * holds. Steps register themselves during static initialisation, then add tasks, and a run
 * compares the old journal with the new one it builds. Names are checked across tasks only once
 * all have finished, because any task may refer to what another defines. The new journal and the
 * report are shared between threads and guarded by one mutex.
 */
#include "bake/core/Baker.h"

#include "bake/core/Disk.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

// A local static is built on first use, so Step objects in other source files can register before
// this file's own globals are initialised.
std::vector<void (*)(Baker&)>& allSteps() {
    static std::vector<void (*)(Baker&)> steps;
    return steps;
}

// The separator keeps lists apart that would join to the same text, such as "ab", "c" and "a",
// "bc".
std::string stampOfList(const auto& texts) {
    return digest(fmt::format("{}", fmt::join(texts, "\x1f")));
}

// Collects all owners before looking at references, since a task may refer to a name from a task
// later in the map.
void checkNames(const Journal& journal, std::set<std::string>& errors) {
    std::map<Journal::Name, std::string> owners;
    for (const auto& [task, record] : journal.tasks) {
        for (const Journal::Name& name : record.definitions) {
            if (const auto [owner, added] = owners.emplace(name, task); !added) {
                errors.insert(
                    fmt::format("the {} '{}' is made by both {} and {}", name.first, name.second, owner->second, task));
            }
        }
    }
    for (const auto& [task, record] : journal.tasks) {
        for (const auto& [name, where] : record.references) {
            if (!owners.contains(name)) {
                errors.insert(fmt::format("{}: there is no {} '{}'", where, name.first, name.second));
            }
        }
    }
}

}  // namespace

Baker::Step::Step(void (*addTasks)(Baker&)) {
    allSteps().push_back(addTasks);
}

Baker::Baker(Options options)
    : assetFolder_((std::filesystem::absolute(options.assetFolder) / "").parent_path()),
      sources_(std::move(options.contentFolder)),
      cache_(std::move(options.cacheFolder)) {
    addInputKind("file", [this](const std::string& path) { return sources_.stamp(path); });
    addInputKind("folder", [this](const std::string& folder) { return stampOfList(sources_.list(folder, "")); });
    addInputKind("text", [this](const std::string& key) {
        // A missing key has an empty stamp, which differs from any digest, so adding or removing
        // the key counts as a change.
        return texts().contains(key) ? stampOfList(texts().at(key).byLanguage) : std::string();
    });
}

void Baker::addAllSteps() {
    for (const auto addTasks : allSteps()) {
        addTasks(*this);
    }
}

// Names must be unique, because the journal and the report are keyed by them.
void Baker::addTask(const std::string& name, std::function<void(Task&)> work) {
    tasks_.emplace_back(name, std::move(work));
}

void Baker::addInputKind(const std::string& kind, std::function<std::string(const std::string&)> stamp) {
    inputKinds_[kind] = std::move(stamp);
}

Baker::Report Baker::run() {
    const std::filesystem::path journalPath = assetFolder_.string() + ".journal";
    const Journal before = Journal::load(journalPath);
    // The stamp of the running program makes every task run again after a rebuild.
    Journal after{.programStamp = fileStamp("/proc/self/exe"), .contentStamp = sources_.stampOfAll()};
    Report report;
    std::mutex mutex;

    parallelFor(tasks_.size(), [&](std::size_t index) {
        const auto& [name, work] = tasks_[index];
        // A task without a record gets a default one, whose succeeded flag is false, so it is sure
        // to run.
        const Journal::Record old = before.tasks.contains(name) ? before.tasks.at(name) : Journal::Record();
        const auto start = std::chrono::steady_clock::now();
        Task task(*this);
        std::optional<std::string> error;
        try {
            // This check sits inside the try because stamping can throw too, for instance when the
            // texts cannot be read.
            if (before.programStamp == after.programStamp &&
                isUpToDate(old, before.contentStamp != after.contentStamp)) {
                const std::scoped_lock lock(mutex);
                after.tasks[name] = old;
                return;
            }
            // Runs without the lock, so that tasks can overlap.
            work(task);
        } catch (const Error& fault) {
            error = fault.what();
        } catch (const std::exception& fault) {
            error = fmt::format("{}: {}", name, fault.what());
        }
        const std::scoped_lock lock(mutex);
        report.secondsByTask[name] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Journal::Record& record = after.tasks[name] = task.record();
        record.succeeded = !error;
        if (error) {
            report.errors.insert(*error);
            // A failed task may have stopped before defining all its outputs. Keeping the old
            // definitions stops removeStaleAssets from deleting files of the last good bake.
            record.definitions.insert(old.definitions.begin(), old.definitions.end());
        }
    });

    // After a failure the definitions are incomplete, and dangling references would only be noise.
    if (report.errors.empty()) {
        checkNames(after, report.errors);
    }
    removeStaleAssets(before, after);
    if (!after.save(journalPath)) {
        report.errors.insert(fmt::format("{}: the file cannot be written", journalPath.string()));
    }
    return report;
}

const Texts& Baker::texts() {
    // Read at the first request and then shared by all tasks.
    return texts_.get([this] { return readTexts(sources_); });
}

std::string Baker::stampOf(const Journal::Name& input) const {
    return inputKinds_.at(input.first)(input.second);
}

bool Baker::isUpToDate(const Journal::Record& record, bool contentChanged) const {
    const auto isUnchanged = [this](const auto& input) { return stampOf(input.first) == input.second; };
    const auto isInPlace = [this](const Journal::Name& name) {
        return name.first != Journal::Asset || std::filesystem::exists(assetFolder_ / name.second);
    };
    // The cheap tests come first, and inputs are stamped only when the content as a whole has
    // changed.
    return record.succeeded && std::ranges::all_of(record.definitions, isInPlace) &&
           (!contentChanged || std::ranges::all_of(record.inputs, isUnchanged));
}

void Baker::removeStaleAssets(const Journal& before, const Journal& after) const {
    std::set<Journal::Name> current;
    for (const auto& [task, record] : after.tasks) {
        current.insert(record.definitions.begin(), record.definitions.end());
    }
    for (const auto& [task, record] : before.tasks) {
        for (const Journal::Name& name : record.definitions) {
            // Compares names without their tasks, so an asset that moved from one task to another
            // is kept.
            if (name.first == Journal::Asset && !current.contains(name)) {
                std::error_code ignored;
                std::filesystem::remove(assetFolder_ / name.second, ignored);
            }
        }
    }
}

}  // namespace bake
