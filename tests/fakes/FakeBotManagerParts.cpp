// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBotManagerParts.h"

namespace tarvos::test {

FakeManagedBot::~FakeManagedBot() { delete waypoints; }
FakeBotMaker::~FakeBotMaker() = default;
FakeManagerWorld::~FakeManagerWorld() = default;
FakeManagedSeat::~FakeManagedSeat() = default;
NotingSAI::~NotingSAI() = default;
FakeManagerAIMain::~FakeManagerAIMain() = default;

}  // namespace tarvos::test
