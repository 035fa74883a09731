/*
 * Writes each passed checkpoint over the oldest entry of a ring.
 */
#include "game/ai/main/Checkpoints.h"

namespace quor::gw::ai {

const char* codeCheckpointsStr[kCheckpointCount] = {};
int codeCheckpointsInt[kCheckpointCount] = {};
int currentCheckpoint = 0;

// Only the label's pointer is kept, so the text must outlive the ring's entry; a string literal
// does.
void checkpointPassed(const char* label, int line) {
    codeCheckpointsStr[currentCheckpoint] = label;
    codeCheckpointsInt[currentCheckpoint] = line;
    currentCheckpoint = (currentCheckpoint + 1) % kCheckpointCount;
}

}  // namespace quor::gw::ai
