/*
 * Offers the languages in a drop-down list and, on a choice, stores it, closes the settings and
 * replaces the running scene with a plant scene that opens them again. As the base class also
 * reports the language already chosen, that choice reloads the scene too.
 */
#include "app/settings/SettingComponentLanguage.h"

#include "engine/actions/Action.h"
#include "foundation/settings/PreferencesManager.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/widgets/UiTable.h"

using LangType = LocalizeManager::LangType;

namespace {

void reloadPlantSceneWithSettingsDialog() {
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->replaceScene(PlantScene::createSceneWithSettingsDialog, 0);
    }
}

}  // namespace

bool SettingComponentLanguage::init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table,
                                    DialogBase* dialog) {
    table_ = table;
    dialog_ = dialog;
    return SettingComponent::init(createAnimPath("gr/anim/system/language_setting", layoutType), table);
}

void SettingComponentLanguage::setupUis(const std::shared_ptr<UiTable>& table) {
    const Choices languages = {
        {int(LangType::Device), "LANG_NAME_DEVICE"},
        {int(LangType::Japanese), "LANG_NAME_JA"},
        {int(LangType::TraditionalChinese), "LANG_NAME_ZHTW"},
        {int(LangType::English), "LANG_NAME_EN"},
    };
    setupDropDown(*table, LangDropDownName, LangDropDownId, languages,
                  int(LocalizeManager::getInstance().getLangType()));
}

void SettingComponentLanguage::valueChosen(int value) {
    // Both tables are disabled first, so that no other widget reacts while the window is on its
    // way out.
    table_->disableAllAnimUisWithoutChangingShader();
    dialog_->getUiTable()->disableAllAnimUisWithoutChangingShader();
    // Stored before the reload, so that the new scene is built with the new language.
    PreferencesManager::getInstance().setLanguageType(LangType(value));
    dialog_->requestClosingInstantly();
    // Run as an action of this row, because listenToList() still uses the row after this method
    // returns.
    runAction(engine::actions::call(reloadPlantSceneWithSettingsDialog));
}
