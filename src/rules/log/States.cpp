/*
 * Moves a creature slot through its life, each stage answering the log's events by setting the
 * next state on the Fungling. Ticks take a spawned slot from Reserved through Early and
 * EarlyToAdult to Adult, a Dry event dries an adult, and touching an unlocked adult or dried
 * creature starts the harvest. That passes through Aerial and returns here at Harvested, whose
 * next tick empties the slot. These stages hold no data of their own; nutrition, kind and lock are
 * kept by the Fungling.
 */
#include "rules/log/States.h"

#include <string>
#include <vector>

#include "rules/log/Fungling.h"

namespace GameObject {
namespace {

using Type = Event::Type;

/// Above every threshold, so that a forced sprout matures on its next tick.
constexpr float ForcedNutrition = 3;
/// What a sprout needs beyond the rest of its first unit of nutrition.
constexpr float MaturityNutrition = 1.2f;
constexpr std::uint32_t DryVariant = 1;

constexpr const char* HiddenAnim = "none";
constexpr const char* StandingAnim = "fgl01a";

struct AnimationTable {
    std::vector<std::string> names;
    std::vector<float> weights;
};

// The weights add up to 11, so the standing animation comes up 7 times in 11 and each of the
// others once in 11.
const AnimationTable NormalAnims{{"fgl01c", "fgl01b", "fgl01d", "fgl01e", StandingAnim}, {1, 1, 1, 1, 7}};
const AnimationTable KeyFunglingAnims{{"fgl_ageru"}, {1}};
const AnimationTable SparklingAnims{{"fgl_morau"}, {1}};

const AnimationTable& getIdleAnimations(const Fungling& fungling) {
    if (fungling.isKeyFungling()) {
        return KeyFunglingAnims;
    }
    return fungling.isSparkling() ? SparklingAnims : NormalAnims;
}

std::string pickIdleAnimation(const Fungling& fungling) {
    const AnimationTable& table = getIdleAnimations(fungling);
    return RandomGenerator<std::string>(table.names, table.weights).selectRandomly();
}

bool needsNextAnimation(const Fungling& fungling, const Event& event, bool fastForward) {
    return event.type == Type::Tick && !fastForward && !fungling.isAnimationPlaying();
}

void showEmpty(Fungling& fungling) {
    fungling.setNutrition(0);
    fungling.setAnimation(HiddenAnim);
    fungling.initializeFunglingNode();
}

// Uses simulated time, not frame time, so a long catch-up step feeds a slot for its whole length.
void feed(Fungling& fungling, const Event& tick) {
    fungling.addNutrition(tick.stepSeconds * tick.growthRate);
}

// The highest threshold in StateEarly is 2.2, at a reserve ratio of 0, so 3 passes it even if the
// next tick feeds nothing.
void forceSprout(Fungling& fungling) {
    fungling.setState(StateId::Early);
    fungling.setNutrition(ForcedNutrition);
}

// The kind must be settled before the state changes, because StateEarlyToAdult::Begin picks its
// animation by kind.
void mature(Fungling& fungling, bool drawsNewKind) {
    fungling.growUpToBeAdult(drawsNewKind);
    fungling.setState(StateId::EarlyToAdult);
}

// A locked creature keeps its stage and can still be harvested by a later touch once it is
// unlocked.
void tryToHarvest(Fungling& fungling) {
    if (fungling.isLocked()) {
        fungling.setAnimationIfDifferent("fgl_lock");
    } else {
        fungling.setState(StateId::Harvesting);
    }
}

}  // namespace

void StateNone::Begin(Fungling& fungling) {
    showEmpty(fungling);
}

// A forced slot skips Reserved and sprouts at once. Ticks do nothing here, so an empty slot waits
// for the log to spawn on it.
void StateNone::ProcessEvent(Fungling& fungling, const Event& event, bool) {
    if (event.type == Type::ForceGrow) {
        forceSprout(fungling);
    } else if (event.type == Type::Spawn) {
        fungling.setState(StateId::Reserved);
    }
}

void StateReserved::Begin(Fungling& fungling) {
    fungling.setNutrition(0);
    fungling.setAnimation(HiddenAnim);
}

void StateReserved::ProcessEvent(Fungling& fungling, const Event& event, bool) {
    if (event.type == Type::ForceGrow) {
        forceSprout(fungling);
    } else if (event.type == Type::Tick) {
        feed(fungling, event);
        // With a ratio of 0.2 the sprout shows once nutrition exceeds 0.2; with 0 the first tick
        // that feeds it is enough.
        if (fungling.nutrition() > fungling.getReserveToEarlyRatio()) {
            fungling.setState(StateId::Early);
        }
    }
}

void StateEarly::Begin(Fungling& fungling) {
    fungling.setAnimation("fglseed00");
}

void StateEarly::Resume(Fungling& fungling) {
    fungling.setAnimation("fglseed01a");
}

void StateEarly::ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) {
    if (event.type == Type::Tick) {
        feed(fungling, event);
        // A higher ratio lowers the limit: 0.2 gives 0.8 + 1.2 = 2.0, while 1 gives 1.2.
        if (fungling.nutrition() > (1 - fungling.getReserveToEarlyRatio()) + MaturityNutrition) {
            mature(fungling, true);
        } else if (needsNextAnimation(fungling, event, fastForward)) {
            fungling.setAnimation("fglseed01b");
        }
    } else if (event.isTouch()) {
        fungling.setAnimationIfDifferent("fglseed03");
    } else if (event.type == Type::ForceGrow) {
        // Needs no nutrition, and the event decides whether a new kind is drawn, whereas maturing
        // by tick always asks for a draw.
        mature(fungling, event.drawsNewKind);
    }
}

void StateEarlyToAdult::Begin(Fungling& fungling) {
    fungling.setAnimation(fungling.isKeyFungling() || fungling.isSparkling() ? "fgl_breed" : "fgl00");
    fungling.initializeFunglingNode();
}

void StateEarlyToAdult::Resume(Fungling& fungling) {
    fungling.setAnimation(StandingAnim);
}

void StateEarlyToAdult::ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) {
    // Catching up does not wait for the animation, since none runs then. Touches and drying have
    // no effect until the creature is an adult.
    if (event.type == Type::Tick && (fastForward || !fungling.isAnimationPlaying())) {
        fungling.setState(StateId::Adult);
    }
}

void StateAdult::Begin(Fungling& fungling) {
    fungling.setNextAnimation(pickIdleAnimation(fungling));
    fungling.setNutrition(0);
}

void StateAdult::Resume(Fungling& fungling) {
    fungling.setAnimation(pickIdleAnimation(fungling));
    fungling.setNutrition(0);
}

void StateAdult::ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) {
    if (event.type == Type::Dry) {
        fungling.setState(StateId::Dry);
    } else if (event.isTouch()) {
        tryToHarvest(fungling);
    } else if (needsNextAnimation(fungling, event, fastForward)) {
        fungling.setAnimation(pickIdleAnimation(fungling));
    }
}

// The wood id is handed back unchanged, so the harvest still counts for the log kind that the
// creature grew on. Resume leaves the kind alone.
void StateDry::Begin(Fungling& fungling) {
    fungling.setFunglingId(fungling.getWoodId(), fungling.getDryFunglingId(), DryVariant, false);
    Resume(fungling);
}

void StateDry::Resume(Fungling& fungling) {
    fungling.setAnimation(StandingAnim);
}

void StateDry::ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) {
    if (event.isTouch()) {
        tryToHarvest(fungling);
    } else if (needsNextAnimation(fungling, event, fastForward)) {
        fungling.setAnimation(StandingAnim);
    }
}

void StateHarvesting::Begin(Fungling& fungling) {
    fungling.setAnimation("fgl02a_cellchange_1");
}

// Touches are ignored from here on, so a second tap cannot start the same harvest again.
void StateHarvesting::ProcessEvent(Fungling& fungling, const Event& event, bool) {
    if (event.type == Type::Tick && !fungling.isAnimationPlaying()) {
        fungling.playHarvestingEffect();
        fungling.setState(StateId::Aerial);
    }
}

void StateHarvested::Begin(Fungling& fungling) {
    showEmpty(fungling);
}

// Spawn and ForceGrow are ignored until this tick has made the slot ready and set it to None.
void StateHarvested::ProcessEvent(Fungling& fungling, const Event& event, bool) {
    if (event.type == Type::Tick) {
        fungling.setupForSpawning();
        fungling.setState(StateId::None);
    }
}

}  // namespace GameObject
