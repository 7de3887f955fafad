// The commands of the growing scene's panels, and the screens they open.

#include "app/settings/SettingsDialog.h"
#include "app/title/TitleScene.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "library/card/LicenseCard.h"
#include "library/encyclopedia/DaiZukan.h"
#include "library/encyclopedia/LibraryFunglingListDialog.h"
#include "library/museum/MuseumScene.h"
#include "quest/assistance/JiiOtasukeDialog.h"
#include "quest/panels/RewardPanelDialog.h"
#include "rules/log/PlantLogic.h"
#include "scene/dialogs/EquipmentDualList.h"
#include "scene/dialogs/EquipmentList.h"
#include "scene/dialogs/ItemDialog.h"
#include "scene/plant/Garden.h"
#include "scene/plant/PlantScene.h"
#include "ui/PauseManager.h"
#include "ui/dialogs/DialogUtils.h"

namespace {

// Both ways of opening the settings share this handler. A dialog left by cancel changes nothing
// here; with every other result the screen size is evaluated again.
void settingsClosed(int result) {
    if (result != DialogBase::ResultCancel) {
        DeviceRotationManager::getInstance().reevaluateScreenSize();
    }
}

}  // namespace

// UI events reach this through the listener set in registerUiEventListener, which has already
// dropped those that came while the event queue was busy. The switch has no default, so a new
// command needs its own case or it does nothing.
void PlantScene::runCommand(UiEvent::EventType command) {
    using enum UiEvent::EventType;
    switch (command) {
        case None: break;
        // The primary plant counts only while a single log is shown, as the dual list ignores it.
        case OpenLogList: openEquipmentDialogCommon(Garden::getPrimaryPlantId()); break;
        case ReturnToTitle: returnToTitle(); break;
        case OpenSettings: openSettingsDialog(); break;
        case OpenPlayerCard: openLicenseDialog(); break;
        case EnterLockMode: setMode(Mode::Lock); break;
        case OpenLibraryIndex: openDaizukan(); break;
        case OpenItems: openItemDialog(); break;
        case OpenQuests: openRewardPanelDialog(); break;
        case OpenMuseum: openMuseum(); break;
        // Takes the first log of the present layout, whichever it is. The layout must hold at
        // least one log, as front() of an empty list is undefined.
        case OpenLibraryOfFirstLogShown: openZukanDialog(garden_->getPlantsInLayout().front()); break;
        case OpenLibraryOfSeasonalLog: openZukanDialog(Garden::SeasonalPlant); break;
        case UseAssistance: tryToUseOtasuke(); break;
        case ChangeLog: requestToChangePlant(); break;
        case EnterReplantMode: setMode(Mode::Replant); break;
    }
}

void PlantScene::returnToTitle() {
    replaceScene(TitleScene::createScene);
}

// A plain pause and a forced one both count as paused, so the command is dropped without a message
// in either case.
void PlantScene::openMuseum() {
    if (!PauseManager::getInstance().isPaused()) {
        replaceScene(MuseumScene::createScene);
    }
}

// The parameter of a wood item is the index of its log: 1, for instance, leads to the seasonal
// log. An id that is not found opens nothing.
void PlantScene::openEquipmentDialogForSpecificWood(unsigned int woodId) {
    if (const auto* wood = GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId)) {
        openEquipmentDialogCommon(static_cast<int>(wood->parameter()));
    }
}

// With both logs on show the dual list gets the two of them and `plant` is not used. Otherwise
// `plant` serves both as the PlantType and as the index into the logs, so the two numberings must
// agree; at() throws if the index is out of range.
void PlantScene::openEquipmentDialogCommon(int plant) {
    const Logs& logs = getPlantLogics();
    if (garden_->isDual()) {
        DialogUtils::showAsModal(EquipmentDualList::create(logs[Garden::OriginalPlant], logs[Garden::SeasonalPlant]));
    } else {
        DialogUtils::showAsModal(EquipmentList::create(static_cast<GameEnums::PlantType>(plant), logs.at(plant)));
    }
}

void PlantScene::openItemDialog() {
    DialogUtils::showAsModal(ItemDialog::create(getPlantLogics()));
}

void PlantScene::openDaizukan() {
    DaiZukan::showForScreen(LibraryCommon::Mode::Normal);
}

void PlantScene::openZukanDialog(int plant) {
    // The dialog is opened for the wood that lies in the log now, so the same button can lead to
    // another list once the wood has changed.
    const unsigned int woodId = garden_->getLog(plant).getWoodId();
    DialogUtils::showAsModal(LibraryFunglingListDialog::create(LibraryCommon::Mode::Normal, woodId));
}

void PlantScene::openLicenseDialog() {
    DialogUtils::showAsModal(LicenseCard::create());
}

void PlantScene::openRewardPanelDialog(DialogBase::CloseCallback onClose) {
    DialogUtils::showAsModal(RewardPanelDialog::create(getPlantLogics(), std::move(onClose)));
}

void PlantScene::tryToUseOtasuke() {
    JiiOtasukeDialog::show(getPlantLogics());
}

void PlantScene::openSettingsDialog() {
    DialogUtils::showAsModal(SettingsDialog::create(false, settingsClosed));
}

// This scene is not the running one yet, so the dialog cannot show itself.
void PlantScene::openSettingsDialogInstantly() {
    if (SettingsDialog* dialog = SettingsDialog::create(true, settingsClosed)) {
        // One update of zero seconds runs before the dialog joins the scene, so its update code
        // has been through once without any time passing.
        dialog->update(0);
        addChildAsModalDialog(dialog);
    }
}
