// Reading the devices through a control map's entries, once per input sample.
#include "io/api/IInputDeviceManager.h"
#include "io/input/ControlMap.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::io {

namespace {

// A marker compared for equality, not a time: such a trigger fires on the press alone.
constexpr float kNonRepetitive = 10000.0f;
// A pad's axis turns an axis trigger on past half way.
constexpr float kPadTriggerThreshold = 0.5f;
constexpr float kDegreesToRadians = 0.017453292f;
// Floating-point sine and cosine miss zero slightly: at 90 degrees the cosine is a tiny non-zero
// number, which without this slack would count as north or south.
constexpr float kPovSlack = 0.001f;

IInputDevice* deviceOf(InputDeviceFlags flags) {
    return inputDeviceManager ? inputDeviceManager->getInputDevice(flags) : nullptr;
}

const IAdvancedInputDevice* axesOf(IInputDevice* device) {
    return device ? static_cast<IAdvancedInputDevice*>(device->queryInterface(IID_IAdvancedInputDevice)) : nullptr;
}

const IKeyboardDevice* keyboardOf(IInputDevice* device) {
    if (!device || device->getType() != IDTKeyboard)
        return nullptr;
    return static_cast<IKeyboardDevice*>(device->queryInterface(IID_IKeyboardDevice));
}

bool keyDown(IInputDevice* device, int key) {
    const IKeyboardDevice* keyboard = keyboardOf(device);
    return keyboard && keyboard->keyDown(static_cast<InputDeviceKeys>(key));
}

bool buttonDown(IInputDevice* device, InputDeviceButtons buttons) {
    const IAdvancedInputDevice* axes = axesOf(device);
    return axes && axes->buttonDown(buttons);
}

struct Directions {
    bool positive = false;
    bool negative = false;
};

// A linear ramp towards +1 or -1 while a direction is held (positive wins), back to 0 otherwise.
float ramp(float value, Directions held, float seconds, float rise, float fall) {
    // Steps from the current value: with a rise of 0.5 s and samples of 0.1 s, a press goes 0.2,
    // 0.4 and so on up to 1. Reversing from +1 ramps down from there instead of jumping.
    if (held.positive)
        return std::min(value + seconds / rise, 1.0f);
    if (held.negative)
        return std::max(value - seconds / rise, -1.0f);
    // Shrinks the magnitude and stops at 0, so a long sample cannot overshoot to the other sign.
    const float magnitude = std::max(std::fabs(value) - seconds / fall, 0.0f);
    return value > 0.0f ? magnitude : value < 0.0f ? -magnitude : 0.0f;
}

Directions buttonDirections(const ControlMap::AxisMapping& m, IInputDevice* device) {
    if (m.kind == ControlMap::AxisButtonAndKey) {
        // device is the button's; the key's device is looked up from its own flags.
        auto held = [&](InputDeviceFlags flags, int key, InputDeviceButtons button) {
            return flags == IDFKeyboard ? keyDown(deviceOf(flags), key) : buttonDown(device, button);
        };
        return {held(m.positiveDevice, m.mixedPositiveKey, m.mixedPositiveButton),
            held(m.negativeDevice, m.mixedNegativeKey, m.mixedNegativeButton)};
    }
    // The device type decides, not the mapping's kind. device must not be null, which resolve has
    // checked.
    if (device->getType() == IDTKeyboard)
        return {keyDown(device, m.positiveKey), keyDown(device, m.negativeKey)};
    return {buttonDown(device, m.positiveButton), buttonDown(device, m.negativeButton)};
}

// East and south are positive; centred holds neither.
Directions povDirections(const ControlMap::AxisMapping& m, const IGameControllerDevice& pad) {
    const int direction = pad.readPOV(static_cast<InputDevicePOVs>(m.pov));
    if (direction == -1)
        return {};
    // The reading is in hundredths of a degree, clockwise from north: 9000 gives a sine of 1, so
    // east; 18000 a cosine of -1, so south; 4500 holds north and east at once.
    const float angle = std::clamp(static_cast<float>(direction) / 100.0f * kDegreesToRadians, -1000.0f, 1000.0f);
    if (m.horizontal) {
        const float s = std::sin(angle);
        return {s > kPovSlack, s < -kPovSlack};
    }
    const float c = std::cos(angle);
    return {c<-kPovSlack, c> kPovSlack};
}

float halfOf(float v, int option) {
    if (option == ControlMap::PositiveHalf)
        return std::max(v, 0.0f);
    // The negative half is returned as a positive amount: -0.6 gives 0.6, and 0.6 gives 0.
    if (option == ControlMap::NegativeHalf)
        return v > 0.0f ? 0.0f : -v;
    return v;
}

float resolveKind(ControlMap::AxisMapping& m, IInputDevice* device, float seconds, float rise, float fall) {
    switch (m.kind) {
    case ControlMap::AxisDeviceAxis: {
        const IAdvancedInputDevice* axes = axesOf(device);
        if (!axes)
            return 0.0f;
        m.value = axes->readAxis(m.axis, true);
        return halfOf(m.value, m.option);
    }
    case ControlMap::AxisPov: {
        const IGameControllerDevice* pad = gameControllerOf(device);
        if (!pad)
            return 0.0f;
        return m.value = ramp(m.value, povDirections(m, *pad), seconds, rise, fall);
    }
    case ControlMap::AxisButtonAndKey:
        // One direction alone does not work: both devices must be present. Otherwise the axis
        // reads 0, and the ramp value is left as it was and continues when they return.
        if (!deviceOf(m.positiveDevice) || !deviceOf(m.negativeDevice))
            return 0.0f;
        [[fallthrough]];
    case ControlMap::AxisButtons:
    case ControlMap::AxisKeys:
        return m.value = ramp(m.value, buttonDirections(m, device), seconds, rise, fall);
    default:
        return 0.0f;
    }
}

float resolve(ControlMap::AxisMapping& m, float seconds, float rise, float fall) {
    IInputDevice* device = deviceOf(m.device);
    if (!device)
        return 0.0f;
    const float result = resolveKind(m, device, seconds, rise, fall);
    // Inverted after the ramp is stored; negating m.value itself would make the ramp flip its sign
    // on each sample.
    return m.invert ? -result : result;
}

bool axisTrigger(const ControlMap::TriggerMapping& m, IInputDevice* device) {
    const IAdvancedInputDevice* axes = axesOf(device);
    if (!axes || m.repeat != 0.0f)
        return false;
    const float v = axes->readAxis(m.axis, true);
    // A mouse turns the trigger on with any movement in the mapped direction, another device only
    // beyond the threshold: exactly 0.5 stays off.
    const float threshold = device->getType() == IDTMouse ? 0.0f : kPadTriggerThreshold;
    return m.option == ControlMap::NegativeHalf ? v < -threshold : v > threshold;
}

bool resolve(ControlMap::TriggerMapping& m, float seconds) {
    IInputDevice* device = deviceOf(m.device);
    if (!device)
        return false;
    if (m.kind == ControlMap::TriggerDeviceAxis)
        return axisTrigger(m, device);
    if (m.kind != ControlMap::TriggerButton && m.kind != ControlMap::TriggerKey)
        return false;
    bool down = false;
    bool pressed = false;
    if (const IKeyboardDevice* keyboard = keyboardOf(device)) {
        const auto key = static_cast<InputDeviceKeys>(m.key);
        down = keyboard->keyDown(key);
        pressed = keyboard->keyPressed(key);
    } else if (const IAdvancedInputDevice* axes = axesOf(device)) {
        down = axes->buttonDown(m.button);
        pressed = axes->buttonPressed(m.button);
    }
    if (m.repeat == 0.0f)
        return down;
    if (m.repeat == kNonRepetitive)
        return pressed;
    // Held with a repeat of 0.5 s and samples of 0.25 s, this fires on samples 1, 3 and 5. A new
    // press fires at once even if the timer has time left.
    const bool on = down && (m.repeatTimer <= 0.0 || pressed);
    if (on)
        m.repeatTimer = m.repeat;
    // Runs down while released too, and the sample that fires already counts towards the interval.
    m.repeatTimer -= seconds;
    return on;
}

}  // namespace

void ControlMap::update(float seconds) {
    for (auto& [number, entry] : mAxes) {
        if (entry.primary.device == IDFNone)
            continue;
        entry.value = resolve(entry.primary, seconds, mButtonRiseTime, mButtonFallTime);
        entry.analogue = entry.primary.kind == AxisDeviceAxis;
        if (entry.secondary.device == IDFNone)
            continue;
        const float other = resolve(entry.secondary, seconds, mButtonRiseTime, mButtonFallTime);
        // The larger magnitude wins and a tie stays with the primary: 0.3 against -0.8 gives -0.8.
        // Both slots are resolved before the comparison, so both ramps keep moving.
        if (std::fabs(other) > std::fabs(entry.value)) {
            entry.value = other;
            entry.analogue = entry.secondary.kind == AxisDeviceAxis;
        }
    }
    for (auto& [number, entry] : mTriggers) {
        if (entry.primary.device == IDFNone)
            continue;
        entry.state = resolve(entry.primary, seconds);
        // The secondary is read even when the primary is on, so its repeat timer runs.
        if (entry.secondary.device != IDFNone)
            entry.state = resolve(entry.secondary, seconds) || entry.state;
    }
}

}  // namespace quor::tal2::io
