#pragma once
// The game's view in the gameView slot while it lives, as the game program's entry puts it there before the
// application object is made (which makes its render setup through it); nothing in the server's build, which
// has no view.
#include "tests/support/ScopedSlot.h"

#ifndef TARVOS_DEDICATED
#include "game/view/GameView.h"
#endif

namespace tarvos::test {

class ProgramView {
#ifndef TARVOS_DEDICATED
    quor::gw::GameView mView;
    ScopedSlot<quor::gw::IGameView*> mSlot{quor::gw::gameView, &mView};
#endif
};

}  // namespace tarvos::test
