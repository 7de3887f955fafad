#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "library/encyclopedia/LibraryCommon.h"

/// A log's row in the encyclopedia's index, with how much of the log has been collected.
class DaiZukanCell : public engine::Node, public rktlib::create_func<DaiZukanCell> {
public:
    /// These three also fill the footer of the log's own list.
    static void setupBanner(AnimationSpriteNode* layout, std::uint32_t woodId);
    static void setupLibCode(AnimationSpriteNode* layout, std::uint32_t woodId, float fontSize);
    static void setupHarvestingInfo(AnimationSpriteNode* layout, std::uint32_t woodId, float fontSize);

    bool init(LibraryCommon::Mode mode, std::uint32_t woodId, const std::string& cellFile);
    void setNewWoodId(std::uint32_t woodId);
    /// Opens the log's list of kinds.
    void touch();

    void onEnter() override;
    void update(float dt) override;

private:
    void setupNewMark();
    void setupLevel();
    void setupMedalsLeft();

    LibraryCommon::Mode mode_ = LibraryCommon::Mode::Normal;
    std::uint32_t woodId_ = 0;
    engine::RefPtr<AnimationSpriteNode> row_;
};
