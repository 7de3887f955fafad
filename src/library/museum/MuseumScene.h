#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/RandomUtils.h"
#include "foundation/save/StateObjectMap.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/EventListenerGesture.h"

class UiTable;

namespace engine {
class Label;
}

/// The museum: a ring of themed rooms that the player swipes through, in which each kind with a silver medal stands
/// as a cardboard figure. It loads the inventory and the scripts from the save, and carries the other blocks through.
/// The rooms' figures, their reveals and the timed tasks are in MuseumSceneRooms.cpp.
class MuseumScene : public BaseScene {
public:
    static constexpr int ThemaCount = 14;
    /// The figures' idle animations; a new figure starts with the first, which is also drawn far more often.
    static constexpr std::array IdleNames{"idle_01", "idle_02", "idle_03", "idle_04", "idle_05",
                                          "idle_06", "idle_07", "idle_08", "idle_09"};
    static constexpr std::array<float, IdleNames.size()> IdleWeights{7, 1, 1, 1, 1, 1, 1, 1, 1};

    static engine::Scene* createScene();

    MuseumScene();
    bool init();

    bool isInputEnable() const { return inputLockSeconds_ == 0 && state_ == State::Ready; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void screenSizeChanged() override;

protected:
    ~MuseumScene() override;

    void sceneWillReplace() override;

private:
    enum class State { Opening, Activating, Ready, Scrolling };

    /// A figure of a room that is built.
    struct FglState {
        enum class Phase { Idle, Tapped, Unrevealed };

        Phase phase;
        std::uint32_t funglingId;
        engine::RefPtr<AnimationSpriteNode> node;
    };

    /// A room. Only the current one and its near neighbours are built.
    struct ThemaState {
        int number = 0;
        int total = 0;
        int revealed = 0;
        engine::RefPtr<AnimationSpriteNode> node;
        std::vector<FglState> figures;
    };

    /// A task that runs every frame until it gives false, or until the room or the screen changes.
    struct Misc {
        using Task = std::function<bool(float dt)>;

        std::string tag;
        Task task;
        bool active = true;
    };

    void load_state();
    void save_state();
    void try_to_save_state();
    void try_to_go_to_plant_scene();
    void try_to_show_tutorial_messages();

    void listenForInput();
    void setupBottomBar();
    void placeBottomBar();
    void total_label_update(int revealed, int total);
    void scene_rebuild();
    void swipe(EventListenerGesture::SwipeDirection direction);
    void scroll(float dt);

    void misc_add(std::string tag, Misc::Task task);
    int miscs_count_tag(std::string_view tag) const;
    void miscs_update(float dt);
    void miscs_reset();
    void playEffect(std::string tag, AnimationSpriteNode* effect, engine::Vec2 worldPoint);

    void thema_build(ThemaState& thema);
    void thema_show(ThemaState& thema, int position);
    /// How far below the middle of the screen a room stands, so that its name plate is whole under the top edge:
    /// nothing on a screen tall enough for the room.
    float getRoomDrop(const AnimationSpriteNode& room) const;
    static void thema_hide(ThemaState& thema);
    void themas_rebuild();
    void themas_activate();
    void themas_update(float dt);
    bool themas_touch(float x, float y);
    void reveal(ThemaState& thema, FglState& figure);
    void reserveCompletion();

    RandomUtils::WeightedDice<std::string> idleNames_;
    RandomUtils::WeightedDice<std::string> tapNames_;
    std::shared_ptr<UiTable> uiTable_;
    engine::RefPtr<AnimationSpriteNode> bottomBar_;
    engine::RefPtr<AnimationSpriteNode> counter_;
    engine::RefPtr<engine::Label> counterLabel_;

    State state_ = State::Opening;
    float openingSeconds_ = 0;
    int currentIndex_ = 0;
    engine::RefPtr<engine::Node> carousel_;
    float carouselOffset_ = 0;
    engine::RefPtr<engine::Node> effectLayer_;
    float inputLockSeconds_ = 0;
    float revealPauseSeconds_ = 0;
    float completionDelaySeconds_ = 0;
    std::list<Misc> miscs_;  ///< a list, because a task may add another
    std::vector<ThemaState> themas_;

    StateObjectMap carried_;
    bool isLoaded_ = false;
};
