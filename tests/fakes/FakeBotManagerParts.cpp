// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotManagerParts.h"

namespace tarvos::test {

FakeManagedBot::FakeManagedBot(quor::gw::ai::AIPlayer* player, unsigned int id, int side, std::vector<std::string>& log)
    : player(player), id(id), side(side), log(log) {}

FakeManagedBot::~FakeManagedBot() { delete waypoints; }

FakeBotMaker::FakeBotMaker(std::vector<std::string>& log) : log(log) {}
FakeBotMaker::~FakeBotMaker() = default;

FakeManagerWorld::~FakeManagerWorld() = default;

FakeManagedSeat::~FakeManagedSeat() = default;

NotingSAI::NotingSAI(int side, std::vector<std::string>& log) : FakeSAI(side), log(log) {}
NotingSAI::~NotingSAI() = default;

FakeManagerAIMain::~FakeManagerAIMain() = default;

}  // namespace tarvos::test
