#pragma once
// The world with the physics: the physics pools (null pools, so every freed component goes back to the
// heap where the sanitizer watches it), a fresh physics system in its slot, and helpers that build
// bodies, parts and boxes. Node and response tests run on the real classes; neighbours are fakes.
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldTest.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/PhysicsMemory.h"
#include "world/physics/PhysicsNode.h"

#include <type_traits>
#include <vector>

namespace tarvos::test {

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { initPhysicsMemory(); }

    // A root object at the position; with a node of class N unless N is void.
    template <class N = PhysicsNode>
    CompositeObject* makeBody(const Pos3& at = Pos3(0, 0, 0)) {
        CompositeObject* object = makeComposite();
        object->setAbsolutePosition(at);
        if constexpr (!std::is_void_v<N>)
            attachNode(object, new N());
        return object;
    }
    // A child of the parent at the offset, with a node of class N unless N is void.
    template <class N = PhysicsNode>
    CompositeObject* makePart(ICompositeObject* parent, const Vec3& offset) {
        CompositeObject* part = makeBody<N>();
        parent->addChild(part);
        part->setRelativePosition(offset);
        return part;
    }
    // The object's node; it holds it, the creation reference is dropped.
    static void attachNode(ICompositeObject* object, IPhysicsNode* node) {
        SmartPtr<IPhysicsNode> made(node);
        made->setCompositeObject(object);
        object->setComponent(IID_IPhysicsNode, made);
    }
    template <class N = PhysicsNode>
    static N& nodeOf(IObject* object) {
        return *static_cast<N*>(object->getPhysicsNode());
    }
    // A box geometry from min to max on the object; the test owns it.
    FakeGeometry& giveBox(IObject* object, const Vec3& min, const Vec3& max) {
        FakeGeometry* geometry = mGeometries.emplace_back(new FakeGeometry()).get();
        geometry->box.mMin = min;
        geometry->box.mMax = max;
        object->setComponent(geom::IID_IGeometry, geometry->asBase());
        return *geometry;
    }

    SmartPtr<BasicPhysicsSystem> mSystem{new BasicPhysicsSystem()};

private:
    ScopedSlot<IPhysicsSystem*> mSystemSlot{basicPhysicsSystem, mSystem};
    std::vector<SmartPtr<FakeGeometry>> mGeometries;
};

}  // namespace tarvos::test
