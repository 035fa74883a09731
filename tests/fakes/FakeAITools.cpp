// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAITools.h"

namespace tarvos::test {

RayTerrain::~RayTerrain() = default;

ToolPathfinder::~ToolPathfinder() = default;

SidedAIObject::~SidedAIObject() = default;

}  // namespace tarvos::test
