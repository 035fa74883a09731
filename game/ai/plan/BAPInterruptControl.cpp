/*
 * Applies one setting to the bot in a single update: the shared execute calls the interrupt
 * override of the concrete class, then reports completion.
 */
#include "game/ai/plan/BAPInterruptControl.h"

#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPICChangeVehicle::s_pool(sizeof(BAPICChangeVehicle), 10);
constinit MemoryPool BAPICScout::s_pool(sizeof(BAPICScout), 10);
constinit MemoryPool BAPICTurnLock::s_pool(sizeof(BAPICTurnLock), 10);

bool BAPInterruptControl::execute(Bot* bot, bool& ok, bool& finished) {
    // A null bot skips the change but still counts as success.
    if (bot)
        interrupt(*bot);
    ok = true;
    finished = true;
    return true;
}

void BAPICChangeVehicle::interrupt(Bot& bot) { bot.setChangeTarget(mTarget); }

void BAPICScout::interrupt(Bot& bot) { bot.scoutInterrupt(); }

void BAPICTurnLock::interrupt(Bot& bot) { bot.setPlanLock(mLock); }

}  // namespace quor::gw::ai
