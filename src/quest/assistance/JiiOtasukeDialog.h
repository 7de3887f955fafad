#pragma once

#include <memory>
#include <vector>

class PlantLogic;

/// The gardener's assistance: the checks, his offer, and the logs that he fills once the player has watched a video.
class JiiOtasukeDialog {
public:
    /// The original log, then the seasonal one.
    using Logs = std::vector<std::shared_ptr<PlantLogic>>;

    /// Makes the offer, or says why there is none.
    static void show(const Logs& logs);

private:
    static void explainThenOffer(const Logs& logs);
    static void showOtasukeDialog(const Logs& logs);
    static void playVideo(const Logs& logs);
    static void reward(const Logs& logs);
};
