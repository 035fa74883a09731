#pragma once
// QueryInterface for every emulated Direct3D object: an object answers its own interface's id and those of the
// interfaces it derives from, down to IUnknown, each with one more reference; any other id is E_NOINTERFACE with
// the pointer cleared.
#include "platform/mac/D3D8.h"

namespace dx8 {

template <class Interface>
struct InterfaceIds;

template <>
struct InterfaceIds<IDirect3D8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3D8};
};
template <>
struct InterfaceIds<IDirect3DDevice8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DDevice8};
};
template <>
struct InterfaceIds<IDirect3DSurface8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DSurface8};
};
template <>
struct InterfaceIds<IDirect3DVertexBuffer8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DVertexBuffer8, &IID_IDirect3DResource8};
};
template <>
struct InterfaceIds<IDirect3DIndexBuffer8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DIndexBuffer8, &IID_IDirect3DResource8};
};
template <>
struct InterfaceIds<IDirect3DBaseTexture8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DBaseTexture8, &IID_IDirect3DResource8};
};
template <>
struct InterfaceIds<IDirect3DTexture8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DTexture8, &IID_IDirect3DBaseTexture8, &IID_IDirect3DResource8};
};
template <>
struct InterfaceIds<IDirect3DCubeTexture8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DCubeTexture8, &IID_IDirect3DBaseTexture8,
        &IID_IDirect3DResource8};
};
template <>
struct InterfaceIds<IDirect3DVolumeTexture8> {
    static constexpr const GUID* ids[] = {&IID_IDirect3DVolumeTexture8, &IID_IDirect3DBaseTexture8,
        &IID_IDirect3DResource8};
};

// Every interface of the chain shares the object's first slots, so the one pointer answers them all.
template <class Interface>
HRESULT queryInterface(Interface* self, REFIID id, void** object) {
    if (!object)
        return D3DERR_INVALIDCALL;
    bool answered = id == IID_IUnknown;
    for (const GUID* own : InterfaceIds<Interface>::ids)
        answered = answered || id == *own;
    if (!answered) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    self->AddRef();
    *object = self;
    return D3D_OK;
}

}  // namespace dx8
