// Draws 10,000 turning 16-pixel sprites three ways, taking turns frame by frame so that all three meet the same load:
// as scene nodes, through SDL's own renderer, and from a vertex buffer that never changes (the least GL can take).
#include <chrono>
#include <random>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Report.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// The printed rows below spell this number out, so they have to change with it.
constexpr int SpriteCount = 10'000;
constexpr int Side = 16;
constexpr PixelSize Screen{640, 1136};
// Limits for the time of the scene nodes, as a share of SDL's time here and of the prebuilt
// buffer's time below.
constexpr double MostOfSdl = 0.5;
constexpr double MostOfPrebuilt = 1.3;

// The fixed seed gives the same places on each call, so both sets of sprites cover the same
// pixels.
std::vector<Vec2> scatter() {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> share;
    std::vector<Vec2> places(SpriteCount);
    for (Vec2& place : places) {
        place = {share(random) * Screen.width, share(random) * Screen.height};
    }
    return places;
}

// One colour with an alpha of 200, so each sprite has to be blended with what lies under it.
Image makePicture() {
    return Image({Side, Side}, {180, 90, 40, 200});
}

// The members are initialised in the order they are declared: opening the window has to come
// first, since `context_` takes the context current after it and the constructor's body then makes
// the texture.
class EngineSprites {
public:
    EngineSprites() {
        const auto texture = Texture::make(makePicture());
        for (const Vec2 place : scatter()) {
            Sprite* sprite = Sprite::create(texture);
            sprite->setScale(ContentScaleFactor);
            sprite->setPosition(place);
            root_->addChild(sprite);
        }
        material_.texture = texture;
    }

    // SDL's renderer makes a context of its own current, so this has to come before any drawing
    // here.
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

    void drawNodes(float angle) {
        for (Node* sprite : root_->getChildren()) {
            // Neighbours differ by one degree and the caller starts one higher each frame, so
            // every sprite's rotation changes between frames.
            sprite->setRotation(angle++);
        }
        renderer_.begin(Rect(0, 0, Screen.width, Screen.height), {0, 0, Screen.width, Screen.height});
        root_->visit(renderer_, {});
        renderer_.submit({});
        finish();
    }

    /// Draws the vertices that drawNodes() left in GL.
    void drawPrebuilt() const {
        // Needs a drawNodes() before it in this context, with the same number of sprites.
        glClear(GL_COLOR_BUFFER_BIT);
        Gpu::getInstance().draw(material_, 0, SpriteCount, false);
        finish();
    }

    size_t getDrawCallCount() const { return renderer_.getDrawCallCount(); }

private:
    static void finish() {
        // Reading a pixel back makes GL complete the drawing before it, so the time covers the
        // work and not just its queueing.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    }

    SDL_Window* window_ = GlSurface::openWindow("", Screen).getWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
    RefPtr<Node> root_ = makeRef<Node>();
    Material material_;
    Renderer renderer_;
};

class SdlSprites {
public:
    SdlSprites() {
        // The pitch is the length of one row in bytes: 16 pixels of four bytes make 64.
        SDL_UpdateTexture(texture_, nullptr, makePicture().getPixels().data(), Side * sizeof(Color4));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }

    void makeCurrent() const {
        // A clear that is flushed at once makes the renderer take its context back outside the
        // timed part.
        SDL_RenderClear(renderer_);
        SDL_RenderFlush(renderer_);
    }

    void draw(float angle) const {
        SDL_RenderClear(renderer_);
        for (const Vec2 place : places_) {
            // SDL wants the top left corner, so a sprite at 100, 200 starts at 92, 192. The null
            // centre below turns it about its middle.
            const SDL_FRect target{place.x - Side / 2, place.y - Side / 2, Side, Side};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &target, angle++, nullptr, SDL_FLIP_NONE);
        }
        Color4 pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        // Sends the queued copies and waits for them, as finish() does for the other two ways.
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    // Each of the three handles is made from the one before it, so their order matters.
    SDL_Window* window_ = SDL_CreateWindow("", 0, 0, Screen.width, Screen.height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Side, Side);
    std::vector<Vec2> places_ = scatter();
};

/// Frame times in milliseconds.
class Stopwatch {
public:
    void time(auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Sorts in place and needs at least one sample. Of 120 it takes the one at index 60, the upper
    // of the middle two.
    double median() {
        std::ranges::sort(samples_);
        return samples_[samples_.size() / 2];
    }

private:
    std::vector<double> samples_;
};

void turningSprites(benchmark::State& state) {
    // Set before the first window is opened, and with a priority that overrides the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Static, so that a repeated call of the benchmark reuses the windows and textures.
    static EngineSprites ours;
    static SdlSprites sdl;
    Stopwatch nodes;
    Stopwatch prebuilt;
    Stopwatch reference;
    float angle = 0;
    for (auto _ : state) {
        ours.makeCurrent();
        // Has to run before drawPrebuilt(), which reuses its vertices. The raised angle also goes
        // to SDL below, so both draw the same picture.
        nodes.time([&] { ours.drawNodes(++angle); });
        prebuilt.time([&] { ours.drawPrebuilt(); });
        sdl.makeCurrent();
        reference.time([&] { sdl.draw(angle); });
    }
    state.counters = {{"draw_calls", ours.getDrawCallCount()},
                      {"ours_ms", nodes.median()},
                      {"prebuilt_ms", prebuilt.median()},
                      {"sdl_ms", reference.median()},
                      {"ours/sdl", nodes.median() / reference.median()},
                      {"ours/prebuilt", nodes.median() / prebuilt.median()}};
    print({"10,000 turning sprites, against SDL's renderer", nodes.median(), reference.median(), "ms",
           Row::Judge::Ratio, MostOfSdl});
    print({"10,000 turning sprites, against one prebuilt buffer", nodes.median(), prebuilt.median(), "ms",
           Row::Judge::Ratio, MostOfPrebuilt});
}

}  // namespace

// A fixed count gives each median 120 samples.
BENCHMARK(turningSprites)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
