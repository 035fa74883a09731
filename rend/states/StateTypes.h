/*
 * Numbers the renderer's states and defines the types their values travel in from callers to
 * Direct3D 8. The ids index the flag and restore arrays of StateStack and States, and a state kept
 * per stage or per light owns a run of consecutive ids, reached by adding the index to the first.
 * Most enumeration values go to the device without conversion, so renumbering one changes what is
 * drawn. A material is copied to the device bytewise, whereas a light is translated field by
 * field.
 */
#pragma once
// The ids of the states the render-state stack keeps, their value types and enumerations. Enumerations carry
// the device's own numbers, except ShadeMode and MaterialComponent.
#include "core/Vector.h"
#include "rend/api/Sprite.h"

#include <iosfwd>

namespace quor::tal2::rend {

// The fixed underlying type makes it valid to hold ids that have no enumerator: State(STexture0 +
// 1) is 70, the texture of stage 1.
enum State : unsigned int {
    SVertexShader = 0,
    SPixelShader = 1,
    SVertexShaderConstant = 2,
    SPixelShaderConstant = 3,
    SBlendMode = 4,
    SBlendOp = 5,
    SBlendColor = 6,
    SAlphaBlendEnable = 7,
    SAlphaTestEnable = 8,
    SAlphaTestRef = 9,
    SAlphaTestFunc = 10,
    SDepthBufferMode = 11,
    SDepthWriteEnable = 12,
    SDepthBias = 13,
    SDepthFunc = 14,
    SStencilEnable = 15,
    SStencilPassOp = 16,
    SStencilFunc = 17,
    SStencilTestValue = 18,
    SWorldMatrix = 19,
    SViewMatrix = 20,
    SProjectionMatrix = 21,
    SCullMode = 22,
    SFillMode = 23,
    SLightingEnable = 24,
    SSpecularEnable = 25,
    SMaterial = 26,
    SBackMaterial = 27,
    SMaterialSource = 28,
    SShadeMode = 29,
    STwosidedLightingEnable = 30,
    SNormalizeNormalsEnable = 31,
    SLocalViewerEnable = 32,
    SAmbient = 33,
    SBackAmbient = 34,
    SColorWrite = 35,
    SState36 = 36,
    SFogEnable = 37,
    SVertexFogMode = 38,
    SPixelFogMode = 39,
    SFogStart = 40,
    SFogEnd = 41,
    SFogDensity = 42,
    SFogColor = 43,
    SPointSpriteEnable = 44,
    SPointSpriteScaleEnable = 45,
    SPointSpriteSize = 46,
    SPointSpriteSizeMin = 47,
    SPointSpriteSizeMax = 48,
    SPointSpriteScaleA = 49,
    SPointSpriteScaleB = 50,
    SPointSpriteScaleC = 51,
    // Eight ids, 52 to 59, one per light; the switches follow at 60 to 67.
    SLight = 52,
    SLightEnable = 60,
    STextureFactor = 68,
    // From here to SBumpEnvDuDvMatrix0 the runs are four ids long, one per stage: textures take 69
    // to 72 and colour combines start at 73.
    STexture0 = 69,
    SColorCombine0 = 73,
    SAlphaCombine0 = 77,
    STexturePalette0 = 81,
    STextureFilter0 = 85,
    STextureCoord0 = 89,
    STextureTransform0 = 93,
    STextureAddressMode0 = 97,
    STextureMatrix0 = 101,
    STextureAlphaKill0 = 105,
    STextureMipmapBias0 = 109,
    SBumpEnvLumScale0 = 113,
    SBumpEnvLumOffset0 = 117,
    SBumpEnvDuDvMatrix0 = 121,
    SFrontFaceVertexOrder = 125,
    SLineWidth = 126,
    SLineAntialiasingEnable = 127,
};

// One above the highest id, 127. It sizes the arrays that ids index, and queueRestore ignores ids
// from here up.
inline constexpr unsigned int kStateCount = 128;
// Tied to the spacing of the ids above: with a fifth stage, STexture0 + 4 would be 73, the same id
// as SColorCombine0.
inline constexpr unsigned int kTextureStages = 4;
// Tied to the ids too: SLight + 8 would be SLightEnable.
inline constexpr unsigned int kStackLights = 8;

// The name of a state id ("SCullMode"); ids without one are "Unknown State <id>".
std::ostream& operator<<(std::ostream& out, State state);

enum CullMode : unsigned int { CMNone = 1, CMClockwise = 2, CMCounterClockwise = 3 };
enum FillMode : unsigned int { FMPoint = 1, FMWireframe = 2, FMSolid = 3 };
enum ShadeMode : unsigned int { SMFlat = 0, SMSmooth = 1 };
enum BlendOp : unsigned int { BOAdd = 1, BOSubtract = 2, BORevSubtract = 3, BOMin = 4, BOMax = 5 };
enum DepthStencilFunc : unsigned int {
    DSFNever = 1,
    DSFLess = 2,
    DSFEqual = 3,
    DSFLessEqual = 4,
    DSFGreater = 5,
    DSFNotEqual = 6,
    DSFGreaterEqual = 7,
    DSFAlways = 8,
};
using AlphaFunc = DepthStencilFunc;
enum StencilOperation : unsigned int {
    SOKeep = 1,
    SOZero = 2,
    SOReplace = 3,
    SOIncrementClamp = 4,
    SODecrementClamp = 5,
    SOInvert = 6,
    SOIncrement = 7,
    SODecrement = 8,
};
enum DepthBufferMode : unsigned int { DBMOff = 0, DBMZBuffer = 1, DBMWBuffer = 2 };
// The enumerations are unscoped, so these names share one scope with FillMode's, which also begin
// with FM; a new name must not repeat one there.
enum FogMode : unsigned int { FMNone = 0, FMExp = 1, FMExp2 = 2, FMLinear = 3 };
enum TextureFilter : unsigned int {
    TFNone = 0,
    TFPoint = 1,
    TFLinear = 2,
    TFAnisotropic = 3,
    TFFlatCubic = 4,
    TFGaussianCubic = 5,
};
enum TextureCoordinateAddressMode : unsigned int {
    TAWrap = 1,
    TAMirror = 2,
    TAClamp = 3,
    TABorder = 4,
    TAMirrorOnce = 5,
};
// The counts say how many transformed coordinates go on to the rasterizer. TTProjected is a flag
// to combine with a count: TTCount3 with TTProjected is 259, which divides by the third
// coordinate.
enum TextureTransformMode : unsigned int {
    TTDisabled = 0,
    TTCount1 = 1,
    TTCount2 = 2,
    TTCount3 = 3,
    TTCount4 = 4,
    TTProjected = 256,
};
// TCODisable as a stage's colour operation ends the chain: D3D8 skips that stage and those after
// it.
enum TextureCombineOperation : unsigned int {
    TCODisable = 1,
    TCOSelectArg1 = 2,
    TCOSelectArg2 = 3,
    TCOModulate = 4,
    TCOModulate2x = 5,
    TCOModulate4x = 6,
    TCOAdd = 7,
    TCOAddSigned = 8,
    TCOAddSigned2x = 9,
    TCOSubtract = 10,
    TCOAddSmooth = 11,
    TCOBlendDiffuseAlpha = 12,
    TCOBlendTextureAlpha = 13,
    TCOBlendFactorAlpha = 14,
    TCOBlendTextureAlphaPM = 15,
    TCOBlendCurrentAlpha = 16,
    TCOPremodulate = 17,
    TCOModulateAlphaAddColor = 18,
    TCOModulateColorAddAlpha = 19,
    TCOModulateInvAlphaAddColor = 20,
    TCOModulateInvColorAddAlpha = 21,
    TCOBumpEnvMap = 22,
    TCOBumpEnvMapLuminance = 23,
    TCODotProduct3 = 24,
    TCOMultiplyAdd = 25,
    TCOLerp = 26,
};
// Texture arguments (D3DTA values) and their flags.
inline constexpr unsigned int kTextureArgDiffuse = 0, kTextureArgCurrent = 1, kTextureArgTexture = 2,
                              kTextureArgFactor = 3, kTextureArgSpecular = 4, kTextureArgComplement = 16,
                              kTextureArgAlphaReplicate = 32;
// The values are offsets from D3DRS_DIFFUSEMATERIALSOURCE, so the order must stay. It differs from
// the field order of LightingMaterial, where ambient comes before specular.
enum MaterialComponent : unsigned int { MCDiffuse = 0, MCSpecular = 1, MCAmbient = 2, MCEmissive = 3 };
enum MaterialSource : unsigned int { MSMaterial = 0, MSColor1 = 1, MSColor2 = 2 };

// The layout the device takes as its material.
struct LightingMaterial {
    // Field order and sizes must match D3DMATERIAL8, since setMaterialIM copies the bytes without
    // naming fields.
    float diffuse[4] = {1, 1, 1, 1};
    float ambient[4] = {1, 1, 1, 1};
    float specular[4] = {1, 1, 1, 1};
    float emissive[4] = {0, 0, 0, 0};
    float power = 20.0f;
};

struct Light {
    // These are not the device's numbers, which are 1 for point, 2 for spot and 3 for directional;
    // setLightIM converts them.
    enum Type : unsigned int { Directional = 0, Point = 1, Spot = 2 };
    unsigned int type = Directional;
    Vec3 position{0, 0, 0};
    Vec3 direction{0, 0, 0};
    Vec3 diffuse{1, 1, 1};
    Vec3 specular{1, 1, 1};
    Vec3 ambient{0, 0, 0};
    // Range and attenuation are read for Point and Spot, falloff and the two angles for Spot
    // alone.
    float range = 1000.0f;
    float falloff = 0, attenuation0 = 0, attenuation1 = 0, attenuation2 = 0, theta = 0, phi = 0;
};

}  // namespace quor::tal2::rend
