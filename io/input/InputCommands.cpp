/*
 * Builds the console command table through which scripts tune input devices and fill control maps.
 * The InputDevices commands find a device by its flags and return whether it was there; the
 * ControlMap commands go through controlMapManager, most of them to its active map. A map
 * therefore has to be active before mappings are added, which create sees to, and the argument
 * types of each lambda choose the addAxisMapping or addTriggerMapping overload it reaches.
 */
#include "io/input/InputCommands.h"

#include "core/ConsoleBinding.h"
#include "io/api/IControlMap.h"
#include "io/api/IInputDevice.h"

namespace quor::tal2::console {
// An explicit specialisation must be declared before the first use that would instantiate it, so
// these come ahead of the table whose handlers take the types.
template <> struct TypeName<io::InputDeviceFlags> { static constexpr const char* value = "InputDeviceFlags"; };
template <> struct TypeName<io::InputDeviceAxes> { static constexpr const char* value = "InputDeviceAxes"; };
template <> struct TypeName<io::InputDeviceButtons> { static constexpr const char* value = "InputDeviceButtons"; };
template <> struct TypeName<io::InputDeviceKeys> { static constexpr const char* value = "InputDeviceKeys"; };
}  // namespace quor::tal2::console

namespace quor::tal2::io {

namespace {

using Flags = InputDeviceFlags;
using Axes = InputDeviceAxes;
using Buttons = InputDeviceButtons;
using Keys = InputDeviceKeys;

// The device registered under exactly these flags, seen as a device with axes; the keyboard has none.
IAdvancedInputDevice* deviceWithAxes(Flags flags) {
    // Null covers three cases: no device manager, no device under the flags, or one without the
    // axes interface. Callers need a single test.
    if (!inputDeviceManager)
        return nullptr;
    IInputDevice* device = inputDeviceManager->getInputDevice(flags);
    return device ? static_cast<IAdvancedInputDevice*>(device->queryInterface(IID_IAdvancedInputDevice)) : nullptr;
}

bool managerExists() { return controlMapManager != nullptr; }
bool mapActive() { return controlMapManager && controlMapManager->getActive(); }
// Dereferences both pointers untested, so a command that calls it must carry
// activeWhen(mapActive), which tests the same two.
IControlMap& active() { return *controlMapManager->getActive(); }

}  // namespace

const console::ConsoleTable& inputCommands() {
    using namespace console;
    using S = std::string;
    // Built on the first call and kept for the program's life. The conditions are passed as
    // functions, not as results, because the manager and the active map can change after that.
    static const ConsoleTable table{
        SetConsoleClassDefaults("InputDevices", 2),
        method("setInvertAxis", [](Flags flags, Axes axis, bool invert) {
            IAdvancedInputDevice* device = deviceWithAxes(flags);
            if (device)
                device->setInvertAxis(axis, invert);
            return device != nullptr;
        }),
        method("setAxisScale", [](Flags flags, Axes axis, float scale) {
            IAdvancedInputDevice* device = deviceWithAxes(flags);
            if (device)
                device->setAxisScale(axis, scale);
            return device != nullptr;
        }),

        // Results of the map operations are dropped: a refused mapping leaves no trace.
        SetConsoleClassDefaults("ControlMap", 2),
        method("create", [](const S& name) { controlMapManager->create(name); }).dynamic().activeWhen(managerExists),
        method("deleteControlMap", [](const S& name) { controlMapManager->deleteControlMap(name); })
            .dynamic()
            .activeWhen(managerExists),
        method("setButtonRiseTime", [](float seconds) { active().setButtonRiseTime(seconds); })
            .dynamic()
            .activeWhen(mapActive),
        method("setButtonFallTime", [](float seconds) { active().setButtonFallTime(seconds); })
            .dynamic()
            .activeWhen(mapActive),
        method("addAxisToAxisMapping", [](int id, Flags device, Axes axis, bool invert, bool secondary) {
            active().addAxisMapping(id, device, axis, invert, secondary);
        }, false).dynamic().activeWhen(mapActive),
        method("addButtonsToAxisMapping", [](int id, Flags device, Buttons positive, Buttons negative, bool secondary) {
            active().addAxisMapping(id, device, positive, negative, secondary);
        }, false).dynamic().activeWhen(mapActive),
        method("addKeyAndButtonToAxisMapping",
            [](int id, Flags keyDevice, Keys key, Flags buttonDevice, Buttons button, bool secondary) {
                // The key comes first, so it drives the axis towards +1 and the button towards -1;
                // swapping the pairs would pick the other overload and reverse the axis.
                active().addAxisMapping(id, keyDevice, key, buttonDevice, button, secondary);
            }, false).dynamic().activeWhen(mapActive),
        method("addButtonAndKeyToAxisMapping",
            [](int id, Flags buttonDevice, Buttons button, Flags keyDevice, Keys key, bool secondary) {
                active().addAxisMapping(id, buttonDevice, button, keyDevice, key, secondary);
            }, false).dynamic().activeWhen(mapActive),
        method("addKeysToAxisMapping", [](int id, Flags device, Keys positive, Keys negative, bool secondary) {
            active().addAxisMapping(id, device, positive, negative, secondary);
        }, false).dynamic().activeWhen(mapActive),
        method("addButtonToTriggerMapping", [](int id, Flags device, Buttons button, float repeat, bool secondary) {
            // A repeat of 0 keeps the trigger on for as long as the button is held.
            active().addTriggerMapping(id, device, button, repeat, secondary);
        }, false).dynamic().activeWhen(mapActive),
        method("AddKeyToTriggerMapping", [](int id, Flags device, Keys key, float repeat, bool secondary) {
            active().addTriggerMapping(id, device, key, repeat, secondary);
        }, false).dynamic().activeWhen(mapActive),
        method("addAxisToTriggerMapping", [](int positive, int negative, Flags device, Axes axis, bool secondary) {
            // The two numbers take opposite halves of one axis. ControlMap leaves the last two
            // parameters unnamed and unread.
            active().addTriggerMapping(positive, negative, device, axis, secondary, 0.0f, 0.0f);
        }, false).dynamic().activeWhen(mapActive),
    };
    return table;
}

}  // namespace quor::tal2::io
