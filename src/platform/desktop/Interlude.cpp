#include "platform/desktop/Interlude.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string_view>

#include <fmt/format.h>

#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FadeSeconds = 0.25f;
constexpr float StageSize = 640;  // the stage is square, so it suits both shapes of the screen
constexpr float HopsPerSecond = 1.6f;
constexpr float HopHeight = 54;
constexpr float DancerSpacing = 140;
constexpr float FloorY = -118;
/// Each dancer is a third of a hop behind the one on its right.
constexpr float DancerPhases = 3;
/// How much a dancer widens as it lands, and narrows at the top of a hop, as shares of its size.
constexpr float LandingSquash = 0.2f;
constexpr float TopStretch = 0.05f;
constexpr float SwayDegrees = 9;

constexpr int FireflyCount = 16;
/// Turning by the golden angle, in radians, spreads the fireflies evenly without chance.
constexpr float GoldenAngle = 2.39996f;
constexpr float FireflyDriftPerSecond = 0.2f;  ///< radians
/// The ring of fireflies: the first one's distance, what each next one adds, and how far each one wobbles.
constexpr float FireflyInnerRadius = 150;
constexpr float FireflyRadiusStep = 9;
constexpr float FireflyWobble = 12;
constexpr float FireflyWobblePerSecond = 1.3f;  ///< radians
/// A firefly's opacity swings this far either way around the middle.
constexpr float FireflyMiddleOpacity = 165;
constexpr float FireflyFlicker = 90;
constexpr float FireflyFlickerPerSecond = 3;  ///< radians
constexpr float FireflyFlickerPhaseStep = 2;  ///< radians from one firefly to the next
constexpr Color4 Night{0x1d, 0x2a, 0x52};
constexpr Color3 Plum{0x3a, 0x27, 0x40};

/// The pill in the top right corner of the safe area, in the corner's points: a touch anywhere on it skips.
constexpr Vec2 PillCenter{-124, -60};
constexpr Size PillSize{216, 80};
/// Its word stands between the countdown's disc and the arrows, and shrinks to the room there.
constexpr Vec2 SkipWordOffset{5, 3};
constexpr float SkipWordFontSize = 26;
constexpr float SkipWordRoom = 84;

/// The game's texts are beyond this layer, so the pill's one word is kept here in each of their languages.
const char* skipWord() {
    static const std::map<std::string_view, const char*> Words = {{"ja", "スキップ"}, {"zhtw", "略過"}, {"en", "Skip"}};
    const auto found = Words.find(getTextLanguage());
    return found != Words.end() ? found->second : Words.at("en");
}

Node* attach(Node& parent, Node* child, Vec2 position = {}) {
    child->setPosition(position);
    child->setCascadeOpacityEnabled(true);
    parent.addChild(child);
    return child;
}

/// The reward does not hang on a picture: a missing one leaves a gap.
Node* picture(const char* name) {
    Sprite* sprite = Sprite::create(fmt::format("gr/img/interlude/{}.webp", name));
    return sprite ? sprite : Sprite::create();
}

Label* caption(const char* text, float fontSize) {
    Label* label = Label::create(text, "Verdana", fontSize);
    label->setTextColor(Plum);
    return label;
}

}  // namespace

bool Interlude::init() {
    curtain_ = attach(*this, LayerColor::create(Night));
    buildStage();
    buildCountdown();
    listen();
    fitScreen();
    animate();
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(actions::fadeIn(FadeSeconds));
    scheduleUpdate();
    return true;
}

void Interlude::buildStage() {
    stage_ = attach(*this, create<Node>());
    attach(*stage_, picture("stage"));
    for (const char* name : {"drummer", "singer", "piper"}) {
        dancers_.push_back(attach(*stage_, picture(name)));
        dancers_.back()->setAnchorPoint({0.5f, 0});
    }
    for (int i = 0; i < FireflyCount; ++i) {
        fireflies_.push_back(attach(*stage_, picture("firefly")));
    }
}

void Interlude::buildCountdown() {
    corner_ = attach(*this, create<Node>());
    attach(*corner_, picture("countdown"), PillCenter);
    countdown_ = caption("", 36);
    attach(*corner_, countdown_, PillCenter + Vec2{-68, 3});
    Label* skip = caption(skipWord(), SkipWordFontSize);
    skip->setScale(std::min(1.f, SkipWordRoom / skip->getContentSize().width));
    attach(*corner_, skip, PillCenter + SkipWordOffset);
}

bool Interlude::isOnPill(Vec2 location) const {
    return Rect::of(PillCenter - Vec2{PillSize.width, PillSize.height} / 2, PillSize)
        .contains(corner_->convertToNodeSpace(location));
}

void Interlude::listen() {
    TouchListener* touches = addTouchListener();
    touches->swallowsTouches = true;
    touches->onBegan = [this](const Touch& touch, Event&) {
        if (isOnPill(touch.location)) {
            finish();
        }
        return true;
    };
    addKeyListener([this](KeyCode, Event& event) {
        event.stopPropagation();
        finish();
    });
}

void Interlude::update(float dt) {
    fitScreen();
    if (over_) {
        return;
    }
    elapsed_ += dt;
    animate();
    if (wasWatched()) {
        finish();
    }
}

void Interlude::fitScreen() {
    const Size screen = Director::getInstance().getVisibleSize();
    const float scale = std::min(screen.width, screen.height) / StageSize;
    curtain_->setContentSize(screen);
    stage_->setPosition(screen.width / 2, screen.height / 2);
    stage_->setScale(scale);
    // The pictures fill the screen, but the pill is touched: no camera or system bar may cover it.
    const Rect safe = Director::getInstance().getSafeAreaRect();
    corner_->setPosition(safe.right(), safe.top());
    corner_->setScale(scale);
}

void Interlude::animate() {
    countdown_->setString(fmt::format("{:.0f}", std::max(1.f, std::ceil(Seconds - elapsed_))));

    float place = -1;
    for (Node* dancer : dancers_) {
        const float swing = std::sin(Pi * (HopsPerSecond * elapsed_ + place / DancerPhases));
        const float height = std::abs(swing);
        const float squash = LandingSquash * std::pow(1 - height, 3.f) - TopStretch * height;
        dancer->setPosition(place++ * DancerSpacing, FloorY + HopHeight * height);
        dancer->setScale(1 + squash, 1 - squash);
        dancer->setRotation(SwayDegrees * swing);
    }

    float index = 0;
    for (Node* firefly : fireflies_) {
        const float angle = GoldenAngle * index + FireflyDriftPerSecond * elapsed_;
        const float radius = FireflyInnerRadius + FireflyRadiusStep * index +
                             FireflyWobble * std::sin(FireflyWobblePerSecond * elapsed_ + index);
        firefly->setPosition(radius * std::cos(angle), radius * std::sin(angle));
        const float flicker = std::sin(FireflyFlickerPerSecond * elapsed_ + FireflyFlickerPhaseStep * index++);
        firefly->setOpacity(toByte(FireflyMiddleOpacity + FireflyFlicker * flicker));
    }
}

void Interlude::finish() {
    if (!std::exchange(over_, true)) {
        stopAllActions();
        runAction(actions::sequence(actions::fadeOut(FadeSeconds), actions::removeSelf()));
    }
}

}  // namespace platform
