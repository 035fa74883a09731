// The bot's moral and orders, and the behaviour modifiers they make with its personality.
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotMain.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// A missing table weighs 1.
float weight(const float* table, std::size_t i) { return table ? table[i] : 1.0f; }

}  // namespace

void BotMain::moralUpdate(float change) {
    moral += moralFactor * change;
    if (moralAdmin)
        moralAdmin->moralUpdate(this);
}

bool BotMain::recieveOrder(BotOrder* order) {
    std::list<unsigned int> none;
    return recieveOrder(order, none);
}

bool BotMain::recieveOrder(BotOrder* order, std::list<unsigned int>& objects) {
    std::unique_ptr<BotOrder> given(order);
    if (!given || !takingOrders)
        return false;
    currentOrders = given->weights;
    orderedBehaviour = given->behaviour;
    orderedObjects.assign(objects.begin(), objects.end());
    takenOrder = std::move(given);
    neutralOrders.reset();
    calculateMods();
    return true;
}

std::list<unsigned int>& BotMain::getOrderList(unsigned char behaviourId) {
    if (behaviourId == orderedBehaviour)
        return orderedObjects;
    noOrderedObjects.clear();
    return noOrderedObjects;
}

bool BotMain::isOrderedObject(unsigned int handle, BotBehaviour* behaviour) {
    return takingOrders && !orderedObjects.empty() && behaviour && behaviour->getBehaviourId() == orderedBehaviour &&
           std::find(orderedObjects.begin(), orderedObjects.end(), handle) != orderedObjects.end();
}

void BotMain::calculateMods() {
    if (!currentBehaviourMods)
        return;
    for (std::size_t i = 0; i < mu8NBehaviours; ++i) {
        const float basic = weight(maBasicWeights, i);
        const float own = weight(personality, i);
        const float moralMod = weight(currentMoralMods, i);
        currentBehaviourMods[i] =
            takingOrders ? basic * (moralMod * (own * weight(currentOrders, i))) : basic * (own * moralMod);
    }
}

}  // namespace quor::gw::ai
