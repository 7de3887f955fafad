/*
 * Stores the journal as text, one entry per line: a tag and three quoted fields. A task line opens
 * a record, and the input, definition and reference lines after it belong to that task until the
 * next one, so their order matters. Loading mirrors saving.
 */
#include "bake/core/Journal.h"

#include <iomanip>
#include <sstream>

#include "bake/core/Disk.h"

namespace bake {
namespace {

enum Tag : char { Stamps = 'S', GoodTask = 'T', FailedTask = 'F', Input = 'i', Definition = 'd', Reference = 'r' };

}  // namespace

Journal Journal::load(const std::filesystem::path& path) {
    Journal journal;
    std::istringstream lines(readFile(path).value_or(""));
    Record* record = nullptr;
    char tag = 0;
    Name name;
    std::string value;
    // Stops at the first entry that does not parse and keeps what came before. Quoting lets
    // spaces, quotes and line breaks survive.
    while (lines >> tag >> std::quoted(name.first) >> std::quoted(name.second) >> std::quoted(value)) {
        if (tag == Stamps) {
            std::tie(journal.programStamp, journal.contentStamp) = name;
        } else if (tag == GoodTask || tag == FailedTask) {
            // The pointer stays valid as tasks are added, because map elements do not move.
            record = &journal.tasks[value];
            record->succeeded = tag == GoodTask;
        } else if (record && tag == Definition) {
            record->definitions.insert(name);
        } else if (record) {
            (tag == Input ? record->inputs : record->references)[name] = value;
        }
    }
    return journal;
}

bool Journal::save(const std::filesystem::path& path) const {
    std::ostringstream lines;
    const auto put = [&](char tag, const Name& name, const std::string& value) {
        lines << tag << ' ' << std::quoted(name.first) << ' ' << std::quoted(name.second) << ' ' << std::quoted(value)
              << '\n';
    };
    // Unused fields are written as "", since load expects all four parts.
    put(Stamps, {programStamp, contentStamp}, "");
    for (const auto& [task, record] : tasks) {
        // The task name goes in the last field, as in T "" "" "music".
        put(record.succeeded ? GoodTask : FailedTask, {}, task);
        for (const auto& [name, stamp] : record.inputs) {
            put(Input, name, stamp);
        }
        for (const Name& name : record.definitions) {
            put(Definition, name, "");
        }
        for (const auto& [name, where] : record.references) {
            put(Reference, name, where);
        }
    }
    return writeFile(path, lines.view());
}

}  // namespace bake
