/*
 * Decides whether a strength row may touch its table, logging each refusal.
 */
#include "game/ai/bindings/StrengthIndex.h"

#include "core/Debug.h"

namespace quor::gw::ai::bindings {

bool strengthIndexInTable(const char* command, int index, int count) {
    // With count 3, indices 0 to 2 pass.
    if (index >= 0 && index < count)
        return true;
    quor::tal2::debugError() << command << ": argument 1 (" << index
                             << ") names no strength, it must lie between 0 and " << count - 1;
    return false;
}

}  // namespace quor::gw::ai::bindings
