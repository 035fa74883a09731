/*
 * Turns the byte counts reported through addBytesRead into a percentage that the installed
 * callback can fetch with getLoadPercent. The finished flag and the idle count are static, so a
 * reset through one object clears them for all.
 */
#include "core/LoadStat.h"

#include "platform/mac/Kernel.h"

namespace quor::tal2 {

namespace {

void platformSleep(unsigned int milliseconds) { Sleep(milliseconds); }

LoadStat::SleepFunction gSleep = platformSleep;

}  // namespace

bool LoadStat::mFinished = false;
float LoadStat::mIdleProgress = 0.0f;

LoadStat* loadStat = new LoadStat();

LoadStat::LoadStat() { resetLoadStats(); }

void LoadStat::resetLoadStats() {
    mFinished = false;
    mBytesRead = 0;
    mExpectedBytes = 0;
    mFileOpens = 0;
    mFileExistChecks = 0;
    mIdleProgress = 0.0f;
}

float LoadStat::getLoadPercent() {
    if (mFinished)
        return 100.0f;
    if (mExpectedBytes == 0) {
        mIdleProgress += 4.0f;
        if (mIdleProgress > 100.0f) {
            mIdleProgress = 0.0f;
            return 0.0f;
        }
        return mIdleProgress;
    }
    if (mBytesRead >= mExpectedBytes) {
        // An estimate that proved too low is raised to the bytes read, so later reads keep giving
        // 100.
        mExpectedBytes = mBytesRead;
        return 100.0f;
    }
    float p = static_cast<float>(mBytesRead) / static_cast<float>(mExpectedBytes) * 100.0f;
    // Anything above 95 percent shows as complete: 97 of 100 bytes gives 100, 50 gives 50.
    return p > 95.0f ? 100.0f : p;
}

void LoadStat::setCurrentFile(const std::string& path) {
    if (mLoadCallback)
        mCurrentFile = path;
}

void LoadStat::unregisterLoadCallback() {
    if (mLoadCallback) {
        mExpectedBytes = mBytesRead;
        // Makes getLoadPercent return 100 even if nothing was read, when a zero total would start
        // the idle count.
        mFinished = true;
        for (int i = 0; i < 5; ++i) {
            mLoadCallback();
            gSleep(100);
        }
    }
    mLoadCallback = nullptr;
}

void LoadStat::addBytesRead(unsigned int bytes) {
    mBytesRead += bytes;
    if (mLoadCallback)
        mLoadCallback();
}

void LoadStat::setSleepFunction(SleepFunction sleep) { gSleep = sleep ? sleep : platformSleep; }

}  // namespace quor::tal2
