#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/layout/Layout.h"

namespace bake {

class PictureReader;
class Task;

/// Gives a layout its cells as its parts and animations name pictures.
class CellTable {
public:
    /// `folder` is the layout's among the assets, with a slash at its end.
    CellTable(Task& task, PictureReader& pictures, const std::string& folder, Layout& layout)
        : task_(task), pictures_(pictures), folder_(folder), layout_(layout) {}

    /// Adds the cells that code may swap, from a map of names or numbers to pictures.
    void addExports(const Yaml& cells);
    /// The cell of a picture, or of an export that is named in its place.
    int indexOf(const Yaml& picture, const std::optional<Pair>& anchor);
    /// A rectangle within another cell, anchored at its middle.
    int indexOfSlice(int whole, const Box& rect);

private:
    Layout::Cell read(const Yaml& picture);
    int share(const Layout::Cell& cell);

    Task& task_;
    PictureReader& pictures_;
    const std::string& folder_;
    Layout& layout_;
    std::map<std::string, int> exports_;
};

}  // namespace bake
