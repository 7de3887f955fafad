#pragma once

#include "library/encyclopedia/LibraryDetail.h"
#include "ui/dialogs/PageViewItem.h"

/// A kind's page in the carousel. The kind counts as seen once its page has arrived in the centre.
class LibraryDetailListViewItem : public PageViewItem, public rktlib::create_func<LibraryDetailListViewItem> {
public:
    bool init(std::uint32_t woodId, const LibraryCommon::Entry* entry);

    void loadContents() override;
    void activate() override;
    bool isClosable() const override { return true; }
    void close() override;
    /// The page may come round again, and a short list has further copies of it at the sides.
    void willMove() override;

private:
    std::uint32_t woodId_ = 0;
    const LibraryCommon::Entry* entry_ = nullptr;
    engine::RefPtr<LibraryDetail> detail_;  ///< null until loaded
};
