#pragma once

#include "foundation/CreateFunc.h"
#include "foundation/GameEnums.h"
#include "ui/banners/FunglingNotification.h"
#include "ui/dialogs/DialogArgs.h"

/// Announces a medal won for a kind. A silver one goes on to tell that the kind now stands in the museum.
class MedalGetNotification : public FunglingNotification, public rktlib::create_func<MedalGetNotification> {
public:
    /// The medal, the log and the kind.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(GameEnums::MedalType medal, std::uint32_t woodId, std::uint32_t funglingId, CloseCallback onClose);

protected:
    void enter() override;
    /// Does not restart the banner's clock, so the entering animations count towards its stay.
    bool hasEntered() override;

private:
    void setupContents();
    void setupRegisteringMuseumBanner();

    GameEnums::MedalType medal_ = GameEnums::MedalType::Copper;
    bool secondPhaseDone_ = false;
};
