/*
 * Builds particle systems from short effect descriptions, steps them by hand and compares their
 * particle arrays and quads with values worked out beforehand. Tests write their fields to one
 * effect file, load a system from it and call update with chosen seconds. Descriptions that cannot
 * be used must give null and one reported fault.
 */
#include "animation/AnimationFixture.h"
#include "animation/particles/EffectFactory.h"

using namespace engine;
using rktlib::mod::ParticleData;
using rktlib::mod::QuadParticleSystem;
using PositionType = EffectFactory::EffectPositionType;

namespace {

class ParticleSystemTest : public AnimationFixture {
protected:
    QuadParticleSystem* make(const std::string& fields, PositionType type = PositionType::Grouped) {
        writeParticles(game, "test.bef", fields);
        return EffectFactory::createParticleFromFile("test.bef", type, true);
    }

    /// A system whose one particle has lived for that long.
    QuadParticleSystem* single(const std::string& fields, float seconds) {
        QuadParticleSystem* system = make("life: 10, " + fields);
        system->addParticles(1);
        system->update(seconds);
        return system;
    }

    static float first(const QuadParticleSystem* system, ParticleData::Property property) {
        return system->getParticles()[property][0];
    }
};

TEST_F(ParticleSystemTest, EmitsWhatIsOwedUpToItsCapacityAndUntilItsDurationIsOver) {
    QuadParticleSystem* finite = make("duration: 0, emissionRate: 64, life: 9");
    EXPECT_FALSE(finite->isActive());
    finite->start();
    // 64 a second for 0.25 seconds makes 16. The duration of 0 is over by then, so the second
    // update adds none.
    finite->update(0.25f);
    finite->update(0.25f);
    EXPECT_EQ(finite->getParticleCount(), 16);

    // The rate asks for far more particles than an int can count, yet the total stops at the
    // capacity of 7.
    QuadParticleSystem* endless = make("duration: -1, emissionRate: 1e30, life: 9, maxParticles: 7");
    endless->update(1);
    endless->update(1);
    EXPECT_EQ(endless->getParticleCount(), 7);
    EXPECT_FALSE(endless->isAutoRemoveOnFinish());

    EXPECT_EQ(make("maxParticles: -1"), nullptr);
    EXPECT_EQ(faults.take().size(), 1);
}

TEST_F(ParticleSystemTest, AFileThatCannotBeUsedGivesNullAndIsNamed) {
    game.writeAsset("damaged.bef", "not an effect");
    for (const char* path : {"absent.bef", "damaged.bef"}) {
        EXPECT_EQ(EffectFactory::createParticleFromFile(path, PositionType::Grouped, true), nullptr);
        EXPECT_THAT(faults.take(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

TEST_F(ParticleSystemTest, ExactlyTheLivingSurviveAnyPatternOfDeaths) {
    QuadParticleSystem* system = make("life: 1, lifeVar: 1.2");
    system->addParticles(100);
    // The pointer is taken once and read after every update, which needs the array to stay in
    // place while particles die.
    const float* lives = system->getParticles()[ParticleData::TimeToLive];
    std::vector<float> expected(lives, lives + 100);
    while (!expected.empty()) {
        system->update(0.25f);
        std::ranges::for_each(expected, [](float& life) { life -= 0.25f; });
        std::erase_if(expected, [](float life) { return life <= 0; });
        ASSERT_THAT(std::vector(lives, lives + system->getParticleCount()),
                    testing::UnorderedElementsAreArray(expected));
    }
}

TEST_F(ParticleSystemTest, AParticleMovesGrowsTurnsAndFades) {
    using enum ParticleData::Property;
    const char* fade = "fadeEnabled: true, fadeInRatio: 0.2, fadeOutRatio: 0.8";
    // The whole time passes in one step that changes velocity before position: 10 - 2 * 2 = 6,
    // then 6 * 2 = 12. An end spin counts as degrees a second: 10 + 90 * 2 = 190. An end green of
    // -3 acts as 0, so a quarter of the way from 1 gives 0.75.
    const std::tuple<const char*, float, ParticleData::Property, float> cases[] = {
        {"speed: 10, angle: 90, gravity: {x: 0, y: -2}", 2, PosY, 12},
        {"tangentialAccel: 5", 2, DirY, 0},
        {"startSize: 1, endSize: 3", 5, Size, 2},
        {"startSize: 2", 5, Size, 2},
        {"startSpin: 10, endSpin: 90", 2, Rotation, 190},
        {"speed: 1, angle: 0, startSpin: 10, rotationIsDir: true", 2, Rotation, 90},
        {"endColor: {r: 1, g: -3, b: 1, a: 1}", 2.5f, ColorG, 0.75f},
        {fade, 1, LifeFactor, 0.5f},
        {fade, 5, LifeFactor, 1},
        {fade, 9, LifeFactor, 0.5f},
        {"fadeInRatio: 0.2", 1, LifeFactor, 1},
    };
    for (const auto& [fields, seconds, property, expected] : cases) {
        EXPECT_NEAR(first(single(fields, seconds), property), expected, 1e-4) << fields;
    }

    // At the centre there is no tangent, so the first second just carries the particle 10 away
    // from it; the next one adds 5 * 1 across its path.
    QuadParticleSystem* swirl = single("speed: 10, tangentialAccel: 5", 1);
    swirl->update(1);
    EXPECT_NEAR(first(swirl, DirY), 5, 1e-4);
}

TEST_F(ParticleSystemTest, QuadsTakeTheRectanglesShapeAndTheFade) {
    const std::string fields = R"(texture: {file: "atlas.png", rect: {x: 32, y: 0, width: 32, height: 16}},
                                  startSize: 0.5, startSpin: 90, fadeEnabled: true, fadeInRatio: 0.2)";
    QuadParticleSystem* system = single(fields, 1);
    const Quad& quad = system->getQuads()[0];
    // Half the rectangle at size 0.5 is 8 by 4, so this corner starts at (-8, 4), and a clockwise
    // quarter turn takes it to (4, 8).
    EXPECT_NEAR(quad.topLeft.x, 4, 1e-4);
    EXPECT_NEAR(quad.topLeft.y, 8, 1e-4);
    EXPECT_THAT((std::array{quad.topLeft.u, quad.topLeft.v, quad.bottomRight.u, quad.bottomRight.v}),
                testing::ElementsAre(0.5f, 0, 1, 0.5f));
    // The fade of 0.5 scales all four channels to 127; with additive blending it scales the alpha
    // alone.
    EXPECT_EQ(quad.topLeft.color, (Color4{127, 127, 127, 127}));
    EXPECT_EQ(single(fields + ", blendAdditive: true", 1)->getQuads()[0].topLeft.color, (Color4{255, 255, 255, 127}));
}

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhichMovesAParticleFollows) {
    for (const auto& [type, x] : {std::pair{0, 0}, {1, 100}, {2, 110}, {-1, 110}}) {
        QuadParticleSystem* system = make("life: 9, startSize: 0", static_cast<PositionType>(type));
        Node* parent = create<Node>();
        parent->addChild(system);
        system->addParticles(1);
        // Both nodes move after the particle is born at 0. Type 0 leaves it there, type 1 follows
        // the parent's 100, type 2 also the system's 10, and the unknown -1 behaves like 2. Size 0
        // puts the corner on the particle's own position.
        parent->setPositionX(100);
        system->setPositionX(10);
        system->update(1);
        EXPECT_EQ(system->convertToWorldSpace({system->getQuads()[0].topLeft.x, 0}).x, x) << type;
    }
}

}  // namespace
