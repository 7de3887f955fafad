/*
 * Wraps SVG markup in groups and in whole documents. Markup for one language carries a class made
 * by onlyIn; dependsOnLanguage looks for that class, and document hides the classes of the other
 * languages with a style.
 */
#include "bake/picture/Drawing.h"

#include "bake/core/Texts.h"

namespace bake {
namespace {

constexpr std::string_view LanguageClass = "only-in-";

}  // namespace

std::string Drawing::onlyIn(std::string_view language, std::string_view markup) {
    return fmt::format(R"(<g class="{}{}">{}</g>)", LanguageClass, language, markup);
}

bool Drawing::dependsOnLanguage() const {
    return markup.find(LanguageClass) != std::string::npos;
}

Drawing Drawing::placed(const Placement& placement) const {
    const auto& [at, scale, turn] = placement;
    // SVG applies these from right to left: scale, turn, then move. Box::placed must use the same
    // order, or the box would no longer enclose the markup.
    return {fmt::format(R"svg(<g transform="translate({:g} {:g}) rotate({:g}) scale({:g} {:g})">{}</g>)svg", at.x, at.y,
                        turn, scale.x, scale.y, markup),
            box.placed(placement), where};
}

std::string Drawing::document(std::string_view language) const {
    std::string style;
    if (dependsOnLanguage()) {
        for (const std::string_view other : Languages) {
            style += other == language ? "" : fmt::format(".{}{}{{display:none}}", LanguageClass, other);
        }
    }
    // The size is in pixels but the viewBox in points, so a 24-point box becomes 48 pixels wide.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{:g} {:g} {:g} {:g}"><style>{}</style>{}</svg>)",
                       pixelWidth(), pixelHeight(), box.x, box.y, box.width, box.height, style, markup);
}

}  // namespace bake
