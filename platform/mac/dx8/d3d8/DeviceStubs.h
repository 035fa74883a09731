/*
 * Supplies do-nothing bodies for part of IDirect3DDevice8, so that a device class built on it need
 * not write them. The stubs report success whatever the arguments, since they look at none;
 * QueryInterface is the exception and passes its own on to dx8::queryInterface.
 */
#pragma once
// The device methods that do nothing on this emulation: each answers 0 and writes nothing.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"

class DeviceStubs : public CountedInterface<IDirect3DDevice8> {
public:
    HRESULT QueryInterface(REFIID id, void** object) override {
        return dx8::queryInterface<IDirect3DDevice8>(this, id, object);
    }
    // Nothing to do here: 0 (ShowCursor 1), nothing written.
    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT ResourceManagerDiscardBytes(DWORD) override { return D3D_OK; }
    // D3D_OK does not mean the struct is filled: it keeps what the caller had in it.
    HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS*) override { return D3D_OK; }
    HRESULT SetCursorProperties(UINT, UINT, IDirect3DSurface8*) override { return D3D_OK; }
    void SetCursorPosition(int, int, DWORD) override {}
    BOOL ShowCursor(BOOL) override { return TRUE; }
    HRESULT CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain8**) override { return D3D_OK; }
    HRESULT GetRasterStatus(D3DRASTER_STATUS*) override { return D3D_OK; }
    // BeginScene and EndScene keep no state, so a missing or unmatched call is not noticed here.
    HRESULT BeginScene() override { return D3D_OK; }
    HRESULT EndScene() override { return D3D_OK; }
    // Any set-up passes, and the pass count keeps the caller's value.
    HRESULT ValidateDevice(DWORD*) override { return D3D_OK; }
    HRESULT GetInfo(DWORD, void*, DWORD) override { return D3D_OK; }
    HRESULT ProcessVertices(UINT, UINT, UINT, IDirect3DVertexBuffer8*, DWORD) override { return D3D_OK; }
    HRESULT DrawRectPatch(UINT, const float*, const D3DRECTPATCH_INFO*) override { return D3D_OK; }
    HRESULT DrawTriPatch(UINT, const float*, const D3DTRIPATCH_INFO*) override { return D3D_OK; }
    HRESULT DeletePatch(UINT) override { return D3D_OK; }
    HRESULT SetClipStatus(const D3DCLIPSTATUS8*) override { return D3D_OK; }
    HRESULT GetClipStatus(D3DCLIPSTATUS8*) override { return D3D_OK; }
    // The pointer and the base index stay as the caller left them, and no reference is added, so
    // there is none to release.
    HRESULT GetIndices(IDirect3DIndexBuffer8**, UINT*) override { return D3D_OK; }
    HRESULT GetVertexShader(DWORD*) override { return D3D_OK; }
    HRESULT GetVertexShaderConstant(DWORD, void*, DWORD) override { return D3D_OK; }
    HRESULT GetVertexShaderDeclaration(DWORD, void*, DWORD*) override { return D3D_OK; }
    HRESULT GetVertexShaderFunction(DWORD, void*, DWORD*) override { return D3D_OK; }
    HRESULT GetPixelShader(DWORD*) override { return D3D_OK; }
    HRESULT DeletePixelShader(DWORD) override { return D3D_OK; }
    HRESULT GetPixelShaderFunction(DWORD, void*, DWORD*) override { return D3D_OK; }
};
