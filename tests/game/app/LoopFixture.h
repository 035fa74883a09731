#pragma once
// The application object with its own frames, input step and log files among the fakes of SetupFixture: a
// clock of the test's own, a recording console, an object manager whose frame updates are logged, and slots
// for the game, the HUD, the root menu and the front-end pages (empty until a test fills them).
#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupLoop.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/game/app/SetupFixture.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {

class LoopFixture : public SetupFixture {
protected:
    LoopFixture() {
        quor::gw::SetupParts with = parts();
        with.loop = nullptr;
        setup(with);
        setup().mode().setDedicated(false);
    }

    quor::gw::MainLoop& frames() { return setup().getLoop().frames(); }
    quor::gw::InputProcessing& input() { return setup().getLoop().input(); }
    // A frame whose pacing ends at the time given.
    bool frameAt(double time) {
        clock.queued = {time};
        clock.now = time;
        return frames().mainLoop();
    }
    // Puts a game of that kind and status in the game slot.
    FakeGame& useGame(bool server, int status) {
        game->isServer = server;
        game->status = status;
        gameSlot.set(game.get());
        return *game;
    }

    FakeClock clock;
    FakeConsole typing;
    ScopedSlot<quor::tal2::io::Console*> typingSlot{quor::tal2::io::mainConsole, &typing};
    quor::tal2::SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
    quor::tal2::SmartPtr<FakeObjectManager> objects{new FakeObjectManager(log)};
    ScopedSlot<quor::tal2::world::IObjectManager*> objectsSlot{quor::tal2::world::objectManager, objects.get()};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, nullptr};
    ScopedSlot<quor::gw::IHudWeaponElement*> weaponSlot{quor::gw::hudWeaponElement, nullptr};
    FakeRootMenu menu{log};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, nullptr};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
};

}  // namespace tarvos::test
