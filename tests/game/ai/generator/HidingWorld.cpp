/*
 * Adds cover objects and mobile templates to the generator world. coverObject() goes the same way
 * as vehicle(): world object, AI object, wanted parts, init, side-1 record. The destructor takes
 * the geometries off again, so mCovers must list each object that got one.
 */
#include "tests/game/ai/generator/HidingWorld.h"

#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "tests/fakes/FakeGeometry.h"

namespace tarvos::test {

using namespace quor::gw::ai;

HidingWorld::~HidingWorld() {
    // The covers let go of the geometries, which go before the world.
    for (CompositeObject* object : mCovers)
        object->setComponent(quor::tal2::geom::IID_IGeometry, nullptr);
}

unsigned int HidingWorld::coverObject(const CoverSetup& wanted) {
    CompositeObject* object = worldObject(wanted.at);
    FakeAITemplate& kind = make<FakeAITemplate>();
    AIObject* ai = aiObject(kind, object, 1);
    if (wanted.physical) {
        FakePhysicalTemplate& body = make<FakePhysicalTemplate>();
        body.radius = 3.0f;
        ai->addPlugIn(new AIObjectPhysical(ai, &body));
    }
    if (wanted.cover) {
        auto& shape = make<HidingPortals>();
        shape.portals = wanted.portals;
        auto& mesh = make<FakePortalMesh>();
        // The count comes from the portal list itself, because HidingPortals::at() throws for an
        // index past its end.
        mesh.portals = static_cast<unsigned int>(shape.portals.size());
        auto& geometry = make<FakeGeometry>();
        geometry.portalMesh = &mesh;
        object->setComponent(quor::tal2::geom::IID_IGeometry, geometry.asBase());
        mCovers.push_back(object);
        kind.plugInMask = 1u << AIOFCover;
        ai->addPlugIn(new AIObjectCover(ai, &shape));
    }
    ai->init();
    return ai->getInformation(1);
}

IAIMobileTemplate* HidingWorld::mobileKind(int vehicle, float topSpeed, float turnRadius, bool turnable) {
    quor::tal2::SmartPtr<AITemplateMobile> made(new AITemplateMobile());
    made->setVehicleNumber(vehicle);
    made->setMaxSpeed(topSpeed);
    made->setTurnRadius(turnRadius);
    made->setIsTurnable(turnable);
    // The fixture's reference keeps the template alive after the local one goes, so the raw
    // pointer returned lasts until the fixture is destroyed.
    mKinds.push_back(made);
    return made.get();
}

}  // namespace tarvos::test
