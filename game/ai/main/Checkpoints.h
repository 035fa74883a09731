#pragma once
// The AI's checkpoint ring: fixed points of the AI's tick and of its statistics drawing write a label (or a
// source file and line) into the next of eight entries; it is kept for a debugger to look at after a crash.
namespace quor::gw::ai {

inline constexpr int kCheckpointCount = 8;

extern const char* codeCheckpointsStr[kCheckpointCount];
extern int codeCheckpointsInt[kCheckpointCount];
extern int currentCheckpoint;

// A label alone writes line 0.
void checkpointPassed(const char* label, int line = 0);

}  // namespace quor::gw::ai
