/*
 * Supplies the per-bot tables with their size, the bot ids and the error records. Missing settings
 * give a size of 0, and a null bot gives -1, an id no table holds.
 */
#include "game/ai/util/PerBotArray.h"

#include "core/Debug.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/path/MemoryPool.h"

namespace quor::gw::ai {

int perBotCount() {
    const int count = aiSettings ? aiSettings->getMaxNBots() : 0;
    return count > 0 ? count : 0;
}

void reportBotOutsideTable(int id, int count) {
    quor::tal2::debugError() << "AI: bot id " << id << " outside a per-bot table of " << count << " entries";
}

void reportTableNotAllocated() { reportAllocationFailure(); }

int botIdOf(Bot* bot) { return bot ? bot->getBotId() : -1; }

}  // namespace quor::gw::ai
