/*
 * Combines four weight tables into one modifier per behaviour and keeps the order that supplies
 * one of them. Taking an order swaps the current weights, remembers its behaviour and objects, and
 * recalculates the modifiers. The header's setters for personality, moral modifiers and order
 * taking don't recalculate, so calculateMods must be called after them for a change to show.
 */
#include "game/ai/bot/BotOrders.h"

#include "game/ai/api/BotMorals.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotShared.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// A missing table weighs 1.
float weight(const float* table, std::size_t i) { return table ? table[i] : 1.0f; }

}  // namespace

// mCurrentOrders is initialised from mNeutralOrders, so the neutral array must stay declared
// before it in the class.
BotOrders::BotOrders(float* personality, float moralFactor, float moral, BotMoralAdmin* moralAdmin)
    : mPersonality(personality), mMoralFactor(moralFactor), mMoral(moral), mMoralAdmin(moralAdmin),
      mNeutralOrders(BotShared::freshArray<float>(BotShared::behaviourCount(), 1.0f)),
      mCurrentOrders(mNeutralOrders.get()),
      mBehaviourMods(BotShared::freshArray<float>(BotShared::behaviourCount(), 1.0f)) {}

BotOrders::~BotOrders() = default;

bool BotOrders::recieveOrder(std::unique_ptr<BotOrder> order, const std::list<unsigned int>& objects) {
    // The order is passed by value, so a refused one is destroyed on return and the previous order
    // stays in force.
    if (!order || !mTakingOrders)
        return false;
    // The order's fields must be read before it is moved from, and the neutral array may be freed
    // only once mCurrentOrders no longer points to it.
    mCurrentOrders = order->weights;
    mOrderedBehaviour = order->behaviour;
    mOrderedObjects.assign(objects.begin(), objects.end());
    mTakenOrder = std::move(order);
    mNeutralOrders.reset();
    calculateMods();
    return true;
}

std::list<unsigned int>& BotOrders::getOrderList(unsigned char behaviourId) {
    if (behaviourId == mOrderedBehaviour)
        return mOrderedObjects;
    // Callers get a modifiable reference, so the spare list is emptied each time in case an
    // earlier caller added to it.
    mNoOrderedObjects.clear();
    return mNoOrderedObjects;
}

bool BotOrders::isOrderedObject(unsigned int handle, BotBehaviour* behaviour) const {
    return mTakingOrders && !mOrderedObjects.empty() && behaviour && behaviour->getBehaviourId() == mOrderedBehaviour &&
           std::find(mOrderedObjects.begin(), mOrderedObjects.end(), handle) != mOrderedObjects.end();
}

void BotOrders::forgetOrderedObjects() {
    mOrderedObjects.clear();
    // 255 is also the starting value, standing for no ordered behaviour. The order's weights still
    // count in the modifiers.
    mOrderedBehaviour = 255;
}

void BotOrders::calculateMods() {
    if (!mBehaviourMods)
        return;
    for (std::size_t i = 0; i < BotShared::behaviourCount(); ++i) {
        const float basic = weight(BotShared::basicWeights(), i);
        const float own = weight(mPersonality, i);
        const float moralMod = weight(mMoralMods, i);
        // With basic 2, own 0.5, moral 1.5 and order 2, the modifier is 3 while orders are taken
        // and 1.5 otherwise.
        mBehaviourMods[i] =
            mTakingOrders ? basic * (moralMod * (own * weight(mCurrentOrders, i))) : basic * (own * moralMod);
    }
}

}  // namespace quor::gw::ai
