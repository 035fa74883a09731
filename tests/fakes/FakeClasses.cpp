// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeClasses.h"

namespace tarvos::test {

FakeClasses::FakeClasses(std::vector<quor::tal2::ClassRegInfo> rows) : rows(std::move(rows)) {
    quor::tal2::classManager->registerServer(this);
}

FakeClasses::~FakeClasses() { quor::tal2::classManager->unregisterServer(this); }

}  // namespace tarvos::test
