/*
 * Creates text nodes and hangs them on named parts of a layout. The add functions look the part up
 * first and stop if it is absent. For a text box, the part's scale is read as the size of the text
 * area and then cancelled on the text itself, so that the letters keep their proportions.
 */
#include "foundation/text/LabelUtils.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/StringTableData.h"

using namespace engine;

namespace {

constexpr const char* FreeLabelFont = "Thonburi";
constexpr const char* LayoutFont = "Verdana";

// A box scaled 200 by 40 gives a text area of 200 by 40 points.
Size getBoxSize(const Node& box) {
    return {box.getScaleX(), box.getScaleY()};
}

/// The text is scaled by the inverse of the box, so that it is not stretched.
void fillBox(Node& box, Label* text) {
    // Clears everything under the box, not just earlier text, so a repeated call replaces the text
    // instead of stacking it.
    box.removeAllChildren();
    // A child is drawn at its own scale times its parent's: in a box of 200 by 40 the text gets
    // 0.005 by 0.025, and both products are 1. Neither scale of the box may be zero.
    text->setScale(1 / box.getScaleX(), 1 / box.getScaleY());
    box.addChild(text);
}

}  // namespace

Label* LabelUtils::createLabel(const std::string& text, float fontSize, Vec2 anchor, Color3 color) {
    // No area is given, so the label takes its size from the text, and the anchor decides which
    // point of it sits on the position.
    auto* label = Label::create(text, FreeLabelFont, fontSize, {}, TextHAlignment::Center, TextVAlignment::Center);
    label->setAnchorPoint(anchor);
    label->setTextColor(color);
    return label;
}

Label* LabelUtils::createLabelWithKey(const std::string& key, float fontSize, Vec2 anchor, Color3 color) {
    // The key is looked up once, here; the label receives the text and not the key.
    return createLabel(StringTableData::getString(key), fontSize, anchor, color);
}

Label* LabelUtils::addLabelToNullNode(AnimationSpriteNode* layout, std::string_view partName, const std::string& text,
                                      float fontSize, Color3 color, Vec2 anchor, TextHAlignment alignment,
                                      bool removeChildren) {
    Node* part = layout->getNodeByName(partName);
    if (part == nullptr) {
        return nullptr;
    }
    // Without this the label joins the children already there, so repeated calls pile up labels.
    if (removeChildren) {
        part->removeAllChildren();
    }
    // The scale of the part is not cancelled here as it is in fillBox, so it also scales the
    // label.
    auto* label = Label::create(text, LayoutFont, fontSize, {}, alignment, TextVAlignment::Top);
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setCascadeColorEnabled(true);
    part->addChild(label);
    return label;
}

Label* LabelUtils::addLabelToTextBox(AnimationSpriteNode* layout, std::string_view partName, const std::string& text,
                                     float fontSize, Color3 color, TextHAlignment horizontal, TextVAlignment vertical) {
    Node* box = layout->getNodeByName(partName);
    if (box == nullptr) {
        return nullptr;
    }
    auto* label = Label::create(text, LayoutFont, fontSize, getBoxSize(*box), horizontal, vertical);
    label->setTextColor(color);
    label->setCascadeColorEnabled(true);
    fillBox(*box, label);
    return label;
}

RichText* LabelUtils::addRichTextToTextBox(AnimationSpriteNode* layout, std::string_view partName,
                                           const std::string& markup, float fontSize, const std::string& fontColor,
                                           const std::string& linkColor, TextHAlignment alignment,
                                           RichText::LinkHandler onOpenLink) {
    Node* box = layout->getNodeByName(partName);
    if (box == nullptr) {
        return nullptr;
    }
    // The handler is moved into the call, so it must not be used below this point.
    auto* text =
        RichText::create(markup, {fontSize, fontColor, linkColor}, getBoxSize(*box), alignment, std::move(onOpenLink));
    fillBox(*box, text);
    return text;
}
