#pragma once

namespace engine {
class Node;
}

/// What code that holds no scene needs in order to show a dialog on the running one.
class DialogUtils {
public:
    /// Puts the node on the running scene's modal layer. False for null, and while no BaseScene runs, as in a fade.
    static bool showAsModal(engine::Node* node);
    /// Hides the running scene's banner, or lets it come back.
    static void setForceBannerOff(bool off);
};
