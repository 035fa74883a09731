// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakePhysics.h"

namespace tarvos::test {

FakePhysicsNode::FakePhysicsNode(bool mobile) : mobile(mobile) {}
FakePhysicsNode::~FakePhysicsNode() = default;

FakeResponsePhysics::FakeResponsePhysics(unsigned int classId) : classId(classId) {}
FakeResponsePhysics::~FakeResponsePhysics() = default;

FakeVectorCollider::~FakeVectorCollider() = default;

FakeResponsePhysicsManager::~FakeResponsePhysicsManager() = default;

FakePhysicsNodeManager::~FakePhysicsNodeManager() = default;

FakePhysicsSystem::~FakePhysicsSystem() = default;

}  // namespace tarvos::test
