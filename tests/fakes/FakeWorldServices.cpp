// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeWorldServices.h"

namespace tarvos::test {

FakePortalManager::FakePortalManager(CallLog& log) : log(&log) {}
FakePortalManager::~FakePortalManager() = default;

FakeLodObject::FakeLodObject() : RefCountedExtends(nullptr) {}
FakeLodObject::~FakeLodObject() = default;

FakeInterior::~FakeInterior() = default;

}  // namespace tarvos::test
