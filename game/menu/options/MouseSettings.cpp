/*
 * Applies the mouse's inversion and sensitivity through the input-device manager and remembers
 * what was last set, so repeated calls with equal values cost no device call. The reset puts the
 * device in a neutral state and clears that memory, which makes the next set apply both values.
 */
#include "game/menu/options/MouseSettings.h"

#include "io/api/IInputDeviceManager.h"

#include <cmath>

namespace quor::gw::menu {

using namespace quor::tal2::io;

namespace mouse_settings {

// Casting a null pointer gives null, so a missing device and a device without axes look the same
// to the callers.
IAdvancedInputDevice* axesOf(InputDeviceFlags device) { return dynamic_cast<IAdvancedInputDevice*>(getInputDevice(device)); }

constexpr auto kAxisX = static_cast<InputDeviceAxes>(0);
constexpr auto kAxisY = static_cast<InputDeviceAxes>(1);

}  // namespace mouse_settings

using namespace mouse_settings;

IInputDevice* getInputDevice(InputDeviceFlags device) {
    return inputDeviceManager ? inputDeviceManager->getInputDevice(device) : nullptr;
}

bool inputDevice_setInvertAxis(InputDeviceFlags device, InputDeviceAxes axis, bool invert) {
    IAdvancedInputDevice* axes = axesOf(device);
    if (!axes)
        return false;
    axes->setInvertAxis(axis, invert);
    return true;
}

bool inputDevice_setAxisScale(InputDeviceFlags device, InputDeviceAxes axis, float scale) {
    IAdvancedInputDevice* axes = axesOf(device);
    if (!axes)
        return false;
    axes->setAxisScale(axis, scale);
    return true;
}

void MouseSettings::initMouseScale() {
    inputDevice_setInvertAxis(IDFMouse, kAxisY, false);
    inputDevice_setAxisScale(IDFMouse, kAxisX, 1.0f);
    inputDevice_setAxisScale(IDFMouse, kAxisY, 1.0f);
    // A bool has no spare value for "unknown", hence the flag; for the sensitivity -1 does that
    // job, as long as no caller passes it.
    mInvertKnown = false;
    mLastMouseSensitivity = -1.0f;
}

void MouseSettings::setMouse(bool invertY, float sensitivity) {
    if (!mInvertKnown || invertY != mLastMouseInvert) {
        inputDevice_setInvertAxis(IDFMouse, kAxisY, invertY);
        mLastMouseInvert = invertY;
        mInvertKnown = true;
    }
    if (sensitivity != mLastMouseSensitivity) {
        // One rounding, as the device's scale has always been computed.
        const float scale = std::fma(5.0f, sensitivity, 0.1f);
        // Sensitivity 0 still gives scale 0.1, 0.5 gives 2.6 and 1 gives 5.1.
        inputDevice_setAxisScale(IDFMouse, kAxisX, scale);
        inputDevice_setAxisScale(IDFMouse, kAxisY, scale);
        mLastMouseSensitivity = sensitivity;
    }
}

void MouseSettings::forceSetMouse(bool invertY, float sensitivity) {
    mLastMouseSensitivity = -1.0f;
    setMouse(invertY, sensitivity);
}

}  // namespace quor::gw::menu
