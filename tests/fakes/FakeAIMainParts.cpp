// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAIMainParts.h"

namespace tarvos::test {

FakeBot::~FakeBot() = default;

FakeBotManagerPart::~FakeBotManagerPart() {
    aiNote("bots.end");
    if (quor::gw::ai::botManager == this)
        quor::gw::ai::botManager = nullptr;
}

FakeSAI::~FakeSAI() { aiNote(name() + ".end"); }
FakeProjectileTracker::~FakeProjectileTracker() { aiNote("tracker.end"); }

FakeDebugRendererPart::~FakeDebugRendererPart() {
    aiNote("debug.end");
    if (quor::gw::ai::aiDebugRenderer == this)
        quor::gw::ai::aiDebugRenderer = nullptr;
}

FakeRadio::~FakeRadio() {
    --made();
    if (quor::gw::ai::aiRadio == this)
        quor::gw::ai::aiRadio = nullptr;
}

FakeLODManager::~FakeLODManager() = default;
FakeBehaviour::~FakeBehaviour() { aiNote(endName + ".end"); }
FakeGenerator::~FakeGenerator() { aiNote(endName + ".end"); }

}  // namespace tarvos::test
