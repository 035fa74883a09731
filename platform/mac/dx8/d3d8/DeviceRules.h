#pragma once
// The emulated device's rules that need no OpenGL, kept once: the device's parts follow them, and the tests'
// recording device answers by them. How many lights it has and may have on at once, its texture stages and
// their defaults, which transforms GetTransform answers, which render states GetRenderState answers and from
// what start, which blend factors and cull modes it takes and names back, and the handles of its state blocks.
#include "platform/mac/D3D8.h"

#include <algorithm>
#include <array>

namespace dx8 {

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
inline constexpr std::array<DWORD, 7> kSourceBlends = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA,
    D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 8> kDestinationBlends = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR,
    D3DBLEND_INVSRCCOLOR, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 5> kSourceBlendAnswers = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA,
    D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR};
inline constexpr std::array<DWORD, 6> kDestinationBlendAnswers = {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR,
    D3DBLEND_INVSRCCOLOR, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA};
inline constexpr std::array<DWORD, 3> kCullModes = {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW};

// Whether value is among values.
template <std::size_t N>
constexpr bool isOneOf(DWORD value, const std::array<DWORD, N>& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The render states whose values the device caches and GetRenderState answers (any other is refused), with
// their answers before they are set: depth test and writes on, culling and lighting off.
struct RenderStateStart {
    D3DRENDERSTATETYPE state;
    DWORD value;
};
inline constexpr std::array<RenderStateStart, 15> kAnsweredRenderStates = {
    {{D3DRS_ZENABLE, 1}, {D3DRS_ZWRITEENABLE, 1}, {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_FOGENABLE, 0}, {D3DRS_LIGHTING, 0}, {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}, {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHAREF, 0}, {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_ZBIAS, 0}, {D3DRS_TEXTUREFACTOR, 0}, {D3DRS_FOGCOLOR, 0}}};

}  // namespace dx8
