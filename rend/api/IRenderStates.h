#pragma once
// The render-state stack over the Direct3D 8 device, as drawing code calls it. push opens a level; states
// set through it are recorded on the top level and written to the device at once; pop closes the level
// and has the device given back what the levels below recorded. Between beginIM and endIM restores are held
// back. Values are the device's own (render-state, texture-stage and transform numbers of platform/mac).
#include "core/IBase.h"
#include "core/Matrix4.h"

class IDirect3DDevice8;
struct D3DLIGHT8;
struct D3DMATERIAL8;

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IRenderStates = 500060;

class IPixelShader;
class ITexture;
class IVertexShader;

class IRenderStates : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderStates;

    // Takes the device's states as the stack's base once the renderer runs.
    virtual void init() = 0;
    virtual void push() = 0;
    virtual void pop() = 0;
    virtual void beginIM() = 0;
    virtual void endIM() = 0;
    // The device the states go to, for what drawing code calls on it itself.
    virtual IDirect3DDevice8* getDevice() = 0;
    virtual void setRenderState(unsigned int state, unsigned int value) = 0;
    virtual void setTextureStageState(unsigned int stage, unsigned int type, unsigned int value) = 0;
    virtual void setTransform(unsigned int type, const Mat4& matrix) = 0;
    virtual void setMaterial(const D3DMATERIAL8& material) = 0;
    virtual void setCurrentTexturePalette(unsigned int palette) = 0;
    virtual void setFogEnable(bool on) = 0;
    virtual void setFogStart(float start) = 0;
    virtual void setFogEnd(float end) = 0;
    // A light of the device and whether it shines, recorded like states.
    virtual void setLight(unsigned int index, const D3DLIGHT8& light) = 0;
    virtual void setLightEnable(unsigned int index, bool on) = 0;
    // Writes what the open levels hold to the device now, before drawing that goes around the stack.
    virtual void applyStack() = 0;
    // Binds the texture on the stage, recorded like a state (null: none).
    virtual void setTexture(unsigned int stage, ITexture* texture) = 0;
    // Binds the texture on the stage without recording it (null: none).
    virtual void setTextureIM(unsigned int stage, ITexture* texture) = 0;
    // Makes the vertex shader current (null: none), switching software vertex processing as it needs.
    virtual void setVertexShader(IVertexShader* shader) = 0;
    // Makes the pixel shader current (null: the fixed-function stages), recorded like a state.
    virtual void setPixelShader(IPixelShader* shader) = 0;
    // count registers of four floats from the register; neither recorded nor restored.
    virtual void setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count) = 0;

protected:
    ~IRenderStates() = default;
};

// Null while there is no renderer (always in the dedicated server).
extern IRenderStates* renderStates;

}  // namespace quor::tal2::rend
