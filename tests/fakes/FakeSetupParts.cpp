// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeSetupParts.h"

namespace tarvos::test {

FakeSetupLoop::FakeSetupLoop(CallLog& log) : FakePart(log, "loop") {}
FakeSetupLoop::~FakeSetupLoop() = default;

FakeSetupContent::FakeSetupContent(CallLog& log) : FakePart(log, "content") {}
FakeSetupContent::~FakeSetupContent() = default;

FakeSetupServerSettings::FakeSetupServerSettings(CallLog& log) : FakePart(log, "serverSettings") {}
FakeSetupServerSettings::~FakeSetupServerSettings() = default;

FakeSetupMapList::FakeSetupMapList(CallLog& log) : FakePart(log, "mapList") {}
FakeSetupMapList::~FakeSetupMapList() = default;

FakeRenderSetup::FakeRenderSetup(CallLog& log) : FakePart(log, "render") {}
FakeRenderSetup::~FakeRenderSetup() = default;

FakeFrontEnd::FakeFrontEnd(CallLog& log) : FakePart(log, "frontEnd") {}

FakeFrontEnd::~FakeFrontEnd() {
    if (quor::gw::gwMenu == &menu)
        quor::gw::gwMenu = nullptr;
}

FakeNametags::FakeNametags(CallLog& log, float distance, float scope) : log(log) {
    log.push_back("nametags.make " + std::to_string(int(distance)) + " " + std::to_string(int(scope)));
}

FakeNametags::~FakeNametags() { log.push_back("nametags.delete"); }

}  // namespace tarvos::test
