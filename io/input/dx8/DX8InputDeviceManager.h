#pragma once
// The input device manager of the game ("quor.tal2.io.InputDeviceManager.DX8"): it makes the mouse, the
// keyboard and up to two game controllers over DirectInput, holds one reference to each it could open,
// and activates, deactivates and updates them in flag order.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"

#include <map>

namespace quor::tal2::io {

inline constexpr unsigned int CID_DX8InputDeviceManager = 120508928;

class DX8InputDeviceManager final : public RefCounted<IInputDeviceManager> {
public:
    // Devices past the second controller are never made.
    bool initDevices(unsigned int* flags) override;
    IInputDevice* getInputDevice(InputDeviceFlags flag) override;
    unsigned int getInputDevices() override;
    bool activateDevices(unsigned int mask) override;
    bool deActivateDevices(unsigned int mask) override;
    void update(float seconds) override;
    unsigned int getActiveInputDevices() override { return mActive; }

    static IBase* create(unsigned int iid, IBase* outer);

private:
    ~DX8InputDeviceManager() override = default;

    // The device made for one flag when it opens; null otherwise.
    static IInputDevice* open(unsigned int flag);

    std::map<unsigned int, SmartPtr<IInputDevice>> mDevices;
    unsigned int mActive = 0;
};

}  // namespace quor::tal2::io
