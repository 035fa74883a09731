#pragma once
// The bot's senses: its vision cycle and the memory of what it saw, its hearing, the fire that came at it,
// what it learns of its own shots, and how long each sector around it went unwatched.
#include "game/ai/bot/BotHearing.h"
#include "game/ai/bot/BotIncomingFire.h"
#include "game/ai/bot/BotSensingQuads.h"
#include "game/ai/bot/BotShots.h"
#include "game/ai/bot/BotVision.h"
#include "game/ai/bot/BotVisionMemory.h"

namespace quor::gw::ai {

class BotSenses {
public:
    void sense(const double& budget, const BotSelf& self, BotSenseHooks& hooks) {
        mVision.sense(budget, self, mMemory, hooks);
    }
    // A tenth of the time for the hearing, then the vision memory and the incoming fire.
    void updateMemory(const double& budget, const BotSelf& self, float lastFiring);
    void updateSensingQuads(const BotSelf& self);
    // What the bot manager drops of a dead bot's senses.
    void reset();

    BotVision& vision() { return mVision; }
    BotVisionMemory& memory() { return mMemory; }
    BotHearing& hearing() { return mHearing; }
    BotIncomingFire& fire() { return mFire; }
    BotShots& shots() { return mShots; }
    BotSensingQuads& quads() { return mQuads; }

private:
    BotVision mVision;
    BotVisionMemory mMemory;
    BotHearing mHearing;
    BotIncomingFire mFire;
    BotShots mShots;
    BotSensingQuads mQuads;
};

}  // namespace quor::gw::ai
