#pragma once
// The emulated device's rules that need no OpenGL, kept once: the device's parts follow them, and the tests'
// recording device answers by them. Which formats the adapter takes for render targets, depth buffers and
// textures, how many lights the device has and may have on at once, its texture stages and their defaults, how a
// texture's levels are laid out, which transforms GetTransform answers, which render states GetRenderState
// answers and from what start, which blend factors and cull modes it takes and names back, and the handles of
// its state blocks.
#include "platform/mac/D3D8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace dx8 {

// Whether value is among values.
template <class T, std::size_t N>
constexpr bool isOneOf(T value, const std::array<T, N>& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The formats the adapter's CheckDeviceFormat takes: render targets in these, depth buffers in the three depth
// formats, and textures in these or DXT1, 3 and 5 on a display of 32 or 15 bits; anything else is not available.
inline constexpr std::array<D3DFORMAT, 5> kRenderTargetFormats = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,
    D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4};
inline constexpr std::array<D3DFORMAT, 3> kDepthFormats = {D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D16};
inline constexpr std::array<D3DFORMAT, 3> kBlockTextureFormats = {D3DFMT_DXT1, D3DFMT_DXT3, D3DFMT_DXT5};
inline constexpr std::array<D3DFORMAT, 3> kTextureDisplayFormats = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A1R5G5B5};
constexpr bool adapterTakesFormat(D3DFORMAT adapterFormat, DWORD usage, D3DRESOURCETYPE resourceType,
    D3DFORMAT checkFormat) {
    if (resourceType == D3DRTYPE_SURFACE && usage == D3DUSAGE_RENDERTARGET)
        return isOneOf(checkFormat, kRenderTargetFormats);
    if (resourceType == D3DRTYPE_SURFACE && usage == D3DUSAGE_DEPTHSTENCIL)
        return isOneOf(checkFormat, kDepthFormats);
    if (resourceType == D3DRTYPE_TEXTURE)
        return isOneOf(adapterFormat, kTextureDisplayFormats) &&
               (isOneOf(checkFormat, kRenderTargetFormats) || isOneOf(checkFormat, kBlockTextureFormats));
    return false;
}

// The target formats without alpha, whose destination alpha reads 1 (drawn on and sampled alike).
constexpr bool formatHasAlpha(D3DFORMAT format) {
    return format != D3DFMT_X8R8G8B8 && format != D3DFMT_R5G6B5 && format != D3DFMT_X1R5G5B5 &&
           format != D3DFMT_R8G8B8;
}

// Direct3D lights, and how many of them may be on at once (OpenGL's lights).
inline constexpr int kDeviceLights = 192;
inline constexpr int kLightsOnAtOnce = 8;

// Texture stages, and the values each keeps (D3DTSS_COLOROP to D3DTSS_RESULTARG; a type past them is not kept).
inline constexpr int kStages = 8;
inline constexpr int kStageValues = D3DTSS_RESULTARG + 1;
using StageValues = std::array<DWORD, kStageValues>;

// A stage's Direct3D defaults.
constexpr StageValues defaultStageValues(int stage) {
    StageValues values{};
    values[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
    values[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
    values[D3DTSS_COLORARG2] = D3DTA_CURRENT;
    values[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
    values[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    values[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
    values[D3DTSS_TEXCOORDINDEX] = static_cast<DWORD>(stage);
    values[D3DTSS_ADDRESSU] = values[D3DTSS_ADDRESSV] = values[D3DTSS_ADDRESSW] = D3DTADDRESS_WRAP;
    values[D3DTSS_MAGFILTER] = values[D3DTSS_MINFILTER] = D3DTEXF_POINT;
    values[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
    values[D3DTSS_MAXANISOTROPY] = 1;
    values[D3DTSS_COLORARG0] = values[D3DTSS_ALPHAARG0] = values[D3DTSS_RESULTARG] = D3DTA_CURRENT;
    return values;
}

// A level's extent: max(1, size >> level).
constexpr UINT levelExtent(UINT size, UINT level) {
    if (level >= 32)
        return 1;
    const UINT extent = size >> level;
    return extent ? extent : 1;
}
// 1 plus the number of halvings until every dimension is 1.
constexpr UINT fullChainLevels(UINT width, UINT height, UINT depth = 1) {
    UINT levels = 1;
    for (UINT biggest = std::max({width, height, depth}); biggest > 1; biggest >>= 1)
        ++levels;
    return levels;
}
// The DXT formats are laid out in 4 x 4 blocks: 8 bytes a block for DXT1, 16 for the others.
constexpr bool isBlockFormat(D3DFORMAT format) {
    return format == D3DFMT_DXT1 || format == D3DFMT_DXT2 || format == D3DFMT_DXT3 || format == D3DFMT_DXT4 ||
           format == D3DFMT_DXT5;
}
constexpr UINT blockBytes(D3DFORMAT format) { return format == D3DFMT_DXT1 ? 8 : 16; }
// One level's rows as a lock hands them out: texel rows, or rows of 4 x 4 blocks; bytes per texel or per block.
struct LevelLayout {
    UINT pitch = 0;
    UINT rows = 0;
    constexpr std::size_t sliceBytes() const { return static_cast<std::size_t>(pitch) * rows; }
};
constexpr LevelLayout levelLayout(bool blocks, UINT bytes, UINT width, UINT height) {
    if (blocks)
        return LevelLayout{(width + 3) / 4 * bytes, (height + 3) / 4};
    return LevelLayout{width * bytes, height};
}

// GetTransform fills the matrix for these three and leaves it alone for any other.
constexpr bool answersTransform(DWORD state) {
    return state == D3DTS_WORLD || state == D3DTS_VIEW || state == D3DTS_PROJECTION;
}

// State-block handles: 0 is none, 1 and 2 the presets (vertex state, pixel state), recorded blocks count from 3.
inline constexpr DWORD kVertexPresetBlock = 1;
inline constexpr DWORD kPixelPresetBlock = 2;
inline constexpr DWORD kFirstRecordedBlock = 3;
constexpr bool isPresetBlock(DWORD handle) { return handle == kVertexPresetBlock || handle == kPixelPresetBlock; }

// The blend factors with an OpenGL form, and those of them that GetRenderState names back.
inline constexpr std::array<DWORD, 8> kSourceBlends = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA,
    D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 9> kDestinationBlends = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR,
    D3DBLEND_INVSRCCOLOR, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA,
    D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 5> kSourceBlendAnswers = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA,
    D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 6> kDestinationBlendAnswers = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR,
    D3DBLEND_INVSRCCOLOR, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA};
inline constexpr std::array<DWORD, 3> kCullModes = {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW};

// Direct3D 8's documented initial render states, which the device starts in and Reset returns it to; a state
// not listed starts at 0. D3DRS_ZENABLE starts true only for a device with an automatic depth buffer.
struct RenderStateStart {
    D3DRENDERSTATETYPE state;
    DWORD value;
};
inline constexpr DWORD kFloatOne = std::bit_cast<DWORD>(1.0f);
inline constexpr RenderStateStart kInitialRenderStates[] = {{D3DRS_ZENABLE, D3DZB_TRUE},
    {D3DRS_FILLMODE, D3DFILL_SOLID}, {D3DRS_SHADEMODE, D3DSHADE_GOURAUD}, {D3DRS_LINEPATTERN, 0},
    {D3DRS_ZWRITEENABLE, 1}, {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_LASTPIXEL, 1}, {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_CULLMODE, D3DCULL_CCW}, {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHAREF, 0}, {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS}, {D3DRS_DITHERENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0},
    {D3DRS_FOGENABLE, 0}, {D3DRS_SPECULARENABLE, 0}, {D3DRS_ZVISIBLE, 0}, {D3DRS_FOGCOLOR, 0},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE}, {D3DRS_FOGSTART, 0}, {D3DRS_FOGEND, kFloatOne}, {D3DRS_FOGDENSITY, kFloatOne},
    {D3DRS_EDGEANTIALIAS, 0}, {D3DRS_ZBIAS, 0}, {D3DRS_RANGEFOGENABLE, 0}, {D3DRS_STENCILENABLE, 0},
    {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP}, {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP}, {D3DRS_STENCILFUNC, D3DCMP_ALWAYS}, {D3DRS_STENCILREF, 0},
    {D3DRS_STENCILMASK, 0xFFFFFFFF}, {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF}, {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
    {D3DRS_WRAP0, 0}, {D3DRS_WRAP1, 0}, {D3DRS_WRAP2, 0}, {D3DRS_WRAP3, 0}, {D3DRS_WRAP4, 0}, {D3DRS_WRAP5, 0},
    {D3DRS_WRAP6, 0}, {D3DRS_WRAP7, 0}, {D3DRS_CLIPPING, 1}, {D3DRS_LIGHTING, 1}, {D3DRS_AMBIENT, 0},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE}, {D3DRS_COLORVERTEX, 1}, {D3DRS_LOCALVIEWER, 1}, {D3DRS_NORMALIZENORMALS, 0},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1}, {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL}, {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE}, {D3DRS_CLIPPLANEENABLE, 0}, {D3DRS_SOFTWAREVERTEXPROCESSING, 0},
    {D3DRS_POINTSIZE, kFloatOne}, {D3DRS_POINTSIZE_MIN, 0}, {D3DRS_POINTSPRITEENABLE, 0}, {D3DRS_POINTSCALEENABLE, 0},
    {D3DRS_POINTSCALE_A, kFloatOne}, {D3DRS_POINTSCALE_B, 0}, {D3DRS_POINTSCALE_C, 0}, {D3DRS_MULTISAMPLEANTIALIAS, 1},
    {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF}, {D3DRS_PATCHEDGESTYLE, D3DPATCHEDGE_DISCRETE},
    {D3DRS_POINTSIZE_MAX, std::bit_cast<DWORD>(64.0f)}, {D3DRS_COLORWRITEENABLE, 0xF}, {D3DRS_BLENDOP, D3DBLENDOP_ADD}};
constexpr DWORD initialRenderState(D3DRENDERSTATETYPE state) {
    for (const RenderStateStart& start : kInitialRenderStates)
        if (start.state == state)
            return start.value;
    return 0;
}

// The render states whose values the device caches and GetRenderState answers (any other is refused).
inline constexpr std::array<D3DRENDERSTATETYPE, 15> kAnsweredRenderStates = {D3DRS_ZENABLE, D3DRS_ZWRITEENABLE,
    D3DRS_ALPHATESTENABLE, D3DRS_ALPHABLENDENABLE, D3DRS_FOGENABLE, D3DRS_LIGHTING, D3DRS_ZFUNC, D3DRS_ALPHAFUNC,
    D3DRS_ALPHAREF, D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_CULLMODE, D3DRS_ZBIAS, D3DRS_TEXTUREFACTOR, D3DRS_FOGCOLOR};

// The light LightEnable gives an index never set: white, directional, down +z.
constexpr D3DLIGHT8 defaultLight() {
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 0};
    light.Direction = {0, 0, 1};
    return light;
}

}  // namespace dx8
