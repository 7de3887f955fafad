#pragma once

#include <optional>

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// Names a reward that has just been granted. For a new log it also leads to the log list.
class GetRewardDialog : public AnimatedDialog, public rktlib::create_func<GetRewardDialog> {
public:
    /// False when there is no such reward, or when it is not due yet.
    bool init(int rewardIndex, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;

private:
    void openLogList();

    std::optional<unsigned int> woodId_;  ///< of the log that the reward unlocks
};
