#pragma once

#include <cstdint>

#include "ui/banners/BannerNotification.h"

/// A banner about one kind of Fungling, whose picture stands at the part "null_fungling_pos".
class FunglingNotification : public BannerNotification {
protected:
    /// False for a kind that the game does not have.
    bool init(const std::string& path, std::uint32_t woodId, std::uint32_t funglingId, CloseCallback onClose,
              float seconds);

    std::uint32_t woodId_ = 0;
    std::uint32_t funglingId_ = 0;
};
