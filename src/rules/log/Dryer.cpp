/*
 * Times drying as a share of the current interval, which stands still until the tutorial is
 * finished.
 */
#include "rules/log/Dryer.h"

#include "rules/inventory/Inventory.h"

namespace {

constexpr float SecondsPerMinute = 60;

}  // namespace

void Dryer::setDryingDelayTimeInMin(float minutes) {
    // 30 minutes give 3600 + 30 * 60 = 5400 seconds. The save leaves this value out, so set it
    // again after loading.
    firstDelaySeconds_ = RepeatIntervalSeconds + minutes * SecondsPerMinute;
}

bool Dryer::process(float seconds) {
    if (!Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished)) {
        return false;
    }
    const float interval = hasFired_ ? RepeatIntervalSeconds : firstDelaySeconds_;
    progress_ += (1 / interval) * seconds;
    if (progress_ >= 1) {
        progress_ = 0;
        hasFired_ = true;
        return true;
    }
    return false;
}

void Dryer::resetDryer() {
    progress_ = 0;
    hasFired_ = false;
}
