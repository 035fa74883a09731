// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeTerrain.h"

namespace tarvos::test {

FakeTerrain::FakeTerrain() = default;
FakeTerrain::~FakeTerrain() = default;

}  // namespace tarvos::test
