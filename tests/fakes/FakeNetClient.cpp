// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeNetClient.h"

namespace tarvos::test {

FakeNetClient::~FakeNetClient() = default;

FakeNetClientClass::~FakeNetClientClass() {
    quor::tal2::classManager->unregisterServer(this);
    sClient = nullptr;
}

}  // namespace tarvos::test
