// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeApplication.h"

#include "game/api/ISetupMapList.h"

namespace tarvos::test {

FakeSetup::FakeSetup() = default;
FakeSetup::~FakeSetup() = default;

bool FakeSetup::startHostGame(const quor::gw::HostGameValues& values) {
    hosted.push_back(values);
    std::ostringstream line;
    line << "setup.startHostGame " << values.serverName << " " << values.maxPlayers << " " << values.scoreLimit << " "
         << values.timeLimit << " " << values.startDelay << " " << values.roundStartDelay << " "
         << values.soldierFriendlyFire << " " << values.vehicleFriendlyFire << " " << values.ticketRatio << " "
         << values.attackerTicketsMod << " " << values.numberOfRounds << " " << values.spawnTime << " "
         << values.password << " " << (values.freeCamera ? 1 : 0);
    record(line.str());
    return true;
}

FakeGwMenu::~FakeGwMenu() = default;

FakeArchiveIdList::FakeArchiveIdList(std::vector<std::uint32_t> ids) : ids(std::move(ids)) {}
FakeArchiveIdList::~FakeArchiveIdList() = default;

FakeSoundSetup::~FakeSoundSetup() = default;

}  // namespace tarvos::test
