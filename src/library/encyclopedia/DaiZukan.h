#pragma once

#include <optional>

#include "library/encyclopedia/DaiZukanTableViewDelegate.h"
#include "ui/dialogs/ElasticDialog.h"

/// The encyclopedia's index on a portrait screen: one list of the logs that the player owns.
class DaiZukan : public ElasticDialog, public rktlib::create_func<DaiZukan> {
public:
    /// Opens the index of all logs that suits the screen's shape: this one or DaiZukanDual.
    static void showForScreen(LibraryCommon::Mode mode, CloseCallback onClose = {});

    bool init(GameEnums::PlantType plantType, LibraryCommon::Mode mode = LibraryCommon::Mode::Normal,
              CloseCallback onClose = {});
    void update(float dt) override;

private:
    void leave() override;

    std::optional<DaiZukanTableViewDelegate> delegate_;
    engine::RefPtr<MultiColumnTableView> table_;
};
