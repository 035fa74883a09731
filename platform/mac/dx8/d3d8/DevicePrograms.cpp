// The device's vertex and pixel programs, and what they change of a draw's set-up: no fixed-function
// lighting while either is current, and a pixel program's stages keep their textures.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

// Hands the shader calls to mPrograms and, in SyncGLState, works out the OpenGL state from the
// vertex format, the programs, the cached states and the render target. SetVertexShader takes a
// program's handle or a vertex format code; mFVF holds the format and is 0 once a program is set.
// SyncGLState reads both, so it has to run after they change for OpenGL to follow.
HRESULT IDirect3DDevice8_Mac::CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle,
    DWORD) {
    return mPrograms.createVertex(declaration, reinterpret_cast<const char*>(function), handle);
}

HRESULT IDirect3DDevice8_Mac::SetVertexShader(DWORD handle) {
    if (mPrograms.isVertexShader(handle)) {
        // Zeroed so that going back to the format used before the program counts as a change and
        // reaches leaveVertex.
        mFVF = 0;
        mPrograms.setVertex(handle);
    } else if (handle != mFVF) {
        mPrograms.leaveVertex();
        mFVF = handle;
        mTransforms.followVertexFormat(handle);
    }
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::DeleteVertexShader(DWORD handle) {
    mPrograms.deleteVertex(handle);
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::SetVertexShaderConstant(DWORD first, const void* data, DWORD count) {
    return mPrograms.setVertexConstant(first, data, count);
}

HRESULT IDirect3DDevice8_Mac::CreatePixelShader(const DWORD* function, DWORD* handle) {
    return mPrograms.createPixel(reinterpret_cast<const char*>(function), handle);
}

HRESULT IDirect3DDevice8_Mac::SetPixelShader(DWORD handle) { return mPrograms.setPixel(handle); }

HRESULT IDirect3DDevice8_Mac::SetPixelShaderConstant(DWORD first, const void* data, DWORD count) {
    return mPrograms.setPixelConstant(first, data, count);
}

HRESULT IDirect3DDevice8_Mac::GetPixelShaderConstant(DWORD first, void* data, DWORD count) {
    return mPrograms.getPixelConstant(first, data, count);
}

void IDirect3DDevice8_Mac::SyncGLState() {
    const IDirect3DVertexBuffer8_Mac* stream = mStreams.streams[0].buffer;
    // Without a format set, stream 0's buffer gives its own; with no buffer either, fvf is 0 and
    // mVertexDiffuse false.
    const DWORD fvf = mFVF || !stream ? mFVF : stream->fvf();
    if (!mPrograms.currentVertex())
        mStages.followCoordinateSizes(dx8::makeFvfLayout(fvf));
    mStages.SyncGLState(mPrograms.pixelCurrent());
    // Transformed vertices are never lit, nor are a program's.
    mVertexDiffuse = (fvf & D3DFVF_DIFFUSE) != 0;
    // Needs mVertexDiffuse from this draw's format; applyRenderState reuses the member when a
    // material source changes between draws.
    mLights.setColourMaterial(mStates.colourMaterialMode(mVertexDiffuse));
    const bool lit = mStates.cached().lightingRequested && !dx8::isTransformed(fvf) && !mPrograms.currentVertex() &&
                     !mPrograms.pixelCurrent();
    mStates.setGlLighting(lit);
    mStates.syncFog(dx8::isTransformed(fvf), mPrograms.currentVertex() != nullptr);
    if (mPrograms.currentVertex()) {
        mLit.forget();
        mLitProgram = false;
    } else {
        syncLitProgram(lit);
    }
    mStates.setDepthClamp(dx8::isTransformed(fvf) && !mPrograms.currentVertex());
    mPoints.sync(mStates, dx8::isTransformed(fvf), static_cast<float>(mViewport.Height), mTargets.drawingInTexture(),
        mTextureUnitCount);
    // Follows the current target: D3DFMT_R5G6B5, for one, passes false. With no target the last
    // setting stays.
    if (const IDirect3DSurface8_Mac* target = mSurfaces.renderTarget())
        mStates.setTargetAlpha(dx8::formatHasAlpha(target->format()));
}
