#pragma once

#include <vector>

#include "foundation/CreateFunc.h"
#include "library/encyclopedia/LibraryCommon.h"
#include "ui/dialogs/ITutor.h"
#include "ui/dialogs/PageViewDialog.h"

/// The pages of the kinds found on one log, in a carousel. It is the tutor "FunglingDetail".
class LibraryDetailListView : public PageViewDialog, public ITutor, public rktlib::create_func<LibraryDetailListView> {
public:
    using Entries = std::vector<const LibraryCommon::Entry*>;

    /// The log's entries that have been found, in list order.
    static Entries getOpenedFunglingIds(std::uint32_t woodId);
    /// Opens at that entry, or else at the first page. With nothing found, a message that says so.
    static DialogBase* createAppropriateDialog(std::uint32_t woodId, int entryNumber, CloseCallback onClose);
    /// Gives that message also when the kind is not among those found.
    static DialogBase* createAppropriateDialogByFunglingId(std::uint32_t woodId, std::uint32_t funglingId,
                                                           CloseCallback onClose);

    bool init(std::uint32_t woodId, Entries entries, int entryNumber, CloseCallback onClose);

    /// Always points at the close button.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    /// From one page's middle to the next, in points.
    static constexpr float PageWidth = 512;

    float getPageWidth() const override { return PageWidth; }
    int getNumberOfPages() const override { return static_cast<int>(entries_.size()); }
    PageViewItem* createPage(int index) override;
    /// Shrinks the whole where the screen's margin is lower than the page with the button below it.
    void fitToScreen();

    std::uint32_t woodId_ = 0;
    Entries entries_;
};
