#include "engine/base/Log.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "platform/desktop/HostProgram.h"

using namespace engine;

namespace {

// TODO(application): run GameApplication in place of this.
/// Shows a coloured scene and logs the clicks on it.
class PlainApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        showScene();
        return true;
    }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    void applicationScreenSizeChanged(int width, int height) override {
        Director::getInstance().setFrameSize(Size(width, height));
        showScene();
    }

private:
    static void showScene() {
        auto* scene = create<Scene>();
        scene->addChild(LayerColor::create({0x1d, 0x2a, 0x52}));
        scene->addTouchListener()->onBegan = [](const Touch& touch, Event&) {
            log::info("Click at {}, {}", touch.location.x, touch.location.y);
            return false;
        };
        Director::getInstance().replaceScene(scene);
    }
};

}  // namespace

int main(int argc, char** argv) {
    return platform::runDesktopProgram(argc, argv, [] { return std::make_unique<PlainApplication>(); });
}
