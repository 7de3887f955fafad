#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "rules/log/IWoodNodeAdapter.h"

class AnimationSpriteNode;

/// Shows the log, and hangs creatures and molds on its numbered placeholder parts. A place that the picture lacks is
/// skipped. The creatures and molds must be shown by FunglingNodeAdapter and MoldNodeAdapter.
class WoodNodeAdapter final : public IWoodNodeAdapter {
public:
    explicit WoodNodeAdapter(AnimationSpriteNode* wood);

    static std::string getFunglingPartName(int slot);
    static std::string getMoldPartName(int slot);

    /// In the space of the log's parent, up to the first number that is missing.
    std::vector<engine::Vec2> getFunglingSlots() const override;
    std::vector<engine::Vec2> getMoldSlots() const override;
    void setWoodAppearance(bool molded, bool animate) override;

    void setMold(Mold& mold, int slot) override;
    void setFungling(GameObject::Fungling& fungling, int slot) override;

private:
    std::vector<engine::Vec2> getSlots(std::string (*getPartName)(int)) const;

    engine::RefPtr<AnimationSpriteNode> wood_;
};
