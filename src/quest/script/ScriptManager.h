#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "foundation/Singleton.h"
#include "foundation/data/GameDataObject.h"
#include "foundation/save/IGameState.h"
#include "foundation/save/Msgpack.h"
#include "schemas/Script_generated.h"
#include "schemas/Tutorial_generated.h"
#include "ui/dialogs/ITutor.h"

class PlantLogic;

namespace engine {
class Node;
}

/// Runs the tutorial scripts of gd/sc.bin, one at a time and each once, and leads the finger that points at what to
/// touch next. Saved as the block "SCPT", so a script goes on waiting after a restart.
class ScriptManager final : public Singleton<ScriptManager>, public IGameState {
public:
    using ITutor = ::ITutor;
    using CommandType = GameData::Script::CommandType;
    using StartConditionType = GameData::Script::StartConditionType;

    enum class State { Idle, Running, Waiting };

    /// The quest reminder and the quest banner's button wait for this script.
    static constexpr int QuestTutorialScriptId = 10;

    /// Throws GameDataError.
    ScriptManager();
    ~ScriptManager() override;

    /// Returns to the state of a new game. The tutors stay registered.
    void initialize();
    /// Runs the script as far as it goes, then places the finger. Call once a frame with the first log.
    void process(const std::shared_ptr<PlantLogic>& plant);

    bool isIdle() const { return state_ == State::Idle; }
    bool isScriptFinished(int id) const { return finishedScriptIds_.contains(id); }

    /// The player's deeds. One that the script is not waiting for at that moment is forgotten.
    void trigger_FoodUsed() { trigger(CommandType::WaitForFoodUsed); }
    void trigger_ItemUsed(unsigned int itemId) { trigger(CommandType::WaitForItemUsed, itemId); }
    void trigger_LibConfirmed(unsigned int funglingId) { trigger(CommandType::WaitForLibConfirmed, funglingId); }
    void trigger_PlantChanged(int index) { trigger(CommandType::WaitForPlantChanged, index); }
    void trigger_RewardPanelConfirmed() { trigger(CommandType::WaitForRewardPanelConfirmed); }
    void trigger_MuseumConfirmed() { trigger(CommandType::WaitForMuseumConfirmed); }

    /// Offers the finger to `node`, an ITutor, under that name for as long as the node lives. Of several nodes with
    /// one name only the earliest is asked.
    void registerTutor(const std::string& name, engine::Node* node);
    /// For a node that stops being a tutor before it is destroyed.
    void unregisterTutor(const engine::Node* node);

    std::uint32_t getStateTag() const override { return makeTag("SCPT"); }
    rktlib::ErrorCode serialize(StatePacker& packer) override;
    /// A failure leaves the state of a new game.
    rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

    MSGPACK_DEFINE(state_, currentScriptId_, commandIndex_, tutorialTargetId_, lastResult_, finishedScriptIds_);

private:
    using ScriptEntry = GameData::Script::ScriptEntry;
    using ScriptCommand = GameData::Script::ScriptCommand;

    static constexpr int None = -1;

    bool processSub(PlantLogic& plant);
    void setRunnableScript();
    void runCommands(PlantLogic& plant);
    bool execCommand(const ScriptCommand& command, PlantLogic& plant);
    bool requestRotation(int layoutType);
    void skipToLabel();
    void finishCurrentCommand(int result);
    void trigger(CommandType type, std::optional<std::int64_t> id = {});

    const ScriptEntry* getCurrentScriptEntry() const;
    const ScriptCommand* getCurrentScriptCommand() const;
    bool isPositionValid() const;
    void reexecWaitingCommandIfNecessary();

    void processFinger();
    bool showFingerByName(const std::string& name, const std::vector<int>& params);

    State state_ = State::Idle;
    int currentScriptId_ = None;
    int commandIndex_ = 0;
    int tutorialTargetId_ = None;
    int lastResult_ = 0;  ///< of the last wait
    std::set<int> finishedScriptIds_;

    std::map<std::uint32_t, std::vector<engine::WeakPtr<engine::Node>>> tutorMap_;  ///< by the hash of the name
    engine::RefPtr<Finger> finger_;                                                 ///< made when first needed
    GameDataObject<GameData::Script::Data> scriptData_;
    GameDataObject<GameData::Tutorial::Data> tutorialData_;
};
