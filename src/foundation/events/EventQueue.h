#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/save/IGameState.h"
#include "foundation/save/Msgpack.h"

/// Shows the player one thing at a time: each queued event starts only when the one before it has finished.
class EventQueue : public Singleton<EventQueue> {
public:
    /// Arguments: the dialog's kind, then its own arguments.
    static constexpr const char* CreateDialogEvent = "CreateDialog";
    /// Arguments: the animation file and the animation's name.
    static constexpr const char* PlayAnimationEvent = "AnimationEvent";

    /// Bits.
    enum class EventFlag : std::uint32_t { None = 0, StartsWhilePaused = 1 };

    struct EventEntry {
        std::string name;
        std::vector<std::string> args;
        EventFlag flags = EventFlag::None;
        bool persistent = false;  ///< saved with the game

        bool operator==(const EventEntry&) const = default;
        MSGPACK_DEFINE(name, args, flags, persistent);
    };

    /// The save block of the persistent events.
    class EventQueueSerializedData final : public IGameState {
    public:
        std::uint32_t getStateTag() const override { return makeTag("EVTQ"); }
        rktlib::ErrorCode serialize(StatePacker& packer) override;
        rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

        std::vector<EventEntry> entries;

        MSGPACK_DEFINE(entries);
    };

    /// Starts an event. True means that it stays on screen until finishEvent() is called.
    using Handler = std::function<bool(EventQueue& queue, const std::vector<std::string>& args)>;

    /// Drops every event; the handlers stay.
    void initialize();
    void registerEventType(const std::string& name, Handler handler);
    /// An event whose name has no handler yet is dropped.
    void enqueue(const std::string& name, std::vector<std::string> args, EventFlag flags, bool persistent);
    /// A dialog that is saved until it has been shown and that waits for the end of a pause.
    void enqueueDialog(std::vector<std::string> args) {
        enqueue(CreateDialogEvent, std::move(args), EventFlag::None, true);
    }
    /// Starts at most one event. Call once a frame.
    void process(bool paused, bool forcePaused);
    void finishEvent();

    bool isIdle() const;
    /// The event queued last, else the one on screen, else null.
    const EventEntry* getBottomEventEntry() const;

    /// The event on screen comes first, so it is shown again after a restart.
    EventQueueSerializedData getSerializedData() const;
    void loadFromDeserializedData(const EventQueueSerializedData& data);

private:
    std::unordered_map<std::string, Handler> handlers_;
    std::list<EventEntry> queue_;
    std::optional<EventEntry> current_;
};
