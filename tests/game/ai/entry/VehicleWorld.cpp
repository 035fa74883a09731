/*
 * Builds a world with a single vehicle for the entry tests. The constructor prepares the bot's
 * input and timer, and vehicle() joins a body, a physics node and an AI object, then makes the
 * result the bot's equipment. The other methods turn or drive that vehicle and read back what the
 * AI knows of it. vehicle() must run before face() and placed(), which use its body, and before
 * own() and reading(), which use its handle.
 */
#include "tests/game/ai/entry/VehicleWorld.h"

#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"

namespace tarvos::test {

using namespace quor::gw::ai;

VehicleWorld::VehicleWorld()
    : mobile(make<FakeMobileTemplate>()), control(make<FakeControlInfoTemplate>()),
      physical(make<FakePhysicalTemplate>()), mGroundSlot(aiEnvironment, &ground) {
    using namespace quor::tal2::io;
    for (int id : {PIYaw, PIPitch, PIRoll, PIThrottle, PIMouseLookX, PIMouseLookY, PIFire, PIAltFire, PIMenuSelect1,
             PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5, PIMenuSelect6, PICrouch, PILie, PIUse,
             PIReload, PIAction})
        input.setInputIsMapped(id, true);
    bot.input = &input;
    timer.timeIncrease = 0.1f;
}

// The body holds pointers to the AI object and to this fixture's node, so both are detached before
// the node goes away. Without a call of vehicle() there is no body to clear.
VehicleWorld::~VehicleWorld() {
    if (body) {
        body->setComponent(IID_IAIObject, nullptr);
        body->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
    }
}

unsigned int VehicleWorld::vehicle(const Pos3& at, std::initializer_list<int> kinds) {
    body = worldObject(at);
    body->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    // The mask is completed before the AI object is made from the template; the plug-ins follow in
    // a second pass.
    FakeAITemplate& kind = make<FakeAITemplate>();
    for (int k : kinds)
        kind.plugInMask |= 1u << k;
    ai = aiObject(kind, body, 1);
    for (int k : kinds) {
        if (k == AIOFPhysical)
            ai->addPlugIn(new AIObjectPhysical(ai, &physical));
        else if (k == AIOFMobile)
            ai->addPlugIn(new AIObjectMobile(ai, &mobile));
        else if (k == AIOFControlInfo)
            ai->addPlugIn(new AIObjectControlInfo(ai, &control));
    }
    // Comes after all plug-ins are added, so that initialisation finds the full set.
    ai->init();
    bot.equipment = ai->getInformation(1);
    return bot.equipment;
}

// The direction must not have zero length, as it is divided by its magnitude. For (1, 0) the
// forward axis becomes (1, 0, 0) and the right axis (0, 0, -1). Starting from the current matrix
// keeps the position.
void VehicleWorld::face(const Vec2& direction) {
    Vec2 f = direction * (1.0f / direction.getMagnitude());
    quor::tal2::Mat4 m = body->getAbsoluteTransformation();
    m.at(0) = Vec3(f.y, 0.0f, -f.x);
    m.at(1) = Vec3(0.0f, 1.0f, 0.0f);
    m.at(2) = Vec3(f.x, 0.0f, f.y);
    body->setAbsoluteTransformation(m);
}

// Sets speeds on the physics node only; the body stays where it is.
void VehicleWorld::drive(const Vec3& velocity, const Vec3& rotation) {
    node.setPositionalSpeed(velocity);
    node.setRotationalSpeed(rotation);
}

Information* VehicleWorld::own() { return record(bot.equipment); }

const quor::tal2::Mat4& VehicleWorld::placed() { return body->getAbsoluteTransformation(); }

GroundVehicle VehicleWorld::reading() {
    GroundVehicle out;
    readGroundVehicle(own(), out);
    return out;
}

}  // namespace tarvos::test
