// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeStrategicAreas.h"

namespace tarvos::test {

FakeRectangleGrid::~FakeRectangleGrid() = default;

FakeAreaEnvironment::~FakeAreaEnvironment() = default;

FakeAreaSAI::~FakeAreaSAI() = default;

}  // namespace tarvos::test
