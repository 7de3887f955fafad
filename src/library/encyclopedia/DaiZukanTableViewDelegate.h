#pragma once

#include <vector>

#include "foundation/GameEnums.h"
#include "library/encyclopedia/DaiZukanCell.h"
#include "library/encyclopedia/LibraryTableDelegate.h"

/// Gives the encyclopedia's index a row for each log of one plant, or of both, that the player owns.
class DaiZukanTableViewDelegate : public LibraryTableDelegate<DaiZukanCell> {
public:
    static std::vector<std::uint32_t> getSortedOwnedWoodIdsByPlantType(GameEnums::PlantType plantType);

    DaiZukanTableViewDelegate(const DialogBase& dialog, GameEnums::PlantType plantType, LibraryCommon::Mode mode,
                              const std::string& cellFile);

    /// A single column, which the dialog fits to its frame as that stretches.
    MultiColumnTableView* createList() { return createTable(getCellSize(), ModScrollView::Direction::Vertical, 1); }

    long numberOfCellsInTableView(ModTableView*) override { return std::ssize(woodIds_); }

private:
    DaiZukanCell* createItem(long index) override { return DaiZukanCell::create(mode_, woodIds_[index], cellFile_); }
    void refillItem(DaiZukanCell& row, long index) override { row.setNewWoodId(woodIds_[index]); }

    LibraryCommon::Mode mode_;
    std::vector<std::uint32_t> woodIds_;
};
