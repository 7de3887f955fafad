/*
 * Loads the row's layout and writes the text of "PUSH_NOTICE" into its text box, centred and in
 * black; setupUis() wires no widgets and so leaves its table parameter unnamed.
 */
#include "app/settings/SettingComponentPushNotification.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"

using namespace engine;

namespace {

constexpr float FontSize = 26;

}  // namespace

bool SettingComponentPushNotification::init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table) {
    return SettingComponent::init(createAnimPath("gr/anim/system/push", layoutType), table);
}

void SettingComponentPushNotification::setupUis(const std::shared_ptr<UiTable>&) {
    LabelUtils::addLabelToTextBox(layout_, "null_textbox", StringTableData::getString("PUSH_NOTICE"), FontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
}
