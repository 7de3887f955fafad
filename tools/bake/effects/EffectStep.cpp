/*
 * Bakes every effect description into the game's effect data. Descriptions are read and expanded
 * first, then all their pictures go into one shared atlas, and only after packing are the particle
 * files written, because each one stores the rectangle its picture was given. An effect that names
 * a layout gets no file of its own, just a reference to that animation. Both kinds end up as
 * entries of one effect list.
 */
#include "bake/effects/EffectStep.h"

#include "bake/core/Baker.h"
#include "bake/effects/ParticleSpace.h"
#include "bake/effects/ParticleWriter.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/PictureReader.h"
#include "bake/template/Expander.h"
#include "bake/template/Library.h"
#include "foundation/Hash.h"
#include "schemas/EffectList_generated.h"
#include "schemas/ParticleEffect_generated.h"

namespace bake {
namespace {

constexpr const char* ListPath = "gd/el.bin";
constexpr int ParticleKind = 0;
constexpr int AnimationKind = 1;
const std::string ParticleFolder = "gr/anim/effect/";

struct Effect {
    std::string name;
    Yaml source;
    std::shared_ptr<const Drawing> picture;  ///< null for an effect that plays a layout
};

/// By the hash of the name, which is all that the game tells them apart by.
std::map<std::uint32_t, Effect> readEffects(Task& task, Library& library) {
    std::map<std::uint32_t, Effect> effects;
    for (const std::string& path : task.list("effects", ".yaml")) {
        Expander expander(task, library, false);
        PictureReader pictures(task, expander);
        const Yaml file = expander.expandFile(task.readYaml(path));
        for (const auto& [name, source] : file.entries()) {
            const Effect effect{name, source, source.has("layout") ? nullptr : pictures.read(source["picture"])};
            // A failed insert means the hash is taken, either by the same name in another file or
            // by a different name that hashes alike. Both stop the bake.
            if (const auto [known, isNew] = effects.emplace(rktlib::fnv1Hash(name), effect); !isNew) {
                source.fail("'{}' cannot be told from the effect at {}", name,
                            known->second.source.location().toString());
            }
        }
    }
    return effects;
}

/// Returns the path of the file.
std::string bakeParticles(Task& task, const Effect& effect, const Atlas& atlas) {
    const Atlas::Place place = atlas.placeOf(*effect.picture);
    constexpr double PointsPerPixel = 1.0 / Drawing::PixelsPerPoint;
    // The atlas place is in pixels and has to be scaled to points, while the drawing's box is in
    // points already.
    const Box rect{place.x * PointsPerPixel, place.y * PointsPerPixel, effect.picture->box.width,
                   effect.picture->box.height};
    // The particle file names its texture relative to the particle folder. The prefix is cut by
    // length alone, so this relies on the atlas being named inside ParticleFolder, as bakeEffects
    // does.
    const std::string texture = place.texture->assetPath.substr(ParticleFolder.size());
    const std::string path = ParticleFolder + effect.name + ".bef";
    task.writeBuffer<ParticleEffectDef>(path, writeParticles(effect.source, texture, rect));
    return path;
}

std::string referToLayout(Task& task, const Effect& effect) {
    // No other key may stand beside `layout`, not even `space`, so the list entry of such an
    // effect gets the grouped default.
    const Yaml layout = effect.source.allowKeys({"layout"})["layout"];
    const std::string path = fmt::format("gr/anim/{}.bin", layout.string());
    task.refer(Journal::Asset, path, layout.location());
    return path;
}

void bakeEffects(Task& task, Library& library) {
    const std::map<std::uint32_t, Effect> effects = readEffects(task, library);
    Atlas atlas(ParticleFolder + "particles");
    for (const auto& [hash, effect] : effects) {
        if (effect.picture) {
            atlas.add(effect.picture);
        }
    }
    // Packing must follow the last add and come before bakeParticles, which asks for places.
    atlas.pack(false);
    for (const Texture& texture : atlas.textures()) {
        texture.write(task);
    }

    flatbuffers::FlatBufferBuilder list;
    std::vector<flatbuffers::Offset<EffectListEntry>> entries;
    // The map is ordered by hash, so the entries are too, whatever the order of the source files.
    for (const auto& [hash, effect] : effects) {
        const std::string path = effect.picture ? bakeParticles(task, effect, atlas) : referToLayout(task, effect);
        entries.push_back(CreateEffectListEntryDirect(list, effect.name.c_str(), readParticleSpace(effect.source),
                                                      path.c_str(), effect.picture ? ParticleKind : AnimationKind));
        // Uses the same kind, "effect", under which AnimationReader refers to effects that an
        // animation triggers.
        task.define("effect", effect.name);
    }
    list.Finish(CreateEffectListDirect(list, &entries));
    task.writeBuffer<EffectList>(ListPath, list);
}

const Baker::Step step(addEffectTasks);

}  // namespace

void addEffectTasks(Baker& baker) {
    // The library is created when the task is added, not when it runs, and the lambda keeps hold
    // of it until then.
    baker.addTask("effects", [library = Library::create(baker)](Task& task) { bakeEffects(task, *library); });
}

}  // namespace bake
