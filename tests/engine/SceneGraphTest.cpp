/*
 * Exercises the node tree and the systems that run on it: geometry, colour, events, touches,
 * updates, timers, actions and scene changes. The fixture is itself a stage, so tests step time
 * and send input directly, and the nodes' callbacks note what happened in the shared list heard.
 * Tests compare that list in order, and takeHeard empties it between steps. Several tests remove
 * or move nodes from inside a callback, where the order of calls and the lifetime of objects
 * matter most.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "support/Stage.h"

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A size given alone would put back insets that the platform reported, unseen.
template <class Screen>
concept TakesASizeAlone = requires(Screen& screen, Size size) {
    // The concept holds if this call compiles, so giving the insets a default value would also
    // trip the assertion below.
    screen.setFrameSize(size);
};
static_assert(!TakesASizeAlone<Director>, "Every caller says which safe insets it means");

/// Schedules its update on stage, as the game's nodes do.
struct Ticker : Node {
    void onEnter() override {
        Node::onEnter();
        // The priority is read on entering the stage, so it has to be set before the node is
        // added.
        scheduleUpdate(priority);
    }
    void onExit() override {
        Node::onExit();
        unscheduleUpdate();
    }
    void update(float) override {
        ++updates;
        // The count goes up first, because the callback may take this node off the stage.
        if (onUpdate) {
            onUpdate();
        }
    }

    std::function<void()> onUpdate;
    int priority = 0;
    int updates = 0;
};

struct SceneGraph : testing::Test, Stage {
    template <class T = Node>
    T* add(Node& parent, int zOrder = 0) {
        // The parent keeps the node alive. Tests that take a node out and go on using it hold a
        // RefPtr.
        T* node = create<T>();
        parent.addChild(node, zOrder);
        return node;
    }

    /// Notes every phase of the touches that reach it, and takes them.
    TouchListener* listen(Node& node, const std::string& name) {
        const auto note = [this, name](const char* phase) {
            return [=, this](const Touch& touch, Event&) { heard.push_back(name + phase + std::to_string(touch.id)); };
        };
        TouchListener* listener = node.addTouchListener();
        // Wrapped because onBegan must return whether the touch is taken, while the shared note
        // returns nothing.
        listener->onBegan = [began = note(" began ")](const Touch& touch, Event& event) {
            began(touch, event);
            return true;
        };
        listener->onMoved = note(" moved ");
        listener->onEnded = note(" ended ");
        listener->onCancelled = note(" cancelled ");
        return listener;
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

// Compares by distance, to absorb rounding in rotations.
MATCHER_P2(IsAt, x, y, "") {
    return arg.distance({float(x), float(y)}) < 0.01f;
}

TEST_F(SceneGraph, PlacesByAnchorScaleAndClockwiseRotation) {
    Node* parent = add(scene());
    parent->setPosition(100, 100);
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = add(*parent);
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(0, 30);

    // (10, 5) is the child's centre, which sits at (0, 30) in the parent. Scaling gives (0, 60),
    // the clockwise quarter turn gives (60, 0), and the parent's position makes it (160, 100).
    EXPECT_THAT(child->convertToWorldSpace({10, 5}), IsAt(160, 100));
    EXPECT_THAT(child->convertToNodeSpace({170, 80}), IsAt(20, 10));

    Node* hidden = add(*parent);
    hidden->setContentSize({500, 500});
    hidden->setVisible(false);
    // The child's 20 by 10 is doubled and turned on its side, so it measures 20 by 40 around (160,
    // 100). The hidden node must not widen that.
    const Rect box = parent->getCascadeBoundingBox();
    EXPECT_THAT(box.origin(), IsAt(150, 80));
    EXPECT_THAT((Vec2{box.width, box.height}), IsAt(20, 40));

    Node* clear = add(*parent);
    clear->setContentSize({500, 500});
    clear->setOpacity(0);
    // A node with zero opacity still counts for the cascade box but not for the shown one.
    EXPECT_GT(parent->getCascadeBoundingBox().width, box.width);
    const Rect shown = parent->getShownBoundingBox();
    EXPECT_THAT(shown.origin(), IsAt(150, 80));
    EXPECT_THAT((Vec2{shown.width, shown.height}), IsAt(20, 40));

    parent->setScale(0);
    // A scale of zero cannot be inverted. The result must fall outside even this huge rectangle,
    // so that no point counts as inside the node.
    EXPECT_FALSE(Rect({-1e9, -1e9, 2e9, 2e9}).contains(child->convertToNodeSpace({100, 100})));
}

// A wheel of rays drawn within its circle measures by that circle at every turn, squeezed as its scale squeezes it;
// a square picture grows by its corners as it turns.
TEST_F(SceneGraph, MeasuresWhatIsDrawnRoundByItsCircleAtEveryTurn) {
    Node* parent = add(scene());
    parent->setPosition(100, 100);
    Node* wheel = add(*parent);
    wheel->setContentSize({128, 128});
    wheel->setAnchorPoint({0.5f, 0.5f});
    wheel->setPosition(0, 38);
    for (const float degrees : {0.f, 10.f, 22.5f, 45.f}) {
        SCOPED_TRACE(degrees);
        wheel->setRotation(degrees);
        wheel->setDrawnRound(false);
        const Rect square = parent->getCascadeBoundingBox();
        // A turned square is as wide as its side times cos + sin: 128 at 0 degrees, about 181 at
        // 45.
        EXPECT_NEAR(square.width, 128 * (std::cos(toRadians(degrees)) + std::sin(toRadians(degrees))), 0.01);
        wheel->setDrawnRound(true);
        const Rect round = parent->getCascadeBoundingBox();
        // The centre is at (100, 138) and the radius is 64, so the box starts at (36, 74).
        EXPECT_THAT(round.origin(), IsAt(36, 74));
        EXPECT_THAT((Vec2{round.width, round.height}), IsAt(128, 128));
        EXPECT_NEAR(wheel->getShownBoundingBox().height, 128, 0.01);
    }
    wheel->setRotation(90);
    // Scale applies along the node's own axes before the turn. The doubled width therefore ends up
    // vertical, giving 128 by 256.
    wheel->setScale(2, 1);
    const Rect squeezed = wheel->getCascadeBoundingBox();
    EXPECT_THAT((Vec2{squeezed.width, squeezed.height}), IsAt(128, 256));
}

TEST_F(SceneGraph, CascadesColourOnlyThroughParentsThatAskForIt) {
    Node* top = add(scene());
    Node* middle = add(*top);
    Node* leaf = add(*middle);
    // Only opacity is passed down here, so the red must not reach the leaf. Middle receives 51 but
    // does not hand it on until it is told to.
    top->setCascadeOpacityEnabled(true);
    top->setOpacity(51);
    top->setColor({255, 0, 0});
    EXPECT_EQ(middle->getDisplayedOpacity(), 51);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);

    middle->setCascadeOpacityEnabled(true);
    leaf->setOpacity(100);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 20);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3::White);

    // Adding the leaf elsewhere moves it, and its displayed opacity has to be worked out again
    // under the new parent.
    scene().addChild(leaf);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
}

TEST_F(SceneGraph, EventsTravelFromTheTopmostDrawnNodeDown) {
    const auto hear = [&](Node* node, std::string name) {
        node->addCustomListener("ping", [=, this](Event&) { heard.push_back(name); });
        return node;
    };
    Node* parent = hear(add(scene(), 5), "parent");
    // A negative order draws a child before its parent. The drawing order is low, behind, parent,
    // first, second, and events travel it backwards.
    hear(add(*parent, -1), "behind");
    hear(add(*parent), "first");
    hear(add(*parent), "second");
    Node* low = hear(add(scene(), 1), "low");

    input.dispatchCustomEvent("ping");
    EXPECT_THAT(takeHeard(), ElementsAre("second", "first", "parent", "behind", "low"));

    low->setLocalZOrder(9);
    // Listeners of one node run in the order they were added, so low notes the event before this
    // one stops it.
    low->addCustomListener("ping", [](Event& event) { event.stopPropagation(); });
    input.dispatchCustomEvent("ping");
    input.dispatchCustomEvent("other");
    EXPECT_THAT(takeHeard(), ElementsAre("low"));
}

TEST_F(SceneGraph, AListenerMayChangeEverythingInTheMiddleOfADispatch) {
    Node* doomed = add(scene());
    Node* survivor = add(scene());
    Node* top = add(scene());
    frames();
    doomed->addCustomListener("outer", [&](Event&) { heard.push_back("doomed"); });
    auto* removed = survivor->addCustomListener("outer", [&](Event&) { heard.push_back("removed"); });
    survivor->addCustomListener("outer", [&](Event&) { heard.push_back("survivor"); });
    survivor->addCustomListener("inner", [&](Event& event) { heard.push_back(*event.getUserData<std::string>()); });
    // top was added last and so hears the event first. It removes itself and then goes on using
    // its captures, so the running listener has to outlive its node. Removed listeners must stay
    // silent, and the one added here must wait for a later dispatch.
    top->addCustomListener("outer", [&](Event&) {
        top->removeFromParent();
        doomed->removeFromParent();
        survivor->removeEventListener(removed);
        survivor->addCustomListener("outer", [&](Event&) { heard.push_back("late"); });
        const std::string payload = "nested";
        // The payload is a local variable, which is fine because the nested dispatch finishes
        // before this call returns.
        input.dispatchCustomEvent("inner", &payload);
    });

    input.dispatchCustomEvent("outer");
    EXPECT_THAT(heard, ElementsAre("nested", "survivor"));
}

TEST_F(SceneGraph, OnlyTheTakersOfATouchHearItsRest) {
    listen(*add(scene()), "below");
    // Swallowing keeps the touch from going further down, so below hears nothing of it.
    listen(*add(scene()), "middle")->swallowsTouches = true;
    Node* top = add(scene());
    listen(*top, "top");

    input.touchBegan(0, {});
    input.touchMoved(0, {1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("top began 0", "middle began 0", "top moved 0", "middle moved 0"));

    // This node lies on top, stops the touch and also refuses it, so touch 1 has no taker and its
    // end goes unheard.
    add(scene())->addTouchListener()->onBegan = [](const Touch&, Event& event) {
        event.stopPropagation();
        return false;
    };
    input.touchBegan(1, {});
    input.touchEnded(1, {});
    EXPECT_THAT(takeHeard(), IsEmpty());

    // A taker that leaves the stage in mid-touch is told at once that the touch was cancelled. The
    // other one still hears the proper end.
    top->removeFromParent();
    input.touchEnded(0, {});
    EXPECT_THAT(takeHeard(), ElementsAre("top cancelled 0", "middle ended 0"));
}

TEST_F(SceneGraph, CancellingAllTouchesClosesEachOnce) {
    listen(scene(), "scene");
    input.touchBegan(0, {});
    input.touchBegan(1, {});
    takeHeard();
    input.cancelAllTouches();
    // The end comes after the cancellation and must not be reported again.
    input.touchEnded(0, {});
    EXPECT_THAT(heard, ElementsAre("scene cancelled 0", "scene cancelled 1"));
}

TEST_F(SceneGraph, ANodeThatIsReattachedEveryFrameIsUpdatedOnceAFrame) {
    // early has had its turn when mover reattaches it, and late has not. Rescheduling during the
    // pass must neither update the first twice nor skip the second. The RefPtrs keep both alive
    // while they have no parent.
    const RefPtr<Ticker> early = add<Ticker>(scene());
    Ticker* mover = add<Ticker>(scene());
    const RefPtr<Ticker> late = add<Ticker>(scene());
    mover->onUpdate = [&] {
        for (Ticker* finger : {early, late}) {
            finger->removeFromParent();
            mover->addChild(finger);
        }
    };
    frames(10);
    EXPECT_EQ(early->updates, 10);
    EXPECT_EQ(late->updates, 10);
}

TEST_F(SceneGraph, UpdatesRunByPriorityAndMayRemoveNodes) {
    auto* last = create<Ticker>();
    // Added first but given priority 1, so it runs after the nodes with priority 0.
    last->priority = 1;
    last->onUpdate = [&] { heard.push_back("last"); };
    scene().addChild(last);
    Ticker* remover = add<Ticker>(scene());
    Ticker* victim = add<Ticker>(scene());
    const WeakPtr<Ticker> watched = remover;
    // One frame passes before the removals, so all three nodes are already being updated.
    frames();
    takeHeard();

    victim->onUpdate = [&] { heard.push_back("victim"); };
    // victim is removed before its turn in the same frame and must not run. remover still writes
    // to heard after removing itself, so it has to live until its update returns.
    remover->onUpdate = [&] {
        victim->removeFromParent();
        remover->removeFromParent();
        heard.push_back("remover");
    };
    // A callback guarded by a node does nothing once that node is gone.
    const auto callback = guarded(remover, [&] { heard.push_back("dangling"); });
    frames(2);
    callback();
    EXPECT_THAT(heard, ElementsAre("remover", "last", "last"));
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(SceneGraph, TimersFireAtTheirIntervalAndAreReplacedByKey) {
    int repeats = 0;
    int once = 0;
    int global = 0;
    scene().schedule("key", 0, [](float) { FAIL(); });
    // Takes the place of the timer with the same key before it can fire. In one second 0.24 fits
    // four times, the last at 0.96.
    scene().schedule("key", 0.24f, [&](float) { ++repeats; });
    scene().scheduleOnce("once", 0.5f, [&](float) { ++once; });
    director.getScheduler().schedule("global", 0.016f, [&](float) { ++global; });
    wait(1);
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(scene().isScheduled("once"));

    show(create<Scene>());
    wait(1);
    EXPECT_EQ(repeats, 4);
    // Two seconds hold 125 intervals of 0.016 s, so time lost to the frame step is not made up by
    // extra calls. This timer belongs to the director's scheduler and outlives the scene, whose
    // own timers stop.
    EXPECT_EQ(global, 121);
}

TEST_F(SceneGraph, ActionsComposeAndEndExactlyOnTheirTargets) {
    const RefPtr<Node> node = add(scene());
    node->runAction(sequence(spawn(easeOut(moveBy(1, {100, 0}), 2), fadeOut(0.5f)), scaleTo(0.1f, 3),
                             tintTo(0.1f, {0, 9, 0}), removeSelf(), call([&] { heard.push_back("done"); })));
    director.step(0.25f);
    // Easing out at rate 2 takes the root of the time: 0.25 becomes 0.5, half of the way. The fade
    // lasts 0.5 s, so it is half done as well.
    EXPECT_THAT(node->getPosition(), IsAt(50, 0));
    EXPECT_EQ(node->getOpacity(), 127);

    // One long step must run through the remaining actions, each ending exactly on its target,
    // hence the exact comparisons. The call comes after removeSelf and still has to run.
    director.step(5);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getColor(), (Color3{0, 9, 0}));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(SceneGraph, ActionsRestOffStageAndEndOnCleanUpOrByTag) {
    const RefPtr<Node> node = add(scene());
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(fadeOut(1), 7);
    director.step(0.5f);
    node->stopActionsByTag(7);
    // Passing false keeps the actions. They rest while the node is off stage, so the five seconds
    // do not count, and 0.5 + 0.25 brings the move to 75.
    node->removeFromParent(false);
    director.step(5);
    scene().addChild(node);
    director.step(0.25f);
    EXPECT_THAT(node->getPosition(), IsAt(75, 0));
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);

    // Without the argument, removal also cleans up the actions.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

struct NotedScene : Scene {
    bool init(std::vector<std::string>* log, std::string name) {
        // Set before the listeners are added, since they call it. The log pointer must stay valid
        // for as long as the scene lives.
        note = [=](const char* what) { log->push_back(name + what); };
        addCustomListener(Director::NewRunningSceneEvent, [this](Event&) { note(" running"); });
        addKeyListener([this](KeyCode, Event&) { note(" key"); });
        return Scene::init();
    }
    void onEnter() override {
        Scene::onEnter();
        note(" enter");
    }
    void onExit() override {
        Scene::onExit();
        note(" exit");
    }
    void onEnterTransitionDidFinish() override { note(" finished"); }

    std::function<void(const char*)> note;
};

TEST_F(SceneGraph, AFadeCallsEachHookOnceAndShutsOutInput) {
    show(create<NotedScene>(&heard, "a"));
    EXPECT_THAT(takeHeard(), ElementsAre("a enter", "a finished", "a running"));
    const WeakPtr<Scene> first = &scene();

    director.replaceScene(create<NotedScene>(&heard, "b"), 0.4f);
    // Past the middle of the 0.4 s fade b has entered, yet the running scene is still the
    // transition, so the key reaches neither scene.
    wait(0.3f);
    EXPECT_NE(dynamic_cast<FadeTransition*>(&scene()), nullptr);
    input.keyPressed(KeyCode::Back);
    EXPECT_THAT(takeHeard(), ElementsAre("b enter"));

    // Replacing the scene during the fade still lets a leave and b finish before c enters, so no
    // hook is skipped or doubled.
    director.replaceScene(create<NotedScene>(&heard, "c"));
    wait(0.3f);
    input.keyPressed(KeyCode::Back);
    EXPECT_THAT(takeHeard(), ElementsAre("a exit", "b finished", "b running", "b exit", "c enter", "c finished",
                                         "c running", "c key"));
    EXPECT_EQ(first.get(), nullptr);
    // The scene still on stage writes to heard when it exits, and heard is destroyed before the
    // Stage base. Shutting down here makes that happen while the list still exists.
    director.shutdown();
}

}  // namespace
