#include "platform/Services.h"

namespace platform {

Services& services() {
    // Never destroyed: the game's singletons still reach it while the process exits.
    static auto* const instance = new Services;
    return *instance;
}

}  // namespace platform
