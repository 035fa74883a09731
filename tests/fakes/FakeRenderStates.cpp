// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeRenderStates.h"

namespace tarvos::test {

FakeRenderStates::~FakeRenderStates() = default;

}  // namespace tarvos::test
