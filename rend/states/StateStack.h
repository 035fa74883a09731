/*
 * Holds a full set of render state values together with a record of which of them were set. States
 * uses it both for its stack levels and for the device cache, m_curStack. On a level, setDirty
 * marks a state and appends its id, pop walks that list to queue restores, and applyStack looks
 * for the nearest level with the mark. A value on a level therefore counts only while its flag is
 * set. The type must stay trivially copyable, because States::init fills the cache bytewise.
 */
#pragma once
// One level of the render-state stack (and the device cache): which states the level recorded, in the
// order first recorded, and the value fields of all states.
#include "core/Matrix4.h"
#include "rend/api/Color32.h"
#include "rend/states/StateTypes.h"

namespace quor::tal2::rend {

class IVertexShader;
class IPixelShader;
class ITexture;
class ITexturePalette;

struct StateStack {
    StateStack() = default;

    // The flag keeps an id from entering setList twice, so 128 slots are enough for any order of
    // setter calls.
    bool setFlags[kStateCount] = {};
    unsigned int setList[kStateCount] = {};
    // Entries of setList from this index on are leftovers of earlier use; push resets the count
    // and leaves the list.
    unsigned int setCount = 0;

    Mat4 worldMatrix{}, viewMatrix{}, projectionMatrix{};
    bool alphaTestEnable = false;
    AlphaFunc alphaTestFunc{};
    unsigned int alphaTestRef = 0;
    bool alphaBlendEnable = false;
    BlendMode blendSource{}, blendDestination{};
    BlendOp blendOp{};
    Color32 blendColor;
    DepthStencilFunc depthFunc{};
    bool depthWriteEnable = false;
    unsigned int depthBias = 0;
    DepthBufferMode depthBufferMode{};
    bool stencilEnable = false;
    StencilOperation stencilPassOp{};
    DepthStencilFunc stencilFunc{};
    unsigned int stencilTestValue = 0;
    bool lightingEnable = false, specularEnable = false, normalizeNormalsEnable = false, localViewerEnable = false;
    Color32 ambient;
    ShadeMode shadeMode{};
    LightingMaterial material;
    MaterialComponent materialComponent{};
    MaterialSource materialSource{};
    // Light i is state SLight + i and its switch is SLightEnable + i, so each is recorded and
    // restored on its own.
    Light lights[kStackLights];
    bool lightEnables[kStackLights] = {};
    bool fogEnable = false;
    FogMode pixelFogMode{};
    FogMode vertexFogMode{};
    bool rangeFogEnable = false;
    float fogStart = 0, fogEnd = 0, fogDensity = 0;
    Color32 fogColor;
    bool pointSpriteEnable = false, pointSpriteScaleEnable = false;
    float pointSpriteSize = 0, pointSpriteSizeMin = 0, pointSpriteSizeMax = 0;
    float pointSpriteScaleA = 0, pointSpriteScaleB = 0, pointSpriteScaleC = 0;
    Color32 textureFactor;
    // Plain pointers: recording or popping a level touches no reference count, so a texture must
    // outlive the levels that name it.
    ITexture* textures[kTextureStages] = {};
    ITexturePalette* texturePalettes[kTextureStages] = {};
    // The operation and its two arguments are recorded together under one id per stage,
    // SColorCombine0 + stage.
    TextureCombineOperation colorOps[kTextureStages] = {};
    unsigned int colorArgs1[kTextureStages] = {}, colorArgs2[kTextureStages] = {};
    TextureCombineOperation alphaOps[kTextureStages] = {};
    unsigned int alphaArgs1[kTextureStages] = {}, alphaArgs2[kTextureStages] = {};
    TextureCoordinateAddressMode addressU[kTextureStages] = {}, addressV[kTextureStages] = {},
                                 addressW[kTextureStages] = {};
    TextureFilter minFilters[kTextureStages] = {}, magFilters[kTextureStages] = {}, mipFilters[kTextureStages] = {};
    float mipmapBiases[kTextureStages] = {};
    TextureTransformMode textureTransforms[kTextureStages] = {};
    unsigned int textureCoords[kTextureStages] = {};
    Mat4 textureMatrices[kTextureStages]{};
    IVertexShader* vertexShader = nullptr;
    IPixelShader* pixelShader = nullptr;
    FillMode fillMode{};
    CullMode cullMode{};
    unsigned int colorWrite = 0;
    bool state36 = false;
    float lineWidth = 0;
};

}  // namespace quor::tal2::rend
