/*
 * Translates single render-state values by searching small tables of Direct3D and OpenGL pairs.
 * The functions keep no state: the caller passes in the factor or operation it has now and gets it
 * back when the new value has no translation.
 */
#include "platform/mac/dx8/d3d8/RenderStateMaps.h"

#include "platform/mac/dx8/d3d8/RenderStateAnswers.h"

#include <utility>

namespace dx8 {

namespace {

using Pair = std::pair<DWORD, GLenum>;

// Returns the first match, or otherwise when no pair has the value; each caller decides what that
// fallback means.
template <std::size_t N>
GLenum toGl(const Pair (&pairs)[N], DWORD value, GLenum otherwise) {
    for (const Pair& pair : pairs)
        if (pair.first == value)
            return pair.second;
    return otherwise;
}

// The blend factors of either kind that have an OpenGL form.
constexpr Pair kBlendFactors[] = {{D3DBLEND_ZERO, GL_ZERO}, {D3DBLEND_ONE, GL_ONE}, {D3DBLEND_SRCCOLOR, GL_SRC_COLOR},
    {D3DBLEND_INVSRCCOLOR, GL_ONE_MINUS_SRC_COLOR}, {D3DBLEND_SRCALPHA, GL_SRC_ALPHA},
    {D3DBLEND_INVSRCALPHA, GL_ONE_MINUS_SRC_ALPHA}, {D3DBLEND_DESTALPHA, GL_DST_ALPHA},
    {D3DBLEND_INVDESTALPHA, GL_ONE_MINUS_DST_ALPHA},
    {D3DBLEND_DESTCOLOR, GL_DST_COLOR}, {D3DBLEND_INVDESTCOLOR, GL_ONE_MINUS_DST_COLOR}};
constexpr Pair kStencil[] = {{D3DSTENCILOP_KEEP, GL_KEEP}, {D3DSTENCILOP_ZERO, GL_ZERO},
    {D3DSTENCILOP_REPLACE, GL_REPLACE}, {D3DSTENCILOP_INCRSAT, GL_INCR}, {D3DSTENCILOP_INCR, GL_INCR},
    {D3DSTENCILOP_DECRSAT, GL_DECR}, {D3DSTENCILOP_DECR, GL_DECR}, {D3DSTENCILOP_INVERT, GL_INVERT}};
// D3DBLENDOP_ADD has no pair, because blendEquation's fallback is already GL_FUNC_ADD.
constexpr Pair kBlendOp[] = {{D3DBLENDOP_SUBTRACT, GL_FUNC_SUBTRACT},
    {D3DBLENDOP_REVSUBTRACT, GL_FUNC_REVERSE_SUBTRACT}, {D3DBLENDOP_MIN, GL_MIN}, {D3DBLENDOP_MAX, GL_MAX}};

}  // namespace

GLenum sourceBlendFactor(DWORD blend, GLenum previous) {
    // The pair table serves both sides of the blend, so the list of source factors is asked first:
    // a factor with a pair but not in that list still keeps the previous one.
    return isOneOf(blend, kSourceBlends) ? toGl(kBlendFactors, blend, previous) : previous;
}
GLenum destinationBlendFactor(DWORD blend, GLenum previous) {
    return isOneOf(blend, kDestinationBlends) ? toGl(kBlendFactors, blend, previous) : previous;
}
// An unknown operation leaves the previous one in place, so the caller can assign the result
// without a check.
GLenum stencilOperation(DWORD operation, GLenum previous) { return toGl(kStencil, operation, previous); }

GLenum blendEquation(DWORD operation) { return toGl(kBlendOp, operation, GL_FUNC_ADD); }

}  // namespace dx8
