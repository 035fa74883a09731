/*
 * Serves as an input device manager that keeps no state: calls returning bool succeed whatever
 * they are given, and lookups find no device.
 */
#pragma once
// The input device manager without devices ("quor.tal2.io.InputDeviceManager.Null").
#include "core/RefCounted.h"
#include "io/api/IInputDeviceManager.h"

namespace quor::tal2::io {

inline constexpr unsigned int CID_NullInputDeviceManager = 0xb89556fc;

class NullInputDeviceManager : public RefCounted<IInputDeviceManager> {
public:
    // The flags are left as the caller set them, so success here does not mean that getInputDevice
    // will return a device.
    bool initDevices(unsigned int*) override { return true; }
    IInputDevice* getInputDevice(InputDeviceFlags) override { return nullptr; }
    unsigned int getInputDevices() override { return IDFNone; }
    bool activateDevices(unsigned int) override { return true; }
    bool deActivateDevices(unsigned int) override { return true; }
    void update(float) override {}
    unsigned int getActiveInputDevices() override { return IDFNone; }

protected:
    ~NullInputDeviceManager() override = default;
};

}  // namespace quor::tal2::io
