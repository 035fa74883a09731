// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeTransport.h"

namespace tarvos::test {

FakeNetServer::~FakeNetServer() = default;

FakeNetServerClass::FakeNetServerClass(FakeNetServer* server) {
    sServer = server;
    quor::tal2::classManager->registerServer(this);
}

FakeNetServerClass::~FakeNetServerClass() {
    quor::tal2::classManager->unregisterServer(this);
    sServer = nullptr;
}

}  // namespace tarvos::test
