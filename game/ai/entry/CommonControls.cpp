/*
 * Gathers what a manoeuvre decision needs to know about one bot's vehicle and hands it to
 * decideManoeuvre. actionStatusDecision copies the vehicle's motion into a state and wraps the bot
 * in a BotRoom, through which the decision asks for the free box and the free distance. The
 * manoeuvre status is read from the move before the decision and written back after it, so it
 * carries over between calls.
 */
#include "game/ai/entry/CommonControls.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace common_controls {

// The decision's questions, answered for one bot and its vehicle.
class BotRoom final : public ManoeuvreRoom {
public:
    // Borrows its three pointers and owns none of them; a room serves one decision and lives on
    // the caller's stack.
    BotRoom(Bot* bot, Information* vehicle, IPIPhysical* physical)
        : mBot(bot), mVehicle(vehicle), mPhysical(physical) {}
    bool getBox(Pos2& p, Pos2& low, Pos2& high, Pos2& centre) override {
        // The box is found through the bot's current equipment, not through mVehicle.
        return CommonControls::getBox(mBot, p, low, high, centre);
    }
    bool getFreeDistance(const quor::tal2::Vec2& v, quor::tal2::Vec2& free, float& distance) override {
        // The full qualification is needed: inside the class the plain name would find this member
        // instead of the free function.
        return quor::gw::ai::getFreeDistance(mBot, mVehicle, mPhysical, v, free, distance);
    }

private:
    Bot* mBot;
    Information* mVehicle;
    IPIPhysical* mPhysical;
};

}  // namespace common_controls

bool CommonControls::getBox(Bot* bot, Pos2& p, Pos2& low, Pos2& high, Pos2& centre) {
    Information* vehicle = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    auto* mobile = vehicle ? static_cast<IPIMobile*>(vehicle->getPlugIn(IPTMobile)) : nullptr;
    GroundVehicle reading;
    if (!mobile || !aiPathfinding || !readGroundVehicle(vehicle, reading))
        return false;
    const int n = reading.vehicleNumber;
    // An invalid p is replaced before the box is asked for, and stays replaced for the caller even
    // if the box then fails.
    if (!aiPathfinding->isValidPosition(n, quor::tal2::Vec2(p))) {
        Pos3 valid;
        if (!mobile->getValidPosition(valid))
            return false;
        p = Pos2(valid.x, valid.z);
    }
    return aiPathfinding->getBox(n, p, low, high, centre);
}

bool getFreeDistance(Bot* bot, Information* vehicle, IPIPhysical* physical, const quor::tal2::Vec2& v,
    quor::tal2::Vec2& free, float& distance) {
    if (!bot || !vehicle || !physical)
        return false;
    std::vector<ObstacleCircle> circles;
    // Each obstacle becomes a circle on the ground plane, its height dropped; handles without a
    // record or a physical view are skipped and so block nothing.
    for (unsigned int handle : bot->getPotentialObstacles()) {
        Information* obstacle = lookUpInformation(handle);
        auto* body = obstacle ? static_cast<IPIPhysical*>(obstacle->getPlugIn(IPTPhysical)) : nullptr;
        if (!body)
            continue;
        const Pos3& at = obstacle->getPosition();
        circles.push_back({Pos2(at.x, at.z), body->getRadius()});
    }
    const Pos3& origin = vehicle->getPosition();
    // The argument types pick the overload that works on plain circles, not this function again.
    return getFreeDistance(Pos2(origin.x, origin.z), physical->getRadius(), v, circles, free, distance);
}

bool CommonControls::actionStatusDecision(Bot* bot, Information* vehicle, const quor::tal2::Vec2& wanted,
    BAPAMoveTo* move, float& drive, float& angle, float& motion) {
    auto* mobile = vehicle ? static_cast<IPIMobile*>(vehicle->getPlugIn(IPTMobile)) : nullptr;
    auto* physical = vehicle ? static_cast<IPIPhysical*>(vehicle->getPlugIn(IPTPhysical)) : nullptr;
    if (!mobile || !physical || !move)
        return false;
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    ManoeuvreVehicle state;
    state.position = reading.groundPosition();
    state.facing = reading.groundFacing();
    state.facing3d = reading.facing;
    state.velocity = reading.velocity;
    state.speed = reading.speed;
    state.turnRadius = reading.turnRadius;
    state.radius = physical->getRadius();
    common_controls::BotRoom room(bot, vehicle, physical);
    int status = move->getStatus();
    decideManoeuvre(state, room, wanted, status, drive, angle, motion);
    move->setStatus(status);
    return true;
}

}  // namespace quor::gw::ai
