// A program on the desktop host that prints whatever reaches it, for window_test.sh.
#include <cstdio>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "platform/Services.h"
#include "platform/desktop/HostProgram.h"

using namespace engine;

namespace {

// Builds one scene with an edit box plus touch and key listeners, and turns what reaches them into
// lines on standard output. The main function passes a factory to the desktop host, and launching
// attaches listeners and box before the scene goes to the director, then registers for links. Each
// printed line starts with a fixed word that a reader can match on.
class Probe : public Application, EditBoxDelegate, platform::LinkService::Listener {
    bool applicationDidFinishLaunching() override {
        auto* scene = create<Scene>();
        listenTo(*scene);
        EditBox* box = EditBox::create({200, 100});
        box->setDelegate(this);
        scene->addChild(box);
        // The size is copied here, so the line reports the scene as it was at launch, even after a
        // resize within the delay.
        scene->scheduleOnce("ready", 0.1f, [size = scene->getContentSize()](float) {
            fmt::print("running {}x{}\n", size.width, size.height);
        });
        Director::getInstance().replaceScene(scene);
        platform::links().setListener(this);
        return true;
    }

    void applicationDidEnterBackground() override { std::puts("background"); }
    void applicationWillEnterForeground() override { std::puts("foreground"); }

    void applicationScreenSizeChanged(int width, int height, Insets safe) override {
        Director::getInstance().setFrameSize(Size(width, height), safe);
        fmt::print("size {}x{} safe {},{},{},{}\n", width, height, safe.top, safe.right, safe.bottom, safe.left);
    }

    void editBoxEditingDidBegin(EditBox*) override { std::puts("editing"); }
    void editBoxReturn(EditBox* box) override { fmt::print("typed {}\n", box->getText()); }
    void OnDynamicLinkReceived(const platform::Link& link) override { fmt::print("link {}\n", link.url); }

    static void listenTo(Scene& scene) {
        TouchListener* listener = scene.addTouchListener();
        listener->onBegan = [](const Touch&, Event&) { return true; };
        listener->onEnded = [](const Touch& touch, Event&) {
            fmt::print("tap {} at {:.0f},{:.0f}\n", touch.id, touch.location.x, touch.location.y);
        };
        listener->onCancelled = [](const Touch& touch, Event&) {
            // Only the horizontal distance is printed, with its sign: from x 120 to x 90 gives
            // -30.
            fmt::print("touch {} slid {:.0f}\n", touch.id, touch.location.x - touch.startLocation.x);
        };
        scene.addKeyListener([](KeyCode, Event&) { std::puts("back key"); });
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before any output. Into a pipe, stdout would otherwise be fully buffered and lines
    // would arrive late.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return platform::runDesktopProgram(argc, argv, [] { return std::make_unique<Probe>(); });
}
