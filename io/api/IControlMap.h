#pragma once
// Control maps turn device input into numbered axes (float values) and triggers (on or off); the numbers
// are the c_GI and c_PI input ids. Each number has a primary and a secondary mapping of each kind, so one
// input can be bound to two physical controls. Scripts build maps through the ControlMap console object,
// on the map the control map manager made active.
#include "io/api/IInputDevice.h"

#include <string>

namespace quor::tal2::io {

inline constexpr unsigned int IID_IControlMap = 0xa4ee47fc;
inline constexpr unsigned int IID_IControlMapManager = 0x355fc2ff;

class IControlMap : public IBase {
public:
    static constexpr unsigned int IID = IID_IControlMap;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() = 0;
    virtual int getID() = 0;
    virtual void setID(int id) = 0;
    virtual bool axisExists(int axis) = 0;
    virtual bool triggerExists(int trigger) = 0;

    // Every add replaces the primary mapping of the number (creating its entry), or with secondary the
    // secondary one; a secondary mapping for a number without an entry is refused (false).
    // One device axis split in two: positiveAxis follows its positive half, negativeAxis its negative
    // half (as a positive value). True when both were stored.
    virtual bool addAxisMapping(int positiveAxis, int negativeAxis, InputDeviceFlags device, InputDeviceAxes deviceAxis,
        bool invert, bool secondary) = 0;
    // The axis follows a device axis, negated when invert is set.
    virtual bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceAxes deviceAxis, bool invert,
        bool secondary) = 0;
    // Two buttons, or two keys, of one device ramp the axis towards +1 and -1.
    virtual bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceButtons positive,
        InputDeviceButtons negative, bool secondary) = 0;
    virtual bool addAxisMapping(int axis, InputDeviceFlags device, InputDeviceKeys positive,
        InputDeviceKeys negative, bool secondary) = 0;
    // A POV drives two primary axes: east-west (east +1) and north-south (south +1). The two flags before
    // invert have no effect. True when both were stored.
    virtual bool addAxisMapping(int horizontalAxis, int verticalAxis, InputDeviceFlags device, InputDevicePOVs pov,
        bool, bool, bool invert) = 0;
    // A button of one device and a key of another: the one named first drives towards +1.
    virtual bool addAxisMapping(int axis, InputDeviceFlags buttonDevice, InputDeviceButtons button,
        InputDeviceFlags keyDevice, InputDeviceKeys key, bool secondary) = 0;
    virtual bool addAxisMapping(int axis, InputDeviceFlags keyDevice, InputDeviceKeys key,
        InputDeviceFlags buttonDevice, InputDeviceButtons button, bool secondary) = 0;
    // repeat: 0 on while held, 10000 on in the update of the press, else auto-repeat every repeat seconds.
    virtual bool addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceButtons button, float repeat,
        bool secondary) = 0;
    virtual bool addTriggerMapping(int trigger, InputDeviceFlags device, InputDeviceKeys key, float repeat,
        bool secondary) = 0;
    // One device axis as two triggers: positiveTrigger while it reads above 0, negativeTrigger below 0.
    // The two floats have no effect. True when both were stored.
    virtual bool addTriggerMapping(int positiveTrigger, int negativeTrigger, InputDeviceFlags device,
        InputDeviceAxes axis, bool secondary, float, float) = 0;
    // Deletes the trigger entry of the number, or else its axis entry.
    virtual bool removeMapping(unsigned int number) = 0;
    virtual void reset() = 0;
    // Seconds a button-driven axis takes to reach full deflection, and to fall back to 0.
    virtual void setButtonRiseTime(float seconds) = 0;
    virtual void setButtonFallTime(float seconds) = 0;
    virtual float getAxisValue(int axis) = 0;
    virtual bool isAxisValueAnalogue(int axis) = 0;
    virtual bool getTriggerState(int trigger) = 0;
    virtual bool validate() = 0;
    // Reads the devices through every axis, then every trigger, in number order; ramps and repeat timers
    // advance by seconds.
    virtual void update(float seconds) = 0;

protected:
    virtual ~IControlMap() = default;
};

// Owns the named control maps; scripts create maps by name and fill the active one.
class IControlMapManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IControlMapManager;

    // Updates every map, in id order.
    virtual void update(float seconds) = 0;
    // The map of that name made active, or a new one made, named, numbered and made active; null (and
    // no active map) when no map can be made.
    virtual IControlMap* create(const std::string& name) = 0;
    // Exact names; null for an empty or unknown name.
    virtual IControlMap* getControlMap(const std::string& name) = 0;
    virtual IControlMap* getControlMap(int id) = 0;
    // The map leaves the name and id tables; it stays alive, and active if it was.
    virtual void deleteControlMap(const std::string& name) = 0;
    virtual void deleteControlMap(int id) = 0;
    virtual void deleteControlMap(IControlMap* map) = 0;
    virtual void setActive(IControlMap* map) = 0;
    virtual IControlMap* getActive() = 0;

protected:
    virtual ~IControlMapManager() = default;
};

// The "ControlMapManager" singleton.
extern IControlMapManager* controlMapManager;

}  // namespace quor::tal2::io
