// The environment's answers from the strategic AI, the game rules, the terrain and the physics.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGameServer.h"
#include "game/api/IScoreManager.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/game/controlpoint/ControlPoint.h"

namespace quor::gw::ai {

namespace {

namespace world = quor::tal2::world;
using quor::tal2::geom::terrainBase;

// Null for a null bot as well as for a missing aiMain. Callers rely on this: once the result is
// non-null, they use the bot without testing it again.
ISAI* strategicAIOf(Bot* bot) { return bot && aiMain ? aiMain->getSAI(bot->getSide()) : nullptr; }

// Side 0 stands in for a missing bot, which lets the bot overloads below run without a null test
// of their own.
int sideOf(Bot* bot) { return bot ? bot->getSide() : 0; }

// Points at the object manager's own list, not a copy, so indexes stay meaningful only as long as
// that list keeps its order.
world::ObjectVector* controlPoints() {
    return world::objectManager ? &world::objectManager->getControlPointVector() : nullptr;
}

world::IObject* controlPoint(int index) {
    world::ObjectVector* points = controlPoints();
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (!points || index < 0 || index >= static_cast<int>(points->size()))
        return nullptr;
    return (*points)[static_cast<std::size_t>(index)];
}

}  // namespace

IAIStrategicObject* GWEnvironment::strategicObject(int index) {
    // The index is passed on as it is, including the -1 that strategicPositionOf gives for a bot
    // without a strategic AI.
    return aiStrategicObjectManager ? aiStrategicObjectManager->getStrategicObject(index) : nullptr;
}

int GWEnvironment::strategicPositionOf(Bot* bot) {
    ISAI* sai = strategicAIOf(bot);
    return sai ? sai->getBotCurrentPos(bot) : -1;
}

// The array is looked up by bot id, not by side or position. Null means the bot has no strategic
// AI, so callers must test the pointer before reading it.
const float* GWEnvironment::getEnemyStrengths(Bot* bot) {
    ISAI* sai = strategicAIOf(bot);
    return sai ? sai->getEnemyStrengths(bot->getBotId()) : nullptr;
}

const float* GWEnvironment::getEnemyTypes(Bot* bot) {
    ISAI* sai = strategicAIOf(bot);
    return sai ? sai->getEnemyTypes(bot->getBotId()) : nullptr;
}

namespace {

using StrategicValue = float (IAIStrategicObject::*)(int);

// Calls whichever getter the member pointer names, so the null test and the fallback are written
// once for all five values. The caller picks the fallback through none.
float valueOf(IAIStrategicObject* object, StrategicValue value, int side, float none) {
    return object ? (object->*value)(side) : none;
}

}  // namespace

// The values of a bot are those of its strategic position for its side.
float GWEnvironment::getTemperature(int object, int side) {
    return valueOf(strategicObject(object), &IAIStrategicObject::getTemperature, side, 0.0f);
}
float GWEnvironment::getTemperature(Bot* bot) { return getTemperature(strategicPositionOf(bot), sideOf(bot)); }
float GWEnvironment::getSecurity(int object, int side) {
    // The fallback is 1 here, while the other four values fall back to 0, so a missing strategic
    // object reads as secure and not as exposed.
    return valueOf(strategicObject(object), &IAIStrategicObject::getSecurity, side, 1.0f);
}
float GWEnvironment::getSecurity(Bot* bot) { return getSecurity(strategicPositionOf(bot), sideOf(bot)); }
float GWEnvironment::getControl(int object, int side) {
    return valueOf(strategicObject(object), &IAIStrategicObject::getControl, side, 0.0f);
}
float GWEnvironment::getControl(Bot* bot) { return getControl(strategicPositionOf(bot), sideOf(bot)); }
float GWEnvironment::getFriendlyBattleStr(int object, int side) {
    return valueOf(strategicObject(object), &IAIStrategicObject::getFriendlyBattleStr, side, 0.0f);
}
float GWEnvironment::getFriendlyBattleStr(Bot* bot) {
    return getFriendlyBattleStr(strategicPositionOf(bot), sideOf(bot));
}
float GWEnvironment::getHostileBattleStr(int object, int side) {
    return valueOf(strategicObject(object), &IAIStrategicObject::getHostileBattleStr, side, 0.0f);
}
float GWEnvironment::getHostileBattleStr(Bot* bot) {
    return getHostileBattleStr(strategicPositionOf(bot), sideOf(bot));
}

int GWEnvironment::getTickets(int team) {
    // A negative team is turned away before the cast to unsigned, where -1 would become
    // 4294967295.
    if (!world::scoreManager || team < 0)
        return 0;
    world::TeamScore* score = world::scoreManager->getTeamScore(static_cast<unsigned int>(team));
    return score ? score->tickets : 0;
}

int GWEnvironment::getNumberOfControlPoints(int side) {
    int count = 0;
    if (world::ObjectVector* points = controlPoints())
        for (world::IObject* object : *points) {
            // Objects in the list that are not a ControlPoint are passed over. Side 0 is matched
            // like any other, so asking for it counts the points whose team is 0.
            auto* point = dynamic_cast<world::ControlPoint*>(object);
            count += point && point->getTeam() == side ? 1 : 0;
        }
    return count;
}

// Both outputs are left untouched when the index is out of range, so read them only after true.
bool GWEnvironment::getControlPointInfo(int index, Vec3& position, float& radius) {
    world::IObject* object = controlPoint(index);
    if (!object)
        return false;
    position = object->getAbsolutePosition();
    auto* point = dynamic_cast<world::ControlPoint*>(object);
    // An object that is not a ControlPoint still has a place, so the call succeeds with radius 0.
    radius = point ? point->getRadius() : 0.0f;
    return true;
}

int GWEnvironment::getOwnerOfControlPoint(int index) {
    auto* point = dynamic_cast<world::ControlPoint*>(controlPoint(index));
    // An answer of 0 can mean a point whose team is 0 or an index without a control point;
    // getControlPointInfo tells the two apart.
    return point ? point->getTeam() : 0;
}

// Returns the index of the first control point inside a rectangle on the ground, or -1. The index
// fits the other control point calls. The y of each Vec2 is compared with the world's z, and
// height plays no part.
int GWEnvironment::findControlPoint(const Vec2& corner, const Vec2& centre) {
    world::ObjectVector* points = controlPoints();
    if (!points)
        return -1;
    // The opposite corner is the given one mirrored through the centre: corner (10, 20) and centre
    // (15, 30) give far (20, 40). The corner must be the low one on both axes, since a high corner
    // puts far below it and nothing can match. Points on an edge count as inside.
    const Vec2 far(2.0f * centre.x - corner.x, 2.0f * centre.y - corner.y);
    for (std::size_t i = 0; i < points->size(); ++i) {
        const Pos3 p = (*points)[i]->getAbsolutePosition();
        if (corner.x <= p.x && p.x <= far.x && corner.y <= p.z && p.z <= far.y)
            return static_cast<int>(i);
    }
    return -1;
}

// Takes no destination: the move is a respawn, and the server decides where the player appears.
// Without a server, or for a player with no GWPlayer, nothing happens.
void GWEnvironment::teleportBot(AIPlayer* player) {
    quor::gw::IGameServer* server = quor::gw::getGameServer();
    quor::gw::GWPlayer* gwPlayer = player ? player->getGWPlayer() : nullptr;
    if (server && gwPlayer)
        server->reSpawnPlayer(gwPlayer);
}

void GWEnvironment::giveDamage(Information* target, Bot* attacker, float amount) {
    quor::gw::IGameServer* server = quor::gw::getGameServer();
    if (!server || !target || !attacker)
        return;
    AIObject* object = target->getObject();
    // The server's damage entry takes the attacker's player id first and its team second: the kill is the
    // bot's, and friendly fire is judged by its side. No damage type: the score names no weapon.
    server->giveDamage(object ? object->getObject() : nullptr, amount, attacker->getPlayerId(), attacker->getSide(), -1,
        Pos3(0.0f, 0.0f, 0.0f), -1, false, true);
}

void GWEnvironment::playEffect(const Pos3& position, int first, int second) {
    // Only queued here, as a sound effect; playing it is left to aiMain. Without aiMain the
    // request is dropped.
    if (aiMain)
        aiMain->queueSoundEffect(position, first, second);
}

float GWEnvironment::getHeight(float x, float z) { return terrainBase ? terrainBase->getHeight(x, z) : 0.0f; }

float GWEnvironment::getAltitude(const Pos3& position) {
    // With the ground at 0, the height above it is simply y, which agrees with the 0 that
    // getHeight gives.
    return terrainBase ? terrainBase->getAltitude(position) : position.y;
}

int GWEnvironment::getMaterial(float x, float z) { return terrainBase ? terrainBase->getMaterial(x, z) : 0; }

// The normal is written in both branches, straight up when there is no terrain, so callers need
// not set it beforehand.
void GWEnvironment::getNormal(float x, float z, Vec3& normal) {
    if (terrainBase)
        terrainBase->getNormal(x, z, normal);
    else
        normal = Vec3(0.0f, 1.0f, 0.0f);
}

float GWEnvironment::getHeightAndNormal(float x, float z, Vec3& normal) {
    if (terrainBase)
        return terrainBase->getHeightAndNormal(x, z, normal);
    normal = Vec3(0.0f, 1.0f, 0.0f);
    return 0.0f;
}

bool GWEnvironment::getPathfindingHeightAndNormal(Bot* bot, float x, float z, float& height, Vec3& normal,
    float& radius) {
    Vec3 terrainNormal;
    // The terrain is sampled first because WorldLines takes its height and normal as inputs. What
    // the caller receives in height, normal and radius is whatever WorldLines writes, not this
    // sample.
    const float terrainHeight = getHeightAndNormal(x, z, terrainNormal);
    return WorldLines::pathfindingHeightAndNormal(bot, x, z, terrainHeight, terrainNormal, height, normal, radius);
}

float GWEnvironment::getSlope(float x, float z) { return terrainBase ? terrainBase->getSlope(x, z) : 0.0f; }

float GWEnvironment::getWaterLevel(float x, float z) { return terrainBase ? terrainBase->getWaterLevel(x, z) : 0.0f; }

// Also feeds hasIndirectLineOfFire, so a missing physics system means a gravity of 0 for that
// test.
float GWEnvironment::getGravity() { return world::basicPhysicsSystem ? world::basicPhysicsSystem->getGravity() : 0.0f; }

}  // namespace quor::gw::ai
