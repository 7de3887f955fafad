/*
 * Collects distinct drawings and arranges them on texture pages. add merges drawings by the digest
 * of their document, pack gives large ones their own texture and fills pages with the rest, and
 * placeOf then leads from a drawing's address through its digest to its place. Lookups therefore
 * need the very object that was added, and work only after pack.
 */
#include "bake/picture/Atlas.h"

#include "bake/core/Disk.h"

namespace bake {
namespace {

constexpr int Border = 2;
constexpr int PageSide = 2048;
constexpr int NarrowestPage = 64;
constexpr int LargestSharedArea = 600 * 600;

int paddedWidth(const Drawing& drawing) {
    return drawing.pixelWidth() + 2 * Border;
}

int paddedHeight(const Drawing& drawing) {
    return drawing.pixelHeight() + 2 * Border;
}

// A drawing of 600 by 600 pixels may still share a page. One with a side above 2044 may not, since
// its borders would exceed the 2048 of a page.
bool isLarge(const Drawing& drawing) {
    return drawing.pixelWidth() * drawing.pixelHeight() > LargestSharedArea ||
           std::max(paddedWidth(drawing), paddedHeight(drawing)) > PageSide;
}

/// The outline of what is filled, from the left: each step begins at its key and has the mapped height.
class Skyline {
public:
    explicit Skyline(int width) : width_(width) {}

    /// Finds the highest place for a rectangle and fills it; nothing when it would end below the page.
    std::optional<std::pair<int, int>> place(int width, int height) {
        // Starts at the page's bottom, so when no step is wide enough the height check below fails
        // and the outline stays as it was.
        std::pair best(0, PageSide);
        for (auto step = steps_.begin(); step != steps_.end() && step->first + width <= width_; ++step) {
            int top = 0;
            for (auto covered = step; covered != steps_.end() && covered->first < step->first + width; ++covered) {
                top = std::max(top, covered->second);
            }
            // The strict comparison keeps the leftmost of equally high places.
            best = top < best.second ? std::pair(step->first, top) : best;
        }
        const auto [x, y] = best;
        if (y + height > PageSide) {
            return std::nullopt;
        }
        // Read before the erase, which may remove the step that holds it. On a width of 100,
        // placing 30 by 10 first turns {0:0} into {0:10, 30:0}.
        const int heightBeyond = std::prev(steps_.upper_bound(x + width))->second;
        steps_.erase(steps_.find(x), steps_.upper_bound(x + width));
        steps_[x] = y + height;
        steps_[x + width] = heightBeyond;
        return best;
    }

private:
    int width_;
    std::map<int, int> steps_{{0, 0}};
};

}  // namespace

void Atlas::add(const std::shared_ptr<const Drawing>& drawing) {
    if (!digests_.contains(drawing.get())) {
        // emplace keeps the first of several equal drawings, while each address still gets its
        // digest.
        byDigest_.emplace(digests_[drawing.get()] = digest(drawing->document("")), drawing);
    }
}

void Atlas::pack(bool keepEmpty) {
    Drawings waiting;
    for (const auto& [digest, drawing] : byDigest_) {
        if (isLarge(*drawing)) {
            textures_.push_back(Texture::of(fmt::format("{}_{:.8}.png", stem_, digest), drawing));
        } else {
            waiting.push_back(drawing);
        }
    }
    // Tallest first wastes less room under the outline. Ties stay in digest order, so the order of
    // the add calls does not matter.
    std::ranges::stable_sort(waiting, std::greater(),
                             [](const auto& drawing) { return std::pair(drawing->box.height, drawing->box.width); });
    // Ends because every waiting drawing fits on an empty page, so each round places at least one.
    for (int page = 1; !waiting.empty() || (page == 1 && keepEmpty); ++page) {
        textures_.push_back(fillPage(waiting));
        textures_.back().assetPath = page == 1 ? stem_ + ".png" : fmt::format("{}_{}.png", stem_, page);
    }
    // Runs after the last push_back, since growing the vector would leave the stored texture
    // pointers dangling.
    for (const Texture& texture : textures_) {
        for (const Texture::Item& item : texture.items) {
            places_[digests_.at(item.drawing.get())] = {&texture, item.x, item.y};
        }
    }
}

Texture Atlas::fillPage(Drawings& waiting) {
    double area = 0;
    int width = NarrowestPage;
    for (const auto& drawing : waiting) {
        area += paddedWidth(*drawing) * paddedHeight(*drawing);
        width = std::max(width, paddedWidth(*drawing));
    }
    constexpr double Slack = 1.3;
    // Aims at a roughly square page with some spare width: 100 padded drawings of 64 by 64 have an
    // area of 409600, whose root 640 gives a width of 832.
    Skyline skyline(std::min(PageSide, std::max(width, static_cast<int>(std::sqrt(area) * Slack))));

    Texture page{.width = Drawing::PixelsPerPoint, .height = Drawing::PixelsPerPoint, .border = Border};
    Drawings left;
    for (const auto& drawing : waiting) {
        if (const auto corner = skyline.place(paddedWidth(*drawing), paddedHeight(*drawing))) {
            // The item's position lies inside its border, while the page size includes the border
            // on both sides.
            page.items.push_back({drawing, corner->first + Border, corner->second + Border});
            page.width = std::max(page.width, corner->first + paddedWidth(*drawing));
            page.height = std::max(page.height, corner->second + paddedHeight(*drawing));
        } else {
            left.push_back(drawing);
        }
    }
    waiting = std::move(left);
    return page;
}

}  // namespace bake
