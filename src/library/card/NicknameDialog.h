#pragma once

#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// Lets the player type the nickname of the card, and stores it on OK. The error line follows every letter; the OK
/// button follows the end of editing.
class NicknameDialog : public AnimatedDialog,
                       public engine::EditBoxDelegate,
                       public rktlib::create_func<NicknameDialog> {
public:
    bool init(CloseCallback onClose);
    void closeDialog(int result) override;

private:
    void editBoxTextChanged(engine::EditBox*, const std::string&) override { updateErrorLabel(); }
    void editBoxReturn(engine::EditBox*) override { updateButton(); }

    void initEditBox(const std::string& text);
    void updateErrorLabel();
    void updateButton();

    engine::RefPtr<engine::EditBox> editBox_;
    engine::RefPtr<engine::Label> errorLabel_;
};
