/*
 * Steps the shared director by hand and feeds it touches, so frames pass only when a test asks for
 * them.
 */
#include "support/Stage.h"

using namespace engine;

Stage::Stage() {
    show(create<Scene>());
}

Stage::~Stage() {
    director.shutdown();
}

void Stage::show(Scene* scene) {
    director.replaceScene(scene);
    frames();
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i) {
        director.step(FrameSeconds);
    }
}

void Stage::wait(float seconds) {
    // Rounds because the float quotient may fall just under a whole number. Less than half a frame
    // runs none.
    frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Stage::tap(Vec2 location) {
    input.touchBegan(0, location);
    input.touchEnded(0, location);
}

void Stage::drag(Vec2 from, Vec2 step, int steps) {
    input.touchBegan(0, from);
    for (int i = 0; i < steps; ++i) {
        // The frame runs before the move, so the last move and the lift share one frame.
        frames();
        from += step;
        input.touchMoved(0, from);
    }
    input.touchEnded(0, from);
}
