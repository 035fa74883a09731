// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeNetClient.h"

namespace tarvos::test {

FakeNetClient::~FakeNetClient() = default;

FakeNetClientClass::FakeNetClientClass(FakeNetClient* client) {
    sClient = client;
    quor::tal2::classManager->registerServer(this);
}

FakeNetClientClass::~FakeNetClientClass() {
    quor::tal2::classManager->unregisterServer(this);
    sClient = nullptr;
}

}  // namespace tarvos::test
