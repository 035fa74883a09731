// Device numbers onto the catalogue's setters. A setter of several device states keeps the others as the
// device has them (the stack's device cache).
#include "rend/states/StackRenderStates.h"

#include "core/SmartPtr.h"
#include "platform/mac/D3D8.h"
#include "rend/states/States.h"

#include <cstring>

namespace quor::tal2::rend {

namespace {

// Direct3D 8 hands float states over as the bits of a 32-bit number: 0x3F800000 comes out as 1.0.
// A plain conversion would give 1065353216.0 instead. This undoes bitsOf() of the device writes.
float floatOf(unsigned int bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// A render state that is one catalogue state of one value.
struct PlainState {
    D3DRENDERSTATETYPE state;
    // A bare function pointer is enough because the lambdas in the table capture nothing; an entry
    // that needs more than the value reads it from the device cache.
    void (*set)(unsigned int value);
};

// Most values are cast straight to the catalogue's enums, so those enums have to carry the
// device's own numbers. Shade mode is translated instead: flat stays flat, everything else becomes
// smooth. For switches, any non-zero value means on. Blend source and destination share one
// setter, as do vertex fog mode and range fog, so an entry for one half passes the cached other
// half along. With One and Zero cached, a new D3DRS_DESTBLEND value v sets the pair One and v.
const PlainState kPlainStates[] = {
    {D3DRS_ALPHATESTENABLE, [](unsigned int v) { States::setAlphaTestEnable(v != 0); }},
    {D3DRS_ALPHAFUNC, [](unsigned int v) { States::setAlphaTestFunc(AlphaFunc(v)); }},
    {D3DRS_ALPHAREF, [](unsigned int v) { States::setAlphaTestRef(v); }},
    {D3DRS_ALPHABLENDENABLE, [](unsigned int v) { States::setAlphaBlendEnable(v != 0); }},
    {D3DRS_BLENDOP, [](unsigned int v) { States::setBlendOp(BlendOp(v)); }},
    {D3DRS_ZFUNC, [](unsigned int v) { States::setDepthFunc(DepthStencilFunc(v)); }},
    {D3DRS_ZWRITEENABLE, [](unsigned int v) { States::setDepthWriteEnable(v != 0); }},
    {D3DRS_ZBIAS, [](unsigned int v) { States::setDepthBias(v); }},
    {D3DRS_ZENABLE, [](unsigned int v) { States::setDepthBufferMode(DepthBufferMode(v)); }},
    {D3DRS_STENCILENABLE, [](unsigned int v) { States::setStencilEnable(v != 0); }},
    {D3DRS_STENCILPASS, [](unsigned int v) { States::setStencilPassOp(StencilOperation(v)); }},
    {D3DRS_STENCILFUNC, [](unsigned int v) { States::setStencilFunc(DepthStencilFunc(v)); }},
    {D3DRS_STENCILREF, [](unsigned int v) { States::setStencilTestValue(v); }},
    {D3DRS_LIGHTING, [](unsigned int v) { States::setLightingEnable(v != 0); }},
    {D3DRS_SPECULARENABLE, [](unsigned int v) { States::setSpecularEnable(v != 0); }},
    {D3DRS_NORMALIZENORMALS, [](unsigned int v) { States::setNormalizeNormalsEnable(v != 0); }},
    {D3DRS_LOCALVIEWER, [](unsigned int v) { States::setLocalViewerEnable(v != 0); }},
    {D3DRS_AMBIENT, [](unsigned int v) { States::setAmbient(Color32::fromDeviceValue(v)); }},
    {D3DRS_SHADEMODE, [](unsigned int v) { States::setShadeMode(v == D3DSHADE_FLAT ? SMFlat : SMSmooth); }},
    {D3DRS_FOGENABLE, [](unsigned int v) { States::setFogEnable(v != 0); }},
    {D3DRS_FOGTABLEMODE, [](unsigned int v) { States::setPixelFogMode(FogMode(v)); }},
    {D3DRS_FOGVERTEXMODE,
        [](unsigned int v) { States::setVertexFogMode(FogMode(v), States::deviceCache().rangeFogEnable); }},
    {D3DRS_RANGEFOGENABLE,
        [](unsigned int v) { States::setVertexFogMode(States::deviceCache().vertexFogMode, v != 0); }},
    {D3DRS_FOGSTART, [](unsigned int v) { States::setFogStart(floatOf(v)); }},
    {D3DRS_FOGEND, [](unsigned int v) { States::setFogEnd(floatOf(v)); }},
    {D3DRS_FOGDENSITY, [](unsigned int v) { States::setFogDensity(floatOf(v)); }},
    {D3DRS_FOGCOLOR, [](unsigned int v) { States::setFogColor(Color32::fromDeviceValue(v)); }},
    {D3DRS_POINTSPRITEENABLE, [](unsigned int v) { States::setPointSpriteEnable(v != 0); }},
    {D3DRS_POINTSCALEENABLE, [](unsigned int v) { States::setPointSpriteScaleEnable(v != 0); }},
    {D3DRS_POINTSIZE, [](unsigned int v) { States::setPointSpriteSize(floatOf(v)); }},
    {D3DRS_POINTSIZE_MIN, [](unsigned int v) { States::setPointSpriteSizeMin(floatOf(v)); }},
    {D3DRS_POINTSIZE_MAX, [](unsigned int v) { States::setPointSpriteSizeMax(floatOf(v)); }},
    {D3DRS_POINTSCALE_A, [](unsigned int v) { States::setPointSpriteScaleA(floatOf(v)); }},
    {D3DRS_POINTSCALE_B, [](unsigned int v) { States::setPointSpriteScaleB(floatOf(v)); }},
    {D3DRS_POINTSCALE_C, [](unsigned int v) { States::setPointSpriteScaleC(floatOf(v)); }},
    {D3DRS_TEXTUREFACTOR, [](unsigned int v) { States::setTextureFactor(Color32::fromDeviceValue(v)); }},
    {D3DRS_FILLMODE, [](unsigned int v) { States::setFillMode(FillMode(v)); }},
    {D3DRS_CULLMODE, [](unsigned int v) { States::setCullMode(CullMode(v)); }},
    {D3DRS_COLORWRITEENABLE, [](unsigned int v) { States::setColorWrite(v); }},
    {D3DRS_SRCBLEND,
        [](unsigned int v) { States::setBlendMode(BlendMode(v), States::deviceCache().blendDestination); }},
    {D3DRS_DESTBLEND, [](unsigned int v) { States::setBlendMode(States::deviceCache().blendSource, BlendMode(v)); }},
};

// Writes what the catalogue does not hold.
void deviceOnly(unsigned int state, unsigned int value) {
    // Nothing is recorded here, so a later pop does not bring the old value back; a caller who
    // needs it back has to write it again.
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetRenderState(D3DRENDERSTATETYPE(state), value);
}

}  // namespace

// Made on the first call and held by the static pointer from then on. The caller gets a bare
// pointer and no reference of its own.
StackRenderStates* StackRenderStates::instance() {
    static SmartPtr<StackRenderStates> one(new StackRenderStates());
    return one.get();
}

// The object has no fields: this and the forwards below work on the static stack of States. Calls
// made here and calls made on States directly therefore mix freely, and pushes and pops have to
// balance over both together.
void StackRenderStates::init() { States::init(); }
void StackRenderStates::push() { States::push(); }
void StackRenderStates::pop() { States::pop(); }
void StackRenderStates::beginIM() { States::beginIM(); }
void StackRenderStates::endIM() { States::endIM(); }
IDirect3DDevice8* StackRenderStates::getDevice() { return States::getDevice(); }
void StackRenderStates::applyStack() { States::applyStack(); }
void StackRenderStates::setFogEnable(bool on) { States::setFogEnable(on); }
void StackRenderStates::setFogStart(float start) { States::setFogStart(start); }
void StackRenderStates::setFogEnd(float end) { States::setFogEnd(end); }
void StackRenderStates::setLightEnable(unsigned int index, bool on) { States::setLightEnable(index, on); }
void StackRenderStates::setTexture(unsigned int stage, ITexture* texture) { States::setTexture(stage, texture); }
void StackRenderStates::setTextureIM(unsigned int stage, ITexture* texture) { States::setTextureIM(stage, texture); }
void StackRenderStates::setVertexShader(IVertexShader* shader) { States::setVertexShader(shader); }
void StackRenderStates::setPixelShader(IPixelShader* shader) { States::setPixelShader(shader); }
void StackRenderStates::setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count) {
    States::setVertexShaderConstant(reg, data, count);
}

// Looks for the state in the table first, then among the material sources, and writes it straight
// to the device if neither has it. A state added to the table is recorded from then on without a
// change here.
void StackRenderStates::setRenderState(unsigned int state, unsigned int value) {
    for (const PlainState& plain : kPlainStates)
        if (plain.state == state)
            return plain.set(value);
    // The four source states have consecutive numbers, in the order diffuse, specular, ambient,
    // emissive. The distance from the first is used as the component, so MaterialComponent has to
    // keep that order: the ambient state is 2 past the diffuse one and gives component 2.
    if (state >= D3DRS_DIFFUSEMATERIALSOURCE && state <= D3DRS_EMISSIVEMATERIALSOURCE)
        return States::setMaterialSource(MaterialComponent(state - D3DRS_DIFFUSEMATERIALSOURCE), MaterialSource(value));
    deviceOnly(state, value);
}

// The device sets one value at a time, while the catalogue's combine, address and filter setters
// take three. The two values not named by the type are read from the device cache and passed back
// unchanged.
void StackRenderStates::setTextureStageState(unsigned int stage, unsigned int type, unsigned int value) {
    const StateStack& now = States::deviceCache();
    // Guards the cache reads only. A stage past the last reads slot 0, but the setter still gets
    // the stage the caller gave, so slot 0 is not overwritten in its place.
    const unsigned int s = stage < kTextureStages ? stage : 0;
    switch (type) {
    // With modulate, texture and diffuse cached for the stage, a new D3DTSS_COLORARG2 value v
    // leads to modulate, texture and v. A caller who sets operation and arguments in separate
    // calls gets the sum of them, as each call reads the cache again.
    case D3DTSS_COLOROP:
        return States::setColorCombine(stage, TextureCombineOperation(value), now.colorArgs1[s], now.colorArgs2[s]);
    case D3DTSS_COLORARG1:
        return States::setColorCombine(stage, now.colorOps[s], value, now.colorArgs2[s]);
    case D3DTSS_COLORARG2:
        return States::setColorCombine(stage, now.colorOps[s], now.colorArgs1[s], value);
    case D3DTSS_ALPHAOP:
        return States::setAlphaCombine(stage, TextureCombineOperation(value), now.alphaArgs1[s], now.alphaArgs2[s]);
    case D3DTSS_ALPHAARG1:
        return States::setAlphaCombine(stage, now.alphaOps[s], value, now.alphaArgs2[s]);
    case D3DTSS_ALPHAARG2:
        return States::setAlphaCombine(stage, now.alphaOps[s], now.alphaArgs1[s], value);
    // Each axis has its own device state but all three form one catalogue state, so a change of U
    // alone records V and W with it.
    case D3DTSS_ADDRESSU:
        return States::setTextureAddressMode(stage, TextureCoordinateAddressMode(value), now.addressV[s],
            now.addressW[s]);
    case D3DTSS_ADDRESSV:
        return States::setTextureAddressMode(stage, now.addressU[s], TextureCoordinateAddressMode(value),
            now.addressW[s]);
    case D3DTSS_ADDRESSW:
        return States::setTextureAddressMode(stage, now.addressU[s], now.addressV[s],
            TextureCoordinateAddressMode(value));
    // The setter's order is min, mag, mip. The new value has to stand in the place of its own
    // type, as all three are of one enum and the compiler would not notice a swap.
    case D3DTSS_MINFILTER:
        return States::setTextureFilter(stage, TextureFilter(value), now.magFilters[s], now.mipFilters[s]);
    case D3DTSS_MAGFILTER:
        return States::setTextureFilter(stage, now.minFilters[s], TextureFilter(value), now.mipFilters[s]);
    case D3DTSS_MIPFILTER:
        return States::setTextureFilter(stage, now.minFilters[s], now.magFilters[s], TextureFilter(value));
    // The value holds float bits; setTextureMipmapBiasIM() turns them back into the same bits for
    // the device.
    case D3DTSS_MIPMAPLODBIAS:
        return States::setTextureMipmapBias(stage, floatOf(value));
    case D3DTSS_TEXTURETRANSFORMFLAGS:
        return States::setTextureTransform(stage, TextureTransformMode(value));
    // Passed on whole: in Direct3D 8 the upper bits can ask for generated coordinates, so the
    // value may be far larger than a set number.
    case D3DTSS_TEXCOORDINDEX:
        return States::setTextureCoord(stage, value);
    default:
        // Types without a catalogue state, such as the border colour, go to the device unrecorded
        // and with the stage unchecked.
        if (IDirect3DDevice8* device = States::getDevice())
            device->SetTextureStageState(stage, D3DTEXTURESTAGESTATETYPE(type), value);
    }
}

// The matrices the catalogue holds are recorded; any other transform is written to the device
// alone.
void StackRenderStates::setTransform(unsigned int type, const Mat4& matrix) {
    if (type == D3DTS_WORLD)
        return States::setWorldMatrix(matrix);
    if (type == D3DTS_VIEW)
        return States::setViewMatrix(matrix);
    if (type == D3DTS_PROJECTION)
        return States::setProjectionMatrix(matrix);
    // Texture transforms are numbered in a row, so D3DTS_TEXTURE0 + 1 is stage 1. Those from
    // kTextureStages on fail this test and take the unrecorded path below.
    if (type >= D3DTS_TEXTURE0 && type < D3DTS_TEXTURE0 + kTextureStages)
        return States::setTextureMatrix(type - D3DTS_TEXTURE0, matrix);
    // Reached for instance by the further world matrices of vertex blending. The bytes can be
    // copied as they are, because Mat4 and D3DMATRIX have the same size, as DeviceWrites.h
    // asserts.
    D3DMATRIX device8;
    std::memcpy(&device8, &matrix, sizeof device8);
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetTransform(D3DTRANSFORMSTATETYPE(type), &device8);
}

// The assertion compares sizes only. The copy also needs the fields of LightingMaterial in the
// device's order, so reordering them would mix up the colours without a compile error.
void StackRenderStates::setMaterial(const D3DMATERIAL8& material) {
    LightingMaterial ours;
    static_assert(sizeof ours == sizeof material);
    std::memcpy(&ours, &material, sizeof ours);
    States::setMaterial(ours);
}

// No level records the palette number, so it stays set through a pop.
void StackRenderStates::setCurrentTexturePalette(unsigned int palette) {
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetCurrentTexturePalette(palette);
}

// Copied field by field, as Light is laid out differently from the device's structure: its colours
// have three parts, and the alpha of diffuse, specular and ambient is dropped.
void StackRenderStates::setLight(unsigned int index, const D3DLIGHT8& light) {
    Light ours;
    // The three device types are translated by name, not by number; any other type becomes 3.
    ours.type = light.Type == D3DLIGHT_DIRECTIONAL ? Light::Directional
                : light.Type == D3DLIGHT_POINT     ? Light::Point
                : light.Type == D3DLIGHT_SPOT      ? Light::Spot
                                                   : 3u;
    ours.position = Vec3(light.Position.x, light.Position.y, light.Position.z);
    ours.direction = Vec3(light.Direction.x, light.Direction.y, light.Direction.z);
    ours.diffuse = Vec3(light.Diffuse.r, light.Diffuse.g, light.Diffuse.b);
    ours.specular = Vec3(light.Specular.r, light.Specular.g, light.Specular.b);
    ours.ambient = Vec3(light.Ambient.r, light.Ambient.g, light.Ambient.b);
    ours.range = light.Range;
    ours.falloff = light.Falloff;
    ours.attenuation0 = light.Attenuation0;
    ours.attenuation1 = light.Attenuation1;
    ours.attenuation2 = light.Attenuation2;
    ours.theta = light.Theta;
    ours.phi = light.Phi;
    States::setLight(index, ours);
}

}  // namespace quor::tal2::rend
