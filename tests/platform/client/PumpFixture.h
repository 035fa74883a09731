#pragma once
// Tests of the game's message queue and event pump: a fed event source, and a queue emptied before and after.
#include "platform/mac/WinUser.h"
#include "platform/mac/client/EventPump.h"
#include "platform/mac/client/Window.h"
#include "tests/fakes/FakeEventSource.h"

#include <gtest/gtest.h>

#include <vector>

class PumpTest : public testing::Test {
protected:
    void SetUp() override {
        PSL::InstallEventSource(&mSource);
        drain();
    }
    void TearDown() override {
        drain();
        for (UINT id : {1u, 2u, 3u})
            UnhookWindowsHookEx(reinterpret_cast<HHOOK>(std::uintptr_t{id}));
        PSL::InstallEventSource(nullptr);
    }

    // Every message peeks of the whole range give now. A peek that handled an event of the shell's own
    // answers FALSE although it may have queued a message, so the peeks go on until a few in a row found none.
    std::vector<MSG> drain() {
        std::vector<MSG> messages;
        MSG msg;
        for (int idle = 0; idle < 4;) {
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                messages.push_back(msg);
                idle = 0;
            } else {
                ++idle;
            }
        }
        return messages;
    }

    // The next message of the whole range, removed; WM_NULL when there is none.
    MSG next() {
        MSG msg{};
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            msg.message = WM_NULL;
        return msg;
    }

    tarvos::test::FakeEventSource mSource;
};

// A window of the message tests, with a procedure that records what it gets.
struct RecordedCall {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<RecordedCall>& recordedCalls() {
    static std::vector<RecordedCall> calls;
    return calls;
}

inline LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    recordedCalls().push_back({window, message, wParam, lParam});
    return 7;
}

inline WNDCLASSEXA recordingClass() {
    WNDCLASSEXA windowClass{};
    windowClass.style = 0x23;
    windowClass.lpfnWndProc = &recordingProcedure;
    windowClass.cbWndExtra = 16;
    return windowClass;
}
