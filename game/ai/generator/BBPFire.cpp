/*
 * Holds the fire request per bot: an all-ones target, weapon -1 and cleared flags until store
 * overwrites the four values together.
 */
#include "game/ai/generator/BBPFire.h"

namespace quor::gw::ai {

BBPFire::BBPFire() : mTargets(0xFFFFFFFFu), mProposedWeapons(-1), mWrapperFlags(0), mSecondFlags(0) {}

void BBPFire::store(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    mTargets.set(bot, target);
    mProposedWeapons.set(bot, weaponIndex);
    mWrapperFlags.set(bot, wrapperFlag ? 1 : 0);
    mSecondFlags.set(bot, secondFlag ? 1 : 0);
}

}  // namespace quor::gw::ai
