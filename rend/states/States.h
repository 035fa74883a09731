#pragma once
// The render-state stack. Every drawing routine sets device states through it: a recorded setter writes the
// device at once and notes the value on the top level; the same setter with IM writes the device and notes
// nothing. pop queues the closed level's states, and applyStack (before each draw call, in a frame) gives
// the device back what the nearest open level recorded, each state once. Between beginIM and endIM queued
// restores wait. Stages run 0 to 3 and lights 0 to 7; a larger number, a 16th level or a pop of the default
// level is refused with an error record.
#include "rend/states/StateStack.h"

class IDirect3DDevice8;
class IDirect3DBaseTexture8;

namespace quor::tal2::rend {

class IDX8RendererImpl;

class States {
public:
    using Stack = StateStack;
    static constexpr unsigned int kLevels = 15;
    static constexpr unsigned int kMaxRestores = 127;

    States() = delete;

    static void init();
    static IDirect3DDevice8* getDevice() { return m_device; }
    // A renderer letting its device go: the stack writes nothing more to it, nor counts for that renderer.
    static void forgetDevice(IDirect3DDevice8* device) {
        if (m_device != device)
            return;
        m_device = nullptr;
        m_dx8Renderer = nullptr;
    }
    static void push();
    static void pop();
    static void applyStack();
    static void beginIM();
    static void endIM() { m_immediateMode = false; }
    // Inline: every recorded setter notes its state here.
    static void setDirty(State state) {
        Stack& level = *m_topStack;
        if (level.setFlags[state])
            return;
        level.setFlags[state] = true;
        level.setList[level.setCount++] = state;
    }
    // Queues the state for the next applyStack outside immediate mode, which writes back what the levels
    // recorded: for code that drives the device with immediate setters. A queued state is queued once.
    static void queueRestore(State state) {
        if (state >= kStateCount || m_restoreStates[state])
            return;
        m_restoreStates[state] = true;
        m_restoreStatesList[m_numRestoreStates++] = state;
        // The last slot is overwritten by every further state and never restored.
        if (m_numRestoreStates == kStateCount)
            m_numRestoreStates = kMaxRestores;
    }
    static void pushDefaultStates();
    static void applyPixelShader();
    static void setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count);
    // A draw call's vertex format handle as the device's vertex shader, unless the states set a shader; false
    // when the stack does not run on that device.
    static bool useDrawVertexFormat(IDirect3DDevice8* device, unsigned int handle);

    // The device cache's current values, and what the stack holds (for tests and tools).
    static IVertexShader* getVertexShader() { return m_curStack.vertexShader; }
    static Color32 getFogColor() { return m_curStack.fogColor; }
    static const Stack& topStack() { return *m_topStack; }
    static const Stack& deviceCache() { return m_curStack; }
    static unsigned int stackDepth() { return m_stackDepth; }
    static unsigned int restoresQueued() { return m_numRestoreStates; }

    // Immediate setters: the device now, nothing recorded.
    static bool setWorldMatrixIM(const Mat4& m);
    static bool setViewMatrixIM(const Mat4& m);
    static bool setProjectionMatrixIM(const Mat4& m);
    static bool setAlphaTestEnableIM(bool on);
    static bool setAlphaTestFuncIM(AlphaFunc func);
    static bool setAlphaTestRefIM(unsigned int ref);
    static bool setAlphaBlendEnableIM(bool on);
    static bool setBlendModeIM(BlendMode source, BlendMode destination);
    static bool setBlendOpIM(BlendOp op);
    static bool setDepthFuncIM(DepthStencilFunc func);
    static bool setDepthWriteEnableIM(bool on);
    static bool setDepthBiasIM(unsigned int bias);
    static bool setDepthBufferModeIM(DepthBufferMode mode);
    static bool setStencilEnableIM(bool on);
    static bool setStencilPassOpIM(StencilOperation op);
    static bool setStencilFuncIM(DepthStencilFunc func);
    static bool setStencilTestValueIM(unsigned int value);
    static bool setLightingEnableIM(bool on);
    static bool setSpecularEnableIM(bool on);
    static bool setNormalizeNormalsEnableIM(bool on);
    static bool setLocalViewerEnableIM(bool on);
    static bool setAmbientIM(Color32 colour);
    static bool setShadeModeIM(ShadeMode mode);
    static bool setMaterialIM(const LightingMaterial& material);
    static bool setMaterialSourceIM(MaterialComponent component, MaterialSource source);
    static bool setLightIM(unsigned int index, const Light& light);
    static bool setLightEnableIM(unsigned int index, bool on);
    static bool setFogEnableIM(bool on);
    static bool setPixelFogModeIM(FogMode mode);
    static bool setVertexFogModeIM(FogMode mode, bool rangeFog);
    static bool setFogStartIM(float start);
    static bool setFogEndIM(float end);
    static bool setFogDensityIM(float density);
    static bool setFogColorIM(Color32 colour);
    static bool setPointSpriteEnableIM(bool on);
    static bool setPointSpriteScaleEnableIM(bool on);
    static bool setPointSpriteSizeIM(float size);
    static bool setPointSpriteSizeMinIM(float size);
    static bool setPointSpriteSizeMaxIM(float size);
    static bool setPointSpriteScaleAIM(float scale);
    static bool setPointSpriteScaleBIM(float scale);
    static bool setPointSpriteScaleCIM(float scale);
    static bool setTextureFactorIM(Color32 colour);
    // false when the stage already had this device texture (the device is called anyway).
    static bool setTextureIM(unsigned int stage, ITexture* texture);
    static bool setTexturePaletteIM(unsigned int, ITexturePalette*) { return true; }
    static bool setColorCombineIM(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2);
    static bool setAlphaCombineIM(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2);
    static bool setTextureAddressModeIM(unsigned int stage, TextureCoordinateAddressMode u,
        TextureCoordinateAddressMode v, TextureCoordinateAddressMode w);
    static bool setTextureFilterIM(unsigned int stage, TextureFilter min, TextureFilter mag, TextureFilter mip);
    static bool setTextureMipmapBiasIM(unsigned int stage, float bias);
    static bool setTextureTransformIM(unsigned int stage, TextureTransformMode mode);
    static bool setTextureCoordIM(unsigned int stage, unsigned int set);
    static bool setTextureMatrixIM(unsigned int stage, const Mat4& m);
    static bool setVertexShaderIM(IVertexShader* shader);
    // false when the device is to have this handle already; the device gets it at the next applyStack.
    static bool setPixelShaderIM(IPixelShader* shader);
    static bool setFillModeIM(FillMode mode);
    static bool setCullModeIM(CullMode mode);
    static bool setColorWriteIM(unsigned int mask);

    // Recorded setters: the device now, and the value on the top level.
    static void setWorldMatrix(const Mat4& m) { record(SWorldMatrix, &setWorldMatrixIM, &Stack::worldMatrix, m); }
    static void setViewMatrix(const Mat4& m) { record(SViewMatrix, &setViewMatrixIM, &Stack::viewMatrix, m); }
    static void setProjectionMatrix(const Mat4& m) {
        record(SProjectionMatrix, &setProjectionMatrixIM, &Stack::projectionMatrix, m);
    }
    static void setAlphaTestEnable(bool on) {
        record(SAlphaTestEnable, &setAlphaTestEnableIM, &Stack::alphaTestEnable, on);
    }
    static void setAlphaTestFunc(AlphaFunc f) { record(SAlphaTestFunc, &setAlphaTestFuncIM, &Stack::alphaTestFunc, f); }
    static void setAlphaTestRef(unsigned int r) { record(SAlphaTestRef, &setAlphaTestRefIM, &Stack::alphaTestRef, r); }
    static void setAlphaBlendEnable(bool on) {
        record(SAlphaBlendEnable, &setAlphaBlendEnableIM, &Stack::alphaBlendEnable, on);
    }
    static void setBlendMode(BlendMode source, BlendMode destination) {
        setBlendModeIM(forget(SBlendMode, source), destination);
        Stack& level = kept(SBlendMode);
        level.blendSource = source;
        level.blendDestination = destination;
    }
    static void setBlendOp(BlendOp op) { record(SBlendOp, &setBlendOpIM, &Stack::blendOp, op); }
    static void setDepthFunc(DepthStencilFunc f) { record(SDepthFunc, &setDepthFuncIM, &Stack::depthFunc, f); }
    static void setDepthWriteEnable(bool on) {
        record(SDepthWriteEnable, &setDepthWriteEnableIM, &Stack::depthWriteEnable, on);
    }
    static void setDepthBias(unsigned int b) { record(SDepthBias, &setDepthBiasIM, &Stack::depthBias, b); }
    static void setDepthBufferMode(DepthBufferMode m) {
        record(SDepthBufferMode, &setDepthBufferModeIM, &Stack::depthBufferMode, m);
    }
    static void setStencilEnable(bool on) { record(SStencilEnable, &setStencilEnableIM, &Stack::stencilEnable, on); }
    static void setStencilPassOp(StencilOperation o) {
        record(SStencilPassOp, &setStencilPassOpIM, &Stack::stencilPassOp, o);
    }
    static void setStencilFunc(DepthStencilFunc f) { record(SStencilFunc, &setStencilFuncIM, &Stack::stencilFunc, f); }
    static void setStencilTestValue(unsigned int v) {
        record(SStencilTestValue, &setStencilTestValueIM, &Stack::stencilTestValue, v);
    }
    static void setLightingEnable(bool on) {
        record(SLightingEnable, &setLightingEnableIM, &Stack::lightingEnable, on);
    }
    static void setSpecularEnable(bool on) {
        record(SSpecularEnable, &setSpecularEnableIM, &Stack::specularEnable, on);
    }
    static void setNormalizeNormalsEnable(bool on) {
        record(SNormalizeNormalsEnable, &setNormalizeNormalsEnableIM, &Stack::normalizeNormalsEnable, on);
    }
    static void setLocalViewerEnable(bool on) {
        record(SLocalViewerEnable, &setLocalViewerEnableIM, &Stack::localViewerEnable, on);
    }
    static void setAmbient(Color32 c) { record(SAmbient, &setAmbientIM, &Stack::ambient, c); }
    static void setShadeMode(ShadeMode m) { record(SShadeMode, &setShadeModeIM, &Stack::shadeMode, m); }
    static void setMaterial(const LightingMaterial& m) { record(SMaterial, &setMaterialIM, &Stack::material, m); }
    static void setMaterialSource(MaterialComponent component, MaterialSource source) {
        setMaterialSourceIM(forget(SMaterialSource, component), source);
        Stack& level = kept(SMaterialSource);
        level.materialComponent = component;
        level.materialSource = source;
    }
    static void setLight(unsigned int index, const Light& light) {
        recordAt(SLight, index, &lightIndexOk, &setLightIM, &Stack::lights, light);
    }
    static void setLightEnable(unsigned int index, bool on) {
        recordAt(SLightEnable, index, &lightIndexOk, &setLightEnableIM, &Stack::lightEnables, on);
    }
    static void setFogEnable(bool on);
    static void setPixelFogMode(FogMode m) { record(SPixelFogMode, &setPixelFogModeIM, &Stack::pixelFogMode, m); }
    static void setVertexFogMode(FogMode mode, bool rangeFog) {
        setVertexFogModeIM(forget(SVertexFogMode, mode), rangeFog);
        Stack& level = kept(SVertexFogMode);
        level.vertexFogMode = mode;
        level.rangeFogEnable = rangeFog;
    }
    static void setFogStart(float start);
    static void setFogEnd(float end);
    static void setFogDensity(float d) { record(SFogDensity, &setFogDensityIM, &Stack::fogDensity, d); }
    static void setFogColor(Color32 c) { record(SFogColor, &setFogColorIM, &Stack::fogColor, c); }
    static void setPointSpriteEnable(bool on) {
        record(SPointSpriteEnable, &setPointSpriteEnableIM, &Stack::pointSpriteEnable, on);
    }
    static void setPointSpriteScaleEnable(bool on) {
        record(SPointSpriteScaleEnable, &setPointSpriteScaleEnableIM, &Stack::pointSpriteScaleEnable, on);
    }
    static void setPointSpriteSize(float s) {
        record(SPointSpriteSize, &setPointSpriteSizeIM, &Stack::pointSpriteSize, s);
    }
    static void setPointSpriteSizeMin(float s) {
        record(SPointSpriteSizeMin, &setPointSpriteSizeMinIM, &Stack::pointSpriteSizeMin, s);
    }
    static void setPointSpriteSizeMax(float s) {
        record(SPointSpriteSizeMax, &setPointSpriteSizeMaxIM, &Stack::pointSpriteSizeMax, s);
    }
    static void setPointSpriteScaleA(float s) {
        record(SPointSpriteScaleA, &setPointSpriteScaleAIM, &Stack::pointSpriteScaleA, s);
    }
    static void setPointSpriteScaleB(float s) {
        record(SPointSpriteScaleB, &setPointSpriteScaleBIM, &Stack::pointSpriteScaleB, s);
    }
    static void setPointSpriteScaleC(float s) {
        record(SPointSpriteScaleC, &setPointSpriteScaleCIM, &Stack::pointSpriteScaleC, s);
    }
    static void setTextureFactor(Color32 c) { record(STextureFactor, &setTextureFactorIM, &Stack::textureFactor, c); }
    static void setTexture(unsigned int stage, ITexture* texture);
    static void setTexturePalette(unsigned int, ITexturePalette*) {}
    static void setColorCombine(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2) {
        recordStage(SColorCombine0, stage, &setColorCombineIM, kColorCombine, op, arg1, arg2);
    }
    static void setAlphaCombine(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2) {
        recordStage(SAlphaCombine0, stage, &setAlphaCombineIM, kAlphaCombine, op, arg1, arg2);
    }
    static void setTextureAddressMode(unsigned int stage, TextureCoordinateAddressMode u,
        TextureCoordinateAddressMode v, TextureCoordinateAddressMode w) {
        recordStage(STextureAddressMode0, stage, &setTextureAddressModeIM, kAddressModes, u, v, w);
    }
    static void setTextureFilter(unsigned int stage, TextureFilter min, TextureFilter mag, TextureFilter mip) {
        recordStage(STextureFilter0, stage, &setTextureFilterIM, kFilters, min, mag, mip);
    }
    static void setTextureMipmapBias(unsigned int stage, float bias) {
        recordAt(STextureMipmapBias0, stage, &stageOk, &setTextureMipmapBiasIM, &Stack::mipmapBiases, bias);
    }
    static void setTextureTransform(unsigned int stage, TextureTransformMode mode) {
        recordAt(STextureTransform0, stage, &stageOk, &setTextureTransformIM, &Stack::textureTransforms, mode);
    }
    static void setTextureCoord(unsigned int stage, unsigned int set) {
        recordAt(STextureCoord0, stage, &stageOk, &setTextureCoordIM, &Stack::textureCoords, set);
    }
    static void setTextureMatrix(unsigned int stage, const Mat4& m) {
        recordAt(STextureMatrix0, stage, &stageOk, &setTextureMatrixIM, &Stack::textureMatrices, m);
    }
    static void setVertexShader(IVertexShader* s) {
        record(SVertexShader, &setVertexShaderIM, &Stack::vertexShader, s);
    }
    static void setPixelShader(IPixelShader* shader);
    static void setFillMode(FillMode m) { record(SFillMode, &setFillModeIM, &Stack::fillMode, m); }
    static void setCullMode(CullMode m) { record(SCullMode, &setCullModeIM, &Stack::cullMode, m); }
    static void setColorWrite(unsigned int mask) { record(SColorWrite, &setColorWriteIM, &Stack::colorWrite, mask); }

private:
    // The three fields of a stage state that takes three values.
    template <class A, class B, class C>
    struct StageFields {
        A (Stack::*a)[kTextureStages];
        B (Stack::*b)[kTextureStages];
        C (Stack::*c)[kTextureStages];
    };
    static constexpr StageFields<TextureCombineOperation, unsigned int, unsigned int> kColorCombine{&Stack::colorOps,
        &Stack::colorArgs1, &Stack::colorArgs2};
    static constexpr StageFields<TextureCombineOperation, unsigned int, unsigned int> kAlphaCombine{&Stack::alphaOps,
        &Stack::alphaArgs1, &Stack::alphaArgs2};
    static constexpr StageFields<TextureCoordinateAddressMode, TextureCoordinateAddressMode,
        TextureCoordinateAddressMode>
        kAddressModes{&Stack::addressU, &Stack::addressV, &Stack::addressW};
    static constexpr StageFields<TextureFilter, TextureFilter, TextureFilter> kFilters{&Stack::minFilters,
        &Stack::magFilters, &Stack::mipFilters};

    template <class A, class B, class C>
    static void recordStage(State first, unsigned int stage, bool (*immediate)(unsigned int, A, B, C),
        const StageFields<A, B, C>& fields, A a, B b, C c) {
        if (!stageOk(stage))
            return;
        const State state = State(first + stage);
        immediate(forget(state, stage), a, b, c);
        Stack& level = kept(state);
        (level.*fields.a)[stage] = a;
        (level.*fields.b)[stage] = b;
        (level.*fields.c)[stage] = c;
    }
    // The device cache's fields and the three stage states they go to.
    template <class A, class B, class C>
    static bool writeStage(unsigned int stage, const StageFields<A, B, C>& fields, const unsigned int (&types)[3], A a,
        B b, C c);

    // Drops a queued restore of the state (the new value wins) and passes the value on.
    template <class T>
    static const T& forget(State state, const T& value) {
        m_restoreStates[state] = false;
        return value;
    }
    // A state of one value: the device, then the top level.
    template <class T, class V>
    static void record(State state, bool (*immediate)(V), T Stack::*field, const T& value) {
        immediate(forget(state, value));
        kept(state).*field = value;
    }
    // A state of one stage or one light: refused for an index beyond the arrays.
    template <class T, class V, std::size_t N>
    static void recordAt(State first, unsigned int index, bool (*valid)(unsigned int),
        bool (*immediate)(unsigned int, V), T (Stack::*field)[N], const T& value) {
        if (!valid(index))
            return;
        const State state = State(first + index);
        immediate(forget(state, index), value);
        (kept(state).*field)[index] = value;
    }
    // The top level, with the state noted on it.
    static Stack& kept(State state) {
        setDirty(state);
        return *m_topStack;
    }
    static bool stageOk(unsigned int stage) { return stage < kTextureStages || refuseStage(stage); }
    static bool refuseStage(unsigned int stage);
    static bool lightIndexOk(unsigned int index);
    // Writes the level's value of the state as its immediate setter does; false for an id without one.
    static bool restore(State state, const Stack& level);
    static bool restoreStageState(unsigned int state, const Stack& level);

    static IDirect3DDevice8* m_device;
    static IDX8RendererImpl* m_dx8Renderer;
    static Stack m_stack[kLevels];
    static unsigned int m_stackDepth;
    // Pushes refused on a full stack, whose pops are refused in turn.
    static unsigned int m_refusedPushes;
    static Stack* m_topStack;
    static Stack m_curStack;
    static bool m_restoreStates[kStateCount];
    static unsigned int m_restoreStatesList[kStateCount];
    static unsigned int m_numRestoreStates;
    static bool m_immediateMode;
    static IDirect3DBaseTexture8* m_activeTexture[kTextureStages];
    static unsigned int m_activePixelShaderHandle;
    static bool m_pixelShaderChanged;
    static unsigned int m_activeVertexShaderHandle;
    static bool m_usingSoftwareVertexProcessing;
};

// The device texture behind a texture (a device texture's own, a video texture's current one); null for others.
IDirect3DBaseTexture8* getNativeTexture(ITexture* texture);

}  // namespace quor::tal2::rend
