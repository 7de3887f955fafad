/*
 * Builds a layout's list of cells and hands out indices into it. Exported cells must be added
 * before any others, because the search for an equal cell skips as many leading entries as there
 * are exports. Later pictures and slices reuse an equal cell or append a new one, so indices
 * already given out stay valid.
 */
#include "bake/layout/CellTable.h"

#include "bake/core/Task.h"
#include "bake/picture/PictureReader.h"
#include "foundation/Hash.h"

namespace bake {

void CellTable::addExports(const Yaml& cells) {
    for (const auto& [name, picture] : cells.entries()) {
        const bool isNumber = name.find_first_of("0123456789") == 0;
        // A name that begins with a digit is the id itself; any other name is hashed. Both share
        // one set of ids, so a number can clash with a hash.
        const auto id = isNumber ? Yaml::scalar(name, picture.location()).as<std::uint32_t>() : rktlib::fnv1Hash(name);
        const int index = static_cast<int>(layout_.cells.size());
        if (!layout_.exportedCells.emplace(id, index).second) {
            picture.fail("another cell has the number of '{}'", name);
        }
        layout_.cells.push_back(read(picture));
        exports_[name] = index;
    }
}

int CellTable::indexOf(const Yaml& picture, const std::optional<Pair>& anchor) {
    if (picture.isScalar() && exports_.contains(picture.string())) {
        if (anchor) {
            picture.fail("a part cannot move the anchor of an exported cell; give the picture an 'at'");
        }
        return exports_.at(picture.string());
    }
    Layout::Cell cell = read(picture);
    // The part's anchor replaces the picture's before sharing, so one picture with two anchors
    // takes two cells.
    cell.anchor = anchor.value_or(cell.anchor);
    return share(cell);
}

int CellTable::indexOfSlice(int whole, const Box& rect) {
    // A copy, because share may grow the vector and move its elements.
    Layout::Cell cell = layout_.cells[whole];
    cell.rect = {cell.rect.x + rect.x, cell.rect.y + rect.y, rect.width, rect.height};
    cell.anchor = {0.5, 0.5};
    return share(cell);
}

Layout::Cell CellTable::read(const Yaml& picture) {
    if (picture.isMap() && picture.has("texture")) {
        const std::string texture = picture.allowKeys({"texture", "size", "rect", "anchor"})["texture"].string();
        // Normalizing folds "..", so a texture from a neighbouring folder is referred to by its
        // plain path.
        task_.refer(Journal::Asset, std::filesystem::path(folder_ + texture).lexically_normal(), picture.location());
        const Pair size = Pair::read(picture["size"]);
        return {.texture = texture,
                .textureSize = size,
                .rect = picture.has("rect") ? Box::read(picture["rect"]) : Box{0, 0, size.x, size.y},
                .anchor = Pair::read(picture, "anchor", {0.5, 0.5})};
    }
    const std::shared_ptr<const Drawing> drawing = pictures_.read(picture);
    const Box& box = drawing->box;
    // Finds the drawing's origin within its box, with y flipped to count from the bottom. A box at
    // (-10, -20) sized 40 by 20 gives (0.25, 0), a point on the bottom edge.
    return {.drawing = drawing,
            .rect = {0, 0, box.width, box.height},
            .anchor = {-box.x / box.width, 1 + box.y / box.height}};
}

int CellTable::share(const Layout::Cell& cell) {
    const auto identity = [](const Layout::Cell& of) {
        // Drawings are compared by pointer, so only cells that hold the same Drawing object can
        // match.
        return std::tie(of.drawing, of.texture, of.rect, of.anchor.x, of.anchor.y);
    };
    // Exports stay apart, or swapping one would also change the parts that merely look the same.
    std::size_t index = exports_.size();
    while (index < layout_.cells.size() && identity(layout_.cells[index]) != identity(cell)) {
        ++index;
    }
    if (index == layout_.cells.size()) {
        layout_.cells.push_back(cell);
    }
    return static_cast<int>(index);
}

}  // namespace bake
