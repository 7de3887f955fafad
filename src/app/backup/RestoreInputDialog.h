#pragma once

#include <vector>

#include "engine/text/EditBox.h"
#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// Asks for a backup's user id and password, in three boxes each, and starts the restore. It stays open underneath,
/// so that a mistake can be mended.
class RestoreInputDialog final : public AnimatedDialog,
                                 public engine::EditBoxDelegate,
                                 public rktlib::create_func<RestoreInputDialog> {
public:
    bool init(CloseCallback onClose);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    using Boxes = std::vector<engine::RefPtr<engine::EditBox>>;

    bool uiTapped(const std::string& name) override;

    /// The boxes of one text of `length` bytes, on the placeholders from that number on.
    Boxes setupEditBoxes(int firstPlaceholder, std::size_t length);
    engine::EditBox* initEditBox(const std::string& placeholderName, std::size_t length);
    void updateOkButtonStatus();
    bool areAllFieldsFilled() const;
    static std::string join(const Boxes& boxes);

    Boxes userIdBoxes_;
    Boxes passwordBoxes_;
};
