// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotMoves.h"

namespace tarvos::test {

FakeMovingBot::~FakeMovingBot() = default;

FakeSoldierBot::~FakeSoldierBot() = default;

FakeWaterEnvironment::FakeWaterEnvironment() { quor::gw::ai::aiEnvironment = this; }
FakeWaterEnvironment::~FakeWaterEnvironment() { quor::gw::ai::aiEnvironment = nullptr; }

FakeSoldierGround::~FakeSoldierGround() = default;

FakeBoxPathfinding::~FakeBoxPathfinding() = default;

FakeLevelPathfinding::~FakeLevelPathfinding() = default;

FakeGroundPathfinding::~FakeGroundPathfinding() = default;

}  // namespace tarvos::test
