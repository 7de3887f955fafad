/*
 * Builds small scenes from textures of plain colour blocks, draws them off screen and compares
 * single pixels, draw call counts or texture memory with worked-out values. The fixture owns a
 * stage and a four-colour texture, and its helpers redraw the scene on each call, so a check sees
 * the changes made just before it. A second fixture adds a temporary asset folder and a count of
 * content faults for tests that load picture files. Image rows run from the top, while scene and
 * pixel coordinates run from the bottom.
 */
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/Pixels.h"
#include "support/Stage.h"
#include "support/TemporaryDirectory.h"

using namespace engine;

namespace {

constexpr Color4 Clear{0, 0, 0, 0};
constexpr Color4 Black{0, 0, 0};
constexpr Color4 White{255, 255, 255};
constexpr Color4 Red{255, 0, 0};
constexpr Color4 Green{0, 255, 0};
constexpr Color4 Blue{0, 0, 255};
constexpr Rect Area{0, 0, 64, 64};

class RenderTest : public testing::Test {
protected:
    /// With its bottom-left corner at the origin.
    Sprite* addSprite(Texture* texture) {
        Sprite* sprite = Sprite::create(texture);
        sprite->setAnchorPoint({0, 0});
        scene.addChild(sprite);
        return sprite;
    }

    Color4 drawnAt(int x, int y) { return pixelAt(renderToImage(scene, Area), x, y); }

    // Counts the batches recorded for a fresh picture, so that earlier drawing does not add to the
    // number.
    size_t countDrawCalls() {
        RenderTexture picture(Area);
        picture.add(scene);
        return picture.getRenderer().getDrawCallCount();
    }

    Stage stage;
    // Bound once to the scene that is on stage when the fixture is built. After a scene change,
    // ask the stage again.
    Scene& scene = stage.scene();
    // Red and green form the upper row, blue and white the lower one.
    RefPtr<Texture> quarters = makeBlockTexture({{Red, Green}, {Blue, White}}, 8);
};

TEST_F(RenderTest, ProgramsFollowTheirFormulas) {
    struct Case {
        const char* program;
        float rate;
        uint8_t opacity;
        Color4 expected;
    };
    // The texel is premultiplied: its colours are already scaled by the alpha of 128. Opacity
    // therefore has to scale all four channels.
    Sprite* sprite = addSprite(makeBlockTexture({{{100, 50, 0, 128}}}, 8));
    sprite->setColor({255, 0, 255});
    // Z carries the mixing rate, which only the Mix program uses. The grey is taken after tinting:
    // (100, 0, 0) gives 0.299 * 100, about 30. Mix goes from the picture to the tint times alpha,
    // (128, 0, 128). At half rate red is (100 + 128) / 2 = 114, and opacity 128 halves that to 57.
    for (const Case& each : {
             Case{"ShaderPositionTextureColor_noMVP", 0, 255, {100, 0, 0, 128}},
             Case{"ShaderPositionTextureColor_noMVP", 1, 128, {50, 0, 0, 64}},
             Case{"ShaderPositionTextureGrayscale_noMVP", 0, 255, {30, 30, 30, 128}},
             Case{"ShaderPositionTextureMix_noMVP", 0, 255, {100, 50, 0, 128}},
             Case{"ShaderPositionTextureMix_noMVP", 1, 255, {128, 0, 128, 128}},
             Case{"ShaderPositionTextureMix_noMVP", 0.5f, 128, {57, 13, 32, 64}},
         }) {
        sprite->setProgram(findProgram(each.program).value());
        sprite->setPositionZ(each.rate);
        sprite->setOpacity(each.opacity);
        EXPECT_THAT(drawnAt(4, 4), IsColor(each.expected)) << each.program << " at " << each.rate;
    }
}

TEST_F(RenderTest, BlendsMeetWhatLiesBelow) {
    Quad quad;
    quad.setPositions(0, 0, 8, 8);
    quad.setColor({100, 0, 0, 128});
    // The source alpha is about half. Premultiplied adds red as it is and keeps half of the blue
    // 200; Straight halves the red first; Additive halves the red and keeps the blue whole.
    for (const auto& [blend, expected] : {std::pair{Blend::Premultiplied, Color4{100, 0, 100}},
                                          {Blend::Straight, {50, 0, 100}},
                                          {Blend::Additive, {50, 0, 200}}}) {
        RenderTexture picture(Area, {0, 0, 200});
        picture.getRenderer().addQuad({.blend = blend}, quad, {});
        EXPECT_THAT(pixelAt(picture.takeImage(), 4, 4), IsColor(expected));
    }
}

TEST_F(RenderTest, SpriteShowsItsRectangleFlippedAndRepeated) {
    Sprite* sprite = addSprite(quarters);
    EXPECT_EQ(sprite->getContentSize(), (Size{16, 16}));
    EXPECT_THAT(drawnAt(4, 12), IsColor(Red));
    sprite->setFlippedX(true);
    EXPECT_THAT(drawnAt(4, 12), IsColor(Green));
    sprite->setFlippedY(true);
    // With both flips on, the upper left shows the texture's lower right.
    EXPECT_THAT(drawnAt(4, 12), IsColor(White));

    // The rectangle is measured from the texture's top left, so this is the green quarter. It also
    // resizes the sprite to 8 by 8, which leaves (12, 4) empty.
    sprite->setTextureRect({8, 0, 8, 8});
    EXPECT_THAT(drawnAt(4, 4), IsColor(Green));
    EXPECT_THAT(drawnAt(12, 4), IsColor(Clear));

    quarters->setRepeating(true);
    // Wrapped at 16, the corner (16, 24) becomes (0, 8), the blue quarter.
    sprite->setTextureRect({16, 24, 8, 8});
    EXPECT_THAT(drawnAt(4, 4), IsColor(Blue));
}

TEST_F(RenderTest, CornerOffsetsLastUntilTheQuadIsRebuilt) {
    Sprite* sprite = addSprite(quarters);
    sprite->setPositionZ(0.5f);
    // The last two offsets belong to the right-hand corners. Moving them by 16 doubles the width,
    // so x = 24 falls three quarters across, in the green.
    sprite->setCornerOffsets({Vec2{}, {}, {16, 0}, {16, 0}});
    EXPECT_THAT(drawnAt(24, 12), IsColor(Green));
    // Setting the same rectangle still rebuilds the quad. The offsets are lost, but the z set
    // earlier has to survive.
    sprite->setTextureRect(sprite->getTextureRect());
    EXPECT_THAT(drawnAt(24, 12), IsColor(Clear));
    EXPECT_EQ(sprite->getQuad().bottomRight.z, 0.5f);
}

TEST_F(RenderTest, NineSliceStretchesOnlyTheCentre) {
    Sprite* frame = addSprite(
        makeBlockTexture({{Red, Red, Red}, {Black, White, Green}, {Blue, Blue, Blue}, {Blue, Blue, Blue}}, 4));
    // Measured from the top of a 12 by 16 picture, this leaves margins of 4 on the left, right and
    // top but 8 at the bottom. Unequal margins reveal a mix-up of top and bottom. At 64 by 64 the
    // white centre covers x from 4 to 60 and y from 8 to 60.
    frame->setCenterRect({4, 4, 4, 4});
    frame->setContentSize({64, 64});
    const Image image = renderToImage(scene, Area);
    EXPECT_THAT(pixelAt(image, 32, 61), IsColor(Red));
    EXPECT_THAT(pixelAt(image, 32, 6), IsColor(Blue));
    EXPECT_THAT(pixelAt(image, 2, 32), IsColor(Black));
    EXPECT_THAT(pixelAt(image, 61, 32), IsColor(Green));
    EXPECT_THAT(pixelAt(image, 13, 50), IsColor(White));
    EXPECT_THAT(pixelAt(image, 50, 17), IsColor(White));
}

TEST_F(RenderTest, FineDetailShrinksToItsAverage) {
    Image stripes({128, 128}, Black);
    // The width is a multiple of four, so each fourth pixel lines up into vertical white stripes.
    // They cover a quarter of the picture, and 255 / 4 rounds to 64.
    for (size_t i = 0; i < stripes.getPixels().size(); i += 4) {
        stripes.getPixels()[i] = White;
    }
    addSprite(Texture::make(std::move(stripes)))->setScale(0.3f);
    const Image image = renderToImage(scene, Area);
    // Sampling single texels at this scale would give a pattern of black and white instead of an
    // even grey.
    for (int x = 2; x < 16; ++x) {
        EXPECT_THAT(pixelAt(image, x, 8), IsColor(Color4{64, 64, 64}));
    }
}

TEST_F(RenderTest, ClipsNestUnderScaleAndEndWithTheirNode) {
    // In world units outer clips to 10 through 42 both ways. inner starts at 10 + 2 * 8 = 26 and
    // is 8 high, so it covers y from 26 to 34, and its width of 200 is cut off at 42. elsewhere
    // would lie at x from 50 to 60, wholly outside outer, and must draw nothing.
    auto* outer = ClippingRectangleNode::create({0, 0, 16, 16});
    outer->setScale(2);
    outer->setPosition(10, 10);
    auto* inner = ClippingRectangleNode::create({0, 0, 100, 4});
    inner->setPosition(8, 8);
    auto* elsewhere = ClippingRectangleNode::create({20, 0, 5, 5});
    elsewhere->addChild(LayerColor::create(White));
    inner->addChild(LayerColor::create(Red));
    outer->addChild(LayerColor::create(Blue));
    outer->addChild(inner);
    outer->addChild(elsewhere);
    scene.addChild(outer);
    // Drawn after the clipped nodes and outside their rectangles, so it shows up only if the clip
    // ended with outer.
    scene.addChild(LayerColor::create(Green, {4, 4}));

    // The picture's origin is not the world's, so the scissor has to move with it.
    const Image image = renderToImage(scene, {-5, -5, 70, 70});
    for (const auto& [x, y, expected] : {std::tuple{9, 20, Clear},
                                         {10, 10, Blue},
                                         {41, 41, Blue},
                                         {42, 30, Clear},
                                         {25, 30, Blue},
                                         {26, 26, Red},
                                         {41, 33, Red},
                                         {41, 34, Blue},
                                         {55, 15, Clear},
                                         {1, 1, Green}}) {
        EXPECT_THAT(pixelAt(image, x + 5, y + 5), IsColor(expected)) << x << ", " << y;
    }
}

TEST_F(RenderTest, OnlyAChangeOfMaterialOrAFullBatchCostsADrawCall) {
    // 16384 quads have 65536 vertices, as many as a 16-bit index can tell apart. Alternating z
    // shows that a differing depth does not split the batch.
    for (int i = 0; i < 16384; ++i) {
        addSprite(quarters)->setPositionZ(i % 2);
    }
    EXPECT_EQ(countDrawCalls(), 1u);
    addSprite(quarters)->setPosition(32, 32);
    EXPECT_EQ(countDrawCalls(), 2u);
    // The sprite beyond the full batch must be drawn as well as counted.
    EXPECT_THAT(drawnAt(36, 36), IsColor(Blue));
    // A new program costs the third call, and another texture under that same program costs the
    // fourth.
    addSprite(quarters)->setProgram(Program::Grayscale);
    addSprite(makeBlockTexture({{Red}}, 1))->setProgram(Program::Grayscale);
    EXPECT_EQ(countDrawCalls(), 4u);
}

TEST_F(RenderTest, ListKeepsItsTexturesAndRunsCommandsBetweenBatches) {
    std::vector<std::string> order;
    const auto noting = [&](const char* name) {
        // The image is made by a callback that runs when the texture is first needed, so the order
        // of the calls reveals the order of drawing.
        return Texture::make({2, 2}, [&order, name] {
            order.push_back(name);
            return Image({2, 2}, Red);
        });
    };
    RenderTexture picture(Area);
    picture.add(*addSprite(noting("first")));
    picture.getRenderer().addCustomCommand([&] { order.push_back("command"); });
    picture.add(*addSprite(noting("second")));
    // The sprites go away before the list is drawn, so the list itself has to keep their textures
    // alive. Nothing may have been loaded up to this point.
    scene.removeAllChildren();
    stage.frames();
    EXPECT_TRUE(order.empty());

    picture.takeImage();
    EXPECT_THAT(order, testing::ElementsAre("first", "command", "second"));
}

TEST_F(RenderTest, FadePassesThroughItsColour) {
    scene.addChild(LayerColor::create(White));
    // Half of the two seconds fades towards red, so 0.5 s is halfway there: white keeps its red at
    // 255 while green falls to about 128. The tolerance allows for the frame step.
    stage.director.replaceScene(create<Scene>(), 2, {255, 0, 0});
    stage.wait(0.5f);
    const Color4 pixel = pixelAt(renderToImage(stage.scene(), Area), 4, 4);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_NEAR(pixel.g, 128, 10);
}

TEST_F(RenderTest, SmallerLevelsAreMadeOnlyOnceAPictureIsDrawnReduced) {
    Sprite* sprite = addSprite(quarters);
    const size_t pixelBytes = sizeof(Color4) * quarters->getPixelSize().width * quarters->getPixelSize().height;
    sprite->setScale(ContentScaleFactor);
    // Called for the drawing alone; the colour does not matter. The texture has to be drawn once
    // at full size before the memory is measured.
    drawnAt(0, 0);
    const size_t atFullSize = Texture::getTotalBytes();
    sprite->setScale(0.25f);
    drawnAt(0, 0);
    // Halving both sides quarters the bytes, and 1/4 + 1/16 + ... approaches 1/3, the share that
    // the total is expected to grow by.
    EXPECT_EQ(Texture::getTotalBytes(), atFullSize + pixelBytes / 3);
}

class PictureFileTest : public RenderTest {
protected:
    PictureFileTest() {
        Files::setAssetDirectory(assets.path());
        // The observer holds a pointer to this fixture, so the destructor has to take it out
        // again.
        log::setContentFaultObserver([this](const std::string&) { ++faults; });
    }
    ~PictureFileTest() override { log::setContentFaultObserver({}); }

    void write(const char* name, std::string_view bytes) { Files::write(assets.path() / name, asBytes(bytes)); }

    TemporaryDirectory assets;
    TextureCache& cache = TextureCache::getInstance();
    int faults = 0;
};

TEST_F(PictureFileTest, SavedPictureLoadsAgainAtHalfItsPixelSize) {
    addSprite(quarters)->setOpacity(128);
    // The fractional width is cut to 16 pixels. A loaded file measures half its pixels, which
    // gives 8 by 16.
    RenderTexture picture({0, 0, 16.9f, 32});
    picture.add(scene);
    ASSERT_TRUE(picture.saveToFile(assets.path() / "saved.png"));
    EXPECT_FALSE(picture.saveToFile(assets.path() / "no/such/folder.png"));

    scene.removeAllChildren();
    EXPECT_EQ(addSprite(cache.addImage("saved.png"))->getContentSize(), (Size{8, 16}));
    // The red quarter now spans x from 0 to 4 and y from 4 to 8. Its premultiplied colour must
    // come through the file without being multiplied twice.
    EXPECT_THAT(drawnAt(2, 6), IsColor(Color4{128, 0, 0, 128}));
}

// The bytes contain zeros, at which a plain character pointer would end the text; the sv literal
// keeps the full length.
TEST_F(PictureFileTest, WebpIsPremultiplied) {
    using namespace std::string_view_literals;
    // 2 x 2 pixels of (200, 100, 0) at half alpha.
    write("orange.webp",
          "\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x10\x00\x00\x00"
          "\x2f\x01\x40\x00\x10\x07\x50\xb2\x22\x47\x01\x03\x11\xd1\xff\x00"sv);
    addSprite(cache.addImage("orange.webp"));
    EXPECT_THAT(drawnAt(0, 0), IsColor(Color4{100, 50, 0, 128}));
}

TEST_F(PictureFileTest, BadFilesAreContentFaults) {
    const std::string png = Image({64, 64}, Red).encodePng();
    // Cutting the end leaves the header whole, so the texture can be created, and the damage comes
    // to light when the pixels are decoded.
    write("cut.png", png.substr(0, png.size() - 40));
    write("text.png", "not a picture");
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("text.png"), nullptr);
    addSprite(cache.addImage("cut.png"));
    EXPECT_EQ(faults, 2) << "pixels are not decoded before they are drawn";
    // This draw triggers the decoding that raises the third fault, and the sprite stays invisible.
    EXPECT_THAT(drawnAt(4, 4), IsColor(Clear));
    EXPECT_EQ(faults, 3);
}

TEST_F(PictureFileTest, SweepDropsOnlyWhatNobodyHolds) {
    write("a.png", Image({6, 6}).encodePng());
    write("b.png", Image({6, 6}).encodePng());
    Sprite* kept = addSprite(cache.addImage("a.png"));
    const size_t bytes = Texture::getTotalBytes();
    // The returned texture is not kept, so the cache alone holds it.
    cache.addImage("b.png");
    EXPECT_GT(Texture::getTotalBytes(), bytes);

    cache.removeUnusedTextures();
    EXPECT_EQ(Texture::getTotalBytes(), bytes);
    // Getting the same pointer shows that the sweep left the held texture in the cache.
    EXPECT_EQ(cache.addImage("a.png"), kept->getTexture());
}

TEST_F(PictureFileTest, OnePictureByTwoPathsIsLoadedOnce) {
    // The folder has to exist for the path through it to be valid on disk as well.
    std::filesystem::create_directories(assets.path() / "garden");
    write("particles.png", Image({6, 6}).encodePng());
    EXPECT_EQ(cache.addImage("garden/../particles.png"), cache.addImage("particles.png"));
}

}  // namespace
