#pragma once

#include <string>

#include "foundation/CreateFunc.h"
#include "ui/dialogs/DialogArgs.h"
#include "ui/dialogs/DialogBase.h"

class AnimationSpriteNode;
class ScrollContentsView;

/// Shows one picture on a black screen. The player pans it sideways, zooms it, and closes it with a tap.
class ImageViewer : public DialogBase, public rktlib::create_func<ImageViewer> {
public:
    /// The picture's layout; then, all optional: one that is not read, whether to hide the banner, the opening
    /// message and the message that asks before closing.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    /// An empty message id means no message. False when the picture cannot be shown.
    bool init(const std::string& path, bool forceBannerOff, std::string openingMessageId, std::string confirmMessageId,
              CloseCallback onClose = {});

    /// Whether the opening is over, so that the picture takes input.
    bool isReady() const { return ready_; }
    void closeImageIfConfirmed();

    void onExit() override;

protected:
    void enter() override;
    bool hasEntered() override;
    void wait() override;
    void leave() override;
    bool hasLeft() override;
    bool backKeyPressed() override;

private:
    void setupContents(engine::Size pictureSize);
    void setupCloseRecognizer();
    void open();
    engine::Vec2 getCenteredOffset() const;

    std::string openingMessageId_;
    std::string confirmMessageId_;
    engine::RefPtr<engine::Node> background_;
    engine::RefPtr<AnimationSpriteNode> picture_;
    engine::RefPtr<ScrollContentsView> view_;
    bool ready_ = false;
    bool tapPending_ = false;
    bool confirming_ = false;
};
