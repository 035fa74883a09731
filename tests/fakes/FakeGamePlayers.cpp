// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeGamePlayers.h"

namespace tarvos::test {

GamePlayerManager::~GamePlayerManager() = default;

}  // namespace tarvos::test
