// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBotPathfinding.h"

namespace tarvos::test {

FakeBotPathfinding::~FakeBotPathfinding() = default;

}  // namespace tarvos::test
