// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeGameRules.h"

namespace tarvos::test {

FakeArmor::~FakeArmor() = default;
FakeMaterialManager::~FakeMaterialManager() = default;
FakeGame::~FakeGame() = default;
FakeScoreManager::~FakeScoreManager() = default;
FakeGameSpawnPointManager::~FakeGameSpawnPointManager() = default;
FakeGWSpawnPointManager::~FakeGWSpawnPointManager() = default;

}  // namespace tarvos::test
