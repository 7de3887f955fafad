/*
 * Wires six buttons that change the two volumes and the music track, and shows the outcome on two
 * gauges and a label. Each button first changes PreferencesManager and then calls a method that
 * reads the new value back, so the row keeps no copy of its own. init() calls the same two methods
 * once to show the stored values.
 */
#include "app/settings/SettingComponentSound.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/text/LabelUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

// The names of the two gauges are the other way round than they sound.
constexpr const char* MusicGaugeName = "sound_vol_1";
constexpr const char* EffectGaugeName = "bgm_vol_1";
constexpr float FontSize = 34;

}  // namespace

bool SettingComponentSound::init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table) {
    // Without a layout there are no gauges to set, so a failure has to end here.
    if (!SettingComponent::init(createAnimPath("gr/anim/system/sound_setting", layoutType), table)) {
        return false;
    }
    updateVolumeGauge();
    updateBgm();
    return true;
}

void SettingComponentSound::setupUis(const std::shared_ptr<UiTable>& table) {
    using Self = SettingComponentSound;
    // Pairs the change a button makes with the method that shows it; a new button needs just one
    // more entry in the table below.
    struct Button {
        const char* name;
        void (PreferencesManager::*change)();
        void (Self::*show)();
    };
    constexpr Button Buttons[] = {
        {"ui_button_down_1", &PreferencesManager::turnDownBgmVolume, &Self::updateVolumeGauge},
        {"ui_button_up_1", &PreferencesManager::turnUpBgmVolume, &Self::updateVolumeGauge},
        {"ui_button_down_2", &PreferencesManager::turnDownSeVolume, &Self::updateVolumeGauge},
        {"ui_button_up_2", &PreferencesManager::turnUpSeVolume, &Self::updateVolumeGauge},
        {"ui_button_L_1", &PreferencesManager::setBgmToPrev, &Self::updateBgm},
        {"ui_button_R_1", &PreferencesManager::setBgmToNext, &Self::updateBgm},
    };
    for (const Button& button : Buttons) {
        if (const auto widget = table->getAnimUi(button.name)) {
            // The entry is captured by value, because the callback runs long after the array has
            // gone.
            widget->onDecided = guarded(this, [this, button](const AnimUi&) {
                (PreferencesManager::getInstance().*button.change)();
                (this->*button.show)();
            });
        }
    }
    // Created before init() calls updateBgm(), which does nothing without this label.
    trackLabel_ = LabelUtils::addLabelToTextBox(layout_, "null_textbox", "", FontSize, Color3::White,
                                                TextHAlignment::Center, TextVAlignment::Center);
}

void SettingComponentSound::updateVolumeGauge() {
    const PreferencesManager& preferences = PreferencesManager::getInstance();
    // The volume itself is the frame number: a volume of 3 shows frame 3 of the gauge.
    layout_->part<AnimationSpriteNode>(MusicGaugeName)->setFrame(static_cast<float>(preferences.getBgmVolume()));
    layout_->part<AnimationSpriteNode>(EffectGaugeName)->setFrame(static_cast<float>(preferences.getSeVolume()));
}

void SettingComponentSound::updateBgm() {
    const PreferencesManager& preferences = PreferencesManager::getInstance();
    // With an index that has no track, both the label and the music stay as they are.
    if (const auto* track = GameDataManager::getInstance().findBgm(preferences.getBgmIndex()); track && trackLabel_) {
        trackLabel_->setString(LocalizeManager::getInstance().getLocalizedString(track->name()));
        // Reached from init() as well, so building the row also asks for the chosen track to be
        // played.
        preferences.playBgm();
    }
}
