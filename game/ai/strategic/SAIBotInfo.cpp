// The moves of one bot between the places of the side's books: free, pooled as attacker or defender at the
// object it stands in, assigned to an object, dead.
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/SAI.h"

namespace quor::gw::ai::strategic {

namespace {

// Carries out a bot's moves from its own record, writing the side's free and assigned sets through
// the SAI passed in and the matching sets at the strategic objects. Each step changes both ends,
// so a bot entering a pool leaves the free set in the same call. Assign and then assignToObject
// lead from free to ordered; removeAssigned and free lead back. The record's object ids decide
// which objects are touched, so they must be current before a move starts.
float botInfoGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

}  // namespace

int SAI::BotInfo::botId() const { return bot ? bot->getBotId() : -1; }

// Writes the new presence only; an entry at a former object must be gone by then. The last ordered
// object is kept.
void SAI::BotInfo::respawn(AIStrategicObject* object, SAI* sai) {
    assignedObject = -1;
    presentObject = object->getId();
    object->setAsPresentUnit(botId(), sai->side);
    sai->freeBots.insert(botId());
}

void SAI::BotInfo::occupy(BotIterator& it, AIStrategicObject* from, AIStrategicObject* to, SAI* sai) {
    const int id = botId();
    const int s = sai->side;
    // The bot is entered at the new object before it leaves the old one, and presentObject changes
    // last.
    to->setAsPresentUnit(id, s);
    if (from->unregisterAvailableAttacker(id, s))
        to->registerAvailableAttacker(id, s);
    else if (from->unregisterAvailableDefender(id, s))
        to->registerAvailableDefender(id, s);
    from->removeAsPresentUnit(it, s);
    presentObject = to->getId();
}

void SAI::BotInfo::occupy(AIStrategicObject* from, AIStrategicObject* to, SAI* sai) {
    BotSet& present = from->getPresentUnits(sai->side);
    BotIterator it = present.find(botId());
    // A bot not listed as present at the old object is not moved at all, and its record stays as
    // it was.
    if (it != present.end())
        occupy(it, from, to, sai);
}

void SAI::BotInfo::remove(SAI* sai) {
    const int id = botId();
    AIStrategicObjectManager& objects = objectManager();
    AIStrategicObject* present = objects.getStrategicObject(presentObject);
    if (AIStrategicObject* assigned = objects.getStrategicObject(assignedObject)) {
        // Passing leave keeps the bot from being pooled again at the object it stands in, from
        // which the next step removes it.
        removeAssigned(assigned, true, sai);
        if (present)
            present->removeAsPresentUnit(id, sai->side);
    } else if (present) {
        if (sai->assignedBots.count(id))
            free(true, sai);
        present->removeAsPresentUnit(id, sai->side);
    }
    sai->freeBots.erase(id);
}

void SAI::BotInfo::removeAssigned(AIStrategicObject* object, BotIterator& it, bool leave, SAI* sai) {
    const int id = botId();
    BotSet& assigned = object->getAssignedUnits(sai->side);
    // An end iterator skips only this erase; the rest of the move still runs.
    if (it != assigned.end())
        it = assigned.erase(it);
    if (leave) {
        sai->assignedBots.erase(id);
    } else if (AIStrategicObject* present = objectManager().getStrategicObject(presentObject)) {
        if (object->isAttack(sai->side))
            present->registerAvailableAttacker(id, sai->side);
        else
            present->registerAvailableDefender(id, sai->side);
    }
    assignedObject = -1;
    // Clears the time of the order along with its target, while lastOrderedObject still names the
    // object.
    orderTime = 0.0f;
}

void SAI::BotInfo::removeAssigned(AIStrategicObject* object, bool leave, SAI* sai) {
    BotSet& assigned = object->getAssignedUnits(sai->side);
    BotIterator it = assigned.find(botId());
    if (it != assigned.end())
        removeAssigned(object, it, leave, sai);
}

// Turns a pooled bot into an ordered one: a bot pooled at object 2 and sent to 6 leaves the pool
// at 2, joins the assigned units of 6 and stays present at 2 until occupy moves it.
void SAI::BotInfo::assignToObject(BotIterator& it, AIStrategicObject* object, bool attack, SAI* sai) {
    assignedObject = lastOrderedObject = object->getId();
    orderTime = botInfoGameTime();
    if (AIStrategicObject* present = objectManager().getStrategicObject(presentObject)) {
        if (attack)
            present->unregisterAvailableAttacker(it, sai->side);
        else
            present->unregisterAvailableDefender(it, sai->side);
    }
    object->getAssignedUnits(sai->side).insert(botId());
}

// Pools the bot without giving it a target, so assignedObject is not set here.
void SAI::BotInfo::assign(BotIterator& it, bool attack, SAI* sai) {
    const int id = botId();
    if (AIStrategicObject* present = objectManager().getStrategicObject(presentObject)) {
        if (attack)
            present->registerAvailableAttacker(id, sai->side);
        else
            present->registerAvailableDefender(id, sai->side);
    }
    if (it != sai->freeBots.end())
        it = sai->freeBots.erase(it);
    sai->assignedBots.insert(id);
}

void SAI::BotInfo::free(bool fromPool, SAI* sai) {
    const int id = botId();
    assignedObject = -1;
    if (fromPool) {
        // The caller need not know the role: the defender pool is tried only when the attacker
        // pool did not hold the bot.
        if (AIStrategicObject* present = objectManager().getStrategicObject(presentObject))
            if (!present->unregisterAvailableAttacker(id, sai->side))
                present->unregisterAvailableDefender(id, sai->side);
        sai->assignedBots.erase(id);
    }
    sai->freeBots.insert(id);
}

void SAI::BotInfo::free(AIStrategicObject* object, bool attacker, BotIterator& it, SAI* sai) {
    if (attacker)
        object->unregisterAvailableAttacker(it, sai->side);
    else
        object->unregisterAvailableDefender(it, sai->side);
    // Goes by the record's id and not by the iterator, which the unregister call received by
    // reference and may have changed.
    sai->assignedBots.erase(botId());
    sai->freeBots.insert(botId());
}

// The sets and the order time are left as they are; taking the bot out of them is the work of
// remove, which needs these ids.
void SAI::BotInfo::setAsDead(SAI*) { assignedObject = lastOrderedObject = presentObject = -1; }

// Notes an order without assigning the bot: assignedObject and the sets do not change. The time is
// 0 when there is no timer.
void SAI::BotInfo::setLastOrderedSquare(int objectId) {
    orderTime = botInfoGameTime();
    lastOrderedObject = objectId;
}

}  // namespace quor::gw::ai::strategic
