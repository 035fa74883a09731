#include "tests/game/ai/behaviour/ChangeWorld.h"

#include "game/ai/api/IInformationGrid.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/world/Information.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/InformationManager.h"

#include <cmath>

namespace tarvos::test {

using namespace quor::gw::ai;

ChangeWorld::ChangeWorld() {
    DecleiningSlopeCurve::init();
    main->sais[0] = &sai;
    quor::gw::ai::aiMain = main.get();
}

ChangeWorld::~ChangeWorld() {
    bot.player.setSoldier(nullptr);
    // The soldiers go with their own world objects, not with the player's body.
    for (AIObject* made : mSoldiers)
        made->setObject(worldOf(made));
    quor::gw::ai::aiMain = nullptr;
}

void ChangeEnvironment::getObjectsWithinFrustum(Handles& out, const Frustum&, int, bool, GridPredicate* accepts) {
    ++frustums;
    for (unsigned int handle : inFrustum)
        if (Information* found = lookUpInformation(handle); found && (!accepts || accepts->predicate(found)))
            out.push_back(handle);
}

AITemplateUnit* ChangeWorld::unitTemplate(int selectKey, bool noPath) {
    mUnits.emplace_back(new AITemplateUnit());
    mUnits.back()->setSelectKey(selectKey);
    mUnits.back()->setUseNoPathfindingToGetToObject(noPath);
    return mUnits.back().get();
}

IAIMobileTemplate* ChangeWorld::mobile(int vehicleNumber, float maxSpeed) {
    FakeMobileTemplate& made = make<FakeMobileTemplate>();
    made.vehicle = vehicleNumber;
    made.maxSpeed = maxSpeed;
    return &made;
}

AIObject* ChangeWorld::soldier(const quor::tal2::Pos3& at, int vehicleNumber) {
    VehicleSetup setup;
    setup.at = at;
    setup.types = 1u << ITSoldier | 1u << ITMobile;
    setup.mobile = mobile(vehicleNumber, 3.0f);
    AIObject* made = vehicle(setup);
    // The player's soldier body carries the AI object from here on.
    bot.player.setSoldier(made);
    mSoldiers.push_back(made);
    bot.player.soldierBody->setAbsolutePosition(at);
    return made;
}

void ChangeWorld::tilt(AIObject* ai, float angle) {
    auto* object = const_cast<quor::tal2::world::IObject*>(ai->getObject());
    quor::tal2::Mat4 turned = quor::tal2::Mat4::getIdentity();
    turned.at(0) = quor::tal2::Vec3(std::cos(angle), std::sin(angle), 0.0f);
    turned.at(1) = quor::tal2::Vec3(-std::sin(angle), std::cos(angle), 0.0f);
    turned.at(3) = object->getAbsolutePosition();
    object->setAbsoluteTransformation(turned);
}

}  // namespace tarvos::test
