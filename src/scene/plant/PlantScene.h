#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ErrorCode.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/ITutor.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiEvent.h"

class Garden;
class HoplaLinkManager;
class Hud;
class InventoryEventListener;
class PlantLogic;
class PlantSceneMode;
class RewardPanelEventListener;

/// The growing scene, on which the game is played. It drives the logs, the event queue and the scripts, loads and
/// saves the whole game, and opens every other screen.
/// Touches, keys and widgets are in PlantSceneInput.cpp, the screens it opens in PlantSceneCommands.cpp and the save
/// in PlantSceneSave.cpp.
class PlantScene : public BaseScene, public ITutor {
public:
    using Logs = std::vector<std::shared_ptr<PlantLogic>>;

    enum class Mode { Normal = 1, Lock = 2, Replant = 3 };

    /// A new scene loads the save, which replaces the state of every manager.
    static PlantScene* createScene() { return engine::create<PlantScene>(false); }
    static PlantScene* createSceneWithSettingsDialog() { return engine::create<PlantScene>(true); }
    /// Null while another scene or a fade runs.
    static PlantScene* getRunning() { return dynamic_cast<PlantScene*>(BaseScene::getRunning()); }

    PlantScene();
    bool init(bool opensSettings);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// The original log, then the seasonal one.
    const Logs& getPlantLogics() const;
    Garden& getGarden() const { return *garden_; }
    bool isMoldedWoodShown() const;
    bool isTransitionFinished() const { return isTransitionFinished_; }

    void setMode(Mode mode);
    void layoutUi();
    void screenSizeChanged() override;
    void refreshBanner() override;
    engine::Rect getRoomRect() const override;
    /// The caps of the logs' top rows, as a tall kind stands there grown.
    float getPlayTop() const override;

    /// SaveNotAllowed off stage and, unless forced, before the game allows saving; otherwise the result of the write.
    rktlib::ErrorCode saveGame(bool force);

    /// The log list of the box that this kind of log belongs to.
    void openEquipmentDialogForSpecificWood(unsigned int woodId);
    void openRewardPanelDialog(DialogBase::CloseCallback onClose = {});

    /// 0: the change-log button.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    ~PlantScene() override;

    void updateScene(float dt) override;
    void transitionFinished() override;
    void sceneWillReplace() override;

    void createModeEntries();
    PlantSceneMode& getCurrentModeEntry() const;
    void layOutGarden();
    void requestToChangePlant();
    void showPlantTitle(int plant);
    void keepPlantTitleOffLog();
    void removePlantTitle();

    // Input
    void registerUiEventListener();
    void setupTouchEventListener();
    void setupKeyEventListener();
    void widgetDecided(const std::string& name);
    void backKeyPressed();
    void askToReturnToTitle();

    // Commands
    void runCommand(UiEvent::EventType command);
    void returnToTitle();
    void openMuseum();
    void openEquipmentDialogCommon(int plant);
    void openItemDialog();
    void openDaizukan();
    void openZukanDialog(int plant);
    void openLicenseDialog();
    void openSettingsDialog();
    void openSettingsDialogInstantly();
    void tryToUseOtasuke();

    // The save
    rktlib::ErrorCode loadGame();
    void skipCatchUpIfRestored();
    bool canSave() const;
    void updateAutoSave(float dt);
    void saveForLeaving();

    engine::RefPtr<Garden> garden_;
    engine::RefPtr<Hud> hud_;
    engine::RefPtr<engine::Node> plantTitle_;
    engine::RefPtr<engine::Node> changePlantCurtain_;  ///< present while the shown log changes
    std::shared_ptr<RewardPanelEventListener> rewardPanelEventListener_;
    std::shared_ptr<InventoryEventListener> inventoryEventListener_;
    std::unique_ptr<HoplaLinkManager> hoplaLinkManager_;
    std::map<Mode, std::unique_ptr<PlantSceneMode>> modeEntries_;
    Mode currentMode_ = Mode::Normal;
    bool isTransitionFinished_ = false;
    float autoSaveTimer_ = 0;  ///< seconds since the last attempt to save
};
