// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGameServer.h"

namespace tarvos::test {

FakeStartedGame::FakeStartedGame(CallLog& log) : FakeGame(log) {}

FakeStartedGame::~FakeStartedGame() {
    for (auto& player : made)
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->removePlayer(player);
}

StartedGameClasses::~StartedGameClasses() = default;

}  // namespace tarvos::test
