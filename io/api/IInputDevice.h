#pragma once
// Input devices as the console and the control maps reach them. The devices themselves (keyboard,
// mouse, game controllers) come with the input device manager that creates them.
#include "io/api/InputNames.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IInputDevice = 0xd01ceafb;
inline constexpr unsigned int IID_IAdvancedInputDevice = 0x5c6228fe;
inline constexpr unsigned int IID_IKeyboardDevice = 0x5c6228ff;

class IInputDevice : public IBase {
public:
    static constexpr unsigned int IID = IID_IInputDevice;

protected:
    ~IInputDevice() = default;
};

// A device with axes (mouse, game controller); the keyboard has none.
class IAdvancedInputDevice : public IInputDevice {
public:
    static constexpr unsigned int IID = IID_IAdvancedInputDevice;
    using BaseInterface = IInputDevice;

    // Negate the axis when it is read; an axis the device lacks is ignored.
    virtual void setInvertAxis(InputDeviceAxes axis, bool invert) = 0;
    // The factor applied to the axis when it is read; an axis the device lacks is ignored.
    virtual void setAxisScale(InputDeviceAxes axis, float scale) = 0;
    // Any of the buttons of the mask (IDButton_0 = 1, IDButton_1 = 2, ...) is held.
    virtual bool buttonDown(InputDeviceButtons buttons) = 0;

protected:
    ~IAdvancedInputDevice() = default;
};

// The keyboard: whether a key is held, by its scan code (0x3F to 0x42 are F5 to F8).
class IKeyboardDevice : public IInputDevice {
public:
    static constexpr unsigned int IID = IID_IKeyboardDevice;
    using BaseInterface = IInputDevice;

    virtual bool isKeyDown(int scanCode) = 0;

protected:
    ~IKeyboardDevice() = default;
};

}  // namespace quor::tal2::io
