/*
 * Keeps two tables, one of axes and one of triggers, that tie a number to a primary and a
 * secondary input mapping, and answers queries from them. Each add call picks a slot through
 * axisSlot or triggerSlot and lets fill write the device, kind and inputs into it. A primary
 * mapping must be added before a secondary one, since only the primary creates an entry. The
 * getters read no device: they return the value and state that ControlMap::update last stored in
 * the entry.
 */
#include "io/input/ControlMap.h"

namespace quor::tal2::io {

namespace {
// Creates the number's entry for a primary mapping; a secondary one needs the entry to exist.
template <class Entry>
Entry* entryFor(std::map<int, Entry>& table, int number, bool secondary) {
    auto it = table.find(number);
    if (it != table.end())
        return &it->second;
    // Refusing here keeps an entry from existing with just a secondary mapping, which update would
    // skip because the primary's device is IDFNone.
    if (secondary)
        return nullptr;
    // operator[] inserts a default entry, and std::map never moves its elements, so the returned
    // pointer stays valid until this number is erased.
    return &table[number];
}
}  // namespace

ControlMap::AxisMapping* ControlMap::axisSlot(int axis, bool secondary) {
    AxisEntry* entry = entryFor(mAxes, axis, secondary);
    return entry ? (secondary ? &entry->secondary : &entry->primary) : nullptr;
}

ControlMap::TriggerMapping* ControlMap::triggerSlot(int trigger, bool secondary) {
    TriggerEntry* entry = entryFor(mTriggers, trigger, secondary);
    return entry ? (secondary ? &entry->secondary : &entry->primary) : nullptr;
}

namespace {
// Fills the slot an add asked for; false when there is none. Re-binding a slot keeps the fields of
// other kinds and the ramp value it had.
template <class Slot, class Fill>
bool fill(Slot* slot, Fill fillIn) {
    if (!slot)
        return false;
    fillIn(*slot);
    return true;
}
}  // namespace

bool ControlMap::addAxisHalf(int axis, InputDeviceFlags device, InputDeviceAxes deviceAxis, int option, bool invert,
    bool secondary) {
    return fill(axisSlot(axis, secondary), [&](AxisMapping& m) {
        m.device = device;
        m.kind = AxisDeviceAxis;
        m.option = option;
        m.axis = deviceAxis;
        m.invert = invert;
    });
}

bool ControlMap::addAxisMapping(int positiveAxis, int negativeAxis, InputDeviceFlags device, InputDeviceAxes deviceAxis,
    bool invert, bool secondary) {
    // Both halves are added before the results are joined, so a secondary mapping refused for one
    // number can still be made for the other while the call returns false. With the device axis at
    // -0.6 and no inversion, the positive axis reads 0 and the negative one 0.6.
    const bool positive = addAxisHalf(positiveAxis, device, deviceAxis, PositiveHalf, invert, secondary);
    const bool negative = addAxisHalf(negativeAxis, device, deviceAxis, NegativeHalf, invert, secondary);
    return positive && negative;
}

bool ControlMap::addAxisMapping(int axis, InputDeviceFlags device, InputDeviceAxes deviceAxis, bool invert,
    bool secondary) {
    return addAxisHalf(axis, device, deviceAxis, WholeAxis, invert, secondary);
}

// Both axes of a POV go to the primary slots.
bool ControlMap::addAxisMapping(int horizontalAxis, int verticalAxis, InputDeviceFlags device, InputDevicePOVs pov,
    bool, bool, bool invert) {
    auto direction = [&](bool horizontal) {
        // horizontal is captured by value because it is a parameter of the outer lambda and is
        // gone when the inner one runs.
        return [&, horizontal](AxisMapping& m) {
            m.device = device;
            m.kind = AxisPov;
            m.pov = pov;
            m.horizontal = horizontal;
            m.invert = invert;
        };
    };
    const bool east = fill(axisSlot(horizontalAxis, false), direction(true));
    const bool south = fill(axisSlot(verticalAxis, false), direction(false));
    return east && south;
}

bool ControlMap::addAxisMapping(int axis, InputDeviceFlags device, InputDeviceButtons positive,
    InputDeviceButtons negative, bool secondary) {
    return fill(axisSlot(axis, secondary), [&](AxisMapping& m) {
        m.device = device;
        m.kind = AxisButtons;
        m.positiveButton = positive;
        m.negativeButton = negative;
        // Clears what an earlier axis mapping left in this slot; otherwise update would still
        // negate the result.
        m.invert = false;
    });
}

bool ControlMap::addAxisMapping(int axis, InputDeviceFlags device, InputDeviceKeys positive,
    InputDeviceKeys negative, bool secondary) {
    return fill(axisSlot(axis, secondary), [&](AxisMapping& m) {
        m.device = device;
        m.kind = AxisKeys;
        m.positiveKey = positive;
        m.negativeKey = negative;
        m.invert = false;
    });
}

// A button and a key: the mapping's device is the button's either way.
bool ControlMap::addAxisMapping(int axis, InputDeviceFlags buttonDevice, InputDeviceButtons button,
    InputDeviceFlags keyDevice, InputDeviceKeys key, bool secondary) {
    // The button drives the positive direction here. On update, each direction is read as a key if
    // its own device is IDFKeyboard and as a button otherwise.
    return fill(axisSlot(axis, secondary), [&](AxisMapping& m) {
        m.device = buttonDevice;
        m.kind = AxisButtonAndKey;
        m.positiveDevice = buttonDevice;
        m.negativeDevice = keyDevice;
        m.mixedPositiveButton = button;
        m.mixedNegativeKey = key;
        m.invert = false;
    });
}

bool ControlMap::addAxisMapping(int axis, InputDeviceFlags keyDevice, InputDeviceKeys key,
    InputDeviceFlags buttonDevice, InputDeviceButtons button, bool secondary) {
    return fill(axisSlot(axis, secondary), [&](AxisMapping& m) {
        // The device stays the button's though the key comes first, because buttonDirections reads
        // the button from the mapping's device.
        m.device = buttonDevice;
        m.kind = AxisButtonAndKey;
        m.positiveDevice = keyDevice;
        m.negativeDevice = buttonDevice;
        m.mixedPositiveKey = key;
        m.mixedNegativeButton = button;
        m.invert = false;
    });
}

bool ControlMap::addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceButtons button, float repeat,
    bool secondary) {
    return fill(triggerSlot(trigger, secondary), [&](TriggerMapping& m) {
        m.device = device;
        m.kind = TriggerButton;
        m.button = button;
        // Zero reports the held state, kNonRepetitive only the press, and another value is the
        // seconds between repeats while held.
        m.repeat = repeat;
    });
}

bool ControlMap::addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceKeys key, float repeat,
    bool secondary) {
    return fill(triggerSlot(trigger, secondary), [&](TriggerMapping& m) {
        m.device = device;
        m.kind = TriggerKey;
        m.key = key;
        m.repeat = repeat;
    });
}

bool ControlMap::addTriggerMapping(int positiveTrigger, int negativeTrigger, InputDeviceFlags device,
    InputDeviceAxes axis, bool secondary, float, float) {
    auto half = [&](int option) {
        return [&, option](TriggerMapping& m) {
            m.device = device;
            m.kind = TriggerDeviceAxis;
            m.option = option;
            m.axis = axis;
            // axisTrigger reports false for a non-zero repeat, so the interval of a former button
            // or key mapping must be cleared.
            m.repeat = 0.0f;
        };
    };
    bool positive = fill(triggerSlot(positiveTrigger, secondary), half(PositiveHalf));
    bool negative = fill(triggerSlot(negativeTrigger, secondary), half(NegativeHalf));
    return positive && negative;
}

bool ControlMap::removeMapping(unsigned int number) {
    const int key = static_cast<int>(number);
    // Triggers are tried first and one call clears one table: if the number is in both, the first
    // call removes the trigger and a second one the axis.
    if (mTriggers.erase(key))
        return true;
    return mAxes.erase(key) != 0;
}

void ControlMap::reset() {
    mTriggers.clear();
    mAxes.clear();
}

// Uses find rather than operator[], so asking for an unknown number does not create an entry.
const ControlMap::AxisEntry* ControlMap::findAxis(int axis) const {
    auto it = mAxes.find(axis);
    return it == mAxes.end() ? nullptr : &it->second;
}

const ControlMap::TriggerEntry* ControlMap::findTrigger(int trigger) const {
    auto it = mTriggers.find(trigger);
    return it == mTriggers.end() ? nullptr : &it->second;
}

float ControlMap::getAxisValue(int axis) {
    const AxisEntry* entry = findAxis(axis);
    return entry ? entry->value : 0.0f;
}

bool ControlMap::isAxisValueAnalogue(int axis) {
    const AxisEntry* entry = findAxis(axis);
    return entry && entry->analogue;
}

bool ControlMap::getTriggerState(int trigger) {
    const TriggerEntry* entry = findTrigger(trigger);
    return entry && entry->state;
}

}  // namespace quor::tal2::io
