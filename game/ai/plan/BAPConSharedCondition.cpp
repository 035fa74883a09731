/*
 * Shares one condition's result through a counted record. The primary should be evaluated before
 * its copies, since a copy returns the value stored last and never runs the source.
 */
#include "game/ai/plan/BAPConSharedCondition.h"

#include <new>

namespace quor::gw::ai {

constinit MemoryPool BAPConSharedCondition::s_pool(sizeof(BAPConSharedCondition), 10);

BAPConSharedCondition::BAPConSharedCondition(BAPCondition* source)
    : mShared(checkPointer(new (std::nothrow) SharedState)), mSource(source) {
    if (mSource)
        mSource->setParent(this);
}

BAPConSharedCondition::BAPConSharedCondition(const BAPConSharedCondition& other)
    : BAPCondition(), mShared(other.mShared), mSource(nullptr) {
    if (mShared)
        ++mShared->count;
}

BAPConSharedCondition::~BAPConSharedCondition() {
    // Only the primary has a source to delete; copies hold null here. The record goes with the
    // last holder, so a copy may outlive the primary.
    delete mSource;
    if (mShared && --mShared->count == 0)
        delete mShared;
}

bool BAPConSharedCondition::evaluate(Bot* bot) {
    if (!mSource)
        return mShared && mShared->lastValue;
    const bool value = mSource->evaluate(bot);
    if (mShared)
        mShared->lastValue = value;
    return value;
}

BAPConSharedCondition* BAPConSharedCondition::getNewSharedCondition() const {
    return checkPointer(new BAPConSharedCondition(*this));
}

}  // namespace quor::gw::ai
