/*
 * Answers the questions behaviours ask about a bot by going through the AI singletons and the
 * bot's own memory and waypoint list. Nothing is stored here, so each call reads the present
 * state. Where a service or list is missing, the result is a neutral value, such as 0 for a
 * strength or 1 for a factor, and callers can multiply or add it without a test. The bot itself
 * must not be null.
 */
#include "game/ai/behaviour/BehaviourTerms.h"

#include "game/ai/api/BotMemory.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::gw::menu::RMLocalGo;
using quor::gw::menu::RMLocalHoldPosition;
using quor::gw::menu::RMLocalWait;

Information* ownInformation(Bot* bot) { return lookUpInformation(bot->getCurrentEquipment()); }

// Goes from the side's ordered position for the bot to the strategic object there, and from that
// to its area; a gap at any step gives null.
IAIStrategicArea* orderedArea(Bot* bot) {
    ISAI* sai = aiMain ? aiMain->getSAI(bot->getSide()) : nullptr;
    if (!sai || !aiStrategicObjectManager)
        return nullptr;
    IAIStrategicObject* object = aiStrategicObjectManager->getStrategicObject(sai->getBotOrderedPos(bot));
    return object ? object->getStrategicArea() : nullptr;
}

float radioStrength(int message, Bot* bot) {
    if (!aiRadio)
        return 0.0f;
    const float strength = aiRadio->getMessageStrength(message, bot->getBotId());
    // A strength above 1 would turn the hold factors negative; not-a-number counts as not heard.
    return strength > 0.0f ? std::min(strength, 1.0f) : 0.0f;
}

float radioMoveFactor(Bot* bot) {
    const float go = radioStrength(RMLocalGo, bot);
    const float hold = radioStrength(RMLocalHoldPosition, bot);
    const float wait = radioStrength(RMLocalWait, bot);
    return (1.0f + go) * (1.0f - hold) * (1.0f - wait);
}

bool orderFactorApplies(Bot* bot, int behaviourId) {
    return bot->isOrderedBehaviour(behaviourId) && bot->isTakingOrders();
}

float orderFactor(Bot* bot) {
    BotMemory* memory = bot->getMemory();
    return memory ? memory->getOrderFactor() : 1.0f;
}

float waypointUrgency(Bot* bot, const quor::tal2::Pos3& from) {
    WaypointList* list = bot->getWaypoints();
    return list ? list->getUrgency(from, bot) : 0.0f;
}

bool waypointGoalChanged(Bot* bot) {
    WaypointList* list = bot->getWaypoints();
    return list && list->getGoalChanged();
}

}  // namespace quor::gw::ai
