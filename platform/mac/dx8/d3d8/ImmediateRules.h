#pragma once
// The formats drawn one vertex at a time: where each vertex's colours and coordinates lie and how they are
// sent. Pre-transformed coordinates are projective (u x rhw, v x rhw, 0, rhw), which keeps their texturing
// perspective-correct; flipped vertices have their z negated.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"

#include <cstdint>

namespace dx8 {

struct VertexRule {
    DWORD fvf;
    int size;
    int colour;     // -1: none
    int secondary;  // -1: none
    int tex;        // -1: none
    bool projective;
    bool flip;
    int tex1 = -1;       // the second set, sent to unit 1 where the draw asks for it
    bool white = false;  // colour (1, 1, 1, 1) once before the vertices
    bool arrays = false;  // DrawPrimitiveUP draws it from client arrays (UserArrays)
};

// The rules of DrawPrimitive, DrawPrimitiveUP and DrawIndexedPrimitive's immediate draws; null for a format
// outside the tables, which draws from arrays (untransformed) or is refused (pre-transformed).
const VertexRule* drawRule(D3DPRIMITIVETYPE type, DWORD fvf);
const VertexRule* userRule(D3DPRIMITIVETYPE type, DWORD fvf);
const VertexRule* indexedRule(D3DPRIMITIVETYPE type, DWORD fvf);
// DrawIndexedPrimitiveUP's triangle lists drawn one vertex at a time.
const VertexRule* userIndexedRule(DWORD fvf);

GLenum glPrimitive(D3DPRIMITIVETYPE type);
UINT vertexCount(D3DPRIMITIVETYPE type, UINT primitives);

std::uint16_t largestIndex(const std::uint16_t* indexes, UINT count);

// Sends count vertices from base, in turn or by the indexes given; withSecond sends the rule's second set, and
// specularFog each vertex's fog coordinate from its format's specular alpha (none without a specular colour).
void drawImmediate(tarvos::host::gl::GlApi& gl, GLenum mode, const VertexRule& rule, const BYTE* base,
    const std::uint16_t* indexes, UINT count, bool withSecond, bool specularFog = false);
// The fog coordinate that gives Direct3D's fog factor, a specular alpha.
inline float fogCoordinate(BYTE specularAlpha) { return 1.0f - static_cast<float>(specularAlpha) / 255.0f; }

}  // namespace dx8
