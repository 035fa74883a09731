// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGameRules.h"

namespace tarvos::test {

FakeArmor::FakeArmor(const quor::tal2::world::DamageEffectMap& effects, CallLog& log) : effects(&effects), log(log) {}
FakeArmor::~FakeArmor() = default;

FakeMaterialManager::FakeMaterialManager(CallLog& log) : log(log) {}
FakeMaterialManager::~FakeMaterialManager() = default;

FakeGame::FakeGame(CallLog& log) : log(log) {}
FakeGame::~FakeGame() = default;

FakeScoreManager::~FakeScoreManager() = default;

FakeGameSpawnPointManager::~FakeGameSpawnPointManager() = default;

FakeGWSpawnPointManager::~FakeGWSpawnPointManager() = default;

}  // namespace tarvos::test
