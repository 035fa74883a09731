// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeSound.h"

namespace tarvos::test {

FakePerformanceTemplate::~FakePerformanceTemplate() { --alive; }
FakeSoundPatch::~FakeSoundPatch() = default;

FakePerformance::~FakePerformance() {
    --alive;
    log.push_back(name + " delete");
}

FakeSoundObject::~FakeSoundObject() {
    --alive;
    log.push_back("sound.delete");
}

FakeTone::~FakeTone() { log.push_back("tone.delete"); }
FakeSound::~FakeSound() = default;
FakeListener3d::~FakeListener3d() { log.push_back("listener.delete"); }
FakeSoundDevice::~FakeSoundDevice() = default;
FakeSoundPatches::~FakeSoundPatches() = default;
FakeSoundDriver::~FakeSoundDriver() { log.push_back("driver.delete"); }
FakeFileStreamIn::~FakeFileStreamIn() { --alive; }
FakeSoldierSound::~FakeSoldierSound() = default;
FakeGroupVolumes::~FakeGroupVolumes() = default;

}  // namespace tarvos::test
