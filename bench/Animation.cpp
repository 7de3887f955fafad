// What a playing animation and a running particle system cost in a frame, and what the file cache saves.
// The frame benchmarks end with an error when they allocate. The baked ones need the assets of this build.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "animation/particles/EffectFactory.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"

namespace {

constexpr const char* LayoutPath = "anim/layout.bin";
// Run before the counting starts, so that storage which grows during the first frames is not
// charged to the measured ones.
constexpr int SettlingFrames = 300;
/// The phone's screen in pixels, which the frames are drawn for.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 1136;

// Counts calls of the replaced operator new at the end of the file. Nothing lowers or resets it,
// so a measurement takes the difference of two readings.
std::size_t allocations = 0;

// Writes one looping animation with a root and `sprites` sprite parts, each with a position, an
// opacity and a cell channel. The names run to 25 characters and more, too long for the inline
// buffer of the usual std::string, so a frame that copied one would show up in the count.
void writeLayout(TestGame& game, int sprites) {
    TestAnimationFile file{{{"root"}}, {{"normal", 61, {}, "Loop"}}};
    for (int index = 0; index < sprites; ++index) {
        const std::string name = "sprite_with_a_long_name_" + std::to_string(index);
        file.parts.push_back({name, "type: Sprite"});
        file.animations[0].channels[name] =
            floatChannel("PositionX", "0, 30, 60", "0, 99, 0", "type: Bezier, outFrame: 9, inFrame: -9") + "," +
            floatChannel("Opacity", "0, 60", "1, 0.5") +
            ", {kind: Cell, keys: [0, 30], values_type: UByte, values: {values: [0, 1]}}";
    }
    writeAnimation(game, LayoutPath, file);
}

/// Updates and lists the quads, as a frame of the game does.
void measureFrames(benchmark::State& state, engine::Node* node) {
    Stage stage;
    stage.scene().addChild(node);
    engine::Renderer renderer;
    // The list is built and then discarded, so neither the time nor the count includes handing it
    // to GL.
    const auto frame = [&] {
        stage.frames();
        renderer.begin({0, 0, ScreenWidth, ScreenHeight}, {0, 0, ScreenWidth, ScreenHeight});
        stage.director.drawScene(renderer);
        renderer.discard();
    };
    for (int count = 0; count < SettlingFrames; ++count) {
        frame();
    }
    std::size_t made = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        frame();
        made += allocations - before;
    }
    // The sum over all iterations, so one allocation in a single frame is enough to fail the run.
    state.counters["allocations"] = static_cast<double>(made);
    if (made > 0) {
        state.SkipWithError("a frame allocated");
    }
}

void animationFrame(benchmark::State& state) {
    TestGame game;
    writeLayout(game, static_cast<int>(state.range()));
    const engine::RefPtr<engine::Node> node = AnimationSpriteNode::create(LayoutPath);
    measureFrames(state, node);
}
BENCHMARK(animationFrame)->Arg(10)->Arg(100);

void particleFrame(benchmark::State& state) {
    TestGame game;
    // The one argument fills both places of {0}: Arg(100) gives a limit of 100 and an emission
    // rate of 100.
    writeParticles(game, "anim/mist.bef",
                   fmt::format("maxParticles: {0}, emissionRate: {0}, duration: -1, life: 2, lifeVar: 1, speed: 50, "
                               "angleVar: 180, tangentialAccel: 9, fadeEnabled: true",
                               state.range()));
    const engine::RefPtr<engine::Node> node =
        EffectFactory::createParticleFromFile("anim/mist.bef", EffectFactory::EffectPositionType::Free, true);
    measureFrames(state, node);
}
BENCHMARK(particleFrame)->Arg(100)->Arg(1000);

/// A garden as the game bakes it: swaying nested parts and endless fireflies.
void bakedFrame(benchmark::State& state, const char* path) {
    engine::Files::setAssetDirectory(FUNGLINGS_ASSET_DIR);
    const engine::RefPtr<engine::Node> node = AnimationSpriteNode::create(path);
    // A null node ends the benchmark before its loop, with an error in place of a figure.
    if (!node) {
        state.SkipWithError("the assets are not baked");
        return;
    }
    measureFrames(state, node);
}
BENCHMARK_CAPTURE(bakedFrame, garden, "gr/anim/garden/bg_000.bin");

void openLayout(benchmark::State& state, bool cached) {
    TestGame game;
    writeLayout(game, 100);
    for (auto _ : state) {
        if (!cached) {
            // Emptied in each iteration and inside the measured time, so that create() finds no
            // cached asset. With `cached` true, what one iteration loads can serve the next.
            AnimationAsset::clearCache();
        }
        benchmark::DoNotOptimize(AnimationSpriteNode::create(LayoutPath));
        // Releases what the iteration left in the pool, so that nodes do not pile up over the run.
        engine::AutoreleasePool::drain();
    }
}
BENCHMARK_CAPTURE(openLayout, first, false);
BENCHMARK_CAPTURE(openLayout, again, true);

}  // namespace

// Replaces the global operator for the whole program, so it has to stand outside the namespace.
// The standard array form calls it and is counted too; the over-aligned forms are not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

BENCHMARK_MAIN();
