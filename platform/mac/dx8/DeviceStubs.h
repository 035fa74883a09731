/*
 * Gives a Direct3D device fixed answers for the calls it does not act on. One group reports
 * success without effect, the other fails with one shared code, and no method here keeps state or
 * touches its arguments. A deriving class overrides what it supports and supplies the interface
 * methods that are not defined here, such as Present and SetVertexShader.
 */
#pragma once
// The device methods that do nothing on this emulation, and those the rest of the emulation fills
// (textures, state blocks, buffers, draws, programs), answered in this one place until then:
// D3DERR_INVALIDCALL, and nothing written.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/IUnknownMac.h"

class DeviceStubs : public CountedInterface<IDirect3DDevice8> {
public:
    // Nothing to do here: 0 (ShowCursor 1), nothing written.
    HRESULT QueryInterface(REFIID, void**) override { return D3D_OK; }
    // A program that polls for a lost device is told here that it is ready, so it has no cause to
    // reset it.
    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT ResourceManagerDiscardBytes(DWORD) override { return D3D_OK; }
    HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS*) override { return D3D_OK; }
    HRESULT SetCursorProperties(UINT, UINT, IDirect3DSurface8*) override { return D3D_OK; }
    void SetCursorPosition(int, int, DWORD) override {}
    // The answer is the same whichever state is asked for, so it does not follow earlier calls.
    BOOL ShowCursor(BOOL) override { return TRUE; }
    HRESULT CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain8**) override { return D3D_OK; }
    HRESULT GetRasterStatus(D3DRASTER_STATUS*) override { return D3D_OK; }
    // Scenes are not tracked: nested or unpaired calls succeed as well.
    HRESULT BeginScene() override { return D3D_OK; }
    HRESULT EndScene() override { return D3D_OK; }
    // The pass count keeps whatever value the caller gave it.
    HRESULT ValidateDevice(DWORD*) override { return D3D_OK; }
    HRESULT GetInfo(DWORD, void*, DWORD) override { return D3D_OK; }
    // Success here does not mean that the destination buffer was filled.
    HRESULT ProcessVertices(UINT, UINT, UINT, IDirect3DVertexBuffer8*, DWORD) override { return D3D_OK; }
    HRESULT DrawRectPatch(UINT, const float*, const D3DRECTPATCH_INFO*) override { return D3D_OK; }
    HRESULT DrawTriPatch(UINT, const float*, const D3DTRIPATCH_INFO*) override { return D3D_OK; }
    HRESULT DeletePatch(UINT) override { return D3D_OK; }
    HRESULT SetClipStatus(const D3DCLIPSTATUS8*) override { return D3D_OK; }
    HRESULT GetClipStatus(D3DCLIPSTATUS8*) override { return D3D_OK; }


    // State blocks.
    HRESULT BeginStateBlock() override { return kLater; }
    // No token is written on failure, so callers must check the result before they use theirs.
    HRESULT EndStateBlock(DWORD*) override { return kLater; }
    HRESULT ApplyStateBlock(DWORD) override { return kLater; }
    HRESULT CaptureStateBlock(DWORD) override { return kLater; }
    HRESULT DeleteStateBlock(DWORD) override { return kLater; }
    HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE, DWORD*) override { return kLater; }

    // Answers 0 and writes nothing.
    HRESULT GetIndices(IDirect3DIndexBuffer8**, UINT*) override { return D3D_OK; }

    // Vertex and pixel programs.
    HRESULT CreateVertexShader(const DWORD*, const DWORD*, DWORD*, DWORD) override { return kLater; }
    HRESULT GetVertexShader(DWORD*) override { return kLater; }
    HRESULT DeleteVertexShader(DWORD) override { return kLater; }
    HRESULT SetVertexShaderConstant(DWORD, const void*, DWORD) override { return kLater; }
    HRESULT GetVertexShaderConstant(DWORD, void*, DWORD) override { return kLater; }
    HRESULT GetVertexShaderDeclaration(DWORD, void*, DWORD*) override { return kLater; }
    HRESULT GetVertexShaderFunction(DWORD, void*, DWORD*) override { return kLater; }
    HRESULT CreatePixelShader(const DWORD*, DWORD*) override { return kLater; }
    // Fails for handle 0 too, which in Direct3D 8 selects no pixel shader.
    HRESULT SetPixelShader(DWORD) override { return kLater; }
    HRESULT GetPixelShader(DWORD*) override { return kLater; }
    HRESULT DeletePixelShader(DWORD) override { return kLater; }
    HRESULT SetPixelShaderConstant(DWORD, const void*, DWORD) override { return kLater; }
    HRESULT GetPixelShaderConstant(DWORD, void*, DWORD) override { return kLater; }
    HRESULT GetPixelShaderFunction(DWORD, void*, DWORD*) override { return kLater; }

private:
    // A failure code, so FAILED() holds for each method that answers it. It is private: a deriving
    // class overrides the methods instead of reusing the constant.
    static constexpr HRESULT kLater = D3DERR_INVALIDCALL;
};
