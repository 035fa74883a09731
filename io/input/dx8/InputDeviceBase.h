#pragma once
// What the three DirectInput devices share: the DirectInput object and device, the cooperative mode and
// the active flag. Device state changes only in update; a device without its DirectInput device reads as
// nothing held and is never active.
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "io/input/dx8/AxisSettings.h"
#include "io/input/dx8/DirectInputAccess.h"

namespace quor::tal2::io {

template <class Itf>
class InputDeviceBase : public Itf {
public:
    InputDeviceBase(const InputDeviceBase&) = delete;
    InputDeviceBase& operator=(const InputDeviceBase&) = delete;

    bool setCooperativeMode(InputDeviceMode mode) override {
        if (!mDevice || !setCooperativeLevel(*mDevice, mode, levelExtra()))
            return false;
        mMode = mode;
        return true;
    }
    InputDeviceMode getCooperativeMode() const override { return mMode; }
    bool activate() override {
        if (!mDevice)
            return false;
        mActive = mDevice->Acquire() == DI_OK;
        return true;
    }
    bool deActivate() override {
        if (!mDevice)
            return false;
        mDevice->Unacquire();
        mActive = false;
        return true;
    }
    bool isActive() const override { return mDevice && mActive; }

protected:
    InputDeviceBase() = default;
    // Unacquired first, then both DirectInput objects released.
    ~InputDeviceBase() {
        if (mDevice)
            mDevice->Unacquire();
        releaseDirectInput(mDevice);
        releaseDirectInput(mDirectInput);
    }

    // The keyboard keeps the system keys to itself.
    virtual DWORD levelExtra() const { return 0; }
    bool initAPISpecifics() { return openDirectInput(mDirectInput); }
    void cleanAPISpecifics() { releaseDirectInput(mDirectInput); }
    // The system keyboard or mouse; they are made only while a device manager exists.
    bool createSystemDevice(const GUID& guid) {
        return inputDeviceManager && initAPISpecifics() &&
               mDirectInput->CreateDevice(guid, &mDevice, nullptr) == DI_OK && mDevice;
    }

    IDirectInputA* mDirectInput = nullptr;
    IDirectInputDevice7A* mDevice = nullptr;

private:
    InputDeviceMode mMode = 0;
    bool mActive = false;
};

// A device with axes and buttons: Count axes at most, the settings of each, and the button masks.
template <class Itf, int Count>
class AxisDeviceBase : public InputDeviceBase<Itf> {
public:
    int getNumAxes() const override { return mAxes.count(); }
    void setInvertAxis(InputDeviceAxes axis, bool invert) override { mAxes.setInvert(axis, invert); }
    bool getInvertAxis(InputDeviceAxes axis) const override { return mAxes.invert(axis); }
    void setAxisScale(InputDeviceAxes axis, float scale) override { mAxes.setScale(axis, scale); }
    float getAxisScale(InputDeviceAxes axis) const override { return mAxes.scale(axis); }
    bool buttonDown(InputDeviceButtons buttons) const override { return mButtons.down(buttons); }
    bool buttonPressed(InputDeviceButtons buttons) const override { return mButtons.pressed(buttons); }
    bool buttonReleased(InputDeviceButtons buttons) const override { return mButtons.released(buttons); }

protected:
    AxisSettings<Count> mAxes;
    ButtonMasks mButtons;
    int mButtonCount = 0;
};

// The buffered records since the last read, at most N; false when they cannot be read.
template <DWORD N>
bool readBuffered(IDirectInputDevice7A& device, DIDEVICEOBJECTDATA (&records)[N], DWORD& count) {
    count = N;
    return device.GetDeviceData(sizeof(DIDEVICEOBJECTDATA), records, &count, 0) == DI_OK && count <= N;
}

// How often a device that reports its input lost is acquired again within one update.
inline constexpr int kAcquireTries = 8;

// Reads the device's state, acquiring it again while the input is lost; false when it cannot be read.
template <class Read>
bool readAcquiring(IDirectInputDevice7A& device, Read read) {
    HRESULT result = read();
    for (int tries = 0; result == DIERR_INPUTLOST && tries < kAcquireTries; ++tries) {
        if (device.Acquire() != DI_OK)
            return false;
        result = read();
    }
    return result == DI_OK;
}

}  // namespace quor::tal2::io
