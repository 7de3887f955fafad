#pragma once

#include <cstdint>

#include "foundation/CreateFunc.h"
#include "ui/dialogs/DialogArgs.h"
#include "ui/dialogs/DialogBase.h"

class AnimationSpriteNode;

/// Celebrates that every kind of a log has been found, and closes by itself. It unlocks and records nothing.
class LibraryCompletionEffect : public DialogBase, public rktlib::create_func<LibraryCompletionEffect> {
public:
    /// The wood id. Null unless that names a log.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(std::uint32_t woodId, CloseCallback onClose);

private:
    bool hasEntered() override { return getNumberOfRunningActions() == 0; }
    void wait() override;
    void setup(std::uint32_t woodId);

    engine::RefPtr<AnimationSpriteNode> animation_;  ///< null while the screen darkens
};
