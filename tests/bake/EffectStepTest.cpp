/*
 * Bakes small particle effects from YAML and checks the binary definition, its texture and the
 * list of effects, then checks that mistakes are reported with file and line. The tests share one
 * picture and overwrite the same source file.
 */
#include "bake/BakeFixture.h"
#include "bake/effects/EffectStep.h"
#include "schemas/EffectList_generated.h"
#include "schemas/ParticleEffect_generated.h"

using testing::HasSubstr;

namespace {

using EffectStepTest = BakeFixture;

// Goes into the YAML as a format argument, so its braces are not doubled as those of the format
// strings are.
constexpr const char* Dot = R"(picture: {svg: '<circle r="4"/>', size: [10, 8]})";

TEST_F(EffectStepTest, BakesRangesColoursAndTheList) {
    put("effects/a.yaml", fmt::format(R"(
mist: {{{0}, rate: 10, life: [1, 3], area: [40, 10], color: ["#000000", "#ff000000"], fadeOut: 0.25, space: free}}
pop: {{{0}, burst: 7, life: 1}})",
                                      Dot));
    ASSERT_EQ(errorsOf(bake::addEffectTasks), "");

    const std::string mistBytes = asset("gr/anim/effect/mist.bef");
    const ParticleEffectDef& mist = *GetParticleEffectDef(mistBytes.data());
    // A range becomes its middle and half its width: life [1, 3] is 2 ± 1 and an area 40 wide is ±
    // 20. The end colour varies between opaque black and transparent red, so red and the spread of
    // alpha are both 0.5. `fadeOut: 0.25` is stored as 0.75.
    EXPECT_THAT((std::array{mist.duration(), mist.life(), mist.lifeVar(), mist.positionVar()->x(), mist.endSize(),
                            mist.endColor()->r(), mist.endColorVar()->a(), mist.fadeOutRatio(),
                            mist.texture()->rect()->width()}),
                testing::ElementsAre(-1, 2, 1, 20, -1, 0.5, 0.5, 0.75, 10));
    // A rate of 10 times the longest life of 3.
    EXPECT_GE(mist.maxParticles(), 30) << "room for the longest lives";
    EXPECT_NE(asset("gr/anim/effect/" + mist.texture()->file()->str()), "");

    const std::string listBytes = asset("gd/el.bin");
    std::vector<std::string> listed;
    for (const EffectListEntry* entry : *GetEffectList(listBytes.data())->entries()) {
        listed.push_back(fmt::format("{} {} {}", entry->name()->str(), entry->path()->str(), entry->positionType()));
    }
    EXPECT_THAT(listed,
                testing::UnorderedElementsAre("mist gr/anim/effect/mist.bef 0", "pop gr/anim/effect/pop.bef 2"));
}

TEST_F(EffectStepTest, NamesThePlaceOfAMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {fmt::format("{}, life: 1", Dot), "either a 'burst'"},
        {fmt::format("{}, burst: 1", Dot), "life"},
        {fmt::format("{}, rate: 9000, life: 9", Dot), "particles alive"},
        {fmt::format("{}, burst: 1, life: 1, color: gold", Dot), "expected a colour"},
        {fmt::format("{}, burst: 1, life: 1, sped: 4", Dot), "sped"},
        {"layout: common/absent", "gr/anim/common/absent.bin"},
    };
    for (const auto& [fields, message] : cases) {
        put("effects/a.yaml", "\nx: {" + fields + "}");
        EXPECT_THAT(errorsOf(bake::addEffectTasks), AllOf(HasSubstr("effects/a.yaml:2"), HasSubstr(message)));
    }
}

}  // namespace
