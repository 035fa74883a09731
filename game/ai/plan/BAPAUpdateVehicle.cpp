/*
 * Flags the bot for an equipment update and completes in the same call.
 */
#include "game/ai/plan/BAPAUpdateVehicle.h"

#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAUpdateVehicle::s_pool(sizeof(BAPAUpdateVehicle), 10);

bool BAPAUpdateVehicle::execute(Bot* bot, bool& ok, bool& finished) {
    // A null bot skips the request but still reports success.
    if (bot)
        bot->setUpdateCurrentEquipment();
    ok = true;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
