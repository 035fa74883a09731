// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeStrategicMap.h"

namespace tarvos::test {

SteppedCounter::~SteppedCounter() = default;
FakeMapRecord::~FakeMapRecord() = default;
FakeListingGrid::~FakeListingGrid() = default;
FakeMapEnvironment::~FakeMapEnvironment() = default;
FakeMapSAI::~FakeMapSAI() = default;

}  // namespace tarvos::test
