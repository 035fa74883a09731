// An area's bots: the collection of bots from the objects nearest first until the side's wanted strength is
// met, the release of its weakest surplus bot, and the orders that bring a bot in or keep it busy inside.
#include "game/ai/strategic/AIStrategicArea.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/strategic/AreaOrders.h"
#include "game/ai/strategic/BotEquipmentView.h"
#include "game/ai/strategic/FreeUnitPred.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai::strategic {

namespace areabots {

ISAI* saiOf(int side) { return aiMain && sideEntry(side) >= 0 ? aiMain->getSAI(side) : nullptr; }

void give(Bot* bot, WaypointList* list) {
    if (bot && list)
        bot->setWaypoints(list);
}

}  // namespace areabots

int AIStrategicArea::bookNearestBots(int side, bool untilWanted, int limit, bool& stopped) {
    stopped = false;
    ISAI* sai = areabots::saiOf(side);
    SideValues* values = valuesOf(side);
    if (!sai || !values)
        return 0;
    validateDistances(side);
    const bool attack = values->attack;
    int booked = 0;
    for (const AreaDistanceInfo& entry : distances.getUnitDistances(side)) {
        BotSet& bots = entry.object->getAvailableBots(attack, side);
        for (BotIterator it = bots.begin(); it != bots.end();) {
            const int botId = *it;
            BotEquipmentView bot;
            if (!readBotEquipment(botId, bot) || !bot.unitView || !(bitOf(bot.vehicleGroup) & entry.vehicleGroups) ||
                !entry.object->bookBot(attack, side, it)) {
                ++it;
                continue;
            }
            if (!untilWanted || sai->getBotLastOrderedPos(botId) != id) {
                // The group's path leads from here to the bot; the bot walks it the other way.
                const ObjectPath& path = distances.getPath(side, bot.vehicleGroup, entry.object);
                orderBot(side, ObjectPath(path.rbegin(), path.rend()), botId);
            }
            values->assignedStrength =
                static_cast<int>(static_cast<float>(values->assignedStrength) + bot.strength(attack));
            sai->assignBot(it, id, botId, attack);
            // A strategic AI that kept the bot where it was must not hold the walk on it.
            if (it != bots.end() && *it == botId)
                ++it;
            ++booked;
            if (untilWanted ? values->assignedStrength >= values->wantedStrength : booked >= limit) {
                stopped = true;
                return booked;
            }
        }
    }
    return booked;
}

bool AIStrategicArea::collectResources(int side, int& collected) {
    collected = 0;
    if (getAssignedStrength(side) >= getWantedStrength(side))
        return true;
    bool met = false;
    collected = bookNearestBots(side, true, 0, met);
    return met;
}

int AIStrategicArea::collectAdditionalResources(int count, int side) {
    bool reached = false;
    return bookNearestBots(side, false, count, reached);
}

bool AIStrategicArea::releaseSurplus(int side) {
    SideValues* values = valuesOf(side);
    if (!values || values->assignedStrength < values->wantedStrength)
        return false;
    BotSet& assigned = mAssignedUnits[side - 1];
    BotIterator candidate = assigned.end();
    float weakest = 0.0f;
    bool candidatePresent = false;
    for (BotIterator it = assigned.begin(); it != assigned.end();) {
        BotEquipmentView bot;
        const bool known = readBotEquipment(*it, bot);
        if (!bot.bot && botManager) {
            it = assigned.erase(it);
            continue;
        }
        if (known && bot.unitView) {
            const float strength = bot.strength(values->attack);
            const bool present = isPresentUnit(*it, side);
            // A bot away from the area goes before one inside it; then the weaker one.
            if (candidate == assigned.end() || (candidatePresent && !present) ||
                (candidatePresent == present && strength < weakest)) {
                candidate = it;
                weakest = strength;
                candidatePresent = present;
            }
        }
        ++it;
    }
    ISAI* sai = areabots::saiOf(side);
    if (candidate == assigned.end() || !sai)
        return true;
    const int strength = static_cast<int>(weakest);
    const int remaining = values->assignedStrength - strength;
    // Without a wanted strength every bot is surplus.
    if (values->wantedStrength <= 0 || remaining / values->wantedStrength >= 2) {
        values->assignedStrength -= strength;
        sai->releaseUnitFromObject(id, candidate, side);
    }
    return true;
}

void AIStrategicArea::orderBot(int side, const std::list<AIStrategicObject*>& path, int botId) {
    BotEquipmentView bot;
    if (!readBotEquipment(botId, bot))
        return;
    if (!bot.mobileView)
        orderFixedBot(side, path, botId);
    else if (bot.air)
        orderAirBot(side, path, botId);
    else
        orderNormalBot(side, path, botId);
}

void AIStrategicArea::orderAirBot(int side, const std::list<AIStrategicObject*>& path, int botId) {
    BotEquipmentView bot;
    if (readBotEquipment(botId, bot))
        areabots::give(bot.bot, makeAirOrder(*this, side, path));
}

void AIStrategicArea::orderNormalBot(int side, const std::list<AIStrategicObject*>& path, int botId) {
    BotEquipmentView bot;
    // The bot's size and its landing need the physical and the unit view; without them it gets no order.
    if (readBotEquipment(botId, bot) && bot.physicalView && bot.unitView)
        areabots::give(bot.bot, makeGroundOrder(*this, side, path, bot));
}

void AIStrategicArea::orderFixedBot(int side, const std::list<AIStrategicObject*>& path, int botId) {
    BotEquipmentView bot;
    if (readBotEquipment(botId, bot))
        areabots::give(bot.bot, makeFixedOrder(*this, side, path));
}

bool AIStrategicArea::retainBot(int side, int botId) {
    BotEquipmentView bot;
    if (!readBotEquipment(botId, bot) || !bot.mobileView || !bot.unitView)
        return false;
    orderBot(side, {}, botId);
    return true;
}

void AIStrategicArea::getKnownEmptyVehicles(std::vector<unsigned int>& out, int side) const {
    const SideValues* values = valuesOf(side);
    if (!values || !aiEnvironment)
        return;
    FreeUnitPred free(side);
    const Pos3 centre(values->position.x, 0.0f, values->position.y);
    aiEnvironment->getObjectsWithinRadius(out, centre, vehicleSearchRadius, side, true, &free);
}

}  // namespace quor::gw::ai::strategic
