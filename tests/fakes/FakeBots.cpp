// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBots.h"

namespace tarvos::test {

FakeWaypointList::~FakeWaypointList() = default;
FakeMoral::~FakeMoral() { --alive(); }
FakeMoralAdmin::~FakeMoralAdmin() { --alive(); }
FakeScriptBot::~FakeScriptBot() = default;

FakeScriptBotManager::~FakeScriptBotManager() {
    if (quor::gw::ai::botManager == this)
        quor::gw::ai::botManager = nullptr;
}

FakeInformationRecords::Record::~Record() = default;
FakeInformationRecords::~FakeInformationRecords() = default;

}  // namespace tarvos::test
