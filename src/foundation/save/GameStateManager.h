#pragma once

#include <array>

#include "foundation/Singleton.h"
#include "foundation/save/GameStateKeeper.h"

/// The keeper of the game's two save files.
class GameStateManager : public Singleton<GameStateManager>, public GameStateKeeper {
public:
    static constexpr std::array StateFileNames{"vlta.bin", "vltb.bin"};

    GameStateManager() : GameStateKeeper({StateFileNames.begin(), StateFileNames.end()}) {}
};
