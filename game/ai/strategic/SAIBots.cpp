// The side's handling of its bots as the bot manager reports them: joining, dying, respawning, changing
// equipment, teleporting and leaving.
#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/BotEquipment.h"
#include "game/ai/strategic/SAI.h"
#include "game/ai/util/PerBotArray.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai::strategic {

// The bot only waits in newBots here and has no record yet, so calls that look it up by id, such
// as setBotIsDead, do nothing until one exists; null is ignored.
void SAI::addBot(Bot* bot) {
    if (bot)
        newBots.push_back(bot);
}

void SAI::handleDeadBot(BotInfo& info, int botId) {
    // Read before remove runs, so that the queue entry keeps the assignment the bot had when it
    // died.
    const int assigned = info.getAssignedObject();
    info.remove(this);
    respawnQueue.emplace_back(botId, assigned);
    info.setAsDead(this);
}

void SAI::setBotIsDead(unsigned int botId) {
    const int id = static_cast<int>(botId);
    if (BotInfo* info = getBotInfo(id))
        handleDeadBot(*info, id);
}

AIStrategicObject* SAI::closestObjectFor(Bot* bot) const {
    const BotEquipment equipment = readBotEquipment(bot);
    if (!equipment.isUnit())
        return nullptr;
    // The landing test takes the unit's AI vehicle type; a unit without a mobile part lands nowhere.
    return objectManager().getClosestObject(equipment.values.position, equipment.equipmentType, equipment.vehicleNumber,
        side);
}

void SAI::setBotIsAlive(unsigned int botId) {
    const int id = static_cast<int>(botId);
    BotInfo* info = getBotInfo(id);
    // The early returns leave the bot's entry in respawnQueue, so a bot that finds no object keeps
    // waiting and a later call can still place it.
    if (!info || !info->getBot() || info->getBot()->isDead())
        return;
    AIStrategicObject* object = closestObjectFor(info->getBot());
    if (!object)
        return;
    info->respawn(object, this);
    auto queued = std::find_if(respawnQueue.begin(), respawnQueue.end(),
        [id](const std::pair<int, int>& entry) { return entry.first == id; });
    if (queued != respawnQueue.end())
        respawnQueue.erase(queued);
}

void SAI::removeBot(Bot* bot) {
    if (!bot)
        return;
    // A bot not registered yet leaves only its pending entry.
    std::erase(newBots, bot);
    const int id = bot->getBotId();
    BotInfo* info = getBotInfo(id);
    if (!info)
        return;
    auto queued = std::find_if(respawnQueue.begin(), respawnQueue.end(),
        [id](const std::pair<int, int>& entry) { return entry.first == id; });
    // A queued bot went through handleDeadBot, which already called remove, so remove runs here
    // only for a bot without an entry.
    if (queued != respawnQueue.end())
        respawnQueue.erase(queued);
    else
        info->remove(this);
    delete info;
    // Cleared together with the delete, or the table would keep a dangling pointer under this id.
    botRecords[static_cast<std::size_t>(id)] = nullptr;
}

void SAI::setBotHasChangedEquipment(unsigned int botId) {
    const int id = static_cast<int>(botId);
    BotInfo* info = getBotInfo(id);
    if (!info)
        return;
    AIStrategicObjectManager& objects = objectManager();
    // A bot already in freeBots needs no freeing. Otherwise it is taken off its assigned object
    // first, or, when that object is not found, freed directly if it is present somewhere (-1
    // means nowhere).
    if (!freeBots.count(id)) {
        if (AIStrategicObject* assigned = objects.getStrategicObject(info->getAssignedObject())) {
            info->removeAssigned(assigned, true, this);
            info->free(false, this);
        } else if (info->getPresentObject() != -1) {
            info->free(true, this);
        }
    }
    // New equipment can change the closest object, since the lookup takes equipment type and
    // vehicle number; the bot moves only when both objects exist and differ.
    AIStrategicObject* closest = closestObjectFor(info->getBot());
    AIStrategicObject* present = objects.getStrategicObject(info->getPresentObject());
    if (closest && present && closest != present)
        info->occupy(present, closest, this);
}

void SAI::registerTeleporter(int botId) { teleportingBots.push_back(botId); }

void SAI::handleTeleportingBot(int botId) {
    BotInfo* info = getBotInfo(botId);
    if (!info || !info->getBot())
        return;
    // Group 0 covers a missing spawner as well as no suitable group; returning before the books
    // change leaves the bot as it was.
    const int group = botSpawner ? botSpawner->findSuitableSpawnGroup(side) : 0;
    if (group == 0)
        return;
    Bot* bot = info->getBot();
    bot->setIsInTransitionPhase(true);
    // A teleport is booked like a death: the bot is removed from its object and waits in
    // respawnQueue until setBotIsAlive places it by its new position.
    handleDeadBot(*info, botId);
    if (AIPlayer* player = bot->getPlayer()) {
        player->setSpawnGroup(group);
        if (aiEnvironment)
            aiEnvironment->teleportBot(player);
    }
}

}  // namespace quor::gw::ai::strategic
