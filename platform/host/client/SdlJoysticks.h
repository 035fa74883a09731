#pragma once
// The window system's joysticks through SDL2 as HID devices: the first game controller is the game pad, the
// first joystick the joystick. Axes 0 to 5 are X to Rz and further axes sliders, of logical range -32768 to
// 32767; each hat is an 8-way element of logical range 1 to 8 (1 up, clockwise) reading 0 when centred;
// buttons are push buttons of the button page.
#include "platform/host/HidElements.h"

#include <memory>

struct _SDL_Joystick;

namespace tarvos::host {

class SdlJoystickLayer final : public HidDeviceLayer {
public:
    // Null when SDL's joystick subsystem cannot start.
    static std::unique_ptr<SdlJoystickLayer> open();
    ~SdlJoystickLayer() override;
    SdlJoystickLayer(const SdlJoystickLayer&) = delete;
    SdlJoystickLayer& operator=(const SdlJoystickLayer&) = delete;

    HidDevice* firstDevice(std::uint32_t usage) override;

private:
    SdlJoystickLayer() = default;
    std::unique_ptr<HidDevice> mDevice;
};

}  // namespace tarvos::host
