/*
 * Receives the host's mouse events and serves them to DirectInput callers in two ways. Once the
 * device is acquired, handleMouseEvent translates each event and addEvent both queues it and
 * updates the running totals. GetDeviceData drains the queue and GetDeviceState the totals, so
 * reading one does not use up the other. Exclusive use also ties up the cursor, which Acquire and
 * Unacquire take and give back as a pair, while the capture and release calls suspend that hold
 * without ending the acquisition.
 */
#include "platform/mac/dx8/dinput/MacMouse.h"

#include "platform/host/EventSource.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/client/Window.h"

#include <cstring>

namespace host = tarvos::host;

namespace {

// Kept apart from the other kinds so that clicks can be dropped and taken up again while moves and
// wheel steps keep coming.
constexpr std::uint32_t kClickKinds =
    host::mouseKindBit(host::kEventMouseDown) | host::mouseKindBit(host::kEventMouseUp);
constexpr std::uint32_t kMouseKinds = kClickKinds | host::mouseKindBit(host::kEventMouseMoved) |
                                      host::mouseKindBit(host::kEventMouseDragged) |
                                      host::mouseKindBit(host::kEventMouseWheelMoved);
constexpr int kParkH = 320;
constexpr int kParkV = 240;

}  // namespace

IDirectInputDeviceA_MacMouse::IDirectInputDeviceA_MacMouse() {
    // The starting point for non-exclusive state reads; without it the first one would report the
    // cursor's whole position as movement.
    host::globalMouse(mLastH, mLastV);
    // Events arrive from here on, but handleMouseEvent turns them away until Acquire has
    // succeeded.
    host::installApplicationEventHandler(this, kMouseKinds);
    gDInputMacMouse = this;
}

IDirectInputDeviceA_MacMouse::~IDirectInputDeviceA_MacMouse() {
    // Gone while acquired: the cursor comes back to the user.
    Unacquire();
    host::removeApplicationEventHandler(this);
    // Cleared just when it still points here, so a mouse created later keeps its registration.
    if (gDInputMacMouse == this)
        gDInputMacMouse = nullptr;
    leave(this);
}

// Starts from the main screen and replaces it when a better area is known. Display IDs count from
// 1 and screens from 0, so ID 2 is screen 1, and ID 0 means no display. A window whose content
// starts at (100, 50) gives (420, 290).
void IDirectInputDeviceA_MacMouse::GetCenterPoint(int& h, int& v) {
    host::ScreenRect area = host::display().screenBounds(0);
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetGameDisplayInfo(&info);
    if (main && main->hostWindow())
        area = host::display().contentBounds(main->hostWindow());
    else if (info.mode == GameDisplay::kModeFullScreen && info.displayID)
        area = host::display().screenBounds(static_cast<int>(info.displayID) - 1);
    h = area.left + kParkH;
    v = area.top + kParkV;
}

bool IDirectInputDeviceA_MacMouse::dissociate() {
    int h = 0;
    int v = 0;
    GetCenterPoint(h, v);
    host::warpMouse(h, v);
    return host::setRelativeMouseMode(true);
}

// The result tells the host whether the event is consumed; false lets it travel on.
bool IDirectInputDeviceA_MacMouse::handleMouseEvent(const host::MouseEvent& event) {
    if (!mAcquired)
        return false;
    switch (event.kind) {
    case host::kEventMouseDown:
    case host::kEventMouseUp: {
        // Host buttons count from 1, the indices from 0. With the setting on, a control-click on
        // button 1 becomes index 1, the right button.
        int index = event.button - 1;
        if (index == 0 && PSL::mControlClickIsRightClick && (event.modifiers & host::kControlKey))
            index = 1;
        // Keeps the index within the three entries of mButtons, which addEvent does not check
        // itself.
        if (index >= 0 && index <= 2)
            addEvent({Win32DInput_InputEvent::kButton, index, event.kind == host::kEventMouseDown ? 0x80 : 0});
        break;
    }
    case host::kEventMouseMoved:
    case host::kEventMouseDragged:
        // The first move after parking is the jump to the parking point.
        if (mSkipNextMove) {
            mSkipNextMove = false;
            break;
        }
        // Each axis that moved gets an event of its own, so a diagonal move takes two places in
        // the queue.
        if (event.deltaX != 0)
            addEvent({Win32DInput_InputEvent::kAxis, 0, static_cast<std::int32_t>(event.deltaX)});
        if (event.deltaY != 0)
            addEvent({Win32DInput_InputEvent::kAxis, 4, static_cast<std::int32_t>(event.deltaY)});
        break;
    case host::kEventMouseWheelMoved:
        // The size of the turn is dropped and its direction kept: a delta of -3 queues one step of
        // -1.
        if (event.wheelAxis == 1 && event.wheelDelta != 0)
            addEvent({Win32DInput_InputEvent::kWheel, event.wheelDelta > 0 ? 1 : -1, 0});
        break;
    default:
        return false;
    }
    // A non-exclusive mouse lets the system see every event.
    return !(mCooperativeFlags & DISCL_NONEXCLUSIVE);
}

void IDirectInputDeviceA_MacMouse::addEvent(Win32DInput_InputEvent event) {
    mQueue.push_back(event);
    switch (event.kind) {
    case Win32DInput_InputEvent::kButton:
        mButtons[event.first] = event.second;
        break;
    case Win32DInput_InputEvent::kAxis:
        (event.first == 0 ? mMovedX : mMovedY) += event.second;
        break;
    case Win32DInput_InputEvent::kWheel:
        mLastWheel = event.first;
        mWheel += event.first;
        break;
    }
    // The oldest event goes when a 129th arrives. Its effect on the button states and movement
    // totals remains, so state reads lose nothing.
    if (mQueue.size() > kQueueLimit)
        mQueue.pop_front();
}

HRESULT IDirectInputDeviceA_MacMouse::Acquire() {
    // A repeated call must not hide the cursor a second time, as one Unacquire shows it just once.
    if (mAcquired)
        return DI_OK;
    if (exclusive()) {
        // Hidden only on the way in, so the cursor level stays balanced with Unacquire.
        ShowCursor_Win32(FALSE);
        if (!dissociate()) {
            ShowCursor_Win32(TRUE);
            return DIERR_UNSUPPORTED;
        }
        // Movement left over from an earlier acquisition must not show up in the first read of
        // this one.
        mMovedX = mMovedY = 0;
        mSkipNextMove = true;
    }
    mAcquired = true;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacMouse::Unacquire() {
    if (!mAcquired)
        return DI_OK;
    if (exclusive()) {
        // On refusal the device stays acquired and the cursor hidden, so the call can be made
        // again.
        if (!host::setRelativeMouseMode(false))
            return DIERR_UNSUPPORTED;
        ShowCursor_Win32(TRUE);
    }
    mAcquired = false;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacMouse::GetDeviceState(DWORD size, void* data) {
    if (!mAcquired)
        return DIERR_NOTACQUIRED;
    if (size < sizeof(DIMOUSESTATE) || !data)
        return DIERR_INVALIDPARAM;
    std::memset(data, 0, size);
    DIMOUSESTATE state{};
    if (exclusive()) {
        state.lX = mMovedX;
        state.lY = mMovedY;
        state.lZ = mLastWheel;
        // State reads report movement since the previous one, so the totals start again from zero.
        mMovedX = mMovedY = mLastWheel = 0;
    } else {
        int h = 0;
        int v = 0;
        host::globalMouse(h, v);
        // Here the cursor's own travel counts: from 200 to 230 gives 30. The wheel field stays 0.
        state.lX = h - mLastH;
        state.lY = v - mLastV;
        mLastH = h;
        mLastV = v;
    }
    for (int button = 0; button < 3; ++button)
        state.rgbButtons[button] = static_cast<BYTE>(mButtons[button]);
    // The caller's record may be the longer DIMOUSESTATE2; its extra button bytes stay zero from
    // the clearing above.
    std::memcpy(data, &state, sizeof state);
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacMouse::GetDeviceData(DWORD, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) {
    if (!mAcquired)
        return DIERR_NOTACQUIRED;
    // Room for at least three records must be offered, even when the caller passes no array.
    if (!inOut || *inOut < 3)
        return DIERR_INVALIDPARAM;
    if (mQueue.empty()) {
        *inOut = 0;
        return DI_OK;
    }
    const DWORD wanted = *inOut;
    if (records)
        std::memset(records, 0, sizeof(DIDEVICEOBJECTDATA) * wanted);
    // One number and one time serve the whole batch: the time is that of the read, not of the
    // event.
    ++mSequence;
    const DWORD now = GetTickCount();
    const DWORD taken = static_cast<DWORD>(std::min<std::size_t>(wanted, mQueue.size()));
    // Without an array nothing is written, but the events still count as taken, so the call
    // empties the queue unless it peeks.
    for (DWORD at = 0; records && at < taken; ++at) {
        const Win32DInput_InputEvent& event = mQueue[at];
        DIDEVICEOBJECTDATA& record = records[at];
        switch (event.kind) {
        case Win32DInput_InputEvent::kButton:
            record.dwOfs = DIMOFS_BUTTON0 + static_cast<DWORD>(event.first);
            record.dwData = static_cast<DWORD>(event.second);
            break;
        case Win32DInput_InputEvent::kWheel:
            record.dwOfs = DIMOFS_Z;
            // A step of -1 becomes 0xFFFFFFFF here and reads as -1 again when taken as signed.
            record.dwData = static_cast<DWORD>(event.first);
            break;
        case Win32DInput_InputEvent::kAxis:
            record.dwOfs = static_cast<DWORD>(event.first);
            record.dwData = static_cast<DWORD>(event.second);
            break;
        }
        record.dwTimeStamp = now;
        record.dwSequence = mSequence;
    }
    // Must be settled before the erase changes the queue's size. With 10 events waiting and 4
    // wanted, the result is DI_BUFFEROVERFLOW and 6 stay behind.
    const HRESULT result = mQueue.size() > taken ? DI_BUFFEROVERFLOW : DI_OK;
    if (!(flags & DIGDD_PEEK))
        mQueue.erase(mQueue.begin(), mQueue.begin() + taken);
    // Moves the reference point as well, so a later non-exclusive state read counts from this
    // position.
    host::globalMouse(mLastH, mLastV);
    *inOut = taken;
    return result;
}

HRESULT IDirectInputDeviceA_MacMouse::GetCapabilities(DIDEVCAPS* caps) {
    if (!caps || caps->dwSize < sizeof(DIDEVCAPS))
        return 1;
    const DWORD size = caps->dwSize;
    std::memset(caps, 0, sizeof(DIDEVCAPS));
    caps->dwSize = size;
    caps->dwFlags = DIDC_ATTACHED;
    // X, Y and the wheel.
    caps->dwAxes = 3;
    caps->dwButtons = 3;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacMouse::GetProperty(REFDIPROP property, DIPROPHEADER* header) {
    if (property == DIPROP_GRANULARITY && header && header->dwSize >= sizeof(DIPROPDWORD))
        reinterpret_cast<DIPROPDWORD*>(header)->dwData = 1;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacMouse::SetDataFormat(const DIDATAFORMAT* format) {
    return format == &c_dfDIMouse || format == &c_dfDIMouse2 ? DI_OK : DIERR_INVALIDPARAM;
}

HRESULT IDirectInputDeviceA_MacMouse::SetCooperativeLevel(HWND, DWORD flags) {
    // Acquire and Unacquire both consult these flags, so they must stay the same from one to the
    // other for the cursor's hiding and showing to balance.
    mCooperativeFlags = flags;
    return DI_OK;
}

// Frees the cursor's movement for a while; the device stays acquired and the cursor level is
// untouched, so captureCursor can take up the hold again.
void IDirectInputDeviceA_MacMouse::releaseCursor() {
    if (mAcquired && exclusive())
        host::setRelativeMouseMode(false);
}

void IDirectInputDeviceA_MacMouse::captureCursor() {
    if (mAcquired && exclusive())
        dissociate();
}

void IDirectInputDeviceA_MacMouse::releaseMouseClicks() { host::removeApplicationEventKinds(this, kClickKinds); }

void IDirectInputDeviceA_MacMouse::captureMouseClicks() { host::addApplicationEventKinds(this, kClickKinds); }
