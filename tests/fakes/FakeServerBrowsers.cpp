// Out of line, so that the fakes' vtables and virtual bodies are compiled here once.
#include "tests/fakes/FakeServerBrowsers.h"

namespace tarvos::test {

FakeInternetBrowser::~FakeInternetBrowser() = default;
FakeLanBrowser::~FakeLanBrowser() = default;

}  // namespace tarvos::test
