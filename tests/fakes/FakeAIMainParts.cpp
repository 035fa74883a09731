// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAIMainParts.h"

namespace tarvos::test {

FakeBot::~FakeBot() = default;

FakeBotManagerPart::FakeBotManagerPart() { quor::gw::ai::botManager = this; }

FakeBotManagerPart::~FakeBotManagerPart() {
    aiNote("bots.end");
    // Clears the global only while it still names this manager: if a second one was made before
    // this one ends, the newer one stays in place.
    if (quor::gw::ai::botManager == this)
        quor::gw::ai::botManager = nullptr;
}

FakeSAI::FakeSAI(int side) : side(side) {}
FakeSAI::~FakeSAI() { aiNote(name() + ".end"); }

FakeProjectileTracker::~FakeProjectileTracker() { aiNote("tracker.end"); }

FakeDebugRendererPart::FakeDebugRendererPart() { quor::gw::ai::aiDebugRenderer = this; }

FakeDebugRendererPart::~FakeDebugRendererPart() {
    aiNote("debug.end");
    if (quor::gw::ai::aiDebugRenderer == this)
        quor::gw::ai::aiDebugRenderer = nullptr;
}

FakeRadio::FakeRadio() {
    quor::gw::ai::aiRadio = this;
    ++made();
}

FakeRadio::~FakeRadio() {
    --made();
    if (quor::gw::ai::aiRadio == this)
        quor::gw::ai::aiRadio = nullptr;
}

// In the initialisers `created` is the parameter, not the member, which is set after `basic`. Both
// distances start equal, and setBasicLODDistance later moves the basic one alone.
FakeLODManager::FakeLODManager(float created) : basic(created), created(created) {}
FakeLODManager::~FakeLODManager() = default;

FakeBehaviour::FakeBehaviour(std::string name) : BotBehaviour(nullptr, nullptr, 0), NamedEnd(std::move(name)) {}
// The body runs before the NamedEnd base is destroyed, so endName can still be read here.
FakeBehaviour::~FakeBehaviour() { aiNote(endName + ".end"); }

FakeGenerator::~FakeGenerator() { aiNote(endName + ".end"); }

}  // namespace tarvos::test
