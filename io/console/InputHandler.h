#pragma once
// The console's character ring: the application's window message handler writes the characters typed, and
// its console step hands them to the console while the console overlay is shown.
namespace quor::tal2::io {

struct InputHandler {
    static inline char mConsoleBuffer[256] = {};
    // Next to read, next to write.
    static inline int mHead = 0;
    static inline int mTail = 0;
    static inline int mNumConsoleKeys = 0;
};

}  // namespace quor::tal2::io
