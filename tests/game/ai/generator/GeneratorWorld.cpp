/*
 * Builds the vehicles that the plan generators are tested on, and takes them apart again.
 * vehicle() makes a world object, gives it a physics node, hangs the wanted parts on a new AI
 * object and returns its side-1 record; the first record made also becomes the bot's equipment.
 * moveVehicle() finds the world object again by that handle. The destructor drops the bot's plan
 * and detaches the components before the fixture's own nodes go.
 */
#include "tests/game/ai/generator/GeneratorWorld.h"

#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"

namespace tarvos::test {

using namespace quor::gw::ai;
using quor::tal2::io::PlayerInputMap;

GeneratorWorld::GeneratorWorld() {
    settings.maxNBots = 4;
    bot.list = &list;
}

GeneratorWorld::~GeneratorWorld() {
    delete bot.plan;
    bot.plan = nullptr;
    // The nodes are the fixture's: the objects let go of them first.
    for (Made& made : mMade) {
        made.object->setComponent(IID_IAIObject, nullptr);
        made.object->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
    }
}

unsigned int GeneratorWorld::vehicle(const VehicleSetup& wanted) {
    CompositeObject* object = worldObject(wanted.at);
    // A deque keeps its elements in place as it grows at the end, so the pointer the object gets
    // here stays good when more vehicles are made.
    FakePhysicsNode& node = mNodes.emplace_back();
    node.setPositionalSpeed(wanted.speed);
    node.setAbsolutePosition(wanted.at);
    object->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = static_cast<int>(wanted.types);
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    AIObject* ai = aiObject(kind, object, 1);
    if (wanted.physical) {
        FakePhysicalTemplate& body = make<FakePhysicalTemplate>();
        body.radius = wanted.radius;
        ai->addPlugIn(new AIObjectPhysical(ai, &body));
    }
    // A given template wins over topSpeed, which is then unused; with mobile false both are
    // ignored.
    if (wanted.mobile && wanted.mobileKind) {
        ai->addPlugIn(new AIObjectMobile(ai, wanted.mobileKind));
    } else if (wanted.mobile) {
        FakeMobileTemplate& motion = make<FakeMobileTemplate>();
        motion.maxSpeed = wanted.topSpeed;
        ai->addPlugIn(new AIObjectMobile(ai, &motion));
    }
    if (wanted.controlInfo) {
        auto& controls = mControls.emplace_back(new AITemplateControlInfo());
        controls->setDriveTurnControl(quor::tal2::io::PIYaw);
        controls->setDriveThrottleControl(quor::tal2::io::PIThrottle);
        controls->setLookVerticalControl(quor::tal2::io::PIMouseLookY);
        controls->setLookHorizontalControl(wanted.looksApart ? quor::tal2::io::PIMouseLookX : quor::tal2::io::PIYaw);
        ai->addPlugIn(new AIObjectControlInfo(ai, controls.get()));
    }
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    // A later vehicle must be put in bot.equipment by the test itself.
    if (mMade.empty())
        bot.equipment = handle;
    mMade.push_back({handle, object});
    return handle;
}

void GeneratorWorld::moveVehicle(unsigned int handle, const Pos3& to) {
    for (Made& made : mMade)
        if (made.handle == handle)
            made.object->setAbsolutePosition(to);
}

}  // namespace tarvos::test
