// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeServedGame.h"

namespace tarvos::test {

FakeServedGameParts::~FakeServedGameParts() = default;
ServedGameClass::~ServedGameClass() = default;

}  // namespace tarvos::test
