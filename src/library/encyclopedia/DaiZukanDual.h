#pragma once

#include <array>
#include <optional>

#include "library/encyclopedia/DaiZukanTableViewDelegate.h"
#include "ui/dialogs/ElasticDialog.h"

/// The encyclopedia's index on a landscape screen: the original logs on the left, the seasonal ones on the right.
class DaiZukanDual : public ElasticDialog, public rktlib::create_func<DaiZukanDual> {
public:
    bool init(LibraryCommon::Mode mode = LibraryCommon::Mode::Normal, CloseCallback onClose = {});
    void update(float dt) override;

private:
    struct List {
        std::optional<DaiZukanTableViewDelegate> delegate;
        engine::RefPtr<MultiColumnTableView> table;
    };

    void leave() override;

    std::array<List, GameEnums::PlantCount> lists_;  ///< by plant
};
