// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeSetupParts.h"

namespace tarvos::test {

FakeSetupLoop::~FakeSetupLoop() = default;
FakeSetupContent::~FakeSetupContent() = default;
FakeSetupServerSettings::~FakeSetupServerSettings() = default;
FakeSetupMapList::~FakeSetupMapList() = default;
FakeRenderSetup::~FakeRenderSetup() = default;

FakeFrontEnd::~FakeFrontEnd() {
    if (quor::gw::gwMenu == &menu)
        quor::gw::gwMenu = nullptr;
}

FakeNametags::~FakeNametags() { log.push_back("nametags.delete"); }

}  // namespace tarvos::test
