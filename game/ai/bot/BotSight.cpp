/*
 * Helpers that the vision cycle and the vision memory call around each ray. Before a ray they
 * place the object, test it against the view frustum and build the list of objects the ray passes
 * through; after a clear one passSighting finds the bots of the same vehicle and gives each of
 * them the sighting. They keep no state of their own and read the global bot manager, which may be
 * null: then no bot is found and no ray is drawn.
 */
#include "game/ai/bot/BotSight.h"

#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

IPIUnit* unitViewOf(Information* record) {
    return record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
}

IAIObject* aiObjectOf(unsigned int handle) {
    Information* record = lookUpInformation(handle);
    return record ? record->getAIObject() : nullptr;
}

// Ignores null objects and objects without a bot, and keeps the list free of duplicates, so
// callers can pass in whatever they find.
void addBot(std::vector<Bot*>& bots, IAIObject* object) {
    Bot* bot = object && botManager ? botManager->getBot(object) : nullptr;
    if (bot && std::find(bots.begin(), bots.end(), bot) == bots.end())
        bots.push_back(bot);
}

}  // namespace

quor::tal2::Pos3 sightPosition(Information* object) {
    IAIObject* real = object->getAIObject();
    return real ? real->getPosition() : object->getPosition();
}

// Treats the object as a sphere: with a radius of 2 its centre may lie 1.5 outside a plane and
// still pass, while 2.5 fails. Near the frustum's edges a sphere wholly outside can pass too, so
// true means worth a ray, not surely visible.
bool inViewFrustum(const quor::tal2::Frustum& frustum, Information* object) {
    const quor::tal2::Vec3 position(sightPosition(object));
    const float radius = radiusOf(object);
    for (int plane = 0; plane < 6; ++plane)
        if (frustum.getPlane(plane).distanceToPoint(position) > radius)
            return false;
    return true;
}

bool hasExposedSoldier(IAIObject* object) {
    auto* unit = object ? dynamic_cast<AIObjectUnit*>(object->getUnitPlugIn()) : nullptr;
    auto* unitTemplate = unit ? dynamic_cast<AITemplateUnit*>(unit->getTemplate()) : nullptr;
    return unitTemplate && unitTemplate->getHasExposedSoldier();
}

// Occupier and vehicle hide each other from a ray, so whichever is looked for, the other is
// ignored as well, provided the vehicle's template exposes its soldier. For a vehicle the third
// entry is its occupier, for a soldier the vehicle he occupies.
std::vector<IAIObject*> sightIgnoreList(Information* equipment, Information* object, int side) {
    std::vector<IAIObject*> ignore{equipment->getAIObject(), object->getAIObject()};
    IPIUnit* unit = unitViewOf(object);
    IAIObject* third = nullptr;
    if (unit && !object->isOfType(ITSoldier)) {
        if (hasExposedSoldier(object->getAIObject()))
            third = aiObjectOf(unit->getOccupier(side));
    } else if (unit) {
        IAIObject* vehicle = aiObjectOf(unit->getOccupiedObject(side));
        if (hasExposedSoldier(vehicle))
            third = vehicle;
    }
    if (third)
        ignore.push_back(third);
    return ignore;
}

// An object without a bot counts as full detail.
bool atLowDetail(IAIObject* object) {
    Bot* bot = object && botManager ? botManager->getBot(object) : nullptr;
    return bot && bot->getLodLevel() != BLLFull;
}

void drawSightRay(const quor::tal2::Vec3& eye, const quor::tal2::Vec3& point, bool blocked) {
    if (botManager && botManager->getRenderBotSensing() && aiDebugRenderer)
        aiDebugRenderer->renderLine(eye, point, blocked ? 0x0000FFu : 0xFF0000u, 1.0f / 30.0f);
}

std::vector<Bot*> botsSharingVehicle(Information* equipment, int side) {
    std::vector<Bot*> bots;
    IAIObject* own = equipment ? equipment->getAIObject() : nullptr;
    if (!own)
        return bots;
    // Any seat leads to the same primary object, so the result does not depend on which part of
    // the vehicle the bot uses. A primary other than the equipment itself is looked up again
    // through the side's own record and is lost if that has no AI object.
    IAIObject* primary = own->isPrimary() ? own : own->getPrimaryObject();
    if (primary && primary != own) {
        Information* record = lookUpInformation(primary->getInformation(side));
        primary = record ? record->getAIObject() : nullptr;
    }
    if (!primary)
        return bots;
    addBot(bots, primary);
    // The cursor holds the place in the walk over the secondary objects; both calls need the same
    // variable.
    int cursor = 0;
    for (IAIObject* secondary = primary->getFirstSecondaryObject(cursor); secondary;
         secondary = primary->getSecondaryObject(cursor))
        addBot(bots, secondary);
    return bots;
}

void passSighting(Bot& self, Information* equipment, int side, unsigned int handle, const quor::tal2::Vec3& localPoint,
    unsigned int senseIndex, Information* info, bool includeSelf) {
    std::vector<Bot*> bots = botsSharingVehicle(equipment, side);
    // The bot sees for itself even where the bot manager does not know it as its vehicle's bot.
    if (includeSelf && std::find(bots.begin(), bots.end(), &self) == bots.end())
        bots.insert(bots.begin(), &self);
    // With includeSelf false the bot is skipped even when it is among the vehicle's bots.
    for (Bot* bot : bots)
        if (includeSelf || bot != &self)
            bot->event_SpottedEnemyObject(handle, localPoint, senseIndex, info);
}

quor::tal2::Vec3 toWorld(const quor::tal2::Mat4& transformation, const quor::tal2::Vec3& local) {
    quor::tal2::Vec3 world;
    transformation.transformVec(local, world);
    return world;
}

}  // namespace quor::gw::ai
