/*
 * Runs the bot's senses in a fixed order, with vision supplying the frustum and focus zone that
 * the memory and the sensing quads work with.
 */
#include "game/ai/bot/BotSenses.h"

#include "game/ai/bot/BotSelf.h"

namespace quor::gw::ai {

void BotSenses::updateMemory(const double& budget, const BotSelf& self, float lastFiring) {
    // Hearing gets a tenth of the budget, 0.2 of 2.
    mHearing.updateHearingMemory(0.1 * budget, self.equipment, lastFiring);
    mMemory.update(budget, self, mVision.getVisionFrustum());
    mFire.update(self.equipment);
}

void BotSenses::updateSensingQuads(const BotSelf& self) {
    mQuads.update(self.equipment, mVision.getFocusZone(), self.player);
}

void BotSenses::reset() {
    mMemory.clear();
    mFire.clear();
    mHearing.forgetStrangeSounds();
    mVision.reset();
}

}  // namespace quor::gw::ai
