#pragma once

#include "ui/dialogs/DialogBase.h"

class AnimationSpriteNode;
class ModScrollView;
class ModTableViewDataSource;
class ModTableViewDelegate;
class MultiColumnTableView;

/// A window as tall as the screen allows, made of four layouts: a top and a bottom that carry the buttons and ride on
/// the edges of a centre that stretches, and a back behind the area that a subclass fills.
class ElasticDialog : public DialogBase {
public:
    struct Files {
        std::string topAnimPath;
        std::string centerAnimPath;
        std::string bottomAnimPath;
        std::string backAnimPath;
    };

    /// What a subclass shows belongs at this z order of the contents node: over the back and under the frame.
    static constexpr int ListZOrder = -100;
    /// The centre stretches and shrinks in this time; let a list fade as fast.
    static constexpr float StretchSeconds = 0.1f;

    bool init(const Files& files, CloseCallback onClose, bool instantOpen = false);
    void update(float dt) override;

    /// The area inside the frame, in the contents node's space. It grows while the window opens. In a window of two
    /// columns it is the left one's.
    engine::Rect getContentsRect() const;
    /// In a window of two columns, how far the right one lies from the left: the distance between the top layout's
    /// corners "null_contents_top_right_01" and "_02".
    float getColumnPitch() const;
    AnimationSpriteNode* getTopNode() const { return topNode_; }
    AnimationSpriteNode* getCenterNode() const { return centerNode_; }
    AnimationSpriteNode* getBottomNode() const { return bottomNode_; }
    const char* getEnterAnimationName() const { return isInstantOpenRequested() ? "normal" : "enter"; }

    void setUpArrowVisible(bool visible) { upArrow_->setVisible(visible); }
    void setDownArrowVisible(bool visible) { downArrow_->setVisible(visible); }
    /// Shows each arrow while more than 60 points of the view's content lie beyond that end.
    void updateScrollArrows(const ModScrollView& view);
    /// Sizes the view to the rectangle and centres it there, since a grid keeps a width of its own.
    static void fitView(ModScrollView& view, const engine::Rect& rect);
    /// A grid filled from the top, for the contents area, which fitView() gives its size from the next frame on.
    /// Neither the data source nor the delegate is owned.
    static MultiColumnTableView* createList(ModTableViewDataSource* dataSource, ModTableViewDelegate* delegate);

protected:
    void enter() override;
    bool hasEntered() override;
    void leave() override;
    bool hasLeft() override;

private:
    bool loadParts(const Files& files);
    /// Shrinks the window to the margin rectangle's width where that is narrower than its centre, whose size is what
    /// must stay on screen: a window may draw beyond it, as the quests' beams do. Turned, windows are drawn for a
    /// screen of 4:3, and the insets at the sides of a turned phone or tablet may leave less.
    void fitToWidth();
    void stretchToScreen();
    void layOutParts();
    engine::Vec2 locate(const engine::Node& marker) const;
    float getBackHeight() const;
    bool isFramePlaying() const;

    engine::RefPtr<AnimationSpriteNode> topNode_;
    engine::RefPtr<AnimationSpriteNode> centerNode_;
    engine::RefPtr<AnimationSpriteNode> bottomNode_;
    engine::RefPtr<AnimationSpriteNode> backNode_;
    engine::RefPtr<engine::Node> centerTopMarker_;
    engine::RefPtr<engine::Node> centerBottomMarker_;
    engine::RefPtr<engine::Node> contentsTopRight_;
    engine::RefPtr<engine::Node> contentsBottomLeft_;
    engine::RefPtr<engine::Node> upArrow_;
    engine::RefPtr<engine::Node> downArrow_;
};
