/*
 * Tests the queue that starts game events one after another, and the system events sent to
 * listeners. Handlers note the first argument of what they start, and their return value decides
 * what follows: true keeps the event on screen until finishEvent(), false ends it at once. The
 * tests call process() once per simulated frame and compare the order of starts, also across
 * pauses, a refill from inside a handler, and saving and loading.
 */
#include <gmock/gmock.h>

#include "foundation/SaveFixture.h"
#include "foundation/events/EventQueue.h"
#include "foundation/events/SystemEvent.h"
#include "support/Stage.h"

using testing::ElementsAre;
using Flag = EventQueue::EventFlag;

namespace {

class Events : public testing::Test {
protected:
    Events() {
        for (const bool stays : {true, false}) {
            // One handler serves both names. A "dialog" blocks the queue after its start and an
            // "instant" makes room for the next frame.
            queue.registerEventType(stays ? "dialog" : "instant", [this, stays](EventQueue&, const auto& args) {
                started.push_back(args.at(0));
                return stays;
            });
        }
    }

    // A frame with neither a pause nor a forced pause.
    void step() { queue.process(false, false); }

    EventQueue queue;
    std::vector<std::string> started;
};

TEST_F(Events, StartOneAFrameAndWaitForTheOneOnScreen) {
    // A name without a handler is turned away on entry, even for a persistent event, so the queue
    // stays idle.
    queue.enqueue("unknown", {"dropped"}, Flag::None, true);
    EXPECT_TRUE(queue.isIdle());
    queue.enqueue("instant", {"a"}, Flag::None, false);
    queue.enqueue("dialog", {"b"}, Flag::None, false);
    queue.enqueue("dialog", {"c"}, Flag::None, false);

    step();
    EXPECT_THAT(started, ElementsAre("a"));
    step();
    // The second of these steps starts nothing, because b is still on screen.
    step();
    EXPECT_THAT(started, ElementsAre("a", "b"));
    EXPECT_THAT(queue.getBottomEventEntry()->args, ElementsAre("c"));

    queue.finishEvent();
    step();
    // The entry c is at the bottom while it waits behind b and remains there once it is on screen
    // itself. It leaves the queue only when it is finished.
    EXPECT_THAT(queue.getBottomEventEntry()->args, ElementsAre("c"));
    EXPECT_FALSE(queue.isIdle());
    queue.finishEvent();
    EXPECT_TRUE(queue.isIdle());
    EXPECT_EQ(queue.getBottomEventEntry(), nullptr);
}

TEST_F(Events, OnlyMarkedOnesStartInAPauseAndNoneInAForcedPause) {
    queue.enqueue("instant", {"plain"}, Flag::None, false);
    queue.enqueue("instant", {"marked"}, Flag::StartsWhilePaused, false);

    queue.process(true, true);
    EXPECT_TRUE(started.empty());
    // The marked event overtakes the plain one in front of it. The second call shows that the
    // plain one isn't let through once the marked one is gone.
    queue.process(true, false);
    queue.process(true, false);
    EXPECT_THAT(started, ElementsAre("marked"));
    step();
    EXPECT_THAT(started, ElementsAre("marked", "plain"));
}

TEST_F(Events, AHandlerMayEmptyAndRefillTheQueue) {
    queue.registerEventType("reset", [](EventQueue& queue, const auto& args) {
        // Empties the queue while its own entry is running and then still uses args, which must
        // therefore outlive the entry. The handlers stay registered, and the true returned for the
        // old entry must not block the new one.
        queue.initialize();
        queue.enqueue("instant", args, Flag::None, false);
        return true;
    });
    queue.enqueue("reset", {"again"}, Flag::None, false);
    step();
    step();
    EXPECT_THAT(started, ElementsAre("again"));
}

TEST_F(Events, PersistentOnesComeBackWithTheOneOnScreenFirst) {
    queue.enqueue("dialog", {"a"}, Flag::None, true);
    queue.enqueue("dialog", {"b"}, Flag::None, false);
    queue.enqueue("dialog", {"c"}, Flag::StartsWhilePaused, true);
    step();

    // Event b is not persistent and is left out, while a is saved although it has already started.
    auto data = queue.getSerializedData();
    const std::string record = "91 92  94 A6 64 69 61 6C 6F 67 91 A1 61 00 C3  94 A6 64 69 61 6C 6F 67 91 A1 63 01 C3";
    EXPECT_EQ(packRecord(data), hex(record));

    EventQueue::EventQueueSerializedData loaded;
    ASSERT_EQ(loadBody("CE 51 54 56 45 " + record, loaded), rktlib::ErrorCode::Success);
    // Replaces the running queue, so a is no longer on screen and starts a second time, ahead of
    // c.
    queue.loadFromDeserializedData(loaded);
    step();
    queue.finishEvent();
    step();
    EXPECT_THAT(started, ElementsAre("a", "a", "c"));
}

TEST_F(Events, ALoadedEntryOfOnlyAnUnknownNameIsDroppedWhenItsTurnComes) {
    EventQueue::EventQueueSerializedData data;
    // Filled beforehand to show that loading replaces old entries and that fields absent from the
    // record get their defaults, not the values of the stale entry.
    data.entries = {{"dialog", {"stale"}, Flag::StartsWhilePaused, true}};
    ASSERT_EQ(loadBody("CE 51 54 56 45 91 91 91 C4 01 78", data), rktlib::ErrorCode::Success);
    EXPECT_THAT(data.entries, ElementsAre(EventQueue::EventEntry{"x"}));

    // Unlike enqueue(), loading accepts an unknown name. The entry goes when process() reaches it,
    // and the queue doesn't get stuck on it.
    queue.loadFromDeserializedData(data);
    step();
    EXPECT_TRUE(queue.isIdle());
}

TEST(SystemEvents, ReachTheirOwnListenersWhileTheOwnerIsOnStage) {
    using Type = SystemEvent::EventType;
    Stage stage;
    // The reference keeps the node alive after it leaves the stage, so the last event is withheld
    // because of the removal and not because the node was destroyed.
    const engine::RefPtr owner = engine::create<engine::Node>();
    stage.scene().addChild(owner);
    // Holds the pointers themselves, so the check proves that the sender's data is passed on and
    // not copied. An event wrongly delivered after the removal would add another element.
    std::vector<const bool*> heard;
    SystemEvent::registerEventListener(
        Type::RequestToSave, [&](engine::Event& event) { heard.push_back(event.getUserData<bool>()); }, owner);

    const bool force = true;
    SystemEvent::sendEvent(Type::EnterBackground);
    SystemEvent::sendEvent(Type::RequestToSave, &force);
    owner->removeFromParent();
    SystemEvent::sendEvent(Type::RequestToSave);

    EXPECT_THAT(heard, ElementsAre(&force));
}

}  // namespace
