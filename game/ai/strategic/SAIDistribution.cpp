// The first half of a side's distribution of bots: present bots drift to the neighbouring area that pulls
// them most, arrived bots get renewed orders, the pooled and assigned strengths are counted, and free bots
// are pooled as attackers or defenders by the strategy's aggression.
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/BotEquipment.h"
#include "game/ai/strategic/SAIBooks.h"
#include "game/ai/strategic/SAIDistribution.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/SAIStrategies.h"
#include "game/ai/strategic/Strategy.h"

#include <vector>

namespace quor::gw::ai::strategic {

namespace {

using SC = ai::StrategyCondition;

float distributionGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }
Bot* distributionBot(int botId) {
    return botManager ? botManager->getBotFromId(static_cast<unsigned int>(botId)) : nullptr;
}

// The counters keep whole numbers: every addition is truncated toward zero.
void addTruncated(int& counter, float value) { counter = static_cast<int>(static_cast<float>(counter) + value); }

// The neighbouring area of p that pulls the unit at pos more than p does; p when none does.
AIStrategicObject* strongestPull(AIStrategicArea& p, const BotEquipment& equipment, int side) {
    const int type = equipment.equipmentType;
    const int group = aiSettings ? aiSettings->getVehicleGroup(type) : -1;
    const quor::tal2::Vec3& pos = equipment.values.position;
    AIStrategicObject* best = &p;
    // The area's own pull is the mark to beat, and only a strictly larger one replaces it, so a
    // tie keeps the bot in place. With 2.0 here and neighbours at 2.0, 3.0 and 3.0, the first
    // neighbour at 3.0 wins.
    float h = p.gravity(pos, side);
    for (AIStrategicObject* n : p.getNeighbouringObjects()) {
        // The type test must stay ahead of the cast: only objects of type 0 are treated as areas,
        // and isLandingZoneUser is asked of an area.
        if (!n || n->getType() != 0 || !n->isAllowedVehicleGroup(group) || n->isExpelledUnit(type) ||
            static_cast<AIStrategicArea*>(n)->isLandingZoneUser(type))
            continue;
        const float u = n->gravity(pos, side);
        if (u > h) {
            best = n;
            h = u;
        }
    }
    return best;
}

// The handle under which the side knows the soldier of the bot's player.
unsigned int ownSoldier(Bot* bot, int side) {
    AIPlayer* player = bot->getPlayer();
    IAIObject* soldier = player ? player->getSoldier() : nullptr;
    // Without a player or soldier the result is the all-ones handle, which updateBotPositions then
    // compares with the bot's current equipment.
    return soldier ? soldier->getInformation(side) : 0xFFFFFFFFu;
}

}  // namespace

void SAIDistribution::updateBotPositions() {
    const float now = distributionGameTime();
    const int side = books.getSide();
    for (AIStrategicObject* object : aiStrategicObjectManagerImpl()->getStrategicObjects()) {
        if (!object || object->getType() != 0)
            continue;
        auto& p = static_cast<AIStrategicArea&>(*object);
        BotSet& present = p.getPresentUnits(side);
        // The loop steps on only for a bot that stays. For one that moves, the iterator is handed
        // to occupy, which has to leave it on the next entry; a further ++it here would skip a
        // bot.
        for (BotIterator it = present.begin(); it != present.end();) {
            const int id = *it;
            SAIBooks::BotInfo* info = books.getBotInfo(id);
            const BotEquipment equipment = readBotEquipment(distributionBot(id));
            // A bot without a record or a unit view counts as pulled by its own area, so it stays,
            // and the dereference of info below is reached only with a record.
            AIStrategicObject* best = info && equipment.hasUnitView() ? strongestPull(p, equipment, side) : &p;
            if (best != &p)
                books.occupy(*info, it, &p, best);
            else
                ++it;
        }
        for (BotSet* set : {&p.getAssignedUnits(side), &p.getAvailableAttackers(side), &p.getAvailableDefenders(side)})
            for (int id : std::vector<int>(set->begin(), set->end())) {
                Bot* bot = distributionBot(id);
                SAIBooks::BotInfo* info = books.getBotInfo(id);
                WaypointList* list = bot ? bot->getWaypoints() : nullptr;
                if (!info || !list)
                    continue;
                // A bot whose current equipment is its own soldier waits 20 seconds for a renewed
                // order, others 35: an order given at 100.0 is due after 120.0 or after 135.0.
                const float limit = bot->getCurrentEquipment() == ownSoldier(bot, side) ? 20.0f : 35.0f;
                // Only a bot that has finished its move, stands in this area and has spotted at
                // most one enemy object is sent on, so running orders and larger fights are not
                // disturbed.
                if (list->getFinished() && list->getId() == WPKMoveTo && now - info->getOrderTime() > limit &&
                    bot->getSpottedEnemyObjects().size() <= 1 && p.isPresentUnit(id, side)) {
                    p.retainBot(side, id);
                    // Restarts the wait, or the order would be due again on the next pass.
                    info->setOrderTime(now);
                }
            }
    }
}

// Recounts the strengths from nothing: pools and assigned bots fill the attack and defence
// counters, and present bots not accounted for there make up the free strength.
// distributeResources goes on from these counters.
void SAIDistribution::updateDistribution() {
    const int side = books.getSide();
    attackResources = defenceResources = freeResources = 0;
    float attackAverage = 0.0f;
    float defenceAverage = 0.0f;
    const auto count = [&](int id, bool attack) {
        const BotEquipment equipment = readBotEquipment(distributionBot(id));
        if (!equipment.hasUnitView())
            return;
        if (attack) {
            // The cut happens per bot, so small strengths can vanish: three bots of 0.6 leave the
            // counter at 0, not at 1.
            addTruncated(attackResources, equipment.attack());
            attackAverage += equipment.average();
        } else {
            addTruncated(defenceResources, equipment.defence());
            defenceAverage += equipment.average();
        }
    };
    for (AIStrategicObject* o : aiStrategicObjectManagerImpl()->getStrategicObjects()) {
        if (!o)
            continue;
        for (bool attackers : {true, false}) {
            BotSet& pool = o->getAvailableBots(attackers, side);
            // The flags come from the end of the last distributeResources. A released pool is
            // emptied and its bots are not counted as attackers or defenders here.
            if (attackers ? releaseAttackers : releaseDefenders) {
                while (!pool.empty()) {
                    const int id = *pool.begin();
                    if (SAIBooks::BotInfo* info = books.getBotInfo(id))
                        books.free(*info, true);
                    // Whatever free left behind goes, so that the loop ends.
                    pool.erase(id);
                }
            } else {
                for (int id : pool)
                    count(id, attackers);
            }
        }
        for (int id : o->getPresentUnits(side)) {
            const BotEquipment equipment = readBotEquipment(distributionBot(id));
            if (equipment.hasUnitView())
                addTruncated(freeResources, equipment.average());
        }
        for (int id : o->getAssignedUnits(side))
            count(id, o->isAttack(side));
    }
    // Present bots were summed whether or not they are pooled or assigned, so the averages of
    // those are taken off again. With 10 present and 6.5 counted, 3 remain; the result turns
    // negative when the counted averages are larger, for instance through assigned bots that have
    // not arrived.
    freeResources = static_cast<int>(static_cast<float>(freeResources) - (defenceAverage + attackAverage));
}

void SAIDistribution::distributeResources(const float* F) {
    checkpointPassed("SAI::distributeResources 01");
    const int side = books.getSide();
    Strategy* strategy = strategies.activeStrategy();
    float a = 0.0f;
    // The map overrules the strategy at both ends: a side without friendly areas only attacks, and
    // one with no neutral or hostile area left only defends. Otherwise the strategy's aggression
    // counts, or 0.5 without a strategy.
    if (F && F[SC::SCNumberOfFriendlyAreas] == 0.0f)
        a = 1.0f;
    else if (F && F[SC::SCNumberOfNeutralAreas] == 0.0f && F[SC::SCNumberOfHostileAreas] == 0.0f)
        a = 0.0f;
    else
        a = strategy ? strategy->getAggression() : 0.5f;
    const float d = 1.0f - a;
    AIStrategicObjectManager& objects = *aiStrategicObjectManagerImpl();
    BotSet& freeBots = books.getFreeBots();
    int lastPooled = -1;  // -1 none, 0 defender, 1 attacker
    for (BotIterator it = freeBots.begin(); it != freeBots.end();) {
        checkpointPassed("SAI::distributeResources 20");
        const int b = *it;
        SAIBooks::BotInfo* info = books.getBotInfo(b);
        const BotEquipment equipment = readBotEquipment(info ? info->getBot() : nullptr);
        // A skipped bot stays in freeBots and is tried again on the next call.
        if (!info || !equipment.hasUnitView()) {
            ++it;
            continue;
        }
        checkpointPassed("SAI::distributeResources 24");
        AIStrategicObject* o = objects.getStrategicObject(info->getPresentObject());
        if (o) {
            o->setAsPresentUnit(b, side);
        } else {
            // Only a bot that is present nowhere needs a landing place; one that finds none stays
            // free.
            if (!equipment.isUnit()) {
                ++it;
                continue;
            }
            // The landing test takes the unit's AI vehicle type; a unit without a mobile part lands nowhere.
            o = objects.getClosestObject(equipment.values.position, equipment.equipmentType, equipment.vehicleNumber,
                side);
            if (!o) {
                ++it;
                continue;
            }
            books.respawn(*info, o);
        }
        checkpointPassed("SAI::distributeResources 25");
        // The order goes out only when the object differs from the last ordered one, so repeated
        // passes do not restart it.
        if (o->getId() != info->getLastOrderedObject()) {
            o->retainBot(side, b);
            info->setLastOrderedSquare(o->getId());
        }
        checkpointPassed("SAI::distributeResources 26");
        const float A = static_cast<float>(attackResources);
        const float D = static_cast<float>(defenceResources);
        bool attacker = false;
        // The bot goes to the side that lags behind the wanted share. With a at 0.6 and A and D
        // both 20, the share 0.5 makes an attacker; if that adds 20, the next share is 0.67 and a
        // defender follows. The zero sum is caught first to avoid dividing by zero, and a of 0.0
        // needs its own case because a share of 0.0 would still pass the last test.
        if (A + D == 0.0f)
            attacker = a >= 0.5f;
        else if (a <= 0.0f)
            attacker = false;
        else if (d <= 0.0f)
            attacker = true;
        else
            attacker = A / (A + D) <= a;
        checkpointPassed("SAI::distributeResources 27");
        // Counted at once, because the next bot's choice reads these counters.
        if (attacker)
            addTruncated(attackResources, equipment.attack());
        else
            addTruncated(defenceResources, equipment.defence());
        addTruncated(freeResources, -equipment.average());
        checkpointPassed("SAI::distributeResources 28");
        // The iterator goes along because the bot leaves freeBots; the loop does not step on
        // itself after this.
        books.assign(*info, it, attacker);
        lastPooled = attacker ? 1 : 0;
        checkpointPassed("SAI::distributeResources 29");
    }
    checkpointPassed("SAI::distributeResources 30");
    const float T = static_cast<float>(attackResources + defenceResources + freeResources);
    if (T == 0.0f) {
        releaseAttackers = releaseDefenders = false;
    } else {
        // A pool is released when its part of the total exceeds the wanted share by a fifth. With
        // a at 0.5, 70 attack out of 100 is above 0.6 and releases the attackers, provided the
        // last bot pooled was one. The tests on lastPooled exclude each other, so at most one flag
        // is set; without any pooled bot only defenders can be released. The next
        // updateDistribution acts on the flags.
        releaseAttackers = static_cast<float>(attackResources) / T > 1.2f * a && lastPooled == 1;
        releaseDefenders = static_cast<float>(defenceResources) / T > 1.2f * d && lastPooled != 1;
    }
    checkpointPassed("SAI::distributeResources 31");
}

}  // namespace quor::gw::ai::strategic
