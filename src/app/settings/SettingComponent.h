#pragma once

#include <memory>
#include <string>

#include "ui/scene/BaseScene.h"

class AnimationSpriteNode;
class UiTable;

/// The base of a row of the settings: one layout that hangs from its top centre down to its part "null_bottom".
class SettingComponent : public engine::Node {
public:
    static std::string createAnimPath(const std::string& base, BaseScene::LayoutType layoutType);

    AnimationSpriteNode* getAnimSpriteNode() const { return layout_; }
    float getHeight() const;

protected:
    /// Registers the layout's widgets in the table that all rows share, then calls setupUis().
    bool init(const std::string& animationPath, const std::shared_ptr<UiTable>& table);
    virtual void setupUis(const std::shared_ptr<UiTable>& table) = 0;

    engine::RefPtr<AnimationSpriteNode> layout_;
};
