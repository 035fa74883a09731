// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeInputDevices.h"

namespace tarvos::test {

FakeAxisDevice::~FakeAxisDevice() = default;

FakeKeyboard::~FakeKeyboard() = default;

FakeInputDeviceManager::~FakeInputDeviceManager() = default;

}  // namespace tarvos::test
