/*
 * Builds aircraft for the plan tests out of a world object, a physics node and an AI object, and
 * takes them apart again at the end. Both public makers end in one private function, which places
 * the object, attaches the node, adds the AI parts and returns the record's handle. The objects
 * hold pointers into storage the fixture keeps, so the destructor unhooks the components before
 * that storage goes.
 */
#include "tests/game/ai/plan/AircraftWorld.h"

#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"

namespace tarvos::test {

using namespace quor::gw::ai;

AircraftWorld::AircraftWorld() {
    mobileTemplate.maxSpeed = 100.0f;
    controls->setDriveTurnControl(quor::tal2::io::PIYaw);
    controls->setDrivePitchControl(quor::tal2::io::PIPitch);
    controls->setDriveRollControl(quor::tal2::io::PIRoll);
    controls->setDriveThrottleControl(quor::tal2::io::PIThrottle);
    controls->setMaxClimbAngle(1.0f);
    controls->setMaxRollAngle(1.0f);
}

AircraftWorld::~AircraftWorld() {
    // The parts and nodes are the fixture's: the objects let go of them first.
    for (auto* object : mObjects) {
        object->setComponent(IID_IAIObject, nullptr);
        object->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
    }
    for (auto* vehicle : mVehicles) {
        // The cast fits because armedAircraft alone fills mVehicles, with objects it creates as
        // this type. Plain aircraft come from worldObject and are not released here.
        static_cast<VehicleOf<CompositeObject>*>(vehicle)->weapons.clear();
        vehicle->release();
    }
}

quor::tal2::Mat4 AircraftWorld::placed(const Pos3& at, const Vec3& forward, const Vec3& up) {
    Mat4 m = Mat4::getIdentity();
    Vec3 right;
    // The order of the operands decides the sign: up (0, 1, 0) cross forward (0, 0, 1) gives right
    // (1, 0, 0). Swapped, the axis would point to (-1, 0, 0) and the placement would be mirrored.
    right.cross(up, forward);
    m.at(0) = right;
    m.at(1) = up;
    m.at(2) = forward;
    m.at(3) = Vec3(at);
    return m;
}

unsigned int AircraftWorld::aircraft(const Mat4& transformation, const Vec3& speed, const Vec3& spin,
    unsigned int types, bool withMobile) {
    return made(worldObject(), transformation, speed, spin, types, withMobile, false);
}

unsigned int AircraftWorld::armedAircraft(const Mat4& transformation, const Vec3& speed, bool indirect,
    bool withWeapon) {
    auto* vehicle = new VehicleOf<CompositeObject>(vehicleTemplate());
    mVehicles.push_back(vehicle);
    if (withWeapon) {
        // A weapon's template and the weapon itself are kept by make, so the raw pointers passed
        // on below stay usable after this block ends.
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->init(0.0f, 1.0f, 300.0f, 0, 10, 1);
        kind->setIndirect(indirect);
        kind->setWeaponActivate(quor::tal2::io::PIMenuSelect1);
        auto& weapon = make<quor::tal2::SmartPtr<FakeBallisticWeapon>>(new FakeBallisticWeapon(kind.get()));
        weapon->position = transformation.at(3);
        CompositeObject* holder = worldObject();
        holder->setComponent(IID_IWeapon, static_cast<IWeapon*>(weapon.get()));
        vehicle->weapons.push_back(holder);
    }
    return made(vehicle, transformation, speed, Vec3(), 1u << ITAir, true, true);
}

unsigned int AircraftWorld::made(CompositeObject* object, const Mat4& transformation, const Vec3& speed,
    const Vec3& spin, unsigned int types, bool withMobile, bool armed) {
    // A deque keeps references to its elements valid when it grows at the end. With a vector, a
    // later aircraft could move this node and leave the object with a dangling pointer.
    FakePhysicsNode& node = mNodes.emplace_back();
    node.setPositionalSpeed(speed);
    node.setRotationalSpeed(spin);
    object->setAbsoluteTransformation(transformation);
    object->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    // Each call adds one node and one object, so nodeOf(i) and objectOf(i) belong to the same
    // aircraft.
    mObjects.push_back(object);
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = static_cast<int>(types);
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    AIObject* ai = aiObject(kind, object, 1);
    if (withMobile)
        ai->addPlugIn(new AIObjectMobile(ai, &mobileTemplate));
    ai->addPlugIn(new AIObjectControlInfo(ai, controls.get()));
    if (armed)
        ai->addPlugIn(new AIObjectArmament(ai, &make<FakeArmamentTemplate>()));
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    // The object was pushed above, so a size of 1 means this is the first aircraft. Later ones
    // leave the bot's equipment alone.
    if (mObjects.size() == 1)
        bot.equipment = handle;
    return handle;
}

}  // namespace tarvos::test
