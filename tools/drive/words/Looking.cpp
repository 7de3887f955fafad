// The words that wait for, check and record what is on screen.

#include <cmath>

#include "drive/Word.h"
#include "engine/scene/Director.h"
#include "ui/views/ModScrollView.h"

namespace drive {
namespace {

constexpr double DefaultPatienceSeconds = 60;

const Word until("until", [](Phone& phone, const Line& line) {
    const std::string& name = line.text(0);
    const auto isThere = [&] {
        const Screen screen;
        return screen.isReady(name) || screen.findWidget(name);
    };
    phone.await(name, isThere, line.number(1, DefaultPatienceSeconds));
});

const Word expect("expect", [](Phone&, const Line& line) {
    if (!Screen().findLabel(line.rest())) {
        throw Failure("No label shows '{}'", line.rest());
    }
});

const Word expectNo("expect-no", [](Phone&, const Line& line) {
    const Screen screen;
    const std::string& name = line.rest();
    if (screen.findLabel(name) || screen.findWidget(name) || screen.findPart(name)) {
        throw Failure("'{}' is on screen", name);
    }
});

const Word expectPart("expect-part", [](Phone&, const Line& line) {
    if (!Screen().findPart(line.text(0))) {
        throw Failure("No part '{}' is on screen", line.text(0));
    }
});

const Word expectDisabled("expect-disabled", [](Phone&, const Line& line) {
    const Screen screen;
    for (std::size_t i = 0; i < line.count(); ++i) {
        if (!screen.findPart(line.text(i)) || screen.findWidget(line.text(i))) {
            throw Failure("'{}' is not on screen, or takes taps", line.text(i));
        }
    }
});

const ModScrollView& topmostList() {
    const Screen screen;
    if (screen.scrollViews().empty()) {
        throw Failure("No list is on screen");
    }
    return *screen.scrollViews().front();
}

const Word expectScrolled("expect-scrolled", [](Phone&, const Line& line) {
    const float distance = std::round(topmostList().getContentOffset().y - topmostList().minContainerOffset().y);
    if (!line.isInRange(0, distance)) {
        throw Failure("The list is {} points from its top", distance);
    }
});

const Word expectCells("expect-cells", [](Phone&, const Line& line) {
    const auto count = static_cast<double>(topmostList().getContainer()->getChildren().size());
    if (!line.isInRange(0, count)) {
        throw Failure("The list holds {} cells", count);
    }
});

const Word expectOpened("expect-opened", [](Phone& phone, const Line& line) {
    const auto& opened = phone.services().browser->opened;
    if (opened.empty() || opened.back().find(line.text(0)) == std::string::npos) {
        throw Failure("The browser has not just opened '{}'", line.text(0));
    }
});

const Word expectSize("expect-size", [](Phone&, const Line& line) {
    const auto [width, height] = engine::Director::getInstance().getVisibleSize();
    if (parseSize(line.text(0)) != engine::PixelSize{int(width), int(height)}) {
        throw Failure("The screen is {}x{}", width, height);
    }
});

const Word shot("shot", [](Phone& phone, const Line& line) { phone.saveScreenshot(line.text(0)); });

const Word state("state", [](Phone&, const Line&) {
    fmt::print("{}\n", Screen().toJson());
    std::fflush(stdout);
});

}  // namespace
}  // namespace drive
