// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAIPathfinding.h"

namespace tarvos::test {

FakeAIPathfinding::FakeAIPathfinding() {
    quor::gw::ai::aiPathfinding = this;
    quor::gw::ai::aiPathfindingSetup = this;
}

FakeAIPathfinding::~FakeAIPathfinding() {
    quor::gw::ai::aiPathfinding = nullptr;
    quor::gw::ai::aiPathfindingSetup = nullptr;
}

TwoPathVehicles::~TwoPathVehicles() = default;

}  // namespace tarvos::test
