// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeTerrain.h"

namespace tarvos::test {

FakeTerrain::~FakeTerrain() = default;

}  // namespace tarvos::test
