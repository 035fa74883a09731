/*
 * Runs real threads to check stack size selection, the start and stop protocol, and timed locking
 * of a mutex. The stack size comes from an environment variable read when a thread starts, so
 * those cases change the process environment and restore it afterwards. The mutex case uses a
 * second thread that holds the lock until told to release it.
 */
#include "core/Thread.h"

#include "platform/host/NativeThread.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace quor::tal2 {
namespace {

class StackProbe : public Thread {
public:
    void run() override {
        stackSize = tarvos::host::currentThreadStackSize();
        ran = true;
    }
    // Needs no atomic: it is read only after stop() has waited for run() to end.
    std::size_t stackSize = 0;
    std::atomic<bool> ran{false};
};

class ThreadStack : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a setting left behind would change the
    // threads of later tests.
    void TearDown() override { unsetenv("TARVOS_STACKSIZE"); }

    // The stack the thread got, with the Error records of its start.
    std::size_t startWith(const char* setting, std::vector<std::string>& errors) {
        if (setting)
            setenv("TARVOS_STACKSIZE", setting, 1);
        else
            unsetenv("TARVOS_STACKSIZE");
        // Must exist before start(), which is where a refused stack size is reported.
        tarvos::test::DebugCapture capture;
        StackProbe probe;
        EXPECT_TRUE(probe.start("probe", Thread::PriorityHighest));
        EXPECT_TRUE(probe.isRunning());
        EXPECT_TRUE(probe.stop());
        EXPECT_FALSE(probe.isRunning());
        EXPECT_TRUE(probe.ran);
        errors = capture.errors();
        return probe.stackSize;
    }
};

TEST_F(ThreadStack, TheEnvironmentSetsTheStackOfNewThreads) {
    std::vector<std::string> errors;
    std::size_t platformDefault = startWith(nullptr, errors);
    EXPECT_GT(platformDefault, 0u);
    EXPECT_TRUE(errors.empty());

    // A setting of 0 counts as no setting: the platform's default size and no error record.
    EXPECT_EQ(startWith("0", errors), platformDefault);
    EXPECT_TRUE(errors.empty());

    std::size_t oneMiB = startWith("1048576", errors);
    EXPECT_EQ(oneMiB, 1048576u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ThreadStack, ARefusedSizeIsReportedAndTheThreadStillRuns) {
    std::vector<std::string> errors;
    std::size_t size = startWith("100", errors);
    EXPECT_EQ(errors, std::vector<std::string>{"failed to set stack size for new thread to 100 bytes"});
    EXPECT_GT(size, 100u);
}

TEST(ThreadStop, WaitsForRunAndCannotJoinTwice) {
    StackProbe probe;
    EXPECT_FALSE(probe.stop());  // never started
    ASSERT_TRUE(probe.start("", Thread::PriorityLowest));
    EXPECT_TRUE(probe.stop());
    EXPECT_TRUE(probe.ran);
    EXPECT_FALSE(probe.stop());
}

// Holds a mutex on another thread until told to let go.
class Holder : public Thread {
public:
    explicit Holder(Mutex& mutex) : mMutex(mutex) {}
    // mMutex is taken before mHeld is set, so a caller returning from waitUntilHeld() knows the
    // lock is held. The wait gives up mSignal but not mMutex, which lets letGo() in while the lock
    // stays taken. The predicate also covers a letGo() that comes before the wait.
    void run() override {
        mMutex.lock();
        {
            std::unique_lock lock(mSignal);
            mHeld = true;
            mChanged.notify_all();
            mChanged.wait(lock, [this] { return mLetGo; });
        }
        mMutex.unlock();
    }
    void waitUntilHeld() {
        std::unique_lock lock(mSignal);
        mChanged.wait(lock, [this] { return mHeld; });
    }
    void letGo() {
        std::lock_guard lock(mSignal);
        mLetGo = true;
        mChanged.notify_all();
    }

private:
    // Only a reference: the mutex must outlive the thread, so the test declares it before the
    // holder.
    Mutex& mMutex;
    std::mutex mSignal;
    std::condition_variable mChanged;
    bool mHeld = false;
    bool mLetGo = false;
};

TEST(MutexTryLock, GivesUpAtTheTimeOutAndTakesAFreeMutex) {
    Mutex mutex;
    EXPECT_TRUE(mutex.trylock(0));  // free: the first attempt takes it
    mutex.unlock();

    Holder holder(mutex);
    ASSERT_TRUE(holder.start("holder", Thread::PriorityNormal));
    // Without this wait the test thread could reach the mutex first, and the attempts expected to
    // fail would succeed.
    holder.waitUntilHeld();
    EXPECT_FALSE(mutex.trylock(0));
    EXPECT_FALSE(mutex.trylock(15));
    // This only signals; the holder may still own the mutex when it returns, so the next attempt
    // needs time to wait.
    holder.letGo();
    EXPECT_TRUE(mutex.trylock(60000));  // returns as soon as the holder lets go
    mutex.unlock();
    EXPECT_TRUE(holder.stop());
}

}  // namespace
}  // namespace quor::tal2
