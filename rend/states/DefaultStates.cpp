// The default level: every state's default, set in the order the device is to receive them.
#include "rend/states/States.h"

#include "rend/api/RenderHost.h"

#include <cmath>

namespace quor::tal2::rend {

namespace {

// The video settings' mip filter; linear without a host.
TextureFilter setupMipFilter() { return TextureFilter(renderHost ? renderHost->getMipFilter() : TFLinear); }

// Left-handed, 60 degrees vertical, 4:3, near 0.1, far near 2000.
Mat4 defaultProjection() {
    // Half the vertical angle, 30 degrees, so c is cot 30 = 1.732. It scales y directly; x gets
    // 0.75 of it, 1.299, so that a 4:3 picture is not stretched.
    const float half = float(M_PI / 6.0);
    const float c = std::cos(half) / std::sin(half);
    // The rows suit row vectors: w becomes z, and depth is (1.00005 z - 0.100005) / z. That gives
    // 0 at z = 0.1 and about 1 at z = 2000.
    return Mat4(Vec4(0.75f * c, 0, 0, 0), Vec4(0, c, 0, 0), Vec4(0, 0, 1.00005f, 1), Vec4(0, 0, -0.100005f, 0));
}

}  // namespace

void States::pushDefaultStates() {
    push();
    const Mat4& identity = Mat4::getIdentity();
    setWorldMatrix(identity);
    setViewMatrix(identity);

    setAlphaBlendEnable(false);
    setAlphaTestEnable(false);
    setAlphaTestFunc(DSFAlways);
    setAlphaTestRef(0);
    setBlendMode(BMOne, BMZero);
    setBlendOp(BOAdd);
    // Marked without a setter: restore() only copies this field and makes no device call for it.
    setDirty(SBlendColor);

    setDepthWriteEnable(true);
    setDepthFunc(DSFLessEqual);
    setDepthBias(0);
    setDepthBufferMode(DBMZBuffer);
    setStencilEnable(false);
    setStencilPassOp(SOKeep);
    setStencilFunc(DSFAlways);
    setStencilTestValue(0);

    setLightingEnable(false);
    setSpecularEnable(false);
    setNormalizeNormalsEnable(true);
    setLocalViewerEnable(true);
    setAmbient(Color32(Vec3(0.2f, 0.2f, 0.2f)));
    setShadeMode(SMSmooth);
    setMaterial(LightingMaterial());
    // Each of the four lighting colours comes from the material, not from the vertices.
    for (MaterialComponent component : {MCDiffuse, MCSpecular, MCAmbient, MCEmissive})
        setMaterialSource(component, MSMaterial);

    // One light fills every slot: it points straight down the y axis, and its other fields keep
    // the defaults of Light.
    Light light;
    light.direction = Vec3(0, -1, 0);
    for (unsigned int i = 0; i < kStackLights; ++i)
        setLight(i, light);
    // The enables follow the lights, since Direct3D 8 makes up a light of its own when an index
    // without one is switched.
    for (unsigned int i = 0; i < kStackLights; ++i)
        setLightEnable(i, false);

    setFogEnable(false);
    setPixelFogMode(FMLinear);
    setVertexFogMode(FMLinear, false);
    // Start and end are equal, so linear fog has no span here. Code that turns fog on gives its
    // own distances.
    setFogStart(0.0f);
    setFogEnd(0.0f);
    setFogDensity(1.0f);
    setFogColor(Color32(255, 255, 255, 0));

    setPointSpriteEnable(false);
    setPointSpriteScaleEnable(false);
    setPointSpriteSize(1.0f);
    setPointSpriteSizeMin(1.0f);
    setPointSpriteSizeMax(64.0f);
    setPointSpriteScaleA(1.0f);
    setPointSpriteScaleB(0.0f);
    setPointSpriteScaleC(0.0f);

    setProjectionMatrix(defaultProjection());
    setCullMode(CMCounterClockwise);
    setFillMode(FMSolid);

    const TextureFilter mipFilter = setupMipFilter();
    for (unsigned int stage = 0; stage < kTextureStages; ++stage) {
        // Stage 0 multiplies texture and diffuse colour; a disabled stage ends the device's
        // cascade, so stage 1 and up add nothing.
        const TextureCombineOperation op = stage == 0 ? TCOModulate : TCODisable;
        setColorCombine(stage, op, kTextureArgTexture, kTextureArgDiffuse);
        setAlphaCombine(stage, op, kTextureArgTexture, kTextureArgDiffuse);
        setTexture(stage, nullptr);
        m_activeTexture[stage] = nullptr;
        // Only marked: restoreStageState() has nothing to write for a palette.
        setDirty(State(STexturePalette0 + stage));
        setTextureCoord(stage, stage);
        setTextureFilter(stage, TFLinear, TFLinear, mipFilter);
        setTextureAddressMode(stage, TAWrap, TAWrap, TAWrap);
        setTextureTransform(stage, TTDisabled);
        setTextureMipmapBias(stage, 0.0f);
        setTextureMatrix(stage, identity);
    }

    setTextureFactor(Color32(0, 0, 0, 0));
    setVertexShader(nullptr);
    setPixelShader(nullptr);
    // 1 + 2 + 4 + 8: red, green, blue and alpha are all written.
    setColorWrite(15);
    setDirty(SState36);
    setDirty(SLineWidth);
}

}  // namespace quor::tal2::rend
