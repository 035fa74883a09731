// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotPlans.h"

namespace tarvos::test {

FakeBotMemory::~FakeBotMemory() = default;

FakeUrgentWaypoints::~FakeUrgentWaypoints() = default;

CountingDebugger::~CountingDebugger() = default;

FakePlanningBot::~FakePlanningBot() { delete plan; }

FakeRadioStrengths::~FakeRadioStrengths() = default;

ScriptedGenerator::~ScriptedGenerator() = default;

}  // namespace tarvos::test
