// The text form of a state id, for the stack's messages and the console.
#include "rend/states/StateTypes.h"

#include <ostream>
#include <string>

namespace quor::tal2::rend {

namespace {

// Ids whose name is not of a numbered range; null where an id has none.
const char* const kNames[kStateCount] = {"SVertexShader", "SPixelShader", "SVertexShaderConstant",
    "SPixelShaderConstant", "SBlendMode", "SBlendOp", "SBlendColor", "SAlphaBlendEnable", "SAlphaTestEnable",
    "SAlphaTestRef", "SAlphaTestFunc", "SDepthBufferMode", "SDepthWriteEnable", "SDepthBias", "SDepthFunc",
    "SStencilEnable", "SStencilPassOp", "SStencilFunc", "SStencilTestValue", "SWorldMatrix", "SViewMatrix",
    "SProjectionMatrix", "SCullMode", "SFillMode", "SLightingEnable", "SSpecularEnable", "SMaterial", "SBackMaterial",
    "SMaterialSource", "SShadeMode", "STwosidedLightingEnable", "SNormalizeNormalsEnable", "SLocalViewerEnable",
    "SAmbient", "SBackAmbient", "SColorWrite", nullptr, "SFogEnable", nullptr, "SPixelFogMode", "SFogStart", "SFogEnd",
    "SFogDensity", "SFogColor", "SPointSpriteEnable", "SPointSpriteScaleEnable", "SPointSpriteSize",
    "SPointSpriteSizeMin", "SPointSpriteSizeMax", "SPointSpriteScaleA", "SPointSpriteScaleB", "SPointSpriteScaleC",
    "SLight", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SLightEnable", nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, "STextureFactor"};

// A run of ids for one state, one id per texture stage: first is the id of stage 0.
struct Range {
    unsigned int first;
    const char* prefix;
};

// The four-stage ranges, named prefix plus the stage.
constexpr Range kRanges[] = {{STexture0, "STexture"}, {SColorCombine0, "SColorCombine"},
    {SAlphaCombine0, "SAlphaCombine"}, {STexturePalette0, "STexturePalette"}, {STextureFilter0, "STextureFilter"},
    {STextureCoord0, "STextureCoord"}, {STextureTransform0, "STextureTransform"},
    {STextureAddressMode0, "STextureAddressMode"}, {STextureMatrix0, "STextureMatrix"},
    {STextureAlphaKill0, "STextureAlphaKill"}, {STextureMipmapBias0, "STextureMipmapBias"},
    {SBumpEnvLumScale0, "SBumpEnvLumScale"}, {SBumpEnvLumOffset0, "SBumpEnvLumOffset"},
    {SBumpEnvDuDvMatrix0, "SBumpEnvDuDvMatrix"}};

}  // namespace

// Tries the name table, then the stage ranges, then the single ids, and falls back to the number,
// so every id prints something.
std::ostream& operator<<(std::ostream& out, State state) {
    // The bound is tested before the table is read, which keeps a large or invalid id from
    // indexing past its end. A null entry is not printed but goes on to the tests below.
    if (state < STexture0 && kNames[state])
        return out << kNames[state];
    // SColorCombine0 + 2 matches the second range and prints as SColorCombine2. The difference is
    // a plain number, so it prints as digits.
    for (const Range& range : kRanges)
        if (state >= range.first && state < range.first + kTextureStages)
            return out << range.prefix << (state - range.first);
    switch (state) {
    case SFrontFaceVertexOrder:
        return out << "SFrontFaceVertexOrder";
    case SLineWidth:
        return out << "SLineWidth";
    case SLineAntialiasingEnable:
        return out << "SLineAntialiasingEnable";
    default:
        // The cast is needed: streaming the state itself would call this operator again without
        // end. Ids with a null entry arrive here too, so 36 prints as "Unknown State 36", and of
        // the lights only the first has a name.
        return out << "Unknown State " << static_cast<unsigned int>(state);
    }
}

}  // namespace quor::tal2::rend
