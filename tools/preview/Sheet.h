#pragma once

#include <optional>
#include <string>
#include <vector>

#include "preview/Subject.h"

namespace preview {

/// How a contact sheet frames, scales and lays out its subjects.
struct SheetOptions {
    std::optional<float> scale;        ///< pixels to a point; none: 1, or what fits a cell when there are several
    std::optional<engine::Rect> area;  ///< of each subject's own space; none: all that it draws
    int cellSize = 260;                ///< the longer side, in pixels, that a subject is fitted to
    int columns = 0;                   ///< 0: as many as fit a screen's width
    engine::Color4 background = {0x1d, 0x2a, 0x52, 255};
    bool outlines = false;
};

/// Draws every still into a grid, with captions when there is more than one, and writes it as a PNG file.
/// The stills of one subject share their framing. Throws when it cannot.
void writeSheet(const std::vector<Subject>& subjects, const SheetOptions& options, const std::string& path);

}  // namespace preview
