// Out of line, so that the fakes' vtables are compiled here once.
#include "tests/fakes/FakeHidDevices.h"

namespace tarvos::test {

FakeHidDevice::~FakeHidDevice() = default;
FakeHidLayer::~FakeHidLayer() = default;

}  // namespace tarvos::test
