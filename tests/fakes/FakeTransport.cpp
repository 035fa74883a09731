// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeTransport.h"

namespace tarvos::test {

FakeNetServer::~FakeNetServer() = default;

FakeNetServerClass::~FakeNetServerClass() {
    quor::tal2::classManager->unregisterServer(this);
    sServer = nullptr;
}

}  // namespace tarvos::test
