#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "library/encyclopedia/LibraryCommon.h"

class UiTable;

namespace GameData::Fungling {
struct FunglingEntry;
}

/// What a kind's page shows: its picture, name, rarity, record and description, as they are when it is made.
class LibraryDetail : public engine::Node, public rktlib::create_func<LibraryDetail> {
public:
    /// Shows as many of the parts "rare_1" to "rare_5" as the kind has stars.
    static void setupRarity(AnimationSpriteNode* layout, const GameData::Fungling::FunglingEntry& kind);

    bool init(std::uint32_t woodId, const LibraryCommon::Entry* entry);

    void refreshNewMark();
    /// Notes in the kind's record that its page has been read with the copper medal. No kind has a second text yet.
    void tryToFadeInDescription2IfNeeded();
    void close();

private:
    void setupMedal();
    void setupFigures(const GameData::Fungling::FunglingEntry& kind);
    void setupDescription(const GameData::Fungling::FunglingEntry& kind);

    std::uint32_t woodId_ = 0;
    std::uint32_t funglingId_ = 0;
    engine::RefPtr<AnimationSpriteNode> layout_;
    std::shared_ptr<UiTable> uiTable_;
};
