// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeSound.h"

namespace tarvos::test {

// Makes the lifetimes of the sound fakes visible to tests: some keep a static count of live
// objects, some write a delete line to the log, some do both. Logs are held by reference, so a log
// must outlive the fakes that write to it. The longest path turns a script into a performance
// through the engine, and the sound object owns the result.
FakePerformanceTemplate::FakePerformanceTemplate() { ++alive; }
FakePerformanceTemplate::~FakePerformanceTemplate() { --alive; }

FakeSoundPatch::FakeSoundPatch(std::vector<quor::tal2::Vec3> buffers) : buffers(std::move(buffers)) {}
FakeSoundPatch::~FakeSoundPatch() = default;

FakePerformance::FakePerformance(std::vector<std::string>& log) : log(log) { ++alive; }

FakePerformance::~FakePerformance() {
    --alive;
    // The name stays empty until load sets it, so a performance that was never loaded logs just "
    // delete".
    log.push_back(name + " delete");
}

FakeSoundObject::FakeSoundObject(std::vector<std::string>& log) : log(log) { ++alive; }

FakeSoundObject::~FakeSoundObject() {
    --alive;
    // Written before the members are destroyed, so the delete lines of parsed performances come
    // after this one.
    log.push_back("sound.delete");
}

FakeTone::FakeTone(std::vector<std::string>& log) : log(log) {}
FakeTone::~FakeTone() { log.push_back("tone.delete"); }

void FakeSoundObject::add(const std::string& script) {
    log.push_back("sound.add " + script);
    if (!engine)
        return;
    std::unique_ptr<quor::gw::IPerformanceTemplate> parsedTemplate(engine->createPerformanceTemplate());
    std::unique_ptr<quor::gw::IPerformance> performance;
    if (engine->parseSoundScript(script, parsedTemplate.get())) {
        performance.reset(engine->createPerformance());
        // A script that parses but gives no patches fails here, leaving its load line and then its
        // delete line in the log.
        if (!performance->load(parsedTemplate.get()))
            performance.reset();
    }
    // Null is stored too, so a failed script still takes an index. This must precede the move
    // below, which empties the pointer.
    performances.push_back(performance.get());
    if (performance)
        parsedPerformances.push_back(std::move(performance));
}

FakeSound::FakeSound(std::vector<std::string>& log) : log(log) {}
FakeSound::~FakeSound() = default;

FakeListener3d::FakeListener3d(std::vector<std::string>& log, bool initializes) : log(log), initializes(initializes) {}
FakeListener3d::~FakeListener3d() { log.push_back("listener.delete"); }

FakeSoundDevice::FakeSoundDevice(std::vector<std::string>& log) : log(log) {}
FakeSoundDevice::~FakeSoundDevice() = default;

FakeSoundPatches::FakeSoundPatches(std::vector<std::string>& log) : log(log) {}
FakeSoundPatches::~FakeSoundPatches() = default;

FakeSoundDriver::FakeSoundDriver(std::vector<std::string>& log) : log(log) {}
FakeSoundDriver::~FakeSoundDriver() { log.push_back("driver.delete"); }

FakeFileStreamIn::FakeFileStreamIn() { ++alive; }
FakeSoundHost::~FakeSoundHost() = default;

FakeFileStreamIn::~FakeFileStreamIn() { --alive; }

FakeSoldierSound::FakeSoldierSound(std::vector<std::string>& log) : log(log) {}
FakeSoldierSound::~FakeSoldierSound() = default;

FakeGroupVolumes::FakeGroupVolumes(std::vector<std::string>& log) : log(log) {}
FakeGroupVolumes::~FakeGroupVolumes() = default;

}  // namespace tarvos::test
