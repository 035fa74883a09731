// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGamePlayers.h"

namespace tarvos::test {

GamePlayerManager::~GamePlayerManager() = default;

}  // namespace tarvos::test
