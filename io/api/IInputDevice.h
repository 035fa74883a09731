#pragma once
// Input devices as the control maps, the console and the menus reach them. The devices themselves
// (keyboard, mouse, game controllers) come with the input device manager that creates them; their state
// changes only in the manager's update, so between two updates every query answers the same.
#include "io/api/InputNames.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IInputDevice = 0xd01ceafb;
inline constexpr unsigned int IID_IAdvancedInputDevice = 0x5c6228fe;
inline constexpr unsigned int IID_IKeyboardDevice = 0xed83ddfa;

// What getType answers.
enum InputDeviceType : int { IDTMouse = 1, IDTGameController = 2, IDTKeyboard = 3 };
// 0 exclusive, anything else non-exclusive; always foreground.
using InputDeviceMode = int;
// A POV (hat) by index from 0.
enum InputDevicePOVs : int { IDPOV_0 = 0 };

class IInputDevice : public IBase {
public:
    static constexpr unsigned int IID = IID_IInputDevice;

    virtual int getType() const = 0;
    // False (and the mode kept) when the device refuses it.
    virtual bool setCooperativeMode(InputDeviceMode mode) = 0;
    virtual InputDeviceMode getCooperativeMode() const = 0;
    virtual bool activate() = 0;
    virtual bool deActivate() = 0;
    // Reads the device; a failed read keeps the previous state.
    virtual void update(float seconds) = 0;
    virtual bool isActive() const = 0;

protected:
    ~IInputDevice() = default;
};

// A device with axes and buttons (mouse, game controller); the keyboard has none. Axes count from 0; an
// index the device lacks reads 0 and is ignored by the setters.
class IAdvancedInputDevice : public IInputDevice {
public:
    static constexpr unsigned int IID = IID_IAdvancedInputDevice;
    using BaseInterface = IInputDevice;

    virtual int getNumAxes() const = 0;
    // The mouse answers its movement per second (perSecond) or its last movement; a controller its
    // position in -1 to 1 (scaled, inverted, offset) either way.
    virtual float readAxis(InputDeviceAxes axis, bool perSecond) const = 0;
    virtual void setInvertAxis(InputDeviceAxes axis, bool invert) = 0;
    virtual bool getInvertAxis(InputDeviceAxes axis) const = 0;
    virtual void setAxisScale(InputDeviceAxes axis, float scale) = 0;
    virtual float getAxisScale(InputDeviceAxes axis) const = 0;
    virtual void setAxisAdd(InputDeviceAxes axis, float add) = 0;
    virtual float getAxisAdd(InputDeviceAxes axis) const = 0;
    virtual int getNumButtons() const = 0;
    // Masks: IDButton_0 = 1, IDButton_1 = 2, ... Down: any of them held now; pressed: none held before
    // and one now; released: one held before and none now.
    virtual bool buttonDown(InputDeviceButtons buttons) const = 0;
    virtual bool buttonPressed(InputDeviceButtons buttons) const = 0;
    virtual bool buttonReleased(InputDeviceButtons buttons) const = 0;

protected:
    ~IAdvancedInputDevice() = default;
};

// A game controller answers the ids of IInputDevice and IAdvancedInputDevice; getType tells it apart.
class IGameControllerDevice : public IAdvancedInputDevice {
public:
    using BaseInterface = IAdvancedInputDevice;

    virtual int getNumPOVs() const = 0;
    // Hundredths of a degree clockwise from north; -1 when centred or for a POV the device lacks.
    virtual int readPOV(InputDevicePOVs pov) const = 0;

protected:
    ~IGameControllerDevice() = default;
};

// The keyboard, by scan code (0x3F to 0x42 are F5 to F8); a code outside 0 to 255 is never down.
class IKeyboardDevice : public IInputDevice {
public:
    static constexpr unsigned int IID = IID_IKeyboardDevice;
    using BaseInterface = IInputDevice;

    virtual bool keyDown(InputDeviceKeys key) const = 0;
    // Pressed: down now and up at the update before; released: the other way round.
    virtual bool keyPressed(InputDeviceKeys key) const = 0;
    virtual bool keyReleased(InputDeviceKeys key) const = 0;

    bool isKeyDown(int scanCode) const { return keyDown(static_cast<InputDeviceKeys>(scanCode)); }

protected:
    ~IKeyboardDevice() = default;
};

// The controller view of a device whose getType says it is one; null otherwise.
inline IGameControllerDevice* gameControllerOf(IInputDevice* device) {
    if (!device || device->getType() != IDTGameController)
        return nullptr;
    return static_cast<IGameControllerDevice*>(device->queryInterface(IID_IAdvancedInputDevice));
}

}  // namespace quor::tal2::io
