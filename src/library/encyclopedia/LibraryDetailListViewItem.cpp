/*
 * Wraps a kind's page for the carousel and creates its contents only when asked to load. Until
 * then detail_ is null, so the later calls check it first. Activation clears the kind's new flag
 * for the log's plant and tells the scripts that it was seen.
 */
#include "library/encyclopedia/LibraryDetailListViewItem.h"

#include "foundation/data/GameDataManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"

bool LibraryDetailListViewItem::init(std::uint32_t woodId, const LibraryCommon::Entry* entry) {
    woodId_ = woodId;
    entry_ = entry;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void LibraryDetailListViewItem::loadContents() {
    if (!detail_) {
        detail_ = LibraryDetail::create(woodId_, entry_);
        addChild(detail_);
    }
}

void LibraryDetailListViewItem::activate() {
    const std::uint32_t funglingId = entry_->fungling_id();
    // The mark on the page itself is not redrawn here; it stays visible until willMove() reads the
    // flag again.
    Inventory::getInstance().unsetFunglingNewFlag(LibraryCommon::getPlantId(woodId_), funglingId);
    FunglingNewFlagManager::getInstance().setFunglingNewFlagDirtyByFunglingId(funglingId);
    ScriptManager::getInstance().trigger_LibConfirmed(funglingId);
    if (detail_) {
        detail_->tryToFadeInDescription2IfNeeded();
    }
}

void LibraryDetailListViewItem::close() {
    if (detail_) {
        detail_->close();
    }
}

void LibraryDetailListViewItem::willMove() {
    if (detail_) {
        detail_->refreshNewMark();
    }
}
