/*
 * Adds one task that derives asset paths from the ids in the game data and refers to each of them.
 * It does not look for the files itself: references are matched with definitions once all tasks
 * have run. Each reference carries the location of the entry that needs the picture, so a missing
 * one can be traced to the data.
 */
#include "bake/core/Baker.h"
#include "bake/data/DataSteps.h"
#include "bake/data/World.h"

namespace bake {
namespace {

// Variants count from 1, so the names end in _01 to _05.
constexpr int PlainVariantCount = 5;

/// Formats that take the id.
struct GoodsArt {
    GameEnums::ItemType type;
    const char* path;
};

using enum GameEnums::ItemType;
// A type may have several rows, and each of its goods needs a file for each row. The width only
// pads: with {:02}, id 7 gives 07 and id 123 stays 123.
constexpr GoodsArt ArtOfGoods[] = {
    {Wood, "gr/img/icon/wood/icon_wood_{:02}.webp"},
    {Wood, "gr/anim/garden/wood/wood_{:03}.bin"},
    {Wood, "gr/anim/garden/bg_{:03}.bin"},
    {Light, "gr/img/icon/equip/light/p_light_{:03}s.webp"},
    {Light, "gr/anim/garden/light/light_{:03}.bin"},
    {Humidifier, "gr/img/icon/equip/humidifier/p_humidifier_{:03}s.webp"},
    {Humidifier, "gr/anim/garden/humidifier/humidifier_{:03}.bin"},
    {Heater, "gr/img/icon/equip/heater/p_heater_{:03}s.webp"},
    {Heater, "gr/anim/garden/heater/heater_{:03}.bin"},
    {Item, "gr/img/icon/item/icon_item_{:02}.webp"},
};

void require(Task& task, const Catalog::Entry& owner, const std::string& path) {
    task.refer(Journal::Asset, path, owner.source.location());
}

void requireKindPictures(Task& task, const Catalog::Entry& kind) {
    require(task, kind, fmt::format("gr/img/fungling/library/fvxl_{:04}.webp", kind.id));
    // Other kinds have one plant picture, such as fvxp_0012.webp for id 12. The plain kind has
    // numbered variants in its place, but shares the rule for the library picture above.
    if (kind.id != World::PlainKind) {
        require(task, kind, fmt::format("gr/img/fungling/plant/fvxp_{:04}.webp", kind.id));
        return;
    }
    for (int variant = 1; variant <= PlainVariantCount; ++variant) {
        require(task, kind, fmt::format("gr/img/fungling/plant/fvxp_{:04}_{:02}.webp", kind.id, variant));
    }
}

void checkArt(Task& task) {
    const World world(task);
    for (const Catalog::Entry& kind : world.kinds) {
        requireKindPictures(task, kind);
    }
    for (const auto& [type, path] : ArtOfGoods) {
        for (const Catalog::Entry& goods : world.list(type)) {
            // The format comes from the table, so it cannot be checked at compile time; a
            // malformed one throws when the task runs.
            require(task, goods, fmt::format(fmt::runtime(path), goods.id));
        }
    }
    Catalog molds("mold");
    // Read through the task, which makes the file an input, so a change to the molds runs this
    // check again.
    molds.addAll(task.readYaml("data/molds.yaml"), 0);
    for (const Catalog::Entry& mold : molds) {
        require(task, mold, fmt::format("gr/anim/mold/mold_{}.bin", mold.id));
    }
}

// Not used by name: constructing it at start-up is what hands addArtChecks to Baker::Step.
const Baker::Step step(addArtChecks);

}  // namespace

void addArtChecks(Baker& baker) {
    baker.addTask("data: art", checkArt);
}

}  // namespace bake
