#pragma once
// The test world with objects placed for the spatial tests: each object gets a fake geometry of the
// radius it is given (its bounding radius) and a position.
#include "tests/fakes/FakeGeometry.h"
#include "tests/world/object/WorldTest.h"

#include <deque>

namespace tarvos::test {

class GridTest : public WorldTest {
protected:
    // The objects go before their geometries.
    ~GridTest() override { manager().deleteAllRegisteredObjects(); }

    // The flags are set first, then OFIsInGrid when inGrid: the grid entry reads the other flags.
    PlayerObject* place(const Vec3& position, float radius, unsigned int flags = OFIsVisible | OFHasCollision,
        bool inGrid = true, const IObjectTemplate* objectTemplate = nullptr) {
        return place(makeObject(objectTemplate), position, radius, flags, inGrid);
    }
    template <class T>
    T* place(T* object, const Vec3& position, float radius, unsigned int flags = OFIsVisible | OFHasCollision,
        bool inGrid = true) {
        FakeGeometry& geometry = mGeometries.emplace_back(radius);
        object->setComponent(geom::IID_IGeometry, geometry.asBase());
        object->setAbsolutePosition(Pos3(position));
        object->updateFlags(flags, 0);
        if (inGrid)
            object->updateFlags(OFIsInGrid, 0);
        return object;
    }
    FakeGeometry& geometryOf(IObject* object) { return *static_cast<FakeGeometry*>(object->getGeometry()); }

    std::deque<FakeGeometry> mGeometries;
};

}  // namespace tarvos::test
