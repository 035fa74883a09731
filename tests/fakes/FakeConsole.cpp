// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeConsole.h"

namespace tarvos::test {

FakeConsole::~FakeConsole() = default;

}  // namespace tarvos::test
