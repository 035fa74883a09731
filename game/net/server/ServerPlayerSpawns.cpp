// Bringing players into the world: a soldier at a spawn point of the chosen group, with the player's kit,
// the player seated in it and the clients told; a living player moved to a new spawn point; an object spawned at
// the host's camera.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IArmor.h"
#include "game/api/IEventLogger.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/ai/api/IBotManager.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerSpawns.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/ServerRuleObjects.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/SpawnNeighbours.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr float kDegreesPerRadian = 57.2957763671875f;
constexpr float kNoToggleYet = -9999.0f;
constexpr world::ScoreMsg kSpawned{7};

// Rounding can push a dot product of unit vectors slightly past 1, for which acos and asin return
// NaN; the clamp keeps the angles finite.
float clampUnit(float v) { return v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v; }

// The spawn point behind the world's point, its template's settings and its object.
struct Placement {
    // The two are filled separately: settings can be null while point is set, so a user of the
    // settings tests them too.
    GWSpawnPoint* point = nullptr;
    const GWSpawnPointSettings* settings = nullptr;
};

// A team other than 1 or 2, or a missing score, counts as 0 tickets, which makes spawn refuse in
// the modes that use tickets.
int ticketsLeft(int team) {
    world::TeamScore* score = world::scoreManager && (team == 1 || team == 2)
                                  ? world::scoreManager->getTeamScore(static_cast<unsigned int>(team))
                                  : nullptr;
    return score ? score->getTickets() : 0;
}

// A control point that names the group and belongs to another team refuses it.
bool groupHeldByEnemy(int group, int team) {
    if (!world::objectManager || !world::controlPointSpawnGroupId)
        return false;
    for (world::IObject* object : world::objectManager->getControlPointVector()) {
        auto* point = dynamic_cast<world::ControlPoint*>(object);
        // The comparison is with the player's own team, so a point of any other team number
        // refuses the group, not just one of the opposing side. One such point is enough, even if
        // others naming the group are his.
        if (point && world::controlPointSpawnGroupId(object) == group && point->getTeam() != team)
            return true;
    }
    return false;
}

Placement placementOf(world::ISpawnPoint* spawnPoint) {
    Placement placement;
    placement.point = getGWSpawnPoint(spawnPoint);
    if (placement.point && placement.point->getSpawnTemplate())
        placement.settings = &placement.point->getSpawnTemplate()->spawnSettings();
    return placement;
}

void logSpawn(const char* name, GWPlayer& player) {
    IEventLogger* log = rules::openEventLog();
    if (!log)
        return;
    log->beginEvent(name, &player);
    log->addEventParam("team", player.getTeam());
    log->endEvent();
}

}  // namespace

void ServerPlayerSpawns::sendSpawned(GWPlayer& player) {
    mParts.connections.sendGameEventToAll(ScoreMsgEvent(kSpawned, player.getId()), true);
}

void ServerPlayerSpawns::reportBotAlive(GWPlayer& player) const {
    if (mParts.game.aiLevel && player.getIsAIPlayer() && ai::botManager)
        ai::botManager->setBotIsAlive(player.getId());
}

// A paratrooper falls at 3 m/s with his parachute.
bool ServerPlayerSpawns::enterPointKind(GWPlayer& player, world::IObject* soldier, const GWSpawnPointSettings& kind) {
    // The parachute is tested first, so a point with both settings drops the soldier and does not
    // seat him. A true result also tells spawn to leave his position and speed alone, which keeps
    // the falling speed set here.
    if (kind.spawnAsParaTroper) {
        if (soldier->getPhysicsNode())
            soldier->getPhysicsNode()->setPositionalSpeed(Vec3(0.0f, -3.0f, 0.0f));
        if (auto* gwSoldier = dynamic_cast<world::GWSoldier*>(soldier))
            gwSoldier->locomotion().parachute().setIsParachuting(true);
        return true;
    }
    if (kind.enterOnSpawn || (kind.aiEnterOnSpawn && player.getIsAIPlayer())) {
        mParts.vehicles.toggleEntryPoint(&player, true);
        return true;
    }
    return false;
}

// The group's checks shared by a spawn and a respawn.
world::ISpawnPoint* ServerPlayerSpawns::chooseSpawnPoint(IGWSpawnPointManager* manager, GWPlayer& player, bool ai) {
    GWSpawnGroup* group = manager ? manager->getSpawnGroup(player.getSpawnGroup()) : nullptr;
    world::ISpawnPoint* point = nullptr;
    // The group's team is compared at the time of the spawn, so a choice made before the group
    // changed sides is refused.
    if (group && group->getActive(ai) && group->team == player.getTeam())
        point = group->getSpawnPoint(ai);
    // Group 0 stands for no choice, and both spawn and reSpawn refuse it, so the player has to
    // choose again before another attempt can succeed.
    if (!point)
        player.setSpawnGroup(0);
    return point;
}

// Works from the rows of the matrix: row2 gives pitch and normally yaw, row0 gives roll, and row1
// replaces row2 for yaw when the point faces almost straight up or down.
Vec3 ServerPlayerSpawns::spawnOrientation(const Mat4& m) {
    const Vec3 row0(m.at(0));
    const Vec3 row1(m.at(1));
    const Vec3 row2(m.at(2));
    Vec3 side;
    side.cross(row2, Vec3(0.0f, 1.0f, 0.0f));
    side.normalize();
    // For an upright matrix side is the exact opposite of row0, so the dot product is -1, acos
    // gives 180 degrees and the roll is 0.
    float roll = 180.0f - std::acos(clampUnit(row0.dot(side))) * kDegreesPerRadian;
    // acos cannot tell the direction of the tilt, so the sign comes from whether row0 points below
    // the horizon.
    if (row0.y < 0.0f)
        roll = -roll;
    const float pitch = -std::asin(clampUnit(row2.y)) * kDegreesPerRadian;
    float yaw;
    // From 0.95 on, about 72 degrees, the horizontal part of row2 is too short for a steady
    // heading, and at 1 it could not be normalized at all. The horizontal part of row1 is long
    // there and is used in its place.
    if (std::fabs(row2.y) >= 0.95f) {
        Vec3 h(row1.x, 0.0f, row1.z);
        h.normalize();
        yaw = std::acos(clampUnit(h.z)) * kDegreesPerRadian;
        // When row2 points up, row1 leans backwards, so half a turn is added. Facing straight up
        // with row1 at (0, 0, -1), acos gives 180, the sum is 360, and the wrap at the end makes
        // it 0.
        if (pitch < 0.0f)
            yaw += 180.0f;
        if (h.x < 0.0f)
            yaw = 360.0f - yaw;
    } else {
        Vec3 h(row2.x, 0.0f, row2.z);
        h.normalize();
        yaw = std::acos(clampUnit(h.z)) * kDegreesPerRadian;
        if (h.x < 0.0f)
            yaw = 360.0f - yaw;
    }
    // Brings the heading into the half turns either side of 0: a row2 of (-1, 0, 0) gives acos 90,
    // then 360 - 90 = 270, and here -90.
    if (yaw > 180.0f)
        yaw -= 360.0f;
    else if (yaw < -180.0f)
        yaw += 360.0f;
    return Vec3(yaw, pitch, roll);
}

// The checks run from the cheapest to the creation of the soldier, and nothing is made in the
// world until all of them have passed. Bots skip the game status test, so they can spawn before
// play starts.
bool ServerPlayerSpawns::spawn(GWPlayer* player) {
    if (!player || (!player->getIsAIPlayer() && mParts.status.get() != GSPlaying))
        return false;
    const float kickLimit = mParts.settings.nrOfTKToKick;
    // A limit of 0 turns this off. The test stands before the spawn group is looked at, so a
    // player at the limit is queued for the kick on any attempt made while playing.
    if (kickLimit != 0.0f && static_cast<float>(player->getTeamKillCount()) >= kickLimit) {
        mParts.kicks.queue(player->getId());
        return false;
    }
    const int team = player->getTeam();
    if (player->getSpawnGroup() == 0 || team < 1)
        return false;
    const int mode = mParts.game.mode;
    // Only these three modes spend tickets on spawning; in the others a team without tickets still
    // spawns.
    if ((mode == GPM_CQ || mode == GPM_COOP || mode == GPM_OBJECTIVEMODE) && ticketsLeft(team) <= 0)
        return false;

    std::string soldierName = mParts.game.teamSkinOf(team);
    if (soldierName.empty())
        soldierName = "USSoldier";
    player->setSpawnTemplateName(soldierName);
    world::ISpawnPoint* spawnPoint = chooseSpawnPoint(getGWSpawnPointManager(), *player, player->getIsAIPlayer());
    if (!spawnPoint)
        return false;
    // The player's group is still set here, because chooseSpawnPoint clears it only when it
    // returns null. That function does not look at control points, hence this second test.
    if (groupHeldByEnemy(player->getSpawnGroup(), team)) {
        player->setSpawnGroup(0);
        return false;
    }

    const Placement placement = placementOf(spawnPoint);
    Pos3 position;
    Vec3 rotation;
    Vec3 velocity;
    if (mParts.game.spawnAtCameraPosition) {
        world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
        Mat4 view;
        // A camera that cannot be read ends the spawn before anything is created, and the player
        // keeps his chosen group for the next attempt.
        if (!local || !local->getCamera() || !local->getCamera()->getTransformation(0.0f, view))
            return false;
        position = Pos3(view.at(3));
        rotation = spawnOrientation(view);
    } else if (placement.point) {
        position = placement.point->getAbsolutePosition();
        rotation = spawnOrientation(placement.point->getAbsoluteTransformation());
        // The point may be mounted on something that moves. The speed of its topmost parent, taken
        // at the point itself so that turning counts too, is given to the soldier further down;
        // otherwise he would be left behind by a moving carrier.
        world::IObject* carrier = world::getRootParent(static_cast<world::IObject*>(placement.point));
        if (carrier && carrier->getPhysicsNode())
            velocity = carrier->getPhysicsNode()->getTangentSpeed(position);
    } else {
        debugError() << "Failed to get position of spawnPoint";
        if (setup)
            position = setup->getBeforeSpawnCameraPosition(team);
    }

    // The soldier must exist before the player can be seated in him, and the spawn message and the
    // alive flag follow only after that.
    world::IObject* soldier = mParts.objects.createObjectOnAllClients(soldierName, position, rotation);
    if (!soldier) {
        debugError() << "failed to spawn player";
        player->setSpawnGroup(0);
        return false;
    }
    soldier->setName(player->getName() + soldierName);
    mParts.vehicles.enter(player, dynamic_cast<world::IPlayerObject*>(soldier), true, false);
    sendSpawned(*player);
    player->setIsAlive(true);
    logSpawn("spawnEvent", *player);

    // The same key as for a kit change: team 1 with kit 4 looks up 1 * 256 + 4 = 260.
    const auto kit = mParts.game.kits.find(static_cast<unsigned int>(team * 256 + player->getKit()));
    if (kit == mParts.game.kits.end())
        return false;
    world::IObjectTemplate* kitTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(kit->second) : nullptr;
    if (!kitTemplate) {
        debugError() << "Unable to create the requested kit! " << kit->second;
        return false;
    }
    world::IObject* kitObject = mParts.objects.createObjectOnAllClients(kit->second, position, rotation);
    if (!kitObject) {
        if (kitTemplate->getClassID() != world::CID_KitTemplate) {
            debugError() << "Unable to create the requested kit!";
            return false;
        }
    } else {
        // The kit is given through the ordinary pickup, with the soldier as receiver, so he must
        // already be created and manned at this point.
        mParts.triggers.handlePickup(dynamic_cast<world::IPlayerObject*>(kitObject), player,
            dynamic_cast<world::IPlayerObject*>(soldier));
    }
    player->setLastEntryPointTime(kNoToggleYet);
    player->setRespawnTime(kNoToggleYet);

    // The settings are those of the chosen point, even when the position was taken from the host's
    // camera.
    if (world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate) && placement.point && placement.settings) {
        if (!enterPointKind(*player, soldier, *placement.settings)) {
            // Lifted by one unit to stand clear of the point, and given the carrier's speed. The
            // change stays in position, which is read again for the collision height below: a
            // point at height 20 gives 21 there.
            position.y += 1.0f;
            soldier->setAbsolutePosition(position);
            if (soldier->getPhysicsNode())
                soldier->getPhysicsNode()->setPositionalSpeed(velocity);
        }
    }
    // The choice is used up by a successful spawn, so the next one needs a new choice.
    player->setSpawnGroup(0);
    reportBotAlive(*player);
    if (!player->getIsAIPlayer())
        ServerDeaths::setDeathCameraOf(*player, false, nullptr);
    if (world::IArmor* armour = rules::armourAbove(soldier))
        armour->setLastCollisionHeight(position.y);
    return true;
}

// Moves the existing soldier and creates nothing: no new kit, and no test of tickets, game status
// or team kills. The group is asked as for a human, since ai is passed as false.
bool ServerPlayerSpawns::reSpawn(GWPlayer* player) {
    if (!player || !player->getIsAlive() || player->getSpawnGroup() == 0)
        return false;
    world::ISpawnPoint* spawnPoint = chooseSpawnPoint(getGWSpawnPointManager(), *player, false);
    if (!spawnPoint)
        return false;
    if (groupHeldByEnemy(player->getSpawnGroup(), player->getTeam())) {
        player->setSpawnGroup(0);
        return false;
    }
    // The soldier is what gets moved, so a player sitting in something else has to leave it first.
    if (player->getVehicle() != player->getDefaultVehicle())
        mParts.vehicles.exit(player, false);
    // The player counts as dead while he is moved and is set alive again at the end. There is no
    // return in between, and one added there would leave him dead.
    player->setIsAlive(false);
    const Placement placement = placementOf(spawnPoint);
    if (world::IObject* soldier = player->getDefaultVehicle(); soldier && placement.point) {
        // Starts from the soldier's present matrix and replaces its position row and its rotation.
        Mat4 m = soldier->getAbsoluteTransformation();
        m.at(3) = placement.point->getAbsolutePosition();
        setRotation(m, spawnOrientation(placement.point->getAbsoluteTransformation()));
        soldier->setAbsoluteTransformation(m);
    }
    player->setSpawnGroup(0);
    player->setLastEntryPointTime(kNoToggleYet);
    world::IObject* soldier = player->getDefaultVehicle();
    // The result is not needed: a respawned soldier is neither lifted nor given a carrier's speed,
    // whatever the point's kind.
    if (world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate) && placement.settings)
        enterPointKind(*player, soldier, *placement.settings);
    sendSpawned(*player);
    logSpawn("reSpawnEvent", *player);
    player->setIsAlive(true);
    reportBotAlive(*player);
    return true;
}

bool ServerPlayerSpawns::localCamera(Mat4& transformation) {
    if (!world::playerManager)
        return false;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        if (player->getIsRemote())
            continue;
        // The first player that is not remote decides: if he has no camera the answer is false,
        // and later players are not tried.
        world::ICameraObject* camera = player->getCamera();
        return camera && camera->getTransformation(0.0f, transformation);
    }
    return false;
}

}  // namespace quor::gw
