/*
 * Drives a DirectInput mouse device by feeding host events into the fixture's mSource and checking
 * what the device reports. Events reach the device when drain() runs, so a test sends them,
 * drains, and then reads either through readState, which takes the summed movement and the held
 * buttons, or through readData, which takes the queue of single changes. Exclusive acquisition
 * also switches the host to relative mode and hides and parks the cursor. The tests therefore
 * check that Unacquire, a refused Acquire, an alert and the last Release each leave the cursor and
 * that mode as they should be.
 */
#include "platform/mac/AlertBracket.h"
#include "platform/mac/Kernel.h"
#include "tests/platform/client/dx8/DInputFixture.h"

#include <array>

namespace host = tarvos::host;

namespace {

using DInputMouse = DInputTest;

constexpr DWORD kExclusive = DISCL_EXCLUSIVE | DISCL_FOREGROUND;
constexpr DWORD kShared = DISCL_NONEXCLUSIVE | DISCL_FOREGROUND;

// Reading has an effect: the movement returned is taken out of the device's sums, so a second call
// without new events gives zero on the axes while held buttons stay down.
DIMOUSESTATE readState(IDirectInputDevice7A* mouse) {
    DIMOUSESTATE state{};
    EXPECT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    return state;
}

struct Read {
    HRESULT result;
    std::vector<DIDEVICEOBJECTDATA> records;
};

// The device writes the number of records it delivered into inOut, and the vector is cut to that,
// so records.size() is the delivered count and not the room offered. With DIGDD_PEEK in flags the
// records stay queued for the next call.
Read readData(IDirectInputDevice7A* mouse, DWORD count, DWORD flags = 0) {
    Read read;
    read.records.resize(count);
    DWORD inOut = count;
    read.result = mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), read.records.data(), &inOut, flags);
    read.records.resize(inOut);
    return read;
}

TEST_F(DInputMouse, AnExclusiveStateReadSumsTheMovesSinceTheLastAndIgnoresTheJumpToTheParkingPoint) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    mSource.mouseMove(300, 200);  // the jump
    mSource.mouseMove(3, 4);
    mSource.mouseMove(5, -1);
    mSource.wheel(2);
    mSource.mouseButton(host::kMouseDown, 2);
    drain();
    DIMOUSESTATE state = readState(mouse);
    // 3 + 5 across and 4 - 1 down; the 300, 200 of the jump is missing from both sums. The wheel
    // turn of 2 arrives as 1, and host button 2 is index 1 in rgbButtons.
    EXPECT_EQ(state.lX, 8);
    EXPECT_EQ(state.lY, 3);
    EXPECT_EQ(state.lZ, 1);
    EXPECT_EQ(state.rgbButtons[1], 0x80);
    state = readState(mouse);
    EXPECT_EQ(state.lX, 0);
    EXPECT_EQ(state.lY, 0);
    EXPECT_EQ(state.lZ, 0);
    EXPECT_EQ(state.rgbButtons[1], 0x80);  // still held
}

TEST_F(DInputMouse, ExclusiveAcquireParksTheCursorHidesItAndTakesRelativeModeOnce) {
    HWND window = CreateWindowExA(0, nullptr, "game", WS_POPUP, 100, 50, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow_Win32(window, 5);
    // Taken from the window before Acquire, because the parking point is measured from its
    // content. The offset is 320, 240 even though the middle of this 800 by 600 window would be
    // 400, 300.
    const host::ScreenRect content = mDisplay.contentBounds(window->hostWindow());
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    int h = 0;
    int v = 0;
    mSource.globalMouse(h, v);
    EXPECT_EQ(h, content.left + 320);
    EXPECT_EQ(v, content.top + 240);
    EXPECT_TRUE(mSource.relativeMode);
    EXPECT_EQ(mouse->Acquire(), DI_OK);
    // ShowCursor returns the new display count. One hide leaves -1, so showing once gives 0; a
    // second hide would have left -2 and given -1 here. The opposite call on the next line
    // restores the count for Unacquire to undo.
    EXPECT_EQ(ShowCursor_Win32(TRUE), 0) << "a second Acquire hid the cursor again";
    ShowCursor_Win32(FALSE);
    EXPECT_EQ(mouse->Unacquire(), DI_OK);
    EXPECT_FALSE(mSource.relativeMode);
    // Hiding gives -1 only if Unacquire had brought the count back to 0.
    EXPECT_EQ(ShowCursor_Win32(FALSE), -1);
    ShowCursor_Win32(TRUE);
    DestroyWindow(window);
}

TEST_F(DInputMouse, ARefusedRelativeModeLeavesTheMouseUnacquiredAndTheCursorShown) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    mSource.refuseRelativeMode = true;
    EXPECT_EQ(mouse->Acquire(), DIERR_UNSUPPORTED);
    // The array has the 16 bytes of a DIMOUSESTATE, so the size is valid and the refusal can come
    // only from the mouse not being acquired.
    EXPECT_EQ(mouse->GetDeviceState(sizeof(DIMOUSESTATE), std::array<BYTE, 16>{}.data()), DIERR_NOTACQUIRED);
    EXPECT_EQ(MacForceWin32CursorLevel(0), 0);
}

TEST_F(DInputMouse, AControlClickIsTheRightButtonOnlyWithTheSetting) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    for (bool setting : {false, true}) {
        PSL::mControlClickIsRightClick = setting;
        mSource.mouseButton(host::kMouseDown, 1, host::kControlKey);
        drain();
        Read read = readData(mouse, 4);
        ASSERT_EQ(read.records.size(), 1u);
        // With the setting off the record is for offset 12, the left button; with it on, the same
        // host event gives 13, the right one. The setting is looked up for each event, since the
        // mouse stays acquired while it changes.
        EXPECT_EQ(read.records[0].dwOfs, DIMOFS_BUTTON0 + (setting ? 1 : 0)) << setting;
        EXPECT_EQ(read.records[0].dwData, 0x80u);
    }
}

TEST_F(DInputMouse, BufferedReadsGiveOffsetsOneSequencePerCallKeepWhatIsPeekedAndTellAnOverflow) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    DWORD count = 2;
    DIDEVICEOBJECTDATA records[4];
    EXPECT_EQ(mouse->GetDeviceData(sizeof records[0], records, &count, 0), DIERR_NOTACQUIRED);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    // count is not set again after the refused call above, so this call passes on whatever that
    // one left in it.
    EXPECT_EQ(mouse->GetDeviceData(sizeof records[0], records, &count, 0), DIERR_INVALIDPARAM);
    mSource.mouseMove(1, 1);  // the jump
    mSource.mouseButton(host::kMouseDown, 1);
    mSource.mouseButton(host::kMouseUp, 3);
    mSource.mouseButton(host::kMouseDown, 4);  // no such button
    mSource.wheel(-3);
    mSource.wheel(1, 0);  // horizontal: not reported
    mSource.mouseMove(7, 0);
    mSource.mouseMove(0, -2);
    drain();

    Read peeked = readData(mouse, 10, DIGDD_PEEK);
    EXPECT_EQ(peeked.result, DI_OK);
    ASSERT_EQ(peeked.records.size(), 5u);
    // Offsets are those of DIMOUSESTATE: 0, 4 and 8 for the axes, 12 to 14 for three buttons. The
    // wheel's -3 is queued as -1, and a move along one axis gives one record, so 7, 0 adds nothing
    // for y.
    const std::pair<DWORD, DWORD> expected[] = {{12, 0x80}, {14, 0}, {8, static_cast<DWORD>(-1)}, {0, 7},
        {4, static_cast<DWORD>(-2)}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(peeked.records[i].dwOfs, expected[i].first) << i;
        EXPECT_EQ(peeked.records[i].dwData, expected[i].second) << i;
        EXPECT_EQ(peeked.records[i].dwSequence, peeked.records[0].dwSequence);
    }
    EXPECT_LE(peeked.records[0].dwTimeStamp, GetTickCount());

    Read first = readData(mouse, 3);
    // Five records wait and three fit, which is told as an overflow although nothing is lost: the
    // other two come with the next call. The peek used up a sequence number too, so this read has
    // the one after it.
    EXPECT_EQ(first.result, DI_BUFFEROVERFLOW);
    ASSERT_EQ(first.records.size(), 3u);
    EXPECT_EQ(first.records[0].dwOfs, 12u);
    EXPECT_EQ(first.records[0].dwSequence, peeked.records[0].dwSequence + 1);
    Read rest = readData(mouse, 3);
    EXPECT_EQ(rest.result, DI_OK);
    ASSERT_EQ(rest.records.size(), 2u);
    EXPECT_EQ(rest.records[0].dwOfs, 0u);
    EXPECT_EQ(rest.records[0].dwSequence, first.records[0].dwSequence + 1);
    EXPECT_TRUE(readData(mouse, 3).records.empty());
}

TEST_F(DInputMouse, TheQueueKeepsTheNewest128Events) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    mSource.mouseMove(1, 0);  // the jump
    for (int step = 1; step <= 130; ++step)
        mSource.mouseMove(static_cast<float>(step), 0);
    drain();
    Read read = readData(mouse, 200);
    ASSERT_EQ(read.records.size(), 128u);
    // Each step moves along x alone and so makes one record. 130 records into 128 places push out
    // the two oldest, with values 1 and 2, leaving 3 to 130.
    EXPECT_EQ(read.records.front().dwData, 3u);
    EXPECT_EQ(read.records.back().dwData, 130u);
}

TEST_F(DInputMouse, ANonExclusiveMouseLetsEventsBecomeMessagesAndReadsTheCursorsMovement) {
    struct Case {
        DWORD cooperation;
        bool messages;
    };
    for (const Case& c : {Case{kShared, true}, Case{kExclusive, false}}) {
        IDirectInputDevice7A* mouse = this->mouse(c.cooperation);
        ASSERT_EQ(mouse->Acquire(), DI_OK);
        mSource.mouseMove(0, 0);  // the jump, exclusive
        mSource.tick += 5;
        drain();  // with the cursor's move to the parking point
        // Discards the movement gathered so far, so that the later read holds the 6 and 9 alone.
        readState(mouse);
        mSource.tick += 5;
        mSource.mouseMove(6, 9);
        mSource.click(host::kMouseDown, mSource.h, mSource.v);
        std::vector<UINT> messages;
        for (const MSG& msg : drain())
            messages.push_back(msg.message);
        if (c.messages) {
            // The button's message comes out ahead of the move's, though the move was made first.
            EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_MOUSEMOVE}));
            DIMOUSESTATE state = readState(mouse);
            EXPECT_EQ(state.lX, 6);
            EXPECT_EQ(state.lY, 9);
        } else {
            EXPECT_EQ(messages, std::vector<UINT>{});
        }
        // Two axis records and one button record in both modes. In the shared case the state was
        // read just before, which shows that reading the state does not empty the queue.
        EXPECT_EQ(readData(mouse, 4).records.size(), 3u);
        mouse->Unacquire();
    }
}

TEST_F(DInputMouse, CapabilitiesNeedTheirWholeRecord) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    DIDEVCAPS caps{};
    // One byte short of the 44 that DIDEVCAPS takes. The refusal is 1, not a negative error code,
    // so a caller has to compare with DI_OK.
    caps.dwSize = 43;
    EXPECT_EQ(mouse->GetCapabilities(&caps), 1);
    EXPECT_EQ(mouse->GetCapabilities(nullptr), 1);
    caps.dwSize = sizeof caps;
    EXPECT_EQ(mouse->GetCapabilities(&caps), DI_OK);
    EXPECT_EQ(caps.dwFlags, DIDC_ATTACHED);
    EXPECT_EQ(caps.dwAxes, 3u);
    EXPECT_EQ(caps.dwButtons, 3u);
    EXPECT_EQ(mouse->SetDataFormat(&c_dfDIKeyboard), DIERR_INVALIDPARAM);
    EXPECT_EQ(mouse->SetDataFormat(&c_dfDIMouse2), DI_OK);
}

TEST_F(DInputMouse, TheAlertBracketGivesTheMouseBackAndTakesItAgain) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    mSource.mouseMove(1, 1);  // the jump
    drain();
    {
        // Its lifetime is the alert's: construction gives the mouse back to the system, and the
        // end of this block takes it again.
        AlertBracket alert;
        EXPECT_FALSE(mSource.relativeMode);
        mSource.click(host::kMouseDown, 5, 5);
        std::vector<UINT> messages;
        for (const MSG& msg : drain())
            messages.push_back(msg.message);
        EXPECT_EQ(messages.front(), static_cast<UINT>(WM_LBUTTONDOWN)) << "the click reached the alert";
    }
    EXPECT_TRUE(mSource.relativeMode);
    // The click made during the alert went to the message queue and must not turn up as game input
    // afterwards.
    EXPECT_TRUE(readData(mouse, 4).records.empty());
    mSource.tick += 5;
    drain();  // the cursor's move to the parking point
    mSource.mouseButton(host::kMouseDown, 1);
    // Empty only because the parking move was drained first; the button now goes to the device's
    // queue and makes no message.
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(readData(mouse, 4).records.size(), 1u);
}

TEST_F(DInputMouse, ReleasingAnAcquiredMouseGivesTheCursorBack) {
    IDirectInputDevice7A* mouse = this->mouse(kExclusive);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    ASSERT_TRUE(mSource.relativeMode);
    // Emptied before the Release, so the fixture keeps no entry for a device that the test itself
    // destroys. The Release must then return 0, and it has to undo the capture without an
    // Unacquire before it.
    mDevices.clear();
    EXPECT_EQ(mouse->Release(), 0u);
    EXPECT_FALSE(mSource.relativeMode);
    EXPECT_EQ(MacForceWin32CursorLevel(0), 0);
    DInputMacMouse_CaptureCursor();  // no mouse: nothing
    EXPECT_FALSE(mSource.relativeMode);
}

}  // namespace
