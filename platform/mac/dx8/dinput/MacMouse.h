#pragma once
// The emulated mouse: fed by an application event handler with clicks, moves and wheel steps, which it
// queues (at most 128) for buffered reads and sums for state reads. Acquired exclusively it parks the cursor,
// hides it and takes the mouse into relative mode, and consumes the mouse's events; non-exclusive it lets
// them go on to the event pump and reads the cursor's movement.
#include "platform/host/ApplicationEvents.h"
#include "platform/mac/DInputMacMouse.h"
#include "platform/mac/dx8/dinput/DInputDevice.h"

#include <deque>

// One buffered event: a button (index 0 left, 1 right, 2 middle; state 0x80 or 0), a wheel step (+1 or -1)
// or an axis movement (offset 0 for X, 4 for Y; pixels).
struct Win32DInput_InputEvent {
    enum Kind : std::int32_t { kButton = 0, kWheel = 1, kAxis = 2 };
    Kind kind;
    std::int32_t first;
    std::int32_t second;
};

class IDirectInputDeviceA_MacMouse final : public DInputDevice,
                                           public DInputSingleton<IDirectInputDeviceA_MacMouse>,
                                           private tarvos::host::ApplicationEventHandler,
                                           private IDInputMacMouse {
public:
    static constexpr std::size_t kQueueLimit = 128;

    IDirectInputDeviceA_MacMouse();
    ~IDirectInputDeviceA_MacMouse() override;

    HRESULT GetCapabilities(DIDEVCAPS* caps) override;
    HRESULT GetProperty(REFDIPROP property, DIPROPHEADER* header) override;
    HRESULT Acquire() override;
    HRESULT Unacquire() override;
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* format) override;
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override;

    // The point the cursor is parked at: (320, 240) into the main window's content, else into the game's
    // full-screen display, else into the main screen.
    static void GetCenterPoint(int& h, int& v);

private:
    bool exclusive() const { return (mCooperativeFlags & DISCL_EXCLUSIVE) != 0; }
    bool handleMouseEvent(const tarvos::host::MouseEvent& event) override;
    void addEvent(Win32DInput_InputEvent event);
    // Parks the cursor and takes the mouse into relative mode; false when the window system refuses.
    bool dissociate();

    void releaseCursor() override;
    void captureCursor() override;
    void releaseMouseClicks() override;
    void captureMouseClicks() override;

    bool mAcquired = false;
    DWORD mSequence = 0;
    int mLastH = 0;
    int mLastV = 0;
    DWORD mCooperativeFlags = 0;
    std::int32_t mButtons[3] = {};
    std::int32_t mMovedX = 0;
    std::int32_t mMovedY = 0;
    std::int32_t mLastWheel = 0;
    std::int32_t mWheel = 0;
    bool mSkipNextMove = false;
    std::deque<Win32DInput_InputEvent> mQueue;
};
