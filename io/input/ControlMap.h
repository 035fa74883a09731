#pragma once
// The standard control map ("quor.tal2.io.ControlMap.Standard"): the axis and trigger tables that
// scripts fill, read through the device manager's devices once per input sample (ControlMapUpdate.cpp).
#include "core/RefCounted.h"
#include "io/api/IControlMap.h"

#include <map>

namespace quor::tal2::io {

inline constexpr unsigned int CID_ControlMap = 0xc4cd20fb;

class ControlMap final : public RefCounted<IControlMap> {
public:
    enum AxisKind : int { AxisUnused = 0, AxisDeviceAxis = 1, AxisButtons = 2, AxisKeys = 3, AxisPov = 4,
        AxisButtonAndKey = 5 };
    enum TriggerKind : int { TriggerUnused = 0, TriggerDeviceAxis = 1, TriggerButton = 2, TriggerKey = 3 };
    // Which half of a device axis a mapping uses.
    enum AxisOption : int { WholeAxis = 0, PositiveHalf = 1, NegativeHalf = 2 };

    struct AxisMapping {
        InputDeviceFlags device = IDFNone;  // IDFNone: the slot is unused
        int kind = AxisUnused;
        int option = WholeAxis;
        InputDeviceAxes axis = IDAxis_0;
        InputDeviceButtons positiveButton = IDButtonNone;
        InputDeviceButtons negativeButton = IDButtonNone;
        int positiveKey = 0;
        int negativeKey = 0;
        int pov = 0;
        bool horizontal = false;
        // A button of one device and a key of another: the devices of the two directions, and the inputs
        // for either order (button positive with key negative, or key positive with button negative).
        InputDeviceFlags positiveDevice = IDFNone;
        InputDeviceFlags negativeDevice = IDFNone;
        InputDeviceButtons mixedPositiveButton = IDButtonNone;
        int mixedNegativeKey = 0;
        int mixedPositiveKey = 0;
        InputDeviceButtons mixedNegativeButton = IDButtonNone;
        float value = 0.0f;
        bool invert = false;
    };
    struct AxisEntry {
        AxisMapping primary;
        AxisMapping secondary;
        float value = 0.0f;
        bool analogue = false;
    };
    struct TriggerMapping {
        InputDeviceFlags device = IDFNone;
        int kind = TriggerUnused;
        InputDeviceButtons button = IDButtonNone;
        int key = 0;
        int option = WholeAxis;
        InputDeviceAxes axis = IDAxis_0;
        double repeatTimer = 0.0;
        float repeat = 0.0f;
    };
    struct TriggerEntry {
        TriggerMapping primary;
        TriggerMapping secondary;
        bool state = false;
    };

    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    int getID() override { return mId; }
    void setID(int id) override { mId = id; }
    bool axisExists(int axis) override { return mAxes.count(axis) != 0; }
    bool triggerExists(int trigger) override { return mTriggers.count(trigger) != 0; }

    bool addAxisMapping(int positiveAxis, int negativeAxis, InputDeviceFlags device, InputDeviceAxes deviceAxis,
        bool invert, bool secondary) override;
    bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceAxes deviceAxis, bool invert,
        bool secondary) override;
    bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceButtons positive, InputDeviceButtons negative,
        bool secondary) override;
    bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceKeys positive, InputDeviceKeys negative,
        bool secondary) override;
    bool addAxisMapping(int horizontalAxis, int verticalAxis, InputDeviceFlags device, InputDevicePOVs pov, bool, bool,
        bool invert) override;
    bool addAxisMapping(int axis, InputDeviceFlags buttonDevice, InputDeviceButtons button,
        InputDeviceFlags keyDevice, InputDeviceKeys key, bool secondary) override;
    bool addAxisMapping(int axis, InputDeviceFlags keyDevice, InputDeviceKeys key, InputDeviceFlags buttonDevice,
        InputDeviceButtons button, bool secondary) override;
    bool addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceButtons button, float repeat,
        bool secondary) override;
    bool addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceKeys key, float repeat,
        bool secondary) override;
    bool addTriggerMapping(int positiveTrigger, int negativeTrigger, InputDeviceFlags device, InputDeviceAxes axis,
        bool secondary, float, float) override;
    bool removeMapping(unsigned int number) override;
    void reset() override;
    void setButtonRiseTime(float seconds) override { mButtonRiseTime = seconds; }
    void setButtonFallTime(float seconds) override { mButtonFallTime = seconds; }
    float getAxisValue(int axis) override;
    bool isAxisValueAnalogue(int axis) override;
    bool getTriggerState(int trigger) override;
    bool validate() override { return true; }
    void update(float seconds) override;

    // The entry of a number, or null.
    const AxisEntry* findAxis(int axis) const;
    const TriggerEntry* findTrigger(int trigger) const;
    float getButtonRiseTime() const { return mButtonRiseTime; }
    float getButtonFallTime() const { return mButtonFallTime; }

private:
    ~ControlMap() override = default;

    // One half of a device axis into the slot (kind 1 with the option).
    bool addAxisHalf(int axis, InputDeviceFlags device, InputDeviceAxes deviceAxis, int option, bool invert,
        bool secondary);
    // The slot an add fills, or null when a secondary mapping has no entry to go to.
    AxisMapping* axisSlot(int axis, bool secondary);
    TriggerMapping* triggerSlot(int trigger, bool secondary);

    int mId = 0;
    std::string mName;
    std::map<int, AxisEntry> mAxes;
    std::map<int, TriggerEntry> mTriggers;
    float mButtonRiseTime = 0.001f;
    float mButtonFallTime = 0.001f;
};

}  // namespace quor::tal2::io
