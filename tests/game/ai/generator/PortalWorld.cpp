/*
 * Builds cover objects out of fakes, joining a portal mesh and a cover template on one world
 * object, and detaches the geometries again at the end.
 */
#include "tests/game/ai/generator/PortalWorld.h"

#include "game/ai/world/AIObjectCover.h"
#include "tests/fakes/FakeGeometry.h"

namespace tarvos::test {

using namespace quor::gw::ai;

// This body runs before the base class is torn down, while the objects in the list still exist.
PortalWorld::~PortalWorld() {
    for (CompositeObject* object : mCovers)
        object->setComponent(quor::tal2::geom::IID_IGeometry, nullptr);
}

unsigned int PortalWorld::cover(std::vector<PortalTemplate::Portal> portals, float value) {
    auto& shape = make<PortalTemplate>();
    shape.portals = std::move(portals);
    shape.value = value;
    auto& mesh = make<FakePortalMesh>();
    // Counted after the move into the shape, so mesh and template agree on the number of portals.
    mesh.portals = static_cast<unsigned int>(shape.portals.size());
    auto& geometry = make<FakeGeometry>();
    geometry.portalMesh = &mesh;
    CompositeObject* object = worldObject();
    object->setComponent(quor::tal2::geom::IID_IGeometry, geometry.asBase());
    mCovers.push_back(object);
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.plugInMask = 1u << AIOFCover;
    AIObject* ai = aiObject(kind, object, 1);
    ai->addPlugIn(new AIObjectCover(ai, &shape));
    ai->init();
    return ai->getInformation(1);
}

}  // namespace tarvos::test
