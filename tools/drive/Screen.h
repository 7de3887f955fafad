#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class AnimationSpriteNode;
class DialogBase;
class ModScrollView;

namespace engine {
class Label;
}

namespace drive {

/// What a player could see and touch at one moment. Its pointers last until the next frame.
class Screen {
public:
    struct Widget {
        std::string name;
        engine::Vec2 point;  ///< where a touch hits it
        bool enabled;
        const AnimationSpriteNode* node;  ///< the widget's part
    };

    /// Looks at the running scene now.
    Screen();

    /// Whether a touch on the node goes to a widget of its own.
    static bool isWidget(const engine::Node& node);
    /// The name of the node's class.
    static std::string classOf(const engine::Node& node);
    /// The part of the screen to which the scroll views above a node confine it.
    static engine::Rect visibleAreaOf(const engine::Node& node);
    /// Where a node stands: the middle of what shows of its content, or its origin when it has none.
    static engine::Vec2 centerOf(const engine::Node& node);

    std::string sceneClass() const;
    /// What lies on the modal layer, bottom first.
    const std::vector<engine::Node*>& dialogs() const { return dialogs_; }
    /// Null when nothing is open, or when the topmost thing is an overlay and no dialog.
    DialogBase* topDialog() const;
    /// Whether nothing is open, or the node lies in the topmost thing that is.
    bool isUncovered(const engine::Node& node) const;
    /// Whether the dialog or the scene that holds the node heeds a touch or a key now: a dialog once it has opened and
    /// until it is asked to close; the growing scene while nothing queued holds it; the museum once it has opened and
    /// no reveal holds it. What lies on the overlay always does.
    bool takesInput(const engine::Node& node) const;
    /// Whether the running scene, with nothing open over it, or the top dialog is of this class and takes input.
    bool isReady(const std::string& className) const;

    /// Those that no dialog covers, topmost first.
    const std::vector<Widget>& widgets() const { return widgets_; }
    /// The topmost one that can be touched now: enabled, in a dialog or scene that takes input. "OUTER/INNER" is the
    /// widget INNER within any part OUTER.
    std::optional<Widget> findWidget(const std::string& name) const;
    /// Every one of that name, enabled or not, topmost first.
    std::vector<Widget> findWidgets(const std::string& name) const;

    /// The visible widgets that the part is or holds, covered ones too; or else the one that holds it. Empty when it is
    /// no widget and lies in none.
    std::vector<const engine::Node*> widgetsOf(const engine::Node& part) const;

    /// Those that no dialog covers and that a finger can move, topmost first.
    const std::vector<ModScrollView*>& scrollViews() const { return scrollViews_; }

    /// The visible nodes of a class, topmost first.
    template <class T>
    std::vector<T*> visible() const {
        std::vector<T*> found;
        for (engine::Node* node : visible_) {
            if (auto* wanted = dynamic_cast<T*>(node)) {
                found.push_back(wanted);
            }
        }
        return found;
    }
    /// Those on screen that hold a text, topmost first.
    std::vector<engine::Label*> labels() const;
    /// Those that hold the piece of text, topmost first.
    std::vector<engine::Label*> findLabels(const std::string& piece) const;
    engine::Label* findLabel(const std::string& piece) const;
    /// The visible parts of a layout that have this name, layouts of a file of this name, or nodes of this class: those
    /// in full view first, then those that an edge cuts, each topmost first. "OUTER/INNER" is the part INNER within any
    /// part OUTER. A Failure for a name with an empty piece, such as "OUTER/".
    std::vector<engine::Node*> findParts(const std::string& name) const;
    /// The first of them, or null.
    engine::Node* findPart(const std::string& name) const;

    /// One line.
    std::string toJson() const;

private:
    void survey(engine::Node& node, bool shown);
    void noteWidgets(const engine::Node& node);
    /// The middle of what can be seen of a widget's face, or of one of its pieces.
    std::optional<engine::Vec2> findTouchPoint(const AnimationSpriteNode& widget) const;

    std::vector<engine::Node*> dialogs_;
    std::vector<engine::Node*> visible_;
    std::vector<Widget> widgets_;
    std::vector<ModScrollView*> scrollViews_;
    std::size_t nodeCount_ = 0;
    bool covered_ = false;  ///< the survey has passed something that takes every touch
};

}  // namespace drive
