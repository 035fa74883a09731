// The books of a side's bots: the records and the moves of one bot between the places of the books: free,
// pooled as attacker or defender at the object it stands in, assigned to an object, dead.
#include "game/ai/strategic/SAIBooks.h"

#include "core/Debug.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/util/PerBotArray.h"

#include <new>

namespace quor::gw::ai::strategic {

namespace {

// Keeps one heap record per bot id and moves ids between sets in step: the free and assigned sets
// here, and the present, pool and assigned sets of the strategic objects. A free bot goes through
// assign into a pool at the object it stands in, then through assignToObject to its target;
// removeAssigned and free lead back. The assigned set here covers pooled bots too, whose
// assignedObject is -1. Records hold object ids, looked up at each move, and a null lookup skips
// that object's part.
float botInfoGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

AIStrategicObjectManager& objectManager() { return *aiStrategicObjectManagerImpl(); }

}  // namespace

int SAIBooks::BotInfo::botId() const { return bot ? bot->getBotId() : -1; }

void SAIBooks::BotInfo::setLastOrderedSquare(int objectId) {
    orderTime = botInfoGameTime();
    lastOrderedObject = objectId;
}

SAIBooks::SAIBooks(int side) : side(side) {
    // Without settings, or with a maximum of zero or less, the table stays empty; the test
    // precedes the cast because a negative count would become a huge size. A maximum of 32 gives
    // entries for ids 0 to 31.
    const int bots = aiSettings ? aiSettings->getMaxNBots() : 0;
    records.assign(bots > 0 ? static_cast<std::size_t>(bots) : 0u, nullptr);
}

SAIBooks::~SAIBooks() {
    for (BotInfo* info : records)
        delete info;
}

SAIBooks::BotInfo* SAIBooks::getBotInfo(int botId) const {
    const int count = static_cast<int>(records.size());
    if (botId >= 0 && botId < count)
        return records[static_cast<std::size_t>(botId)];
    // A bot the settings allow whose record was never made (the maximum was raised since) has none yet.
    if (!isBotIdAllowed(botId))
        reportBotOutsideTable(botId, count);
    return nullptr;
}

SAIBooks::BotInfo* SAIBooks::renew(Bot* bot) {
    const int id = bot->getBotId();
    if (!reachBotEntry(records, id)) {
        getBotInfo(id);  // the error record
        return nullptr;
    }
    // Taken only after reachBotEntry, since a vector that grows would leave an earlier reference
    // dangling.
    BotInfo*& slot = records[static_cast<std::size_t>(id)];
    // BotInfo pointers fetched earlier for this id die here. If the allocation fails, the slot
    // ends up null and not pointing at the deleted record.
    delete slot;
    slot = new (std::nothrow) BotInfo(bot);
    if (!slot)
        quor::tal2::debugError() << "AI::Allocation failed";
    return slot;
}

// Only the record goes: the id stays in whatever sets hold it, so remove must run first, while the
// record still tells where the bot is.
void SAIBooks::drop(int botId) {
    if (botId < 0 || static_cast<std::size_t>(botId) >= records.size())
        return;
    delete records[static_cast<std::size_t>(botId)];
    records[static_cast<std::size_t>(botId)] = nullptr;
}

void SAIBooks::respawn(BotInfo& info, AIStrategicObject* object) {
    info.assignedObject = -1;
    info.presentObject = object->getId();
    object->setAsPresentUnit(info.botId(), side);
    freeBots.insert(info.botId());
}

void SAIBooks::occupy(BotInfo& info, BotIterator& it, AIStrategicObject* from, AIStrategicObject* to) {
    const int id = info.botId();
    to->setAsPresentUnit(id, side);
    // A successful unregister tells which pool held the bot, and it joins the same pool at the new
    // object. Bot 7, pooled as attacker at object 3 and walking to 5, ends as attacker at 5; a
    // free or assigned bot is in neither pool and only its presence moves.
    if (from->unregisterAvailableAttacker(id, side))
        to->registerAvailableAttacker(id, side);
    else if (from->unregisterAvailableDefender(id, side))
        to->registerAvailableDefender(id, side);
    from->removeAsPresentUnit(it, side);
    info.presentObject = to->getId();
}

void SAIBooks::occupy(BotInfo& info, AIStrategicObject* from, AIStrategicObject* to) {
    BotSet& present = from->getPresentUnits(side);
    BotIterator it = present.find(info.botId());
    if (it != present.end())
        occupy(info, it, from, to);
}

void SAIBooks::remove(BotInfo& info) {
    const int id = info.botId();
    AIStrategicObjectManager& objects = objectManager();
    AIStrategicObject* present = objects.getStrategicObject(info.presentObject);
    if (AIStrategicObject* assigned = objects.getStrategicObject(info.assignedObject)) {
        removeAssigned(info, assigned, true);
        if (present)
            present->removeAsPresentUnit(id, side);
    } else if (present) {
        // In the assigned set but without an assigned object means pooled. This call takes the bot
        // out of its pool but also puts it among the free bots, which is why the erase from
        // freeBots comes last.
        if (assignedBots.count(id))
            free(info, true);
        present->removeAsPresentUnit(id, side);
    }
    freeBots.erase(id);
}

// With leave the bot drops out of the assigned set and is in no pool, so the caller must place it
// next. Without leave it returns to a pool where it stands and remains in the assigned set.
void SAIBooks::removeAssigned(BotInfo& info, AIStrategicObject* object, BotIterator& it, bool leave) {
    const int id = info.botId();
    BotSet& assigned = object->getAssignedUnits(side);
    if (it != assigned.end())
        it = assigned.erase(it);
    if (leave) {
        assignedBots.erase(id);
    } else if (AIStrategicObject* present = objectManager().getStrategicObject(info.presentObject)) {
        // The pool follows the role of the object being left, not of the one the bot stands in.
        if (object->isAttack(side))
            present->registerAvailableAttacker(id, side);
        else
            present->registerAvailableDefender(id, side);
    }
    info.assignedObject = -1;
    info.orderTime = 0.0f;
}

void SAIBooks::removeAssigned(BotInfo& info, AIStrategicObject* object, bool leave) {
    BotSet& assigned = object->getAssignedUnits(side);
    BotIterator it = assigned.find(info.botId());
    if (it != assigned.end())
        removeAssigned(info, object, it, leave);
}

// Expects a pooled bot, with the iterator at its entry in the pool that attack names. The assigned
// set is not touched, as assign has already put the id there.
void SAIBooks::assignToObject(BotInfo& info, BotIterator& it, AIStrategicObject* object, bool attack) {
    info.assignedObject = info.lastOrderedObject = object->getId();
    info.orderTime = botInfoGameTime();
    if (AIStrategicObject* present = objectManager().getStrategicObject(info.presentObject)) {
        if (attack)
            present->unregisterAvailableAttacker(it, side);
        else
            present->unregisterAvailableDefender(it, side);
    }
    object->getAssignedUnits(side).insert(info.botId());
}

void SAIBooks::assign(BotInfo& info, BotIterator& it, bool attack) {
    const int id = info.botId();
    if (AIStrategicObject* present = objectManager().getStrategicObject(info.presentObject)) {
        if (attack)
            present->registerAvailableAttacker(id, side);
        else
            present->registerAvailableDefender(id, side);
    }
    // The iterator moves on to the next free bot, so a loop over the free set can continue: with
    // 3, 7 and 9 free, assigning 7 leaves it at 9.
    if (it != freeBots.end())
        it = freeBots.erase(it);
    assignedBots.insert(id);
}

// Without fromPool the assigned set is left alone, which suits a bot that removeAssigned has
// already taken out with leave.
void SAIBooks::free(BotInfo& info, bool fromPool) {
    const int id = info.botId();
    info.assignedObject = -1;
    if (fromPool) {
        if (AIStrategicObject* present = objectManager().getStrategicObject(info.presentObject))
            if (!present->unregisterAvailableAttacker(id, side))
                present->unregisterAvailableDefender(id, side);
        assignedBots.erase(id);
    }
    freeBots.insert(id);
}

void SAIBooks::free(BotInfo& info, AIStrategicObject* object, bool attacker, BotIterator& it) {
    if (attacker)
        object->unregisterAvailableAttacker(it, side);
    else
        object->unregisterAvailableDefender(it, side);
    assignedBots.erase(info.botId());
    freeBots.insert(info.botId());
}

// Wipes the ids by which remove finds the objects, so remove has to come before it.
void SAIBooks::setAsDead(BotInfo& info) { info.assignedObject = info.lastOrderedObject = info.presentObject = -1; }

}  // namespace quor::gw::ai::strategic
