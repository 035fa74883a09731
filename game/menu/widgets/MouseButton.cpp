/*
 * Looks the mouse up afresh on each call and keeps no pointer to it. A missing manager, device or
 * advanced interface answers false, so a drag is not ended by an absent mouse.
 */
#include "game/menu/widgets/MouseButton.h"

#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"

namespace quor::vyne {

bool mouseButtonUp() {
    tal2::io::IInputDevice* device =
        tal2::io::inputDeviceManager ? tal2::io::inputDeviceManager->getInputDevice(tal2::io::IDFMouse) : nullptr;
    auto* mouse = device ? static_cast<tal2::io::IAdvancedInputDevice*>(
                               device->queryInterface(tal2::io::IID_IAdvancedInputDevice))
                         : nullptr;
    return mouse && !mouse->buttonDown(tal2::io::InputDeviceButtons(1));
}

}  // namespace quor::vyne
