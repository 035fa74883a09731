// Threads started through the shell: the routine runs with its parameter on a thread the shell knows, the
// handle is signalled when it returns, and a stack size the host refuses fails the call.
#include "platform/host/NativeThread.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Blocks its thread until released; records what the thread saw of itself.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    DWORD seenId = 0;
    bool known = false;
    std::size_t stackSize = 0;

    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

DWORD gatedRoutine(LPVOID parameter) {
    auto* gate = static_cast<Gate*>(parameter);
    gate->seenId = GetCurrentThreadId();
    gate->known = GetCurrentThread_Win32() != nullptr;
    gate->stackSize = tarvos::host::currentThreadStackSize();
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [gate] { return gate->open; });
    return 42;
}

// The application records its main thread before it starts any other; a routine asking for its own handle
// first would otherwise be taken for the main thread by the tests that follow in this process.
class CreateThread : public ::testing::Test {
protected:
    void SetUp() override { MacPrepareMainThread(); }
};

TEST_F(CreateThread, TheHandleIsSignalledWhenTheRoutineReturns) {
    Gate gate;
    DWORD id = 0;
    HANDLE thread = ::CreateThread(nullptr, 0, &gatedRoutine, &gate, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    gate.release();
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(gate.seenId, id);
    EXPECT_TRUE(gate.known);
    EXPECT_TRUE(CloseHandle(thread));
}

TEST_F(CreateThread, ClosingTheHandleLeavesTheThreadRunning) {
    Gate gate;
    HANDLE thread = ::CreateThread(nullptr, 1 << 20, &gatedRoutine, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // A second handle to the same thread, to see it end after the first is closed.
    HANDLE_Mac::from(thread)->AddRef();
    EXPECT_TRUE(CloseHandle(thread));
    gate.release();
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(gate.stackSize, std::size_t(1) << 20);
    CloseHandle(thread);
}

TEST_F(CreateThread, RefusedArgumentsStartNothing) {
    Gate gate;
    gate.release();
    struct Case {
        SIZE_T stackSize;
        LPTHREAD_START_ROUTINE routine;
        DWORD flags;
    } cases[] = {{100, &gatedRoutine, 0}, {0, nullptr, 0}, {0, &gatedRoutine, 4}};
    for (const Case& c : cases) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(::CreateThread(nullptr, c.stackSize, c.routine, &gate, c.flags, nullptr), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(gate.seenId, 0u);
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(nullptr, &code));
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    EXPECT_FALSE(GetExitCodeThread(event, &code));  // not a thread
    CloseHandle(event);
}

}  // namespace
