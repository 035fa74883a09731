// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakePages.h"

namespace tarvos::test {

FakeClipboard::~FakeClipboard() = default;

}  // namespace tarvos::test
