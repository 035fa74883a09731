#pragma once
// The mouse as the controls page sets it: the Y axis' inversion and the sensitivity s as the scale 5 s + 0.1 of
// both axes, each applied to the device only when it differs from the value last applied, so that callers may
// set it every frame. Without a mouse the values are still kept.
#include "io/api/IInputDevice.h"

namespace quor::gw::menu {

// The device of the input-device manager; null without the manager or the device.
tal2::io::IInputDevice* getInputDevice(tal2::io::InputDeviceFlags device);
// False when the device is missing or has no axes.
bool inputDevice_setInvertAxis(tal2::io::InputDeviceFlags device, tal2::io::InputDeviceAxes axis, bool invert);
bool inputDevice_setAxisScale(tal2::io::InputDeviceFlags device, tal2::io::InputDeviceAxes axis, float scale);

class MouseSettings {
public:
    // The device back to no inversion and scale 1; the values last applied are forgotten, so the next set
    // applies both.
    void initMouseScale();
    void setMouse(bool invertY, float sensitivity);
    // The scale applied again (the inversion only on change).
    void forceSetMouse(bool invertY, float sensitivity);

    bool getLastMouseInvert() const { return mLastMouseInvert; }
    float getLastMouseSensitivity() const { return mLastMouseSensitivity; }

private:
    // As when the page is made: neither matches what any caller sets first.
    bool mLastMouseInvert = true;
    float mLastMouseSensitivity = -1.0f;
    bool mInvertKnown = true;
};

}  // namespace quor::gw::menu
