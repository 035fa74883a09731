#pragma once
// The current game, as far as the world's drawing uses it.
#include "core/IBase.h"

namespace quor::gw {

inline constexpr unsigned int IID_IGame = 120000;

class IGame : public quor::tal2::IBase {
public:
    // 1 playing, 2 end of game, 3 pre-game; in 4 objects keep their last visual state.
    virtual int getGameStatus() = 0;

protected:
    ~IGame() = default;
};

// Null while no game runs.
inline IGame* game = nullptr;

}  // namespace quor::gw
