#pragma once
// The render-state stack as the renderStates slot offers it to drawing code that speaks in the device's own
// numbers: each device state goes to the catalogue state that holds it, so it is recorded and restored like
// any other; a device state the catalogue does not hold is written to the device, unrecorded.
#include "core/RefCounted.h"
#include "rend/api/IRenderStates.h"

namespace quor::tal2::rend {

class StackRenderStates final : public RefCounted<IRenderStates> {
public:
    // The one the slot holds while the stack runs.
    static StackRenderStates* instance();

    void init() override;
    void push() override;
    void pop() override;
    void beginIM() override;
    void endIM() override;
    IDirect3DDevice8* getDevice() override;
    void setRenderState(unsigned int state, unsigned int value) override;
    void setTextureStageState(unsigned int stage, unsigned int type, unsigned int value) override;
    void setTransform(unsigned int type, const Mat4& matrix) override;
    void setMaterial(const D3DMATERIAL8& material) override;
    void setCurrentTexturePalette(unsigned int palette) override;
    void setFogEnable(bool on) override;
    void setFogStart(float start) override;
    void setFogEnd(float end) override;
    void setLight(unsigned int index, const D3DLIGHT8& light) override;
    void setLightEnable(unsigned int index, bool on) override;
    void applyStack() override;
    void setTexture(unsigned int stage, ITexture* texture) override;
    void setTextureIM(unsigned int stage, ITexture* texture) override;
    void setVertexShader(IVertexShader* shader) override;
    void setPixelShader(IPixelShader* shader) override;
    void setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count) override;
};

}  // namespace quor::tal2::rend
