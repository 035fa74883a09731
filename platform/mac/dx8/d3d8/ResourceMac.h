#pragma once
// What every emulated resource shares: the device it belongs to, answered without a reference. Private data
// is the textures' (the other resources keep none).
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"

template <class Interface>
class ResourceMac : public CountedInterface<Interface> {
public:
    HRESULT QueryInterface(REFIID id, void** object) override {
        return dx8::queryInterface<Interface>(this, id, object);
    }
    HRESULT GetDevice(IDirect3DDevice8** device) override {
        if (device)
            *device = mDevice;
        return D3D_OK;
    }
    HRESULT SetPrivateData(REFGUID, const void*, DWORD, DWORD) override { return D3D_OK; }
    HRESULT GetPrivateData(REFGUID, void*, DWORD*) override { return D3D_OK; }
    HRESULT FreePrivateData(REFGUID) override { return D3D_OK; }

protected:
    IDirect3DDevice8* mDevice = nullptr;
};
