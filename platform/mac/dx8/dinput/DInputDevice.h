#pragma once
// What the emulated DirectInput objects share: a reference count of their own (starting at 1; the last
// Release deletes the object), QueryInterface answering the object itself for every id, and for a device
// every operation it does not emulate answering 0 with no effect.
#include "platform/mac/DInput.h"

template <class Interface>
class DInputCounted : public Interface {
public:
    DInputCounted() = default;
    DInputCounted(const DInputCounted&) = delete;
    DInputCounted& operator=(const DInputCounted&) = delete;

    HRESULT QueryInterface(REFIID, void** out) override {
        if (out) {
            AddRef();
            *out = this;
        }
        return DI_OK;
    }
    ULONG AddRef() override { return ++mCount; }
    ULONG Release() override {
        if (--mCount == 0) {
            delete this;
            return 0;
        }
        return mCount;
    }

private:
    ULONG mCount = 1;
};

class DInputDevice : public DInputCounted<IDirectInputDevice7A> {
public:
    HRESULT GetCapabilities(DIDEVCAPS*) override { return DI_OK; }
    HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA, void*, DWORD) override { return DI_OK; }
    HRESULT GetProperty(REFDIPROP, DIPROPHEADER*) override { return DI_OK; }
    HRESULT SetProperty(REFDIPROP, const DIPROPHEADER*) override { return DI_OK; }
    HRESULT Acquire() override { return DI_OK; }
    HRESULT Unacquire() override { return DI_OK; }
    HRESULT GetDeviceState(DWORD, void*) override { return DI_OK; }
    HRESULT GetDeviceData(DWORD, DIDEVICEOBJECTDATA*, DWORD*, DWORD) override { return DI_OK; }
    HRESULT SetDataFormat(const DIDATAFORMAT*) override { return DI_OK; }
    HRESULT SetEventNotification(HANDLE) override { return DI_OK; }
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DI_OK; }
    HRESULT GetObjectInfo(DIDEVICEOBJECTINSTANCEA*, DWORD, DWORD) override { return DI_OK; }
    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA*) override { return DI_OK; }
    HRESULT RunControlPanel(HWND, DWORD) override { return DI_OK; }
    HRESULT Initialize(HINSTANCE, DWORD, REFGUID) override { return DI_OK; }
    HRESULT CreateEffect(REFGUID, const void*, void**, void*) override { return DI_OK; }
    HRESULT EnumEffects(void*, void*, DWORD) override { return DI_OK; }
    HRESULT GetEffectInfo(void*, REFGUID) override { return DI_OK; }
    HRESULT GetForceFeedbackState(DWORD*) override { return DI_OK; }
    HRESULT SendForceFeedbackCommand(DWORD) override { return DI_OK; }
    HRESULT EnumCreatedEffectObjects(void*, void*, DWORD) override { return DI_OK; }
    HRESULT Escape(void*) override { return DI_OK; }
    HRESULT Poll() override { return DI_OK; }
    HRESULT SendDeviceData(DWORD, const DIDEVICEOBJECTDATA*, DWORD*, DWORD) override { return DI_OK; }
    HRESULT EnumEffectsInFile(LPCSTR, void*, void*, DWORD) override { return DI_OK; }
    HRESULT WriteEffectToFile(LPCSTR, DWORD, void*, DWORD) override { return DI_OK; }
};

// A device whose Acquire and Unacquire only set and clear its flag.
class DInputFlaggedDevice : public DInputDevice {
public:
    HRESULT Acquire() override {
        mAcquired = true;
        return DI_OK;
    }
    HRESULT Unacquire() override {
        mAcquired = false;
        return DI_OK;
    }

protected:
    bool acquired() const { return mAcquired; }

private:
    bool mAcquired = false;
};

// The one device of a kind that CreateDevice shares; a device leaves the slot when it goes.
template <class Device>
class DInputSingleton {
public:
    static Device* current() { return sCurrent; }
    static void setCurrent(Device* device) { sCurrent = device; }

protected:
    static void leave(const Device* device) {
        if (sCurrent == device)
            sCurrent = nullptr;
    }

private:
    static inline Device* sCurrent = nullptr;
};
