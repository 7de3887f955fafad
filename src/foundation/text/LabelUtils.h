#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/text/RichText.h"

class AnimationSpriteNode;

/// Makes labels and writes them into the placeholder parts of a layout. An add function gives null, and changes
/// nothing, when the layout has no part of that name.
class LabelUtils {
public:
    static engine::Label* createLabel(const std::string& text, float fontSize, engine::Vec2 anchor,
                                      engine::Color3 color);
    /// The text is that of a key of the string table.
    static engine::Label* createLabelWithKey(const std::string& key, float fontSize, engine::Vec2 anchor,
                                             engine::Color3 color);

    /// A label as large as its text, hung on the part's position.
    static engine::Label* addLabelToNullNode(AnimationSpriteNode* layout, std::string_view partName,
                                             const std::string& text, float fontSize, engine::Color3 color,
                                             engine::Vec2 anchor, engine::TextHAlignment alignment,
                                             bool removeChildren);

    /// A text box is a part whose scale is the box's size in points. The label replaces what the box held.
    static engine::Label* addLabelToTextBox(AnimationSpriteNode* layout, std::string_view partName,
                                            const std::string& text, float fontSize, engine::Color3 color,
                                            engine::TextHAlignment horizontal, engine::TextVAlignment vertical);
    /// Colours are written as "#rrggbb".
    static engine::RichText* addRichTextToTextBox(AnimationSpriteNode* layout, std::string_view partName,
                                                  const std::string& markup, float fontSize,
                                                  const std::string& fontColor, const std::string& linkColor,
                                                  engine::TextHAlignment alignment,
                                                  engine::RichText::LinkHandler onOpenLink);
};
