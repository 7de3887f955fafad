#pragma once

#include <cstdint>

#include "foundation/CreateFunc.h"
#include "foundation/GameEnums.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/dialogs/ITutor.h"

/// Asks before points are spent on an item, a piece of equipment or a log. It only asks: whoever opened it pays when
/// it closes with ResultOk.
class PurchaseDialog : public AnimatedDialog, public ITutor, public rktlib::create_func<PurchaseDialog> {
public:
    /// For equipment and logs, with their kit; and for items.
    static constexpr const char* DialogAnimPath_L = "gr/anim/window/shop_message_kit_window.bin";
    static constexpr const char* DialogAnimPath_M = "gr/anim/window/shop_message_window.bin";
    /// These two are keys of the string table.
    static constexpr const char* MessageIdForEquipment = "CONFIRM_TO_DEVELOP";
    static constexpr const char* MessageIdForItem = "CONFIRM_TO_BUY";

    bool init(GameEnums::ItemType type, std::uint32_t id, CloseCallback onClose);

    /// Item type, id, and the result of the button to point at.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

protected:
    void leave() override;

private:
    void playBgmForSpecificItem() const;
    bool setupContents();
    void hideUnnecessaryNodes();
    void setupFpPanel();
    void setupItemDisplay();
    void setItemIcon();
    void setupMessage();
    std::string getAppropriateMessage() const;
    std::string getDescription() const;
    std::string getJiiMessage() const;

    GameEnums::ItemType type_ = GameEnums::ItemType::Item;
    std::uint32_t id_ = 0;
};
