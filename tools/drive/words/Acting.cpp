// The words for what a player does with the phone.

#include "drive/Scrolling.h"
#include "drive/Word.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "platform/Services.h"

using namespace engine;

namespace drive {
namespace {

constexpr double PatienceSeconds = 5;

/// Waits, as a player would, until the dialog or the scene that holds the node takes input.
void tapNode(Phone& phone, const std::string& what, const std::function<const Node*(const Screen&)>& find) {
    // Each look builds a new Screen, since dialogs and scenes may change between looks. A node
    // that is there but takes no input yet counts as not found, so the wait goes on.
    const auto findTouchable = [&]() -> const Node* {
        const Screen screen;
        const Node* node = find(screen);
        return node && screen.takesInput(*node) ? node : nullptr;
    };
    scrollUntil(phone, what, findTouchable, PatienceSeconds);
    // The node is looked up afresh rather than kept from the wait. The result is dereferenced
    // unchecked, so scrollUntil must return only once findTouchable gives a node.
    phone.tap(Screen::centerOf(*findTouchable()));
}

const Word wait("wait", [](Phone& phone, const Line& line) { phone.wait(line.number(0)); });

const Word tap("tap", [](Phone& phone, const Line& line) {
    // A leading number means a point, as in `tap 100 200`; otherwise the word is a widget's name.
    if (line.isNumber(0)) {
        phone.tap(line.point(0));
    } else {
        phone.tapWidget(line.text(0));
    }
});

const Word tapText("tap-text", [](Phone& phone, const Line& line) {
    tapNode(phone, "the text " + line.rest(), [&](const Screen& screen) { return screen.findLabel(line.rest()); });
});

const Word tapPart("tap-part", [](Phone& phone, const Line& line) {
    tapNode(phone, "the part " + line.text(0), [&](const Screen& screen) { return screen.findPart(line.text(0)); });
});

const Word scrollTo("scroll-to", [](Phone& phone, const Line& line) {
    const auto isInSight = [&name = line.rest()] {
        const Screen screen;
        return screen.findWidget(name) || screen.findPart(name) || screen.findLabel(name);
    };
    // Being found is enough here, whereas tapNode also asks that the node take input.
    scrollUntil(phone, line.rest(), isInSight, 0);
});

const Word drag("drag", [](Phone& phone, const Line& line) {
    // Two points and a time: `drag 100 300 100 50 0.5` moves the finger from (100, 300) to (100,
    // 50) in half a second.
    phone.drag({line.point(0), line.point(2)}, line.number(4));
});

const Word pinch("pinch", [](Phone& phone, const Line& line) { phone.pinch(static_cast<float>(line.number(0))); });

const Word back("back", [](Phone& phone, const Line&) { phone.pressBack(); });

const Word type("type", [](Phone& phone, const Line& line) {
    // The box must have the focus already, for instance from an earlier tap. Unlike type-backup,
    // this does not clear the box first.
    EditBox* box = EditBox::getFocused();
    if (!box) {
        throw Failure("No box takes text");
    }
    box->insertText(line.rest());
    phone.frame();
});

const Word away("away", [](Phone& phone, const Line& line) { phone.goAway(line.number(0)); });

// WxH, or `turned`: the device a quarter round from how it is held now, so that one script serves every run's size.
const Word resize("resize", [](Phone& phone, const Line& line) {
    if (line.text(0) == "turned") {
        // Swapping the sides turns 640x960 into 960x640, and a second `turned` brings 640x960
        // back.
        const engine::PixelSize held = phone.currentSetup().size;
        phone.turn({held.height, held.width});
    } else {
        phone.turn(parseSize(line.text(0)));
    }
});

const Word link("link", [](Phone& phone, const Line& line) {
    platform::links().deliver({line.text(0)});
    phone.frame();
});

}  // namespace
}  // namespace drive
