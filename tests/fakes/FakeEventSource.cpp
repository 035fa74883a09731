// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeEventSource.h"

namespace tarvos::test {

FakeEventSource::~FakeEventSource() = default;

}  // namespace tarvos::test
