#pragma once
// The input device manager: creates the input devices (mouse, keyboard, game controllers), hands them
// out by their device flag and updates them each frame.
#include "core/IBase.h"

namespace quor::tal2::io {

class IInputDevice;

inline constexpr unsigned int IID_IInputDeviceManager = 0x547701fe;

// One bit per device.
enum InputDeviceFlags : unsigned int {
    IDFNone = 0,
    IDFMouse = 1,
    IDFKeyboard = 2,
    IDFGameController_0 = 4,
    IDFGameController_1 = 8,
    IDFGameController_2 = 16,
    IDFGameController_3 = 32,
    IDFGameController_4 = 64,
    IDFGameController_5 = 128,
    IDFGameController_6 = 256,
    IDFGameController_7 = 512,
    IDFAll = 0xffffffffu,
};

class IInputDeviceManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IInputDeviceManager;

    // Creates the devices asked for in flags; false (and the created set written back) when not all were.
    virtual bool initDevices(unsigned int* flags) = 0;
    // The device stored under exactly this flag, or null.
    virtual IInputDevice* getInputDevice(InputDeviceFlags flag) = 0;
    // The flags of the stored devices.
    virtual unsigned int getInputDevices() = 0;
    virtual bool activateDevices(unsigned int mask) = 0;
    virtual bool deActivateDevices(unsigned int mask) = 0;
    virtual void update(float seconds) = 0;
    virtual unsigned int getActiveInputDevices() = 0;

protected:
    virtual ~IInputDeviceManager() = default;
};

// The "InputDeviceManager" singleton.
extern IInputDeviceManager* inputDeviceManager;

}  // namespace quor::tal2::io
