// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotPathfinding.h"

namespace tarvos::test {

FakeBotPathfinding::~FakeBotPathfinding() = default;

}  // namespace tarvos::test
