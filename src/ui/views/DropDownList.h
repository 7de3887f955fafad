#pragma once

#include <string>
#include <vector>

#include "foundation/CreateFunc.h"
#include "ui/views/ModTableView.h"

/// The open part of a drop-down: a framed column of texts, one of them selected. It only reports, through the custom
/// event "drop_down_event"; its owner shows and hides it.
///
/// Pinned to a part of its owner, it lies over the window that holds that part rather than in it, so that no list of
/// the window clips it, and it stays whole within the screen's drawable rectangle.
///
/// The cell layout has the text box "null_text" and the animations "on", behind bright green text, and "off", behind
/// dull olive text.
class DropDownList : public engine::Node,
                     public rktlib::create_func<DropDownList>,
                     private ModTableViewDataSource,
                     private ModTableViewDelegate {
public:
    static constexpr const char* EventName = "drop_down_event";

    /// A touch outside the open list, or the back key while it shows, reports `TouchedOutside`: the owner closes it.
    enum class DropDownListEventType { SelectionSet, TouchedOutside };

    /// Over the other parts of the window that holds the owner.
    static constexpr int PinnedZOrder = 10000;

    /// What the event carries.
    struct Report {
        DropDownListEventType type;
        int id;
    };

    struct DropDownListEntry {
        std::string text;
        int value = 0;
    };

    /// `centerRect` is the part of the frame's picture that stretches; its origin is the width of the border. The
    /// height follows from the entries. The first selection is reported like any other.
    bool init(int id, const std::string& framePath, const std::string& cellPath, const engine::Rect& centerRect,
              float width, std::vector<DropDownListEntry> entries, int selectedValue);

    ~DropDownList() override;

    /// Puts the frame's anchor at the origin of `owner` from now on, at its scale and opacity, and shows the list just
    /// while `owner` shows. The list then lies on the nearest window above `owner`, or on its topmost ancestor.
    void pinTo(engine::Node& owner);
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    /// The frame's; its middle at first.
    void setAnchorPoint(engine::Vec2 anchor) { frame_->setAnchorPoint(anchor); }
    /// A value that no entry has selects the first.
    void setSelectedIndexByValue(int value);
    /// -1 in an empty list.
    int getSelectedIndex() const { return selectedIndex_; }
    /// Null in an empty list.
    const DropDownListEntry* getSelectedEntry() const;

private:
    class Pin;

    engine::Size cellSizeForTable(ModTableView*) override { return cellSize_; }
    long numberOfCellsInTableView(ModTableView*) override { return std::ssize(entries_); }
    engine::TableViewCell* tableCellAtIndex(ModTableView* table, long index) override;
    void tableCellTouched(ModTableView* table, engine::TableViewCell* cell) override;

    void createTable(const engine::Rect& area);
    void listenForTouchesOutside();
    void listenForBackKey();
    /// Moves the list from its pin to the layer over the pin's window, and back off it.
    void raise();
    void lower();
    /// Takes the pin's place, scale, opacity and visibility; nothing for a list without a pin.
    void follow();
    void keepOnScreen();
    bool isShown();
    void select(long index);
    void report(DropDownListEventType type) const;

    int id_ = 0;
    int selectedIndex_ = -1;
    std::vector<DropDownListEntry> entries_;
    std::string cellPath_;
    engine::Size cellSize_;
    engine::RefPtr<engine::Node> frame_;
    engine::RefPtr<ModTableView> table_;
    engine::RefPtr<Pin> pin_;
};
