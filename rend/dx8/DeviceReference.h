#pragma once
// One reference on the Direct3D device, held from construction to destruction (null allowed).
#include "platform/mac/D3D8.h"

namespace quor::tal2::rend {

class DeviceReference {
public:
    explicit DeviceReference(IDirect3DDevice8* device) : mDevice(device) {
        if (mDevice)
            mDevice->AddRef();
    }
    ~DeviceReference() {
        if (mDevice)
            mDevice->Release();
    }
    DeviceReference(const DeviceReference&) = delete;
    DeviceReference& operator=(const DeviceReference&) = delete;

    IDirect3DDevice8* get() const { return mDevice; }
    IDirect3DDevice8* operator->() const { return mDevice; }
    explicit operator bool() const { return mDevice != nullptr; }

private:
    IDirect3DDevice8* mDevice;
};

}  // namespace quor::tal2::rend
