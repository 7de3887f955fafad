/*
 * Registers the sound tasks: one that gathers all effects into a single bank, and one for each ABC
 * tune. Both go through the cache, so synthesis and rendering run only for recipes or tunes
 * without a stored result.
 */
#include "bake/sound/SoundStep.h"

#include "bake/core/Baker.h"
#include "bake/sound/Music.h"
#include "bake/sound/Synthesiser.h"
#include "schemas/SoundBank_generated.h"

namespace bake {
namespace {

constexpr const char* EffectsFile = "sound/effects.yaml";

void bakeBank(Task& task) {
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<Audio::Effect>> effects;
    const Yaml recipes = task.readYaml(EffectsFile);
    for (const Yaml::Entry& entry : recipes.entries()) {
        const std::string wave =
            task.cache().get({"effect 2", entry.value.toString()}, [&] { return synthesise(entry.value).toWave(); });
        const std::vector<std::uint8_t> bytes(wave.begin(), wave.end());
        // The builder copies the bytes, so the vector may go with the iteration; only the offset
        // is kept for the bank below.
        effects.push_back(Audio::CreateEffectDirect(builder, entry.key.c_str(), &bytes));
        task.define("sound", entry.key);
    }
    Audio::FinishSoundBankBuffer(builder, Audio::CreateSoundBankDirect(builder, &effects));
    task.writeBuffer<Audio::SoundBank>("audio/se/se_bank.ckb", builder);
}

void bakeTrack(Task& task, const std::string& path) {
    const std::string abc = task.read(path);
    // The path serves error messages only and is not in the cache key, so renaming a tune does not
    // render it again.
    const auto render = [&] { return encodeVorbis(renderLoop(abc, *Sources::locate(path).file)); };
    task.write(fmt::format("audio/bgm/{}.ogg", std::filesystem::path(path).stem().string()),
               task.cache().get({"music 2", abc}, render));
}

}  // namespace

void addSoundTasks(Baker& baker) {
    if (baker.sources().exists(EffectsFile)) {
        baker.addTask(EffectsFile, bakeBank);
    }
    for (const std::string& path : baker.sources().list("sound/music", ".abc")) {
        baker.addTask(path, [path](Task& task) { bakeTrack(task, path); });
    }
}

// Initialised at program start, which hands addSoundTasks to Baker::Step without a call from here.
const Baker::Step step(addSoundTasks);

}  // namespace bake
