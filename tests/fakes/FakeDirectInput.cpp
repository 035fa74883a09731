/*
 * Plays back scripted input: create hands out the installed object, CreateDevice finds the
 * keyboard, mouse or a pad by GUID, and the device then lists axes, copies its state and gives out
 * buffered batches. The scripted calls go through result before they hand anything out, so a
 * queued failure is logged yet leaves the caller's outputs and the scripted data untouched.
 */
#include "tests/fakes/FakeDirectInput.h"

#include <algorithm>

namespace tarvos::test {

FakeDIDevice::~FakeDIDevice() = default;

HRESULT FakeDIDevice::EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* reference, DWORD flags) {
    // The flags are part of the name to queue under: a failure for flags 3 goes under "EnumObjects
    // 3".
    const HRESULT r = result("EnumObjects " + std::to_string(flags));
    if (r != DI_OK)
        return r;
    for (std::size_t i = 0; i < axisObjects.size(); ++i) {
        DIDEVICEOBJECTINSTANCEA object{};
        object.dwSize = sizeof object;
        object.guidType = axisObjects[i];
        // The index becomes the instance number, so axes with equal GUIDs still differ: index 2
        // gives 0x200 beside the type bit.
        object.dwType = DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(static_cast<DWORD>(i));
        if (callback(&object, reference) == DIENUM_STOP)
            break;
    }
    return DI_OK;
}

HRESULT FakeDIDevice::SetProperty(REFDIPROP property, const DIPROPHEADER* header) {
    if (property == DIPROP_BUFFERSIZE) {
        const HRESULT r = result("SetProperty buffer");
        if (r >= 0 && header && header->dwHow == DIPH_DEVICE)
            bufferSize = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
        return r;
    }
    const HRESULT r = result("SetProperty range");
    const auto* range = reinterpret_cast<const DIPROPRANGE*>(header);
    // Another range or addressing mode still returns r; only the missing count shows it.
    if (r == DI_OK && range->diph.dwHow == DIPH_BYID && range->lMin == -1000 && range->lMax == 1000)
        ++rangesSet;
    return r;
}

HRESULT FakeDIDevice::GetDeviceState(DWORD size, void* data) {
    const HRESULT r = result("GetDeviceState");
    if (r != DI_OK)
        return r;
    // Clearing first covers a short record: 16 bytes of state read into 20 leave the last 4 zero.
    std::memset(data, 0, size);
    if (!state.empty())
        std::memcpy(data, state.data(), std::min<std::size_t>(size, state.size()));
    return DI_OK;
}

HRESULT FakeDIDevice::GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD) {
    const HRESULT r = result("GetDeviceData");
    // Even a success code such as S_FALSE ends the read here, and the batch stays queued.
    if (r != DI_OK)
        return r;
    if (recordSize != sizeof(DIDEVICEOBJECTDATA) || !inOut)
        return DIERR_INVALIDPARAM;
    DWORD given = 0;
    if (!buffered.empty()) {
        const std::vector<DIDEVICEOBJECTDATA>& batch = buffered.front();
        // The whole batch is spent by one read: 3 records with room for 2 deliver 2, and the third
        // is dropped.
        given = std::min<DWORD>(*inOut, static_cast<DWORD>(batch.size()));
        std::copy_n(batch.begin(), given, records);
        buffered.pop_front();
    }
    *inOut = given;
    return DI_OK;
}

FakeDirectInput::FakeDirectInput() : keyboard(GUID_SysKeyboard), mouse(GUID_SysMouse) {}

FakeDirectInput::~FakeDirectInput() = default;

FakeDIDevice& FakeDirectInput::addPad() {
    GUID guid{};
    guid.Data1 = 0x9AD00000u + static_cast<DWORD>(pads.size());
    // Held by pointer, so references returned earlier survive the vector's growth.
    pads.push_back(std::make_unique<FakeDIDevice>(guid));
    return *pads.back();
}

HRESULT FakeDirectInput::create(HINSTANCE instance, DWORD version, REFIID id, void** out, void*) {
    FakeDirectInput* input = installed;
    if (!input)
        return DIERR_NOTINITIALIZED;
    // Noted before the scripted result, so a refused creation still shows its arguments.
    input->instanceGiven = instance;
    input->versionGiven = version;
    input->interfaceGiven = id == IID_IDirectInput8A;
    const HRESULT r = input->result("DirectInput8Create");
    if (r != DI_OK)
        return r;
    input->AddRef();
    *out = static_cast<IDirectInputA*>(input);
    return DI_OK;
}

HRESULT FakeDirectInput::CreateDevice(REFGUID guid, IDirectInputDevice7A** out, void*) {
    FakeDIDevice* device = guid == GUID_SysKeyboard ? &keyboard : guid == GUID_SysMouse ? &mouse : nullptr;
    for (auto& pad : pads)
        if (guid == pad->instance)
            device = pad.get();
    const HRESULT r = result("CreateDevice");
    if (r != DI_OK)
        return r;
    if (!device)
        return DIERR_DEVICENOTREG;
    device->AddRef();
    *out = device;
    return DI_OK;
}

HRESULT FakeDirectInput::EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* reference,
    DWORD flags) {
    const HRESULT r = result("EnumDevices " + std::to_string(deviceClass) + " " + std::to_string(flags));
    if (r != DI_OK)
        return r;
    // Only pads are listed, whatever class or flags were asked for.
    for (auto& pad : pads) {
        DIDEVICEINSTANCEA instance{};
        instance.dwSize = sizeof instance;
        instance.guidInstance = pad->instance;
        instance.dwDevType = DI8DEVTYPE_JOYSTICK;
        if (callback(&instance, reference) == DIENUM_STOP)
            break;
    }
    return DI_OK;
}

}  // namespace tarvos::test
