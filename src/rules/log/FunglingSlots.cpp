/*
 * Holds a log's slots in drawing order and runs searches and bulk changes over them. Callers
 * usually collect indexes with a test and hand them to pick, or look for the one slot under a
 * touch.
 */
#include "rules/log/FunglingSlots.h"

void FunglingSlots::create(IPlantLogicDelegate& delegate, const std::weak_ptr<PlantLogic>& log) {
    // References and iterators to the earlier slots become invalid here.
    slots_.clear();
    slots_.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        slots_.emplace_back(i, delegate.createFunglingNode(i), log);
    }
}

int FunglingSlots::findTopmost(float x, float y, Test test) const {
    // The index is compared before it is lowered, so 27 slots are visited from 26 down to 0, and
    // an empty list ends at once without the unsigned index wrapping.
    for (std::size_t i = slots_.size(); i-- > 0;) {
        if (test(slots_[i]) && slots_[i].isHit(x, y)) {
            return static_cast<int>(i);
        }
    }
    return None;
}

std::vector<int> FunglingSlots::indexesWhere(Test test) const {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (test(slots_[i])) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

GameObject::Fungling& FunglingSlots::pick(std::vector<int> indexes) {
    picker_.assign(std::move(indexes));
    return at(picker_.getRandomValue());
}

void FunglingSlots::swipe(float x, float y) {
    for (Fungling& slot : slots_) {
        if (slot.isHit(x, y)) {
            slot.swipe();
        }
    }
}

void FunglingSlots::showLocked(int r, int g, int b, float rate) {
    for (Fungling& slot : slots_) {
        if (slot.isLocked()) {
            slot.setColor(r, g, b, rate);
        } else {
            slot.setColor(0, 0, 0, 0);
        }
    }
}

void FunglingSlots::showAll() {
    for (Fungling& slot : slots_) {
        slot.setVisible(true);
    }
}

void FunglingSlots::setMarkersVisible(bool visible) {
    for (Fungling& slot : slots_) {
        // Off is still a marker on screen, the one for slots that are neither source nor target;
        // Hidden takes it away.
        slot.setMarker(visible ? MarkerType::Off : MarkerType::Hidden);
    }
}

void FunglingSlots::updateMarkers() {
    for (Fungling& slot : slots_) {
        slot.setMarker(slot.isHarvesting() ? MarkerType::Hidden : MarkerType::Off);
    }
}
