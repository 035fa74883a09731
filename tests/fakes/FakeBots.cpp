// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBots.h"

namespace tarvos::test {

FakeWaypointList::~FakeWaypointList() = default;

FakeMoral::FakeMoral(unsigned short count, const float* weights, float* const* modifiers, const bool* flags,
    int behaviours)
    : weights(weights, weights + count), flags(flags, flags + count),
      modifiers(modifiers[0], modifiers[0] + behaviours) {
    ++alive();
}

FakeMoral::~FakeMoral() { --alive(); }

FakeMoralAdmin::FakeMoralAdmin(unsigned short count, quor::gw::ai::BotMoral** morals, const float* weights)
    : morals(morals, morals + count), weights(weights, weights + count + 1) {
    ++alive();
}

FakeMoralAdmin::~FakeMoralAdmin() { --alive(); }

FakeScriptBot::~FakeScriptBot() = default;

FakeScriptBotManager::FakeScriptBotManager() { quor::gw::ai::botManager = this; }

FakeScriptBotManager::~FakeScriptBotManager() {
    if (quor::gw::ai::botManager == this)
        quor::gw::ai::botManager = nullptr;
}

FakeInformationRecords::Record::~Record() = default;

FakeInformationRecords::~FakeInformationRecords() = default;

}  // namespace tarvos::test
