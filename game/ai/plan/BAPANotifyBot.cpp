/*
 * Adds a script variable's amount to a spotted object's shot counter and reports success whatever
 * happened.
 */
#include "game/ai/plan/BAPANotifyBot.h"

#include "core/Debug.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

constinit MemoryPool BAPANotifyBot::s_pool(sizeof(BAPANotifyBot), 10);

bool BAPANotifyBot::execute(Bot* bot, bool& ok, bool& finished) {
    if (mKind == AddToSpottedObject) {
        // A plan built without its variables has nothing to report.
        Bot::SpottedObject* spotted =
            bot && mHandle && mAmount ? bot->getSpottedObjectFromHandle(mHandle->value) : nullptr;
        // Without a record for the handle the amount is dropped. A non-null record also implies
        // that mAmount was checked.
        if (spotted)
            spotted->shotCount += mAmount->value;
    } else {
        quor::tal2::debugError() << "Unkown type";
    }
    ok = true;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
