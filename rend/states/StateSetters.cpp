// The immediate setters: each state's value into the device cache and its device writes.
#include "rend/api/IRenderer.h"
#include "rend/states/DeviceWrites.h"

namespace quor::tal2::rend {

using namespace devicewrites;

namespace {

// D3D8 takes every render state value as a DWORD and reads float states from its bits, so 1.0f has
// to arrive as 0x3F800000 and not as the integer 1.
void floatState(D3DRENDERSTATETYPE state, float value) { renderState(state, bitsOf(value)); }
// Light keeps three components per colour where the device wants four, so alpha is filled in as 1.
D3DCOLORVALUE lightColour(const Vec3& colour) { return {colour.x, colour.y, colour.z, 1.0f}; }
D3DVECTOR lightVector(const Vec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// The comma operator drops whatever the device write yields, so true here does not tell the caller
// that the device accepted the matrix.
bool States::setWorldMatrixIM(const Mat4& m) { return transform(D3DTS_WORLD, m), true; }
bool States::setViewMatrixIM(const Mat4& m) { return transform(D3DTS_VIEW, m), true; }
bool States::setProjectionMatrixIM(const Mat4& m) { return transform(D3DTS_PROJECTION, m), true; }
// The pattern of the plain setters below: the value goes into m_curStack, which deviceCache()
// exposes, then to the device. No level notes it and a queued restore of the state is not
// cancelled, so the next applyStack outside immediate mode can write the recorded value back over
// it.
bool States::setAlphaTestEnableIM(bool on) {
    m_curStack.alphaTestEnable = on;
    return renderState(D3DRS_ALPHATESTENABLE, on), true;
}
bool States::setAlphaTestFuncIM(AlphaFunc func) {
    m_curStack.alphaTestFunc = func;
    return renderState(D3DRS_ALPHAFUNC, func), true;
}
bool States::setAlphaTestRefIM(unsigned int ref) {
    m_curStack.alphaTestRef = ref;
    return renderState(D3DRS_ALPHAREF, ref), true;
}
bool States::setAlphaBlendEnableIM(bool on) {
    m_curStack.alphaBlendEnable = on;
    return renderState(D3DRS_ALPHABLENDENABLE, on), true;
}
// Both factors belong to one state id, SBlendMode, so they are written as a pair; changing one
// means passing the other again.
bool States::setBlendModeIM(BlendMode source, BlendMode destination) {
    m_curStack.blendSource = source;
    m_curStack.blendDestination = destination;
    renderState(D3DRS_SRCBLEND, DWORD(source));
    return renderState(D3DRS_DESTBLEND, DWORD(destination)), true;
}
bool States::setBlendOpIM(BlendOp op) {
    m_curStack.blendOp = op;
    return renderState(D3DRS_BLENDOP, op), true;
}
// Comparison functions need no translation: DSFLessEqual is 4, and so is D3DCMP_LESSEQUAL.
bool States::setDepthFuncIM(DepthStencilFunc func) {
    m_curStack.depthFunc = func;
    return renderState(D3DRS_ZFUNC, func), true;
}
bool States::setDepthWriteEnableIM(bool on) {
    m_curStack.depthWriteEnable = on;
    return renderState(D3DRS_ZWRITEENABLE, on), true;
}
// D3D8 takes a z-bias from 0 to 16, higher values drawing in front. The number passes through
// unchanged, so the caller keeps the range.
bool States::setDepthBiasIM(unsigned int bias) {
    m_curStack.depthBias = bias;
    return renderState(D3DRS_ZBIAS, bias), true;
}
bool States::setDepthBufferModeIM(DepthBufferMode mode) {
    m_curStack.depthBufferMode = mode;
    return renderState(D3DRS_ZENABLE, mode), true;
}
bool States::setStencilEnableIM(bool on) {
    m_curStack.stencilEnable = on;
    return renderState(D3DRS_STENCILENABLE, on), true;
}
bool States::setStencilPassOpIM(StencilOperation op) {
    m_curStack.stencilPassOp = op;
    return renderState(D3DRS_STENCILPASS, op), true;
}
bool States::setStencilFuncIM(DepthStencilFunc func) {
    m_curStack.stencilFunc = func;
    return renderState(D3DRS_STENCILFUNC, func), true;
}
bool States::setStencilTestValueIM(unsigned int value) {
    m_curStack.stencilTestValue = value;
    return renderState(D3DRS_STENCILREF, value), true;
}
bool States::setLightingEnableIM(bool on) {
    m_curStack.lightingEnable = on;
    return renderState(D3DRS_LIGHTING, on), true;
}
bool States::setSpecularEnableIM(bool on) {
    m_curStack.specularEnable = on;
    return renderState(D3DRS_SPECULARENABLE, on), true;
}
bool States::setNormalizeNormalsEnableIM(bool on) {
    m_curStack.normalizeNormalsEnable = on;
    return renderState(D3DRS_NORMALIZENORMALS, on), true;
}
bool States::setLocalViewerEnableIM(bool on) {
    m_curStack.localViewerEnable = on;
    return renderState(D3DRS_LOCALVIEWER, on), true;
}
bool States::setAmbientIM(Color32 colour) {
    m_curStack.ambient = colour;
    // The cache keeps the Color32 itself; the device gets the number deviceValue() makes of it.
    return renderState(D3DRS_AMBIENT, colour.deviceValue()), true;
}
bool States::setShadeModeIM(ShadeMode mode) {
    m_curStack.shadeMode = mode;
    // ShadeMode's numbers are one below the device's: SMSmooth is 1, which D3D8 reads as
    // D3DSHADE_FLAT, so the mode is chosen here rather than passed on.
    return renderState(D3DRS_SHADEMODE, mode ? D3DSHADE_GOURAUD : D3DSHADE_FLAT), true;
}
// m_curStack gets no copy of the material, so deviceCache() does not follow this setter; a
// recorded material is found on its level.
bool States::setMaterialIM(const LightingMaterial& material) {
    D3DMATERIAL8 device8;
    // Guards the byte copy below, by size alone: both sides hold four colours of four floats and a
    // power, 68 bytes. Fields swapped in LightingMaterial would still pass.
    static_assert(sizeof device8 == sizeof material);
    std::memcpy(&device8, &material, sizeof device8);
    if (m_device)
        m_device->SetMaterial(&device8);
    return true;
}
bool States::setMaterialSourceIM(MaterialComponent component, MaterialSource source) {
    m_curStack.materialComponent = component;
    m_curStack.materialSource = source;
    // The device's four source states are consecutive and in MaterialComponent's order, so
    // MCAmbient (2) lands on D3DRS_AMBIENTMATERIALSOURCE.
    return renderState(D3DRENDERSTATETYPE(D3DRS_DIFFUSEMATERIALSOURCE + component), source), true;
}
// Translates the light into the device's structure, filling in the fields its type uses. As with
// the material, m_curStack gets no copy.
bool States::setLightIM(unsigned int index, const Light& light) {
    if (!lightIndexOk(index))
        return false;
    // Zeroed, so that fields the light's type does not use reach the device as 0 and not as
    // leftover memory.
    D3DLIGHT8 device8{};
    device8.Diffuse = lightColour(light.diffuse);
    device8.Specular = lightColour(light.specular);
    device8.Ambient = lightColour(light.ambient);
    if (light.type == Light::Directional) {
        device8.Type = D3DLIGHT_DIRECTIONAL;
        device8.Direction = lightVector(light.direction);
    } else if (light.type == Light::Point || light.type == Light::Spot) {
        device8.Type = light.type == Light::Point ? D3DLIGHT_POINT : D3DLIGHT_SPOT;
        device8.Position = lightVector(light.position);
        device8.Range = light.range;
        device8.Attenuation0 = light.attenuation0;
        device8.Attenuation1 = light.attenuation1;
        device8.Attenuation2 = light.attenuation2;
        // A spot is a point light with a cone: it shares position, range and attenuation with
        // Point and adds the axis, the falloff and the two angles.
        if (light.type == Light::Spot) {
            device8.Direction = lightVector(light.direction);
            device8.Falloff = light.falloff;
            device8.Theta = light.theta;
            device8.Phi = light.phi;
        }
    }
    if (m_device)
        m_device->SetLight(index, &device8);
    return true;
}
bool States::setLightEnableIM(unsigned int index, bool on) {
    if (!lightIndexOk(index))
        return false;
    // The check above keeps index within 0 to 7, the size of this array. The cache is updated even
    // while there is no device.
    m_curStack.lightEnables[index] = on;
    if (m_device)
        m_device->LightEnable(index, on);
    return true;
}
bool States::setFogEnableIM(bool on) {
    m_curStack.fogEnable = on;
    // A second copy of the switch, kept outside States for the sprites. Fog turned on or off by a
    // direct device write would leave this copy stale.
    spriteVertexFogEnabled = on;
    return renderState(D3DRS_FOGENABLE, on), true;
}
bool States::setPixelFogModeIM(FogMode mode) {
    m_curStack.pixelFogMode = mode;
    // Table fog and vertex fog exclude each other here, so the later call wins on the device.
    // After vertex FMExp, a pixel FMLinear leaves vertex mode 0 and table mode 3, while
    // m_curStack.vertexFogMode still reads FMExp.
    renderState(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
    return renderState(D3DRS_FOGTABLEMODE, mode), true;
}
bool States::setVertexFogModeIM(FogMode mode, bool rangeFog) {
    m_curStack.vertexFogMode = mode;
    m_curStack.rangeFogEnable = rangeFog;
    // The mirror of setPixelFogModeIM: table fog goes off before vertex fog is chosen.
    renderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
    renderState(D3DRS_FOGVERTEXMODE, mode);
    return renderState(D3DRS_RANGEFOGENABLE, rangeFog), true;
}
bool States::setFogStartIM(float start) {
    m_curStack.fogStart = start;
    // The sprites' fog range holds the start in x and the end in y; setFogEndIM fills the other
    // half.
    spriteFogRange.x = start;
    return floatState(D3DRS_FOGSTART, start), true;
}
bool States::setFogEndIM(float end) {
    m_curStack.fogEnd = end;
    spriteFogRange.y = end;
    return floatState(D3DRS_FOGEND, end), true;
}
bool States::setFogDensityIM(float density) {
    m_curStack.fogDensity = density;
    return floatState(D3DRS_FOGDENSITY, density), true;
}
bool States::setFogColorIM(Color32 colour) {
    m_curStack.fogColor = colour;
    return renderState(D3DRS_FOGCOLOR, colour.deviceValue()), true;
}
bool States::setPointSpriteEnableIM(bool on) {
    m_curStack.pointSpriteEnable = on;
    return renderState(D3DRS_POINTSPRITEENABLE, on), true;
}
bool States::setPointSpriteScaleEnableIM(bool on) {
    m_curStack.pointSpriteScaleEnable = on;
    return renderState(D3DRS_POINTSCALEENABLE, on), true;
}
bool States::setPointSpriteSizeIM(float size) {
    m_curStack.pointSpriteSize = size;
    return floatState(D3DRS_POINTSIZE, size), true;
}
// The minimum and maximum bound the point size after any distance scaling.
bool States::setPointSpriteSizeMinIM(float size) {
    m_curStack.pointSpriteSizeMin = size;
    return floatState(D3DRS_POINTSIZE_MIN, size), true;
}
bool States::setPointSpriteSizeMaxIM(float size) {
    m_curStack.pointSpriteSizeMax = size;
    return floatState(D3DRS_POINTSIZE_MAX, size), true;
}
// With point scaling on, D3D8 divides the size by the square root of A + B*d + C*d*d, d being the
// distance from the eye. With A = 0, B = 0 and C = 1, doubling the distance halves the sprite.
bool States::setPointSpriteScaleAIM(float scale) {
    m_curStack.pointSpriteScaleA = scale;
    return floatState(D3DRS_POINTSCALE_A, scale), true;
}
bool States::setPointSpriteScaleBIM(float scale) {
    m_curStack.pointSpriteScaleB = scale;
    return floatState(D3DRS_POINTSCALE_B, scale), true;
}
bool States::setPointSpriteScaleCIM(float scale) {
    m_curStack.pointSpriteScaleC = scale;
    return floatState(D3DRS_POINTSCALE_C, scale), true;
}
bool States::setTextureFactorIM(Color32 colour) {
    m_curStack.textureFactor = colour;
    return renderState(D3DRS_TEXTUREFACTOR, colour.deviceValue()), true;
}
bool States::setFillModeIM(FillMode mode) {
    m_curStack.fillMode = mode;
    return renderState(D3DRS_FILLMODE, mode), true;
}
bool States::setCullModeIM(CullMode mode) {
    m_curStack.cullMode = mode;
    return renderState(D3DRS_CULLMODE, mode), true;
}
// The mask has one bit per channel: red 1, green 2, blue 4, alpha 8. So 7 writes colour and leaves
// the target's alpha alone, and 0 writes no colour at all.
bool States::setColorWriteIM(unsigned int mask) {
    m_curStack.colorWrite = mask;
    return renderState(D3DRS_COLORWRITEENABLE, mask), true;
}

}  // namespace quor::tal2::rend
