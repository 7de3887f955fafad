/*
 * Opens the index that suits the screen, and for portrait places a scrolling list inside an
 * elastic window. The delegate makes the list in init, and update then keeps the list matched to
 * the window frame by frame.
 */
#include "library/encyclopedia/DaiZukan.h"

#include "engine/actions/Action.h"
#include "library/encyclopedia/DaiZukanDual.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/scene/BaseScene.h"

namespace {

constexpr const char* CellAnimPath = "gr/anim/library/lib_index_list.bin";

const ElasticDialog::Files WindowFiles = {"gr/anim/library/lib_index_head.bin", "gr/anim/library/lib_index_center.bin",
                                          "gr/anim/library/lib_index_bottom.bin", "gr/anim/library/lib_index_back.bin"};

}  // namespace

void DaiZukan::showForScreen(LibraryCommon::Mode mode, CloseCallback onClose) {
    if (BaseScene::isLandscape()) {
        DialogUtils::showAsModal(DaiZukanDual::create(mode, std::move(onClose)));
    } else {
        DialogUtils::showAsModal(create(GameEnums::PlantType::Both, mode, std::move(onClose)));
    }
}

bool DaiZukan::init(GameEnums::PlantType plantType, LibraryCommon::Mode mode, CloseCallback onClose) {
    if (!ElasticDialog::init(WindowFiles, std::move(onClose))) {
        return false;
    }
    // The delegate is a member declared before the list, so it is destroyed after the list that it
    // serves.
    table_ = delegate_.emplace(*this, plantType, mode, CellAnimPath).createList();
    getContentsNode()->addChild(table_, ListZOrder);
    return true;
}

void DaiZukan::update(float dt) {
    ElasticDialog::update(dt);
    // Repeated each frame because the contents area can change while the window stretches.
    fitView(*table_, getContentsRect());
    updateScrollArrows(*table_);
}

void DaiZukan::leave() {
    // The list is a separate child, so it needs its own fade beside the window's leaving.
    table_->runAction(engine::actions::fadeOut(StretchSeconds));
    ElasticDialog::leave();
}
