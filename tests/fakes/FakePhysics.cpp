// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakePhysics.h"

namespace tarvos::test {

FakePhysicsNode::~FakePhysicsNode() = default;
FakeResponsePhysics::~FakeResponsePhysics() = default;
FakeVectorCollider::~FakeVectorCollider() = default;
FakeResponsePhysicsManager::~FakeResponsePhysicsManager() = default;
FakePhysicsNodeManager::~FakePhysicsNodeManager() = default;
FakePhysicsSystem::~FakePhysicsSystem() = default;

}  // namespace tarvos::test
