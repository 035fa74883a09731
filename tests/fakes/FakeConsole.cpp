// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeConsole.h"

namespace tarvos::test {

FakeConsole::~FakeConsole() = default;

}  // namespace tarvos::test
