#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GameEnums.h"
#include "ui/views/MultiColumnTableView.h"

class DialogBase;
class PlantLogic;

/// Fills a log list with a row for each kind of log that fits one box, and hands taps to the rows.
class EquipmentListTableViewDelegate : public ModTableViewDelegate, public ModTableViewDataSource {
public:
    /// The box's kinds of log that are no secret, in the order of the game data.
    static std::vector<std::uint32_t> getWoodIds(GameEnums::PlantType plant);

    /// The dialog owns this object.
    EquipmentListTableViewDelegate(const DialogBase& dialog, GameEnums::PlantType plant,
                                   std::shared_ptr<PlantLogic> log, std::string cellAnimPath);

    /// A table of these rows, for the dialog to place and size.
    MultiColumnTableView* createTable();
    /// 0 for a log that is not listed.
    long getIndexOf(std::uint32_t woodId) const;

    long numberOfCellsInTableView(ModTableView*) override { return std::ssize(woodIds_); }
    engine::Size cellSizeForTable(ModTableView*) override { return cellSize_; }
    engine::TableViewCell* tableCellAtIndex(ModTableView* table, long index) override;
    void tableCellTouched(ModTableView* table, engine::TableViewCell* cell) override;

private:
    engine::Node* createCell(std::uint32_t woodId) const;

    const DialogBase& dialog_;
    std::shared_ptr<PlantLogic> log_;
    std::string cellAnimPath_;
    engine::Size cellSize_;
    std::vector<std::uint32_t> woodIds_;
};
