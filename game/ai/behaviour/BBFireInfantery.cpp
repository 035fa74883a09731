/*
 * Passes the infantry generator on to the ground fire behaviour, which does the scoring, and keeps
 * a second, typed pointer to it that this class does not own.
 */
#include "game/ai/behaviour/BBFireInfantery.h"

#include "game/ai/generator/BBPFireInfantery.h"

namespace quor::gw::ai {

BBFireInfantery::BBFireInfantery(unsigned char behaviourId, unsigned char group, BBPFireInfantery* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BBFire(behaviourId, group, generator, list, curve, weights), mInfantryGenerator(generator) {}

void BBFireInfantery::initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    BBFire::initializeGenerator(bot, weaponIndex, wrapperFlag, secondFlag);
}

}  // namespace quor::gw::ai
