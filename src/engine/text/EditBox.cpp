/*
 * Edits one line of UTF-8 text and draws it with a caret inside a clipping window. Typed text and
 * the editing keys go through replaceRange(), which changes the text, moves the caret, calls
 * refresh() and then tells the delegate; setText() does not tell it. One box at a time has the
 * focus, and beginEditing() and endEditing() switch the focus, the blinking update and the
 * listener in the overlay on and off together. The caret is a byte offset that must stay on a
 * character boundary of text_, since the keys step from it to the neighbouring characters.
 */
#include "engine/text/EditBox.h"

#include <algorithm>

#include <glib.h>

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float Padding = 5;
constexpr float CaretWidth = 2;
constexpr float BlinkPeriodSeconds = 1;
constexpr float DefaultFontSize = 28;

// Held weakly, so that the focus alone does not keep a box alive.
WeakPtr<EditBox> focused;

/// The first `limit` characters of a text that are fit for a single line.
std::string printablePart(const std::string& text, size_t limit) {
    // Text from the first invalid byte on is dropped. Skipped characters do not use up the limit:
    // "a", a newline and "b" with a limit of 2 give "ab".
    const char* validEnd = nullptr;
    g_utf8_validate(text.c_str(), -1, &validEnd);
    std::string part;
    for (const char* at = text.c_str(); at < validEnd && limit > 0; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!g_unichar_iscntrl(character) && g_unichar_break_type(character) != G_UNICODE_BREAK_MANDATORY) {
            part.append(at, g_utf8_next_char(at) - at);
            --limit;
        }
    }
    return part;
}

}  // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundPath) {
    return engine::create<EditBox>(size, backgroundPath);
}

EditBox* EditBox::getFocused() {
    return focused.get();
}

bool EditBox::init(Size size, const std::string& backgroundPath) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    if (Sprite* background = backgroundPath.empty() ? nullptr : Sprite::create(backgroundPath)) {
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background);
    }

    label_ = Label::create("", GameFont, DefaultFontSize);
    label_->setAnchorPoint({0, 0.5f});
    caretBar_ = LayerColor::create(Color4::of(Color3::Black));
    caretBar_->setAnchorPoint({0.5f, 0.5f});
    auto* window = ClippingRectangleNode::create(Rect::of({}, size));
    window->setCascadeOpacityEnabled(true);
    window->addChild(label_);
    window->addChild(caretBar_);
    addChild(window);

    setCascadeOpacityEnabled(true);
    // This and refresh() reach into the label and the caret bar, so both must exist by now.
    setFontColor(Color3::Black);
    listenToTaps();
    refresh();
    return Node::init();
}

void EditBox::onExit() {
    Node::onExit();
    endEditing();
}

void EditBox::update(float dt) {
    // The caret shows for the first half of each period: 0.9 plus 0.2 wraps to 0.1, and it comes
    // on again.
    blinkSeconds_ = std::fmod(blinkSeconds_ + dt, BlinkPeriodSeconds);
    caretBar_->setVisible(blinkSeconds_ < BlinkPeriodSeconds / 2);
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    label_->setFont(fontName, fontSize);
    refresh();
}

void EditBox::setFontColor(Color3 color) {
    label_->setTextColor(color);
    caretBar_->setColor(color);
}

void EditBox::setText(const std::string& text) {
    // maxLength_ is not applied here, so the text may be longer than typing could make it.
    text_ = printablePart(text, SIZE_MAX);
    caret_ = text_.size();
    refresh();
}

bool EditBox::isHit(Vec2 world) const {
    return isVisibleInTree() && Rect::of({}, getContentSize()).contains(convertToNodeSpace(world));
}

void EditBox::listenToTaps() {
    TouchListener* listener = addTouchListener();
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch, Event&) { return isHit(touch.location); };
    listener->onEnded = [this](const Touch& touch, Event&) {
        if (isHit(touch.location)) {
            // The composition goes first, so that the label holds text_ alone and the byte found
            // in it can serve as the caret.
            setComposition({});
            caret_ = label_->findByteAt(label_->convertToNodeSpace(touch.location)).value_or(text_.size());
            beginEditing();
        }
    };
}

void EditBox::listenForEndOfEditing() {
    endListener_ = makeRef<Node>();
    endListener_->addTouchListener()->onBegan = guarded(this, [this](const Touch& touch, Event&) {
        if (!isHit(touch.location)) {
            endEditing();
        }
        // False even for a touch elsewhere: this listener watches touches without claiming them.
        return false;
    });
    endListener_->addKeyListener(guarded(this, [this](KeyCode, Event& event) {
        event.stopPropagation();
        endEditing();
    }));
    Director::getInstance().getOverlay().addChild(endListener_);
}

void EditBox::beginEditing() {
    EditBox* const previous = getFocused();
    if (previous == this) {
        // A tap in the focused box has just moved the caret, which must be shown, but the delegate
        // does not hear of a second beginning.
        refresh();
        return;
    }
    if (previous) {
        previous->endEditing();
    }
    focused = this;
    listenForEndOfEditing();
    scheduleUpdate();
    refresh();
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::endEditing() {
    if (getFocused() != this) {
        return;
    }
    // The focus goes first: the refresh() inside setComposition() then hides the caret, and a
    // nested call returns at the top. The delegate comes last, when nothing is left to undo, so it
    // may begin editing again.
    focused = {};
    std::exchange(endListener_, nullptr)->removeFromParent();
    unscheduleUpdate();
    setComposition({});
    if (delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::insertText(const std::string& typed) {
    const size_t length = g_utf8_strlen(text_.c_str(), -1);
    composition_.clear();
    // With a maximum of 10 and 8 characters present, two more fit. The std::min keeps the unsigned
    // subtraction from wrapping when setText() has gone past the maximum.
    replaceRange(caret_, caret_, printablePart(typed, maxLength_ - std::min(length, maxLength_)));
}

void EditBox::setComposition(const std::string& composition) {
    composition_ = printablePart(composition, SIZE_MAX);
    refresh();
}

void EditBox::pressKey(Key key) {
    if (!composition_.empty()) {
        return;  // the keys belong to the input method
    }
    // An empty range with no replacement moves the caret and redraws without telling the delegate.
    const auto moveTo = [this](size_t byte) { replaceRange(byte, byte, {}); };
    switch (key) {
        case Key::Backspace: return replaceRange(getPreviousBoundary(), caret_, {});
        case Key::Delete: return replaceRange(caret_, getNextBoundary(), {});
        case Key::Left: return moveTo(getPreviousBoundary());
        case Key::Right: return moveTo(getNextBoundary());
        case Key::Home: return moveTo(0);
        case Key::End: return moveTo(text_.size());
        case Key::Done: return endEditing();
    }
}

size_t EditBox::getPreviousBoundary() const {
    // At the end of the text this starts from the terminating null, which is valid to step back
    // from. The check for 0 is needed because g_utf8_prev_char() does not look for the start of
    // the string.
    return caret_ > 0 ? g_utf8_prev_char(&text_[caret_]) - text_.c_str() : 0;
}

size_t EditBox::getNextBoundary() const {
    return caret_ < text_.size() ? g_utf8_next_char(&text_[caret_]) - text_.c_str() : caret_;
}

void EditBox::replaceRange(size_t begin, size_t end, const std::string& replacement) {
    text_.replace(begin, end - begin, replacement);
    caret_ = begin + replacement.size();
    refresh();
    if (delegate_ && (begin != end || !replacement.empty())) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::refresh() {
    const size_t shownCaret = caret_ + composition_.size();
    label_->setString(std::string(text_).insert(caret_, composition_),
                      {{.begin = caret_, .end = shownCaret, .underlined = true}});

    // A long text slides left to keep the caret in the box.
    const bool isEditing = getFocused() == this;
    const Size size = getContentSize();
    const float caretX = label_->getCaretX(shownCaret);
    // In a box 200 wide, a caret at 150 leaves the text at 5; one at 300 moves it to -105, which
    // puts the caret at 195. Without the focus, the start of the text shows.
    const float left = isEditing ? std::min(Padding, size.width - Padding - caretX) : Padding;
    label_->setPosition(left, size.height / 2);
    caretBar_->setContentSize({CaretWidth, label_->getFontSize()});
    caretBar_->setPosition(left + caretX, size.height / 2);
    caretBar_->setVisible(isEditing);
    // Restarting the blink keeps the caret solid while the player types or moves it.
    blinkSeconds_ = 0;
}

}  // namespace engine
