/*
 * Writes one file per log with its code, its mold interval, the numbered kinds of its library and,
 * for each grade, the key kind and the weights before and after that kind is found. packGrades
 * walks over the grades and calls packRates twice for each. Offsets are good just within the
 * builder that made them, so one builder is passed through all the calls for a log and a new one
 * is begun for the next.
 */
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/Values.h"
#include "bake/data/World.h"
#include "schemas/WoodParam_generated.h"

namespace bake {
namespace {

using namespace GameData;

/// The game finds a kind's weight by its position, so every table lists all of the log's rare kinds in order.
flatbuffers::Offset<WoodParam::RateTable> packRates(DataBuilder& builder, const World& world, const Yaml& log,
                                                    const Yaml& weightByKind) {
    std::vector<std::string_view> names;
    std::vector<std::uint32_t> ids;
    std::vector<std::uint16_t> weights;
    for (const Yaml& name : log["kinds"].items()) {
        const Yaml weight = weightByKind.find(name.string());
        names.push_back(name.string());
        ids.push_back(world.kinds[name].id);
        // A kind left out of the table keeps its place with weight 0: for the kinds a, b, c and
        // the table `{c: 5}` the weights are 0, 0, 5. The limit keeps the count within 16 bits.
        weights.push_back(weight ? readCount(weight, std::numeric_limits<std::uint16_t>::max()) : 0);
    }
    // The names gathered above are the allowed keys, so this check must follow the loop; it
    // rejects a weight for a kind that the log does not list.
    if (weightByKind.allowKeys(names).entries().empty()) {
        weightByKind.fail("a table needs a kind to draw");
    }
    return WoodParam::CreateRateTableDirect(builder, &ids, &weights);
}

Offsets<WoodParam::GradeParam> packGrades(DataBuilder& builder, const World& world, const Yaml& log) {
    const std::vector<Yaml> grades = readItems(log["grades"], World::GradeCount, "grades");
    Offsets<WoodParam::GradeParam> packed;
    for (const Yaml& grade : grades) {
        const Yaml key = grade.allowKeys({"key", "weights", "weights_after_key"})["key"];
        // The key kind must be drawn from the first table, or the second would never come into
        // use.
        if (!grade["weights"].has(world.kinds[key].name)) {
            key.fail("the key kind '{}' has no weight before it is found", key.string());
        }
        const auto before = packRates(builder, world, log, grade["weights"]);
        const auto after = packRates(builder, world, log, grade["weights_after_key"]);
        packed.push_back(WoodParam::CreateGradeParam(builder, world.kinds[key].id, before, after));
    }
    for (const Yaml& kind : log["kinds"].items()) {
        // A grade cannot be lowered again, so a kind missing here could be lost for good.
        if (!grades.back()["weights_after_key"].has(kind.string())) {
            kind.fail("'{}' has no weight in the last table of the top grade", kind.string());
        }
    }
    return packed;
}

}  // namespace

void bakeLogParameters(Task& task) {
    const World world(task);
    std::set<std::string> codes;
    for (const Catalog::Entry& log : world.logs) {
        const Yaml code = log.source["code"];
        if (!codes.insert(code.string()).second) {
            code.fail("another log has the code '{}'", code.string());
        }
        DataBuilder builder;
        Offsets<FunglingIndexEntry::Data> library;
        for (const int kind : world.library(log)) {
            // The size is read before the entry is added, so positions count from 1: the kinds 7
            // and 9 become 1 with 7 and 2 with 9.
            library.push_back(FunglingIndexEntry::CreateData(builder, static_cast<int>(library.size()) + 1, kind));
        }
        const auto grades = packGrades(builder, world, log.source);
        builder.Finish(WoodParam::CreateDataDirect(builder, code.string().c_str(),
                                                   readSeconds(log.source["mold_interval"]), &library, &grades));
        // The id is padded to four digits, so log 12 goes to wp0012.bin.
        task.writeBuffer<WoodParam::Data>(fmt::format("gd/wd/wp{:04d}.bin", log.id), builder);
    }
}

}  // namespace bake
