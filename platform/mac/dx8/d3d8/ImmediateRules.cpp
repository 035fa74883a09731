/*
 * Chooses how a primitive type and vertex format are sent, then sends the vertices one by one
 * between Begin and End. Each kind of draw has its own table, since the same format can be sent
 * differently from one to another; a lookup gives a pointer to a constant rule, or null. The
 * drawing routine then follows that rule's byte offsets alone, without checking that the memory
 * behind them is large enough.
 */
#include "platform/mac/dx8/d3d8/ImmediateRules.h"

#include "platform/mac/dx8/d3d8/FvfLayout.h"

#include <cstring>
#include <iterator>

namespace dx8 {

namespace {

// Every vertex z negated, pre-transformed coordinates projective.
constexpr VertexRule kD044{0x044, 20, 16, -1, -1, false, true};
// This format has no colour, so white is set once; otherwise the vertices would take whatever
// colour was current.
constexpr VertexRule kD104{0x104, 24, -1, -1, 16, true, true, -1, true};
constexpr VertexRule kD142{0x142, 24, 12, -1, 16, false, true};
constexpr VertexRule kD144{0x144, 28, 16, -1, 20, true, true};
constexpr VertexRule kD1C4{0x1C4, 32, 16, 20, 24, true, true};
constexpr VertexRule kD242{0x242, 32, 12, -1, 16, false, false};
constexpr VertexRule kD244{0x244, 36, 16, -1, 20, true, true};
// The size always covers the whole format: 12 bytes of position, two colours of 4 and two sets of
// 8 make 36.
constexpr VertexRule kD2C2{0x2C2, 36, 12, 16, 20, false, false, 28};
constexpr VertexRule kD2C4{0x2C4, 40, 16, 20, 24, true, true, 32};
// Line strips and circles in world space: as 0x242 without coordinates.
constexpr VertexRule kD042{0x042, 16, 12, -1, -1, false, false};

// The rules below leave out some parts that their formats hold. The bytes are still stepped over:
// these lines send neither the specular colour nor the coordinates, yet advance 32 bytes a vertex.
constexpr VertexRule kU1C4Lines{0x1C4, 32, 16, -1, -1, false, true};
constexpr VertexRule kU1C4Strip{0x1C4, 32, 16, -1, 24, true, true};
constexpr VertexRule kU1C4Fan{0x1C4, 32, 16, -1, 24, false, true};
constexpr VertexRule kU142{0x142, 24, 12, -1, 16, false, true, -1, false, true};
constexpr VertexRule kIndexed1C4{0x1C4, 32, 16, 20, 24, true, true};
// Same format as kD2C4, but the second set is never sent from here, whatever withSecond says.
constexpr VertexRule kIndexed2C4{0x2C4, 40, 16, 20, 24, true, true};
constexpr VertexRule kUserIndexed112{0x112, 32, -1, -1, 24, false, false};
constexpr VertexRule kUserIndexed1C4{0x1C4, 32, 16, -1, 24, true, true};
struct Entry {
    D3DPRIMITIVETYPE type;
    const VertexRule* rule;
};

// No pair of type and format occurs twice within a table, so the order of the entries does not
// matter.
constexpr Entry kDraw[] = {{D3DPT_LINELIST, &kD1C4}, {D3DPT_LINELIST, &kD244}, {D3DPT_LINELIST, &kD2C4},
    {D3DPT_LINELIST, &kD044}, {D3DPT_LINESTRIP, &kD242}, {D3DPT_LINESTRIP, &kD2C4}, {D3DPT_LINESTRIP, &kD044},
    {D3DPT_LINESTRIP, &kD042}, {D3DPT_TRIANGLELIST, &kD144}, {D3DPT_TRIANGLELIST, &kD1C4}, {D3DPT_TRIANGLELIST, &kD244},
    {D3DPT_TRIANGLELIST, &kD2C4}, {D3DPT_TRIANGLELIST, &kD2C2}, {D3DPT_TRIANGLELIST, &kD104},
    {D3DPT_TRIANGLESTRIP, &kD1C4}, {D3DPT_TRIANGLESTRIP, &kD2C4}, {D3DPT_TRIANGLESTRIP, &kD2C2},
    {D3DPT_TRIANGLEFAN, &kD242}};

constexpr Entry kUser[] = {{D3DPT_POINTLIST, &kD044}, {D3DPT_LINELIST, &kU1C4Lines}, {D3DPT_LINESTRIP, &kD044},
    {D3DPT_TRIANGLELIST, &kU142}, {D3DPT_TRIANGLESTRIP, &kU1C4Strip}, {D3DPT_TRIANGLEFAN, &kU1C4Fan},
    {D3DPT_TRIANGLEFAN, &kU142}};

constexpr Entry kIndexed[] = {{D3DPT_TRIANGLELIST, &kIndexed1C4}, {D3DPT_TRIANGLELIST, &kIndexed2C4},
    {D3DPT_TRIANGLESTRIP, &kIndexed2C4}, {D3DPT_TRIANGLEFAN, &kIndexed2C4}};

// The format must match in full: one extra bit, such as another texture set, gives null.
template <std::size_t N>
const VertexRule* find(const Entry (&table)[N], D3DPRIMITIVETYPE type, DWORD fvf) {
    for (const Entry& entry : table)
        if (entry.type == type && entry.rule->fvf == fvf)
            return entry.rule;
    return nullptr;
}

// Copies the bytes rather than casting the pointer, so the vertex data need not be aligned for
// floats.
float at(const BYTE* vertex, int offset) {
    float value = 0;
    std::memcpy(&value, vertex + offset, sizeof value);
    return value;
}

}  // namespace

const VertexRule* drawRule(D3DPRIMITIVETYPE type, DWORD fvf) { return find(kDraw, type, fvf); }

const VertexRule* userRule(D3DPRIMITIVETYPE type, DWORD fvf) { return find(kUser, type, fvf); }

const VertexRule* indexedRule(D3DPRIMITIVETYPE type, DWORD fvf) { return find(kIndexed, type, fvf); }

// The primitive type is not looked at; the caller has to have settled it.
const VertexRule* userIndexedRule(DWORD fvf) {
    if (fvf == kUserIndexed112.fvf)
        return &kUserIndexed112;
    return fvf == kUserIndexed1C4.fvf ? &kUserIndexed1C4 : nullptr;
}

// Any value not listed is drawn as a fan.
GLenum glPrimitive(D3DPRIMITIVETYPE type) {
    switch (type) {
    case D3DPT_POINTLIST:
        return GL_POINTS;
    case D3DPT_LINELIST:
        return GL_LINES;
    case D3DPT_LINESTRIP:
        return GL_LINE_STRIP;
    case D3DPT_TRIANGLELIST:
        return GL_TRIANGLES;
    case D3DPT_TRIANGLESTRIP:
        return GL_TRIANGLE_STRIP;
    default:
        return GL_TRIANGLE_FAN;
    }
}

// Four primitives take 4 points, 8 line list vertices, 5 line strip vertices, 12 triangle list
// vertices, or 6 for a strip or fan. Zero primitives still give 1 for a line strip and 2 for a
// strip or fan.
UINT vertexCount(D3DPRIMITIVETYPE type, UINT primitives) {
    switch (type) {
    case D3DPT_POINTLIST:
        return primitives;
    case D3DPT_LINELIST:
        return 2 * primitives;
    case D3DPT_LINESTRIP:
        return primitives + 1;
    case D3DPT_TRIANGLELIST:
        return 3 * primitives;
    default:
        return primitives + 2;
    }
}

// Gives 0 for an empty range, which looks the same as a range holding only index 0.
std::uint16_t largestIndex(const std::uint16_t* indexes, UINT count) {
    std::uint16_t largest = 0;
    for (UINT i = 0; i < count; ++i)
        largest = indexes[i] > largest ? indexes[i] : largest;
    return largest;
}

void drawImmediate(tarvos::host::gl::GlApi& gl, GLenum mode, const VertexRule& rule, const BYTE* base,
    const std::uint16_t* indexes, UINT count, bool withSecond, bool specularFog) {
    if (rule.white)
        gl.Color4f(1, 1, 1, 1);
    // The specular colour's place in the format, whether the rule sends that colour or not.
    const int specular = specularFog ? makeFvfLayout(rule.fvf).specular : -1;
    // Without a specular colour every vertex gets 0, the same coordinate that an alpha of 255
    // gives.
    if (specularFog && specular < 0)
        gl.FogCoordf(0);
    gl.Begin(mode);
    // A rule of size 0 sends no vertices, though Begin and End are still paired.
    for (UINT i = 0; rule.size && i < count; ++i) {
        const BYTE* v = base + static_cast<std::size_t>(indexes ? indexes[i] : i) * rule.size;
        if (rule.colour >= 0)
            gl.Color4ubv(v + rule.colour);
        if (rule.secondary >= 0)
            gl.SecondaryColor3ubv(v + rule.secondary);
        if (specular >= 0)
            gl.FogCoordf(fogCoordinate(v[specular + 3]));
        // Projective rules belong to pre-transformed formats, whose fourth float, at byte 12, is
        // rhw. With u = 0.5 and rhw = 0.25 the coordinate sent is 0.125 with a last component of
        // 0.25, and OpenGL's division brings back 0.5.
        const float rhw = rule.projective ? at(v, 12) : 1;
        if (rule.tex >= 0 && rule.projective)
            gl.TexCoord4f(at(v, rule.tex) * rhw, at(v, rule.tex + 4) * rhw, 0, rhw);
        else if (rule.tex >= 0)
            gl.TexCoord2f(at(v, rule.tex), at(v, rule.tex + 4));
        if (withSecond && rule.tex1 >= 0 && rule.projective)
            gl.MultiTexCoord4f(GL_TEXTURE1, at(v, rule.tex1) * rhw, at(v, rule.tex1 + 4) * rhw, 0, rhw);
        else if (withSecond && rule.tex1 >= 0)
            gl.MultiTexCoord2f(GL_TEXTURE1, at(v, rule.tex1), at(v, rule.tex1 + 4));
        // The position goes last because it emits the vertex with the colours and coordinates
        // current at that moment; anything sent after it would belong to the next vertex.
        gl.Vertex3f(at(v, 0), at(v, 4), rule.flip ? -at(v, 8) : at(v, 8));
    }
    gl.End();
}

}  // namespace dx8
