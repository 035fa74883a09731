#pragma once
// Load progress gathered from the file layer while a level loads: bytes read, files opened, existence
// checks, the file being read, and an expected total that turns bytes into a load-screen percentage.
// The application installs the load callback, the expected bytes and the start time directly.
#include <string>

namespace quor::tal2 {

class LoadStat {
public:
    using LoadCallback = void (*)();
    using SleepFunction = void (*)(unsigned int milliseconds);

    LoadStat();

    // Clears the counters, the finished flag and the idle progress.
    void resetLoadStats();
    // 0..100: bytes read against the expected bytes; with no estimate an idle count 4, 8, ... 100, 0, ...
    float getLoadPercent();
    // Kept only while a load callback is installed.
    void setCurrentFile(const std::string& path);
    // Shows 100 percent a few more times through the callback, then removes it.
    void unregisterLoadCallback();

    // Called by the file streams for every read.
    void addBytesRead(unsigned int bytes);

    // The pause between the final callbacks; tests replace it so they do not sleep.
    static void setSleepFunction(SleepFunction sleep);

    LoadCallback mLoadCallback = nullptr;
    std::string mCurrentFile;
    float mLoadStartTime = 0.0f;
    unsigned int mBytesRead = 0;
    unsigned int mExpectedBytes = 0;
    unsigned int mFileOpens = 0;
    unsigned int mFileExistChecks = 0;
    bool mOutputLoadStats = false;

    static bool mFinished;
    static float mIdleProgress;
};

// Created at start-up and never destroyed.
extern LoadStat* loadStat;

}  // namespace quor::tal2
