// The device's render states, stages, transforms, viewport, lights and clip plane: each a forward to the part
// that keeps it, with what joins two parts (specular and the material, texture matrices and the stages).
// While a state block records, render states, stage states and textures only go into it.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

HRESULT IDirect3DDevice8_Mac::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    if (recording()) {
        dx8::StateBlock_RecordSetRenderState(state, value);
        return D3D_OK;
    }
    applyRenderState(state, value);
    return D3D_OK;
}

void IDirect3DDevice8_Mac::applyRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    mStates.SetRenderState(state, value);
    if (state == D3DRS_SPECULARENABLE)
        mLights.setSpecularEnabled(value != 0);
    if (state == D3DRS_COLORVERTEX || (state >= D3DRS_DIFFUSEMATERIALSOURCE && state <= D3DRS_EMISSIVEMATERIALSOURCE))
        mLights.setColourMaterial(mStates.colourMaterialMode(mVertexDiffuse));
}

// Direct3D's initial state, in OpenGL too: what the Get calls answer from the start is what draws.
void IDirect3DDevice8_Mac::applyInitialState() {
    for (const dx8::RenderStateStart& start : dx8::kInitialRenderStates) {
        const bool depth = start.state == D3DRS_ZENABLE;
        applyRenderState(start.state, depth && !mParameters.EnableAutoDepthStencil ? D3DZB_FALSE : start.value);
    }
    mTransforms.reset();
    mStages.reset();
    for (int stage = 0; stage < mTextureUnitCount; ++stage)
        mStages.HandleTextureTransform(stage, mTransforms.textureMatrix(stage));
    mLights.reset();
    mClipPlane = 0;
}

HRESULT IDirect3DDevice8_Mac::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
    return mStates.GetRenderState(state, value);
}

HRESULT IDirect3DDevice8_Mac::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (recording()) {
        dx8::StateBlock_RecordSetTextureStageState(stage, type, value);
        return D3D_OK;
    }
    if (!mStages.SetTextureStageState(stage, type, value))
        return D3DERR_INVALIDCALL;
    if (type == D3DTSS_TEXCOORDINDEX || type == D3DTSS_TEXTURETRANSFORMFLAGS)
        mStages.HandleTextureTransform(static_cast<int>(stage), mTransforms.textureMatrix(static_cast<int>(stage)));
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    return mStages.GetTextureStageState(stage, type, value);
}

HRESULT IDirect3DDevice8_Mac::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    if (recording()) {
        dx8::StateBlock_RecordSetTexture(stage, texture);
        return D3D_OK;
    }
    return mStages.SetTexture(stage, texture);
}

HRESULT IDirect3DDevice8_Mac::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
    return mStages.GetTexture(stage, texture);
}

HRESULT IDirect3DDevice8_Mac::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    const HRESULT set = mTransforms.SetTransform(state, matrix);
    const int stage = static_cast<int>(state) - D3DTS_TEXTURE0;
    if (set == D3D_OK && stage >= 0 && stage < mTextureUnitCount)
        mStages.HandleTextureTransform(stage, mTransforms.textureMatrix(stage));
    return set;
}

HRESULT IDirect3DDevice8_Mac::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
    return mTransforms.GetTransform(state, matrix);
}

HRESULT IDirect3DDevice8_Mac::SetViewport(const D3DVIEWPORT8* viewport) {
    if (!viewport)
        return D3DERR_INVALIDCALL;
    mViewport = *viewport;
    applyViewport();
    return D3D_OK;
}

// Clip space maps onto the viewport's rectangle, as transformed positions do onto the target, and the scissor
// keeps clears inside it. A render target is drawn at the top of a framebuffer that may be larger, whose rows
// OpenGL counts from the bottom: clearing only the target's part of it spares the rest. A target drawn in its
// texture is the framebuffer, its rows counted from the top.
void IDirect3DDevice8_Mac::applyViewport() {
    const D3DVIEWPORT8& viewport = mViewport;
    const dx8::TargetSize framebuffer = drawnSize();
    const auto framebufferWidth = static_cast<UINT>(framebuffer.width);
    const auto framebufferHeight = static_cast<UINT>(framebuffer.height);
    const auto x = static_cast<GLint>(viewport.X);
    const GLint bottom = framebuffer.rowsFromTop ? static_cast<GLint>(viewport.Y)
                                                 : framebuffer.height - static_cast<GLint>(viewport.Y) -
                                                       static_cast<GLint>(viewport.Height);
    const auto width = static_cast<GLsizei>(viewport.Width);
    const auto height = static_cast<GLsizei>(viewport.Height);
    // The OpenGL viewport is the viewport itself, not the whole target: a smaller one draws the scene at its own
    // scale, as Direct3D does, rather than a clipped part of it at the target's.
    gl().Viewport(x, bottom, width, height);
    if (viewport.X || viewport.Y || viewport.Width < framebufferWidth || viewport.Height < framebufferHeight) {
        gl().Enable(GL_SCISSOR_TEST);
        gl().Scissor(x, bottom, width, height);
    } else {
        gl().Disable(GL_SCISSOR_TEST);
    }
    gl().DepthRange(viewport.MinZ, viewport.MaxZ);
    mTransforms.setPixelSpace(viewport);
}

dx8::TargetSize IDirect3DDevice8_Mac::drawnSize() const {
    const IDirect3DSurface8_Mac* target = mSurfaces.renderTarget();
    if (target && mTargets.drawingInTexture())
        return {static_cast<int>(target->width()), static_cast<int>(target->height()), true};
    if (target)
        return {static_cast<int>(target->targetWidth()), static_cast<int>(target->targetHeight()), false};
    return {static_cast<int>(mParameters.BackBufferWidth), static_cast<int>(mParameters.BackBufferHeight), false};
}

HRESULT IDirect3DDevice8_Mac::GetViewport(D3DVIEWPORT8* viewport) {
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = mViewport;
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::SetLight(DWORD index, const D3DLIGHT8* light) {
    return mLights.SetLight(index, light, mTransforms.view());
}

HRESULT IDirect3DDevice8_Mac::LightEnable(DWORD index, BOOL enable) {
    return mLights.LightEnable(index, enable, mTransforms.view());
}

HRESULT IDirect3DDevice8_Mac::SetClipPlane(DWORD, const float* plane) {
    if (!plane)
        return D3DERR_INVALIDCALL;
    mClipPlane = plane[0];
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::GetClipPlane(DWORD, float* plane) {
    if (!plane)
        return D3DERR_INVALIDCALL;
    plane[0] = mClipPlane;
    return D3D_OK;
}
