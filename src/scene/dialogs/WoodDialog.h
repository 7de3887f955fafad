#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/CreateFunc.h"
#include "scene/dialogs/EquipParams.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/dialogs/ITutor.h"

class PlantLogic;

/// The window of one kind of log: its grade, the choice and the development of its equipment, and the button that puts
/// it into a box. A choice is stored at once, so cancelling keeps it; only the change of log needs ResultOk.
class WoodDialog : public AnimatedDialog, public ITutor, public rktlib::create_func<WoodDialog> {
public:
    static constexpr const char* DialogAnimPathForPortrait = "gr/anim/window/window_equip_create.bin";
    static constexpr const char* DialogAnimPathForLandscape = "gr/anim/window/window_equip_create_w.bin";
    /// These five take the type of equipment plus 1.
    static constexpr const char* GaugeNodeNameFormat = "create_gage_{:#02d}";
    static constexpr const char* IconNodeNameFormat = "null_icon_{:#02d}";
    static constexpr const char* IconButtonLFormat = "button_icon_L_{:#02d}";
    static constexpr const char* IconButtonRFormat = "button_icon_R_{:#02d}";
    static constexpr const char* DevelopButtonFormat = "button_create_{:#02d}";
    static constexpr int CloseSpot = 4;

    static std::string getDialogAnimPath();

    /// `log` is the box that the dialog acts on, whichever kind of log lies in it.
    bool init(std::shared_ptr<PlantLogic> log, std::uint32_t woodId, CloseCallback onClose = {});
    void closeDialog(int result) override;

    /// CloseSpot, or the type of equipment whose develop button is meant.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

protected:
    bool uiTapped(const std::string& name) override;

private:
    using ItemType = GameEnums::ItemType;

    bool isInBox() const;

    void setupContents();
    void setupEquipmentIcon(ItemType type);
    void setupDevelopmentButton(ItemType type);
    void setupEquipmentGrade(ItemType type);
    void refreshLRButtons(ItemType type);

    void processEquipmentShiftButton(ItemType type, int delta);
    void processDevelopmentButton(ItemType type);
    void equipmentDeveloped(ItemType type, std::uint32_t gradeBefore);
    void showGradeUpAnim(std::uint32_t grade) const;
    void sendGradeUpEventToAnalytics(std::uint32_t grade) const;

    void setEquipmentToWoodState(ItemType type) const;

    std::uint32_t woodId_ = 0;
    std::shared_ptr<PlantLogic> log_;
    std::map<ItemType, EquipParams> equipParams_;
};
