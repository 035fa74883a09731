// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAIPathfinding.h"

namespace tarvos::test {

FakeAIPathfinding::~FakeAIPathfinding() {
    quor::gw::ai::aiPathfinding = nullptr;
    quor::gw::ai::aiPathfindingSetup = nullptr;
}

TwoPathVehicles::~TwoPathVehicles() = default;

}  // namespace tarvos::test
