#pragma once
// The emulated joystick over the first game pad or joystick of the HID layer: its axes, hat switches and
// buttons in a DIJOYSTATE or DIJOYSTATE2, each axis calibrated to its travel once it has moved over a tenth of
// its range, the calibration kept in the preferences per joystick model.
#include "platform/host/HidElements.h"
#include "platform/mac/dx8/dinput/DInputDevice.h"

#include <vector>

// One reported element: its HID element, the travel after which it is calibrated, its object instance and
// its offset in the state record (-1: not reported).
struct MacJoyElement {
    tarvos::host::HidElement* element = nullptr;
    std::int32_t threshold = 0;
    DIDEVICEOBJECTINSTANCEA instance{};
    std::int32_t offset = -1;
};

// The object instance of a HID element, with its instance number.
DIDEVICEOBJECTINSTANCEA MakeJoyObjectInstance(const tarvos::host::HidElement& element, DWORD number);

class IDirectInputDeviceA_MacJoystick final : public DInputFlaggedDevice,
                                              public DInputSingleton<IDirectInputDeviceA_MacJoystick> {
public:
    static constexpr int kAxisSlots = 8;  // X, Y, Z, Rx, Ry, Rz, slider 0, slider 1
    static constexpr int kPOVSlots = 4;

    ~IDirectInputDeviceA_MacJoystick() override;

    HRESULT Initialize(HINSTANCE instance, DWORD version, REFGUID guid) override;
    HRESULT GetCapabilities(DIDEVCAPS* caps) override;
    HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* reference, DWORD flags) override;
    HRESULT SetProperty(REFDIPROP property, const DIPROPHEADER* header) override;
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* format) override;

private:
    // The element a property header names; null for none.
    MacJoyElement* findElement(const DIPROPHEADER& header);
    void placeAxes();
    // The calibration preference's key; the axes' extremes from it and back to it.
    std::string calibrationKey() const;
    void LoadCalibration();
    void SaveCalibration();
    std::int32_t readAxis(MacJoyElement& axis, bool calibrated);
    static DWORD readPOV(tarvos::host::HidDevice& device, tarvos::host::HidElement& element);

    tarvos::host::HidDevice* mDevice = nullptr;
    const DIDATAFORMAT* mFormat = nullptr;
    DWORD mBufferSize = 0;
    int mAxisCount = 0;
    int mButtonCount = 0;
    int mPOVCount = 0;
    std::vector<MacJoyElement> mElements;  // axes, then buttons, then hat switches
    MacJoyElement* mAxes[kAxisSlots] = {};
    MacJoyElement* mPOVs[kPOVSlots] = {};
};
