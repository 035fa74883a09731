/*
 * Exercises events, waits, handles, the last error, the main thread's identity and sleeping
 * through their Win32 calls. Most event tests create an event, signal or close it, and judge the
 * outcome by what WaitForSingleObject returns. Where a second thread takes part, it is joined
 * before its results are read. Timing checks set only a lower bound, since a busy machine can
 * stretch any wait.
 */
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The cast drops fractions, so 14.9 ms counts as 14 and a wait that ends early cannot pass as 15.
long long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(KernelEvent, ImmediateWaitsFollowTheResetMode) {
    // The second argument chooses manual reset and the third the initial state: this event starts
    // unsignalled, the next one signalled.
    HANDLE autoReset = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE manual = CreateEventA(nullptr, TRUE, TRUE, nullptr);

    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);
    SetEvent(autoReset);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT) << "the first waiter clears an auto-reset event";

    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "a manual-reset event stays signalled";
    ResetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

    CloseHandle(autoReset);
    CloseHandle(manual);
}

TEST(KernelEvent, TimedWaitEndsAfterItsTimeOut) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    auto start = Clock::now();
    EXPECT_EQ(WaitForSingleObject(event, 15), WAIT_TIMEOUT);
    EXPECT_GE(millisecondsSince(start), 15);
    CloseHandle(event);
}

TEST(KernelEvent, SetFromAnotherThreadEndsAnEndlessWait) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::thread setter([event] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Should the signal arrive before the wait begins, the event stays signalled and the wait
        // ends at once, so the test does not depend on the order.
        SetEvent(event);
    });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    // The setter must be done with the event before it is closed.
    setter.join();
    CloseHandle(event);
}

TEST(KernelEvent, ClosingTheEventDuringAWaitAbandonsIt) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    DWORD result = 0;
    std::atomic<bool> started{false};
    std::thread waiter([&] {
        started = true;
        result = WaitForSingleObject(event, INFINITE);
    });
    // A handle closed before the wait begins is the caller's error, not what this test is about: let the
    // waiter reach its wait first, however slowly its thread starts on a loaded machine.
    while (!started)
        std::this_thread::yield();
    // The flag is raised just before the wait, so it does not prove that the waiter is already
    // inside; the pause gives it time to get there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CloseHandle(event);
    // The join also makes the waiter's write to the plain result variable visible here.
    waiter.join();
    EXPECT_EQ(result, WAIT_ABANDONED);
}

// Creating an event under a name already in use returns the same handle and adds a reference, so
// each create needs its own close.
TEST(KernelEvent, NamedEventsAreSharedAndCounted) {
    HANDLE first = CreateEventA(nullptr, TRUE, FALSE, "TarvosQuit");
    HANDLE second = CreateEventA(nullptr, TRUE, FALSE, "TarvosQuit");
    HANDLE other = CreateEventA(nullptr, TRUE, FALSE, "tarvosquit");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other) << "names are compared with their case";

    SetEvent(first);
    CloseHandle(first);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0) << "the object survives the first close";
    CloseHandle(second);

    // The old event was left signalled. A time-out here can only come from a new object that
    // starts unsignalled.
    HANDLE fresh = CreateEventA(nullptr, TRUE, FALSE, "TarvosQuit");
    EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_TIMEOUT) << "the second close deleted the old event";
    CloseHandle(fresh);
    CloseHandle(other);
}

TEST(KernelHandle, NullAndInvalidHandlesAreAccepted) {
    EXPECT_EQ(CloseHandle(nullptr), TRUE);
    EXPECT_EQ(CloseHandle(INVALID_HANDLE_VALUE), TRUE);
    // A null handle counts as signalled, so even an endless wait returns at once.
    EXPECT_EQ(WaitForSingleObject(nullptr, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(SetEvent(nullptr), TRUE);
    EXPECT_EQ(ResetEvent(nullptr), TRUE);
}

// Windows keeps this value per thread; here another thread sees what this one set.
TEST(KernelHandle, LastErrorIsOneProcessWideValue) {
    SetLastError(ERROR_IO_PENDING);
    DWORD seen = 0;
    std::thread([&] { seen = GetLastError(); }).join();
    EXPECT_EQ(seen, ERROR_IO_PENDING);
    // Being shared, the value would otherwise reach the tests that follow.
    SetLastError(ERROR_SUCCESS);
}

// Until the main thread is recorded, any thread is taken for it, which is why beforeRecording has
// to be true. Afterwards only the recorded thread passes. The child reports the combined result
// through its exit code.
TEST(KernelThread, OnlyTheRecordedMainThreadIsMain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so that nothing has recorded the main thread yet.
    EXPECT_EXIT(
        {
            bool beforeRecording = false;
            std::thread([&] { beforeRecording = MacIsMainThread(); }).join();
            bool recordedBefore = MacMainThreadRecorded();
            MacPrepareMainThread();
            bool otherThread = true;
            std::thread([&] { otherThread = MacIsMainThread(); }).join();
            bool recordedNow = MacMainThreadRecorded();
            std::exit(beforeRecording && !recordedBefore && recordedNow && !otherThread && MacIsMainThread() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(KernelThread, OnlyTheMainThreadHasAThreadHandle) {
    MacPrepareMainThread();
    ThreadHANDLE* main = GetCurrentThread_Win32();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->threadID(), GetCurrentThreadId());

    // Both start with the main thread's values, so the checks fail if the worker does not
    // overwrite them.
    ThreadHANDLE* worker = main;
    DWORD workerId = GetCurrentThreadId();
    std::thread([&] {
        worker = GetCurrentThread_Win32();
        workerId = GetCurrentThreadId();
    }).join();
    EXPECT_EQ(worker, nullptr);
    EXPECT_NE(workerId, GetCurrentThreadId());

    // A thread's handle becomes signalled when the thread ends.
    EXPECT_EQ(WaitForSingleObject(main->asHandle(), 0), WAIT_TIMEOUT) << "the main thread is still running";
}

TEST(KernelSleep, SleepWaitsItsTime) {
    auto start = Clock::now();
    Sleep(10);
    EXPECT_GE(millisecondsSince(start), 10);
    start = Clock::now();
    EXPECT_EQ(SleepEx(10, TRUE), 0u) << "nothing pending: a plain sleep";
    EXPECT_GE(millisecondsSince(start), 10);
}

}  // namespace
