// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotSenses.h"

namespace tarvos::test {

FakeSensingBot::~FakeSensingBot() = default;

FakeLineEnvironment::FakeLineEnvironment() { quor::gw::ai::aiEnvironment = this; }
FakeLineEnvironment::~FakeLineEnvironment() { quor::gw::ai::aiEnvironment = nullptr; }

FakeSightObject::~FakeSightObject() = default;

FakeSightEnvironment::FakeSightEnvironment() { quor::gw::ai::aiEnvironment = this; }
FakeSightEnvironment::~FakeSightEnvironment() { quor::gw::ai::aiEnvironment = nullptr; }

FakeSensesBotManager::~FakeSensesBotManager() = default;

RecordingDebugRenderer::~RecordingDebugRenderer() = default;

}  // namespace tarvos::test
