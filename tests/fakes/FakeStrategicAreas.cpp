// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeStrategicAreas.h"

namespace tarvos::test {

FakeRectangleGrid::~FakeRectangleGrid() = default;
FakeAreaEnvironment::~FakeAreaEnvironment() = default;
FakeAreaSAI::~FakeAreaSAI() = default;

}  // namespace tarvos::test
