#include "tests/game/ai/behaviour/CoverWorld.h"

#include "game/ai/behaviour/ThreatTerms.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "world/services/portal/PortalPassing.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using namespace quor::gw::ai;

CoverWorld::CoverWorld()
    : mobileKind(make<FakeTurnableMobileTemplate>()), controlKind(make<FakeLimitedControlInfoTemplate>()),
      mWorldSlot(aiEnvironment, &world), mRadioSlot(aiRadio, &radio) {
    DecleiningSlopeCurve::init();
}

CoverWorld::~CoverWorld() {
    for (CompositeObject* body : mBodies) {
        body->setComponent(IID_IAIObject, nullptr);
        body->setComponent(quor::tal2::geom::IID_IGeometry, nullptr);
        body->setComponent(quor::tal2::world::IID_IPortalPassing, nullptr);
    }
    for (FireObject* fire : mFire)
        delete fire;
}

void CoverWorld::giveBox(CompositeObject* body, const Vec3& size, FakePortalMesh* portals) {
    quor::tal2::SmartPtr<FakeGeometry> geometry(new FakeGeometry(1.0f));
    geometry->box.mMin = size * -0.5f;
    geometry->box.mMax = size * 0.5f;
    geometry->portalMesh = portals;
    body->setComponent(quor::tal2::geom::IID_IGeometry, geometry->asBase());
    world.geometries[body] = geometry.get();
    mGeometries.push_back(geometry);
}

AIObject* CoverWorld::ownUnit(const UnitSetup& setup) {
    ownBody = worldObject(setup.at);
    mBodies.push_back(ownBody);
    giveBox(ownBody, setup.size);
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = static_cast<int>(setup.types);
    kind.plugInMask =
        1u << AIOFPhysical | (setup.mobile ? 1u << AIOFMobile : 0u) | (setup.control ? 1u << AIOFControlInfo : 0u);
    own = aiObject(kind, ownBody, 1);
    own->addPlugIn(new AIObjectPhysical(own, &make<FakePhysicalTemplate>()));
    if (setup.mobile)
        own->addPlugIn(new AIObjectMobile(own, &mobileKind));
    if (setup.control)
        own->addPlugIn(new AIObjectControlInfo(own, &controlKind));
    own->init();
    bot.equipment = own->getInformation(1);
    return own;
}

unsigned int CoverWorld::cover(const CoverSetup& setup) {
    CompositeObject* body = worldObject(setup.at);
    mBodies.push_back(body);
    FakePortalMesh* portals = nullptr;
    if (!setup.portals.empty()) {
        quor::tal2::SmartPtr<FakePortalMesh> mesh(new FakePortalMesh());
        mesh->portals = static_cast<unsigned int>(setup.portals.size());
        portals = mesh.get();
        mPortalMeshes.push_back(mesh);
    }
    giveBox(body, setup.size, portals);
    FakeValuedCoverTemplate& coverKind = make<FakeValuedCoverTemplate>();
    coverKind.value = setup.value;
    for (const auto& [centre, normal] : setup.portals) {
        coverKind.centres.push_back(centre);
        coverKind.normals.push_back(normal);
    }
    FakePhysicalTemplate& bodyKind = make<FakePhysicalTemplate>();
    bodyKind.radius = setup.radius;
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.plugInMask = 1u << AIOFPhysical | 1u << AIOFCover;
    AIObject* ai = aiObject(kind, body, 1);
    ai->addPlugIn(new AIObjectPhysical(ai, &bodyKind));
    ai->addPlugIn(new AIObjectCover(ai, &coverKind));
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    world.covers.push_back(handle);
    return handle;
}

namespace {

void giveStrength(AIObject* ai, int strength) {
    auto* unit = dynamic_cast<AIObjectUnit*>(ai->getPlugIn(AIOFUnit));
    for (int type = 0; unit && type < 6; ++type)
        unit->setBattleStrength(type, strength);
}

}  // namespace

unsigned int CoverWorld::spottedEnemy(const Pos3& at, std::vector<int> strengths, bool occupied) {
    std::vector<bool> seats(strengths.size() - 1, occupied);
    AIObject* ai = vehicle({2, at, 1.0f, 1, occupied, true, seats});
    // Mobile, so that it can stand in a building.
    ai->addPlugIn(new AIObjectMobile(ai, &mobileKind));
    giveStrength(ai, strengths[0]);
    for (std::size_t i = 0; i < seatsOf(ai).size(); ++i) {
        giveStrength(seatsOf(ai)[i], strengths[i + 1]);
        seenBy(seatsOf(ai)[i], 1);
    }
    const unsigned int handle = seenBy(ai, 1);
    bot.spotted[handle].position = at;
    return handle;
}

unsigned int CoverWorld::spottedAircraft(const Pos3& at, int strength) {
    CompositeObject* body = worldObject(at);
    mBodies.push_back(body);
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = 1 << ITUnit | 1 << ITAir;
    kind.plugInMask = 1u << AIOFUnit;
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    AIObject* ai = aiObject(kind, body, 2);
    ai->addPlugIn(new AIObjectUnit(ai, &make<FakeUnitTemplate>()));
    ai->init();
    giveStrength(ai, strength);
    const unsigned int handle = seenBy(ai, 1);
    bot.spotted[handle].position = at;
    return handle;
}

FireObject* CoverWorld::incomingAt(const Pos3& from, float strength, float time, bool indirect, float decay) {
    const float strengths[6] = {strength, strength, strength, strength, strength, strength};
    auto* fire = new FireObject(from, Pos3(0.0f, 0.0f, 0.0f), strengths, indirect, time, decay);
    mFire.push_back(fire);
    world.incoming.push_back(fire);
    return fire;
}

FireObject* CoverWorld::incoming(const Pos3& from, float strength, bool indirect, float decay) {
    return incomingAt(from, strength, timer.gameTime, indirect, decay);
}

void CoverWorld::firedLast(unsigned int handle, float range) {
    auto* armament = dynamic_cast<AIObjectArmament*>(objectOf(handle)->getPlugIn(AIOFArmament));
    auto* gun = armament ? dynamic_cast<FakeBotWeapon*>(armament->getWeapon(0)) : nullptr;
    ASSERT_NE(gun, nullptr);
    auto& kind = make<FakeRangedWeaponTemplate>();
    kind.maxRange = range;
    gun->weaponTemplate = &kind;
    gun->timeOfFiring = timer.gameTime;
}

void CoverWorld::putInside(AIObject* unit, AIObject* building) {
    quor::tal2::SmartPtr<quor::tal2::world::PortalPassing> passing(
        new quor::tal2::world::PortalPassing(Vec3(0.0f, 0.0f, 0.0f)));
    passing->setSector(building->getObject());
    auto* body = static_cast<CompositeObject*>(unit->getObject());
    body->setComponent(quor::tal2::world::IID_IPortalPassing, passing.get());
    mBodies.push_back(body);
    mPassings.push_back(passing);
}

float CoverWorld::strengthOf(unsigned int handle) { return unitStrength(record(handle), 0); }

AIObject* CoverWorld::objectOf(unsigned int handle) { return record(handle) ? record(handle)->getObject() : nullptr; }

}  // namespace tarvos::test
