/*
 * Shows the owned logs as two tables side by side in one stretching frame. init() gives each plant
 * its own delegate and table, update() refits both to the frame's current contents area, and
 * leave() fades them while the base class runs its own leaving.
 */
#include "library/encyclopedia/DaiZukanDual.h"

#include "engine/actions/Action.h"

namespace {

constexpr const char* CellAnimPath = "gr/anim/library/lib_index_list_w.bin";

const ElasticDialog::Files WindowFiles = {
    "gr/anim/library/lib_index_head_w.bin", "gr/anim/library/lib_index_center_w.bin",
    "gr/anim/library/lib_index_bottom_w.bin", "gr/anim/library/lib_index_back_w.bin"};

}  // namespace

bool DaiZukanDual::init(LibraryCommon::Mode mode, CloseCallback onClose) {
    if (!ElasticDialog::init(WindowFiles, std::move(onClose))) {
        return false;
    }
    for (const auto plant : {GameEnums::PlantType::Original, GameEnums::PlantType::Seasonal}) {
        List& list = lists_[static_cast<std::size_t>(plant)];
        list.table = list.delegate.emplace(*this, plant, mode, CellAnimPath).createList();
        getContentsNode()->addChild(list.table, ListZOrder);
    }
    return true;
}

void DaiZukanDual::update(float dt) {
    ElasticDialog::update(dt);
    engine::Rect area = getContentsRect();
    // The area moves one column pitch to the right after each list, so a list's index in lists_,
    // which is its plant's value, decides its column.
    for (const List& list : lists_) {
        fitView(*list.table, area);
        area.x += getColumnPitch();
    }
}

void DaiZukanDual::leave() {
    for (const List& list : lists_) {
        list.table->runAction(engine::actions::fadeOut(StretchSeconds));
    }
    ElasticDialog::leave();
}
