#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;

/// Hears what happens to an edit box's text. Each hook does nothing unless it is overridden.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    /// The player changed the text.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    /// Editing has ended, in whatever way.
    virtual void editBoxReturn(EditBox*) {}
};

/// A field for one line of text, anchored at its middle. A tap begins editing; the done key, the back key and a touch
/// elsewhere end it. The host sends the keyboard to the box that is being edited.
class EditBox : public Node {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Done };

    /// The background picture, if one is named, is stretched over the box.
    static EditBox* create(Size size, const std::string& backgroundPath = {});
    /// The box that is being edited, or null.
    static EditBox* getFocused();

    bool init(Size size, const std::string& backgroundPath);
    void onExit() override;
    void update(float dt) override;

    /// Not owned; it must outlive the box's time on stage.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    void setFont(const std::string& fontName, float fontSize);
    /// Black at first.
    void setFontColor(Color3 color);
    /// Bounds the typing, in Unicode characters.
    void setMaxLength(size_t characters) { maxLength_ = characters; }

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);

    void beginEditing();
    void endEditing();

    /// Types at the caret as much as fits, leaving out control characters.
    void insertText(const std::string& typed);
    /// Shows what an input method is still composing at the caret; it is not part of the text.
    void setComposition(const std::string& composition);
    void pressKey(Key key);

private:
    bool isHit(Vec2 world) const;
    void listenToTaps();
    void listenForEndOfEditing();
    size_t getPreviousBoundary() const;
    size_t getNextBoundary() const;
    void replaceRange(size_t begin, size_t end, const std::string& replacement);
    void refresh();

    std::string text_;
    std::string composition_;
    size_t caret_ = 0;  ///< a byte of text_
    size_t maxLength_ = SIZE_MAX;
    float blinkSeconds_ = 0;
    EditBoxDelegate* delegate_ = nullptr;
    RefPtr<Label> label_;
    RefPtr<Node> caretBar_;
    RefPtr<Node> endListener_;  ///< above every scene while editing, so that no widget can keep a touch from it
};

}  // namespace engine
