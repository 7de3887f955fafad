#include "ui/banners/GetNotification.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"

using namespace engine;

namespace {

constexpr float StaySeconds = 1;
constexpr float FontSize = 32;

}  // namespace

DialogBase* GetNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    return args.empty() ? nullptr : create(args.front(), std::move(onClose));
}

bool GetNotification::init(const std::string& text, CloseCallback onClose) {
    if (!BannerNotification::init("gr/anim/window/itemget_message.bin", std::move(onClose), StaySeconds)) {
        return false;
    }
    LabelUtils::addLabelToTextBox(window_, "null_textbox", text, FontSize, Color3::White, TextHAlignment::Center,
                                  TextVAlignment::Center);
    return true;
}
