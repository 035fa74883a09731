#pragma once
// The input device manager without devices ("quor.tal2.io.InputDeviceManager.Null").
#include "io/api/IInputDeviceManager.h"

namespace quor::tal2::io {

inline constexpr unsigned int CID_NullInputDeviceManager = 0xb89556fc;

class NullInputDeviceManager : public IInputDeviceManager {
public:
    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;

    bool initDevices(unsigned int*) override { return true; }
    IInputDevice* getInputDevice(InputDeviceFlags) override { return nullptr; }
    unsigned int getInputDevices() override { return IDFNone; }
    bool activateDevices(unsigned int) override { return true; }
    bool deActivateDevices(unsigned int) override { return true; }
    void update(float) override {}
    unsigned int getActiveInputDevices() override { return IDFNone; }

protected:
    ~NullInputDeviceManager() override = default;

private:
    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2::io
