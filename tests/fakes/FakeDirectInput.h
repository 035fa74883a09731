#pragma once
// A scripted DirectInput for tests of the input devices: the test sets each device's capabilities, its
// state record and the buffered records each read hands out (one batch per read), and may queue the result
// of any call by name ("CreateDevice", "SetCooperativeLevel", "GetDeviceState", ...; DI_OK once the queue
// is empty). Calls are logged with their main argument. A test installs it in FakeDirectInput::installed
// and its create in the devices' entry slot; its counts show that every reference handed out came back.
#include "platform/mac/DInput.h"

#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The queued results of calls by name, and the log of calls.
class ScriptedCalls {
public:
    HRESULT result(const std::string& call) {
        calls.push_back(call);
        auto it = results.find(call);
        if (it == results.end() || it->second.empty())
            return DI_OK;
        const HRESULT next = it->second.front();
        it->second.pop_front();
        return next;
    }
    void fail(const std::string& call, HRESULT result, int times = 1) {
        for (int i = 0; i < times; ++i)
            results[call].push_back(result);
    }

    std::map<std::string, std::deque<HRESULT>> results;
    std::vector<std::string> calls;
};

class FakeDIDevice final : public IDirectInputDevice7A, public ScriptedCalls {
public:
    explicit FakeDIDevice(GUID instance = {}) : instance(instance) {}
    ~FakeDIDevice() override;

    // The record GetDeviceState copies out.
    template <class Record>
    void setState(const Record& record) {
        state.assign(sizeof record, 0);
        std::memcpy(state.data(), &record, sizeof record);
    }

    HRESULT QueryInterface(REFIID, void**) override { return DIERR_UNSUPPORTED; }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT GetCapabilities(DIDEVCAPS* out) override {
        const HRESULT r = result("GetCapabilities");
        if (r == DI_OK && out && out->dwSize == sizeof(DIDEVCAPS))
            *out = caps;
        return r;
    }
    HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* reference, DWORD flags) override;
    HRESULT GetProperty(REFDIPROP, DIPROPHEADER*) override { return result("GetProperty"); }
    HRESULT SetProperty(REFDIPROP property, const DIPROPHEADER* header) override;
    HRESULT Acquire() override { return result("Acquire"); }
    HRESULT Unacquire() override { return result("Unacquire"); }
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* value) override {
        format = value;
        return result("SetDataFormat");
    }
    HRESULT SetEventNotification(HANDLE) override { return DI_OK; }
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
        const HRESULT r = result("SetCooperativeLevel " + std::to_string(flags));
        levelWindow = window;
        return r;
    }
    HRESULT GetObjectInfo(DIDEVICEOBJECTINSTANCEA*, DWORD, DWORD) override { return DI_OK; }
    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA*) override { return DI_OK; }
    HRESULT RunControlPanel(HWND, DWORD) override { return DI_OK; }
    HRESULT Initialize(HINSTANCE, DWORD, REFGUID) override { return DI_OK; }
    HRESULT CreateEffect(REFGUID, const void*, void**, void*) override { return DIERR_UNSUPPORTED; }
    HRESULT EnumEffects(void*, void*, DWORD) override { return DI_OK; }
    HRESULT GetEffectInfo(void*, REFGUID) override { return DI_OK; }
    HRESULT GetForceFeedbackState(DWORD*) override { return DI_OK; }
    HRESULT SendForceFeedbackCommand(DWORD) override { return DI_OK; }
    HRESULT EnumCreatedEffectObjects(void*, void*, DWORD) override { return DI_OK; }
    HRESULT Escape(void*) override { return DI_OK; }
    HRESULT Poll() override { return result("Poll"); }
    HRESULT SendDeviceData(DWORD, const DIDEVICEOBJECTDATA*, DWORD*, DWORD) override { return DI_OK; }
    HRESULT EnumEffectsInFile(LPCSTR, void*, void*, DWORD) override { return DI_OK; }
    HRESULT WriteEffectToFile(LPCSTR, DWORD, void*, DWORD) override { return DI_OK; }

    GUID instance;
    ULONG refs = 0;  // the references the code under test holds
    DIDEVCAPS caps{sizeof(DIDEVCAPS)};
    std::vector<BYTE> state;
    std::deque<std::vector<DIDEVICEOBJECTDATA>> buffered;  // one batch per read
    std::vector<GUID> axisObjects;                         // what EnumObjects lists
    const DIDATAFORMAT* format = nullptr;
    HWND levelWindow = nullptr;
    DWORD bufferSize = 0;
    int rangesSet = 0;
};

class FakeDirectInput final : public IDirectInputA, public ScriptedCalls {
public:
    FakeDirectInput();
    ~FakeDirectInput() override;

    // The entry the devices call while this one is installed.
    static HRESULT create(HINSTANCE instance, DWORD version, REFIID id, void** out, void* outer);
    // Attaches another game controller.
    FakeDIDevice& addPad();

    HRESULT QueryInterface(REFIID, void**) override { return DIERR_UNSUPPORTED; }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT CreateDevice(REFGUID guid, IDirectInputDevice7A** out, void* outer) override;
    HRESULT EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* reference, DWORD flags) override;
    HRESULT GetDeviceStatus(REFGUID) override { return DI_OK; }
    HRESULT RunControlPanel(HWND, DWORD) override { return DI_OK; }
    HRESULT Initialize(HINSTANCE, DWORD) override { return DI_OK; }

    ULONG refs = 0;
    // What the entry was given.
    HINSTANCE instanceGiven = nullptr;
    DWORD versionGiven = 0;
    bool interfaceGiven = false;  // IID_IDirectInput8A
    FakeDIDevice keyboard;
    FakeDIDevice mouse;
    std::vector<std::unique_ptr<FakeDIDevice>> pads;

    static inline FakeDirectInput* installed = nullptr;
};

}  // namespace tarvos::test
