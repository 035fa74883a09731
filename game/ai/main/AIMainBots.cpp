// The AI main object's bots: adding them (the number of A* engines follows the count), re-using and taking
// out bots for the game server, each handed to or taken from its side's strategic AI.
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/main/AIMain.h"

namespace quor::gw::ai {

void AIMain::botAdded(int side, bool roundUp) {
    const int count = mBotManager->getBotCount();
    if (count > 0)
        if (ISAI* sai = getSAI(side))
            sai->addBot(mBotManager->getBot(static_cast<unsigned int>(count - 1)));
    mStatistics.addBot();
    // Every bot its own engine up to 7, then half as many (addUnspawnedBot rounds the half up).
    const int engines = count < 8 ? count : (roundUp ? static_cast<int>(0.5 * (count + 1)) : count / 2);
    if (aiPathfindingSetup)
        aiPathfindingSetup->setNAStarResources(static_cast<unsigned int>(engines));
}

bool AIMain::addBot(IPlayer* player, int side, BotMoralAdmin* moral, float* personality, IObject* object) {
    if (!mBotManager || !mBotManager->addBot(player, side, moral, personality, object))
        return false;
    botAdded(side, false);
    return true;
}

bool AIMain::addUnspawnedBot(IPlayer* player, int side, BotMoralAdmin* moral, float* personality) {
    if (!mBotManager || !aiSettings || mBotManager->getBotCount() >= aiSettings->getMaxNBots())
        return false;
    if (!mBotManager->addUnspawnedBot(player, side, moral, personality))
        return false;
    botAdded(side, true);
    return true;
}

bool AIMain::activateBot(IPlayer* player, int side, const std::string& name) {
    if (!player || !mBotManager)
        return false;
    if (mBotManager->reactivateBot(player, side, name))
        return true;
    BotMoralAdmin* moral = aiSettings ? aiSettings->getStandardMoralAdmin(side) : nullptr;
    float* personality = aiSettings ? aiSettings->getStandardPersonality(side) : nullptr;
    return addUnspawnedBot(player, side, moral, personality);
}

bool AIMain::deactivateBot(int& playerId, int side) {
    const int id = mBotManager ? mBotManager->deactivateBot(side) : -1;
    if (id == -1) {
        playerId = -1;
        return false;
    }
    Bot* bot = mBotManager->getBotFromId(static_cast<unsigned int>(id));
    if (!bot) {
        playerId = -1;
        return false;
    }
    if (ISAI* sai = getSAI(side))
        sai->removeBot(bot);
    playerId = bot->getPlayerId();
    return true;
}

bool AIMain::deactivateBot(int playerId) {
    const int id = mBotManager ? mBotManager->deactivateBotFromPlayerId(playerId) : -1;
    if (id == -1)
        return false;
    if (Bot* bot = mBotManager->getBotFromId(static_cast<unsigned int>(id)))
        if (ISAI* sai = getSAI(bot->getSide()))
            sai->removeBot(bot);
    return true;
}

}  // namespace quor::gw::ai
