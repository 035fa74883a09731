// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeGameServer.h"

namespace tarvos::test {

FakeStartedGame::~FakeStartedGame() {
    for (auto& player : made)
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->removePlayer(player);
}

StartedGameClasses::~StartedGameClasses() = default;

}  // namespace tarvos::test
