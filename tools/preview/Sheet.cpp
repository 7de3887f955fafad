/*
 * Arranges stills in a grid, draws them into one texture and saves it. The stills of a subject get
 * a common area and scale, then the largest cell sets the size of every frame, and each still is
 * centred in its frame and clipped to it. With outlines on, guides are searched for twice: once to
 * make the area wide enough for them, and once more to draw them over the still. The y axis points
 * up, so the first row has the greatest y.
 */
#include "preview/Sheet.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "preview/Guides.h"

namespace preview {
namespace {

using namespace engine;

/// Backdrops that are made to cover any screen would otherwise dwarf the layout.
constexpr Rect WidestArea{-1200, -1200, 2400, 2400};
constexpr float Margin = 12;
constexpr float Gap = 4;
// Has to hold the captions, which run to two lines of CaptionFontSize.
constexpr float CaptionHeight = 38;
constexpr float NarrowestCell = 130;
constexpr float CaptionFontSize = 13;
constexpr float GuideFontSize = 11;
constexpr float CrossRadius = 7;
constexpr float PreferredSheetWidth = 1700;
// Bounds each side of the sheet in pixels, and doubles as the width limit for texts that need
// none.
constexpr float LargestSheet = 8192;
constexpr Color4 Paper{0x20, 0x16, 0x28, 255};
constexpr Color4 CaptionColor{0xff, 0xf3, 0xdc, 255};

// Points into the subjects given to writeSheet, so it must not outlive them. The area is in the
// still's own space, and the scale is in pixels to a point.
struct Cell {
    const Subject::Still* still;
    Rect area;
    float scale;
};

Color4 colorOf(Guide::Kind kind) {
    switch (kind) {
        case Guide::Kind::TextBox: return {0xf0, 0x30, 0x90, 255};
        case Guide::Kind::Placeholder: return {0x20, 0xa0, 0xff, 255};
        // Leaves the switch for the green below, so that every path returns a colour. The help
        // text of --outlines names these three colours and has to change with them.
        case Guide::Kind::Touchable: break;
    }
    return {0x10, 0xb0, 0x30, 255};
}

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Rect findArea(const Subject& subject, bool withGuides) {
    Rect area;
    for (const Subject::Still& still : subject.stills) {
        area = area.merged(findDrawnBounds(*still.node));
        for (const Guide& guide : withGuides ? findGuides(*still.node) : std::vector<Guide>()) {
            // A placeholder is only a point, so its box is widened until the whole cross drawn on
            // it fits.
            area = area.merged(grown(guide.bounds, CrossRadius));
        }
    }
    // The margin is added after the cut, so a side can reach 2400 + 2 * 12 = 2424. It also keeps
    // the sides above zero when nothing is drawn, and frameStills divides by the longer one.
    return grown(area.intersection(WidestArea), Margin);
}

std::vector<Cell> frameStills(const std::vector<Subject>& subjects, const SheetOptions& options) {
    const bool isAlone = subjects.size() == 1 && subjects.front().stills.size() == 1;
    std::vector<Cell> cells;
    for (const Subject& subject : subjects) {
        const Rect area = options.area.value_or(findArea(subject, options.outlines));
        // The longer side decides: an area of 520 by 300 in cells of 260 gives 260 / 520 = 0.5.
        const float fitted = static_cast<float>(options.cellSize) / std::max(area.width, area.height);
        // A given scale wins. Otherwise a lone still is shown at 1, and one of several is fitted,
        // but never enlarged beyond ContentScaleFactor.
        const float scale = options.scale.value_or(isAlone ? 1 : std::min(fitted, ContentScaleFactor));
        for (const Subject::Still& still : subject.stills) {
            cells.push_back({&still, area, scale});
        }
    }
    return cells;
}

void fill(Renderer& renderer, const Rect& rect, Color4 color) {
    Quad quad;
    quad.setPositions(rect.x, rect.y, rect.right(), rect.top());
    quad.setColor(color);
    renderer.addQuad({}, quad, {});
}

void write(Renderer& renderer, const std::string& text, float fontSize, Color4 color, Vec2 position, Vec2 anchor,
           float widest = LargestSheet) {
    Label* label = Label::create(text, "Verdana", fontSize, {}, TextHAlignment::Center);
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    // Squeezes a text that is too wide and never stretches one: 260 pixels in a place of 130 give
    // 0.5. The inner maximum avoids a division by zero for an empty text.
    label->setScaleX(std::min(1.f, widest / std::max(label->getContentSize().width, 1.f)));
    label->visit(renderer, {});
}

void drawGuide(Renderer& renderer, const Guide& guide, const Affine& toSheet) {
    // Only the box follows the scale of the still. Lines, crosses and names keep their size in
    // pixels, so they stay readable in a small cell.
    const Rect box = toSheet.bounds(guide.bounds);
    const Color4 color = colorOf(guide.kind);
    if (guide.kind == Guide::Kind::Placeholder) {
        fill(renderer, {box.x - CrossRadius, box.y - 1, 2 * CrossRadius, 2}, color);
        fill(renderer, {box.x - 1, box.y - CrossRadius, 2, 2 * CrossRadius}, color);
    } else {
        // The top and right edges start one pixel inside, so the outline does not reach beyond the
        // box.
        for (const Rect& edge : {Rect{box.x, box.y, box.width, 1}, Rect{box.x, box.top() - 1, box.width, 1},
                                 Rect{box.x, box.y, 1, box.height}, Rect{box.right() - 1, box.y, 1, box.height}}) {
            fill(renderer, edge, color);
        }
    }
    // A button's name goes to the bottom, clear of that of the text box on it.
    const bool atBottom = guide.kind == Guide::Kind::Touchable;
    write(renderer, guide.name, GuideFontSize, color, {box.x + 2, atBottom ? box.y : box.top()},
          {0, atBottom ? 0.f : 1.f});
}

void drawCell(Renderer& renderer, const Cell& cell, const Rect& frame, const SheetOptions& options) {
    // Solves centre * scale + offset = frame centre: for an area centre of 40, a scale of 2 and a
    // frame centre of 100, the offset is 20. It is rounded so that whole points stay on whole
    // pixels at a scale of 1.
    const Vec2 offset = frame.center() - cell.area.center() * cell.scale;
    const Affine toSheet{cell.scale, 0, 0, cell.scale, std::round(offset.x), std::round(offset.y)};
    fill(renderer, frame, options.background);
    // Keeps a still that reaches beyond its area, as with --area, out of the neighbouring cells.
    renderer.pushClip(frame);
    cell.still->node->visit(renderer, toSheet);
    if (options.outlines) {
        for (const Guide& guide : findGuides(*cell.still->node)) {
            drawGuide(renderer, guide, toSheet);
        }
    }
    renderer.popClip();
}

}  // namespace

void writeSheet(const std::vector<Subject>& subjects, const SheetOptions& options, const std::string& path) {
    const std::vector<Cell> cells = frameStills(subjects, options);
    if (cells.empty()) {
        throw std::runtime_error("There is nothing to show");
    }
    const int count = static_cast<int>(cells.size());
    // Only a grid needs the least width, which leaves room for the captions.
    Size frame{count > 1 ? NarrowestCell : 0, 0};
    for (const Cell& cell : cells) {
        frame.width = std::max(frame.width, std::ceil(cell.area.width * cell.scale));
        frame.height = std::max(frame.height, std::ceil(cell.area.height * cell.scale));
    }
    const Size pitch = count > 1 ? Size{frame.width + Gap, frame.height + CaptionHeight} : frame;
    // A frame of 260 has a pitch of 264, and 1700 / 264 gives 6 columns. The clamp lowers that to
    // 4 for 4 stills, and raises it to 1 when a frame is wider than the sheet should be.
    const int columns = std::clamp(
        options.columns > 0 ? options.columns : static_cast<int>(PreferredSheetWidth / pitch.width), 1, count);
    // Rounds up, so that a last row that is not full still counts: 7 stills in 3 columns take 9 /
    // 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Size sheet{pitch.width * columns, pitch.height * rows};
    if (std::max(sheet.width, sheet.height) > LargestSheet) {
        throw std::runtime_error(
            fmt::format("{} x {} pixels is too large; lower --cell or --scale", sheet.width, sheet.height));
    }

    RenderTexture picture(Rect::of({}, sheet), Paper);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Counts down from the top edge. With frames 200 high, the pitch is 238 and two rows make
        // 476: the first starts at 276 and the second at 38, which leaves the caption its room
        // below.
        const Rect place =
            Rect::of({pitch.width * (index % columns), sheet.height - pitch.height * row - frame.height}, frame);
        drawCell(picture.getRenderer(), cells[index], place, options);
        if (count > 1) {
            write(picture.getRenderer(), cells[index].still->caption, CaptionFontSize, CaptionColor,
                  {place.center().x, place.y}, {0.5f, 1}, place.width);
        }
    }
    if (!picture.saveToFile(path)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

}  // namespace preview
