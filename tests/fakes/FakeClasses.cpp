// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeClasses.h"

namespace tarvos::test {

FakeClasses::~FakeClasses() { quor::tal2::classManager->unregisterServer(this); }

}  // namespace tarvos::test
