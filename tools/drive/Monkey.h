#pragma once

#include <array>
#include <optional>

#include "engine/math/Geometry.h"

namespace drive {

class Phone;

/// Handles the phone at random. It prefers what can be touched and leaves its fingers down across other inputs, so it
/// gets deep into the screens and does there what no designer expects.
class Monkey {
public:
    explicit Monkey(Phone& phone) : phone_(phone) {}
    /// Lifts its fingers and gives the phone its usual pace back.
    ~Monkey();

    /// One input, followed by some frames or by none. The verbose log names it.
    void act();
    bool happensOnceIn(int times);

private:
    struct Habit {
        const char* name;
        int weight;
        void (Monkey::*input)();
    };

    void tapTarget();
    void tapAnywhere();
    void tapTwoTargets();
    void pressOrLift();
    void slide();
    void swipe();
    void pinch();
    void pressBack();
    void followFinger();
    void type();
    void turn();
    void goAway();
    void setClockBack();
    void openLink();
    void changeSurroundings();
    void pause();

    void press(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void lift(int finger);
    void runFrames(int most);

    /// A widget as a rule, else a text or picture, which may be a row of a list or a creature.
    engine::Vec2 chooseTarget();
    engine::Vec2 choosePoint();
    int chooseFinger();
    int between(int least, int most);
    template <class Range>
    const auto& oneOf(const Range& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    Phone& phone_;
    std::array<std::optional<engine::Vec2>, 2> fingers_;  ///< where each is down
};

}  // namespace drive
