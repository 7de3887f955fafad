#pragma once

#include <optional>
#include <vector>

#include "library/encyclopedia/LibraryFunglingListTableViewDelegate.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/ITutor.h"
#include "ui/dialogs/SideBlinds.h"

/// One log's spread in the encyclopedia: its kinds in two rows that scroll sideways, under its medal counts and above
/// a footer with its title. It is the tutor "FunglingList".
class LibraryFunglingListDialog : public DialogBase,
                                  public ITutor,
                                  public rktlib::create_func<LibraryFunglingListDialog> {
public:
    bool init(LibraryCommon::Mode mode, std::uint32_t woodId, CloseCallback onClose = {});

    /// Points at a kind for {0, wood id, entry number}, and at the close button for {1}.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    void enter() override { playAll("enter"); }
    bool hasEntered() override { return !isAnyPlaying(); }
    void entered() override;
    void leave() override { playAll("leave"); }
    bool hasLeft() override { return !isAnyPlaying(); }

    AnimationSpriteNode* addLayout(const std::string& path);
    /// Shrinks the whole where the book with its header, in the middle of the screen's margin, and the footer on the
    /// margin's lower edge would not both fit in it.
    void fitToScreen(const AnimationSpriteNode& book, const AnimationSpriteNode& footer);
    void setupFooter(AnimationSpriteNode* footer);
    void setupInfo(AnimationSpriteNode* book);
    void setupTable(AnimationSpriteNode* book, LibraryCommon::Mode mode);
    bool pointAtEntry(Finger* finger, int entryNumber);
    void playAll(const char* animation);
    bool isAnyPlaying() const;

    std::uint32_t woodId_ = 0;
    std::vector<engine::RefPtr<AnimationSpriteNode>> layouts_;
    SideBlinds blinds_;
    std::optional<LibraryFunglingListTableViewDelegate> delegate_;
    engine::RefPtr<MultiColumnTableView> table_;
};
