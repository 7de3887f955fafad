/*
 * Loads a row's layout, registers its widgets and only then calls setupUis(), so that a subclass
 * can find both when it wires them.
 */
#include "app/settings/SettingComponent.h"

#include "animation/AnimationSpriteNode.h"
#include "ui/widgets/UiTable.h"

std::string SettingComponent::createAnimPath(const std::string& base, BaseScene::LayoutType layoutType) {
    return base + (layoutType == BaseScene::LayoutType::Landscape ? "_w.bin" : ".bin");
}

bool SettingComponent::init(const std::string& animationPath, const std::shared_ptr<UiTable>& table) {
    layout_ = AnimationSpriteNode::create(animationPath);
    if (!layout_) {
        return false;
    }
    addChild(layout_);
    table->registerUi(layout_, false);
    setupUis(table);
    return true;
}

float SettingComponent::getHeight() const {
    const Node* bottom = layout_->getNodeByName("null_bottom");
    // The detour through world space allows for a nested mark; a local y of -120 gives a height of
    // 120.
    return bottom ? std::abs(layout_->convertToNodeSpace(bottom->convertToWorldSpace({})).y) : 0;
}
