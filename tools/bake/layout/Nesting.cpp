/*
 * Settles what depends on other layouts of the folder: the animation that a nested part plays, and
 * the bounds of layouts that give none. Resolver descends into nested layouts first, because the
 * box of a nesting part is the bounds of the layout it shows. The map isDone_ is shared by the
 * whole walk, so a layout is handled once even when several others nest it.
 */
#include "bake/layout/Nesting.h"

namespace bake {
namespace {

using Channel = Layout::Channel;

bool isWidgetName(const std::string& name) {
    return std::ranges::any_of(std::array{"button_", "checkbox_", "radio_"},
                               [&](const char* mark) { return name.find(mark) != std::string::npos; });
}

void resolvePart(Layout::Part& part, const Layout& nested) {
    // A first name with '!' is the default chosen in the layout and wins over "normal". Taking the
    // first animation relies on LayoutReader, which leaves no layout without one.
    if (part.play.empty()) {
        const std::string& first = nested.animations.begin()->first;
        part.play = nested.animations.contains("normal") && !first.starts_with('!') ? "normal" : first;
    }
    if (!nested.animations.contains(part.play)) {
        throw Error(part.where, "the nested layout has no animation '{}'", part.play);
    }
    if (isWidgetName(part.name) && !(nested.animations.contains("on") && nested.animations.contains("off") &&
                                     std::ranges::any_of(nested.parts, &Layout::Part::touchable))) {
        throw Error(part.where,
                    "the widget '{}' needs the animations on and off, and a picture of its own with 'touch'",
                    part.name);
    }
}

/// A box in a part's own space, as it lies in the layout at rest; empty when the part is hidden.
Box inLayout(const Layout& layout, int index, Box box) {
    // Climbs from the part to the root and applies each pose on the way, so a hidden parent
    // empties the box as well.
    for (; index >= 0 && !box.isEmpty(); index = layout.parts[index].parent) {
        const auto of = [&](Channel channel) { return layout.parts[index].rest.at(channel).front(); };
        const Placement placement{
            {of(Channel::X), of(Channel::Y)}, {of(Channel::ScaleX), of(Channel::ScaleY)}, -of(Channel::Rotation)};
        box = of(Channel::Hidden) != 0 ? Box() : box.placed(placement);
    }
    return box;
}

class Resolver {
public:
    explicit Resolver(Layouts& layouts) : layouts_(layouts) {}

    void resolve(Layout& layout) {
        // The value false marks a layout whose parts are still being resolved, so meeting it again
        // means that it contains itself.
        if (const auto [state, isNew] = isDone_.emplace(layout.name, false); !isNew) {
            if (!state->second) {
                throw Error(layout.where, "the layout '{}' nests itself", layout.name);
            }
            return;
        }
        Box bounds;
        for (int i = 0; i < std::ssize(layout.parts); ++i) {
            bounds = bounds.united(inLayout(layout, i, resolveContent(layout, layout.parts[i])));
        }
        // Given bounds win, but the parts are resolved in either case, since that also fills in
        // what they play.
        layout.bounds = layout.bounds.value_or(bounds);
        isDone_[layout.name] = true;
    }

private:
    /// Gives the box of what the part itself shows.
    Box resolveContent(const Layout& layout, Layout::Part& part) {
        if (part.type == RKTLib::NodeType::Sprite) {
            const Layout::Cell& cell = layout.cells[static_cast<std::size_t>(part.rest.at(Channel::Cell).front())];
            const Box& rect = cell.rect;
            // A cell of 40 by 20 with an anchor of 0.5 both ways gives -20, -10, 40, 20. The size
            // asked for in the layout comes in later, through the part's scale in inLayout.
            return {-cell.anchor.x * rect.width, -cell.anchor.y * rect.height, rect.width, rect.height};
        }
        if (part.type != RKTLib::NodeType::Instance) {
            return {};
        }
        const auto nested = layouts_.find(part.file);
        if (nested == layouts_.end()) {
            throw Error(part.where, "this folder has no layout '{}' to nest", part.file);
        }
        resolve(nested->second);
        resolvePart(part, nested->second);
        return *nested->second.bounds;
    }

    Layouts& layouts_;
    std::map<std::string, bool> isDone_;
};

}  // namespace

void resolveNesting(Layouts& layouts) {
    Resolver resolver(layouts);
    for (auto& [name, layout] : layouts) {
        resolver.resolve(layout);
    }
}

}  // namespace bake
