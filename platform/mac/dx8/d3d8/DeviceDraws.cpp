// The four draw calls. Buffers' untransformed geometry goes through vertex arrays, and so do the caller's
// untransformed triangles (format 0x142) and the caller's vertices that a vertex program reads; the
// pre-transformed and 2D formats are drawn one vertex at a time. No draw reads past the buffers it is given: a
// range or an index beyond them is refused and nothing is drawn.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/ImmediateRules.h"
#include "platform/mac/dx8/d3d8/IndexBufferMac.h"
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

#include <cstdint>
#include <cstring>

namespace {

// Relies on the primitive types being consecutive numbers from point list to triangle fan.
bool isType(D3DPRIMITIVETYPE type) { return type >= D3DPT_POINTLIST && type <= D3DPT_TRIANGLEFAN; }

// Whether vertices first to first + count - 1 of size bytes lie within length bytes.
bool fits(std::uint64_t first, std::uint64_t count, UINT size, UINT length) {
    // Summed in 64 bits, so a huge start does not wrap round to a small one. Vertices 10 to 12 of
    // 20 bytes need 13 * 20 = 260 bytes, and a buffer of exactly 260 passes. A size of 0 is
    // refused.
    return size != 0 && (first + count) * size <= length;
}

}  // namespace

HRESULT IDirect3DDevice8_Mac::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitives) {
    IDirect3DVertexBuffer8_Mac* buffer = mStreams.streams[0].buffer;
    if (!buffer || primitives == 0 || !isType(type) || type == D3DPT_POINTLIST)
        return D3DERR_INVALIDCALL;
    // A format set on the device replaces the buffer's own before the rule is looked up; with none
    // set, the buffer's own format decides.
    if (mFVF)
        buffer->SetFVF(mFVF);
    // A format in the table is drawn vertex by vertex from here; the others go to
    // drawBufferArrays, which makes its own range check with the stream's stride.
    const dx8::VertexRule* rule = dx8::drawRule(type, buffer->fvf());
    if (!rule)
        return drawBufferArrays(*buffer, type, startVertex, primitives);
    const UINT count = dx8::vertexCount(type, primitives);
    if (!fits(startVertex, count, rule->size, buffer->length()))
        return D3DERR_INVALIDCALL;
    SyncGLState();
    // Both formats hold diffuse, specular and two sets of texture coordinates; 0x2C2 has
    // untransformed positions and 0x2C4 pre-transformed ones.
    const bool second = (rule->fvf == 0x2C2 && type == D3DPT_TRIANGLELIST) ||
                        (rule->fvf == 0x2C4 && type == D3DPT_LINESTRIP && mStages.stageEnabled(1));
    const BYTE* vertices = buffer->data() + static_cast<std::size_t>(startVertex) * rule->size;
    keepToLightRanges(vertices, static_cast<UINT>(rule->size), count);
    dx8::drawImmediate(gl(), dx8::glPrimitive(type), *rule, vertices, nullptr, count, second,
        mStates.fogFromSpecular());
    // Pairs with keepToLightRanges above, so a return added between the two must call it as well.
    mLights.rangeDone();
    return D3D_OK;
}

// A format outside the tables draws as a buffer of it does, from arrays; pre-transformed ones have none.
HRESULT IDirect3DDevice8_Mac::drawBufferArrays(IDirect3DVertexBuffer8_Mac& buffer, D3DPRIMITIVETYPE type,
    UINT startVertex, UINT primitives) {
    if (dx8::isTransformed(buffer.fvf()) || mPrograms.currentVertex())
        return D3DERR_INVALIDCALL;
    // A stream set with stride 0 is taken as tightly packed in the buffer's format.
    const UINT stride = mStreams.streams[0].stride ? mStreams.streams[0].stride : buffer.layout().size;
    const UINT count = dx8::vertexCount(type, primitives);
    if (!fits(startVertex, count, stride, buffer.length()))
        return D3DERR_INVALIDCALL;
    SyncGLState();
    MacSelectTextureUnit(0);
    mArrays.enable(buffer, buffer.data(), stride, 0);
    // The pointer is the buffer's start, so the vertices before startVertex count too: two listed
    // triangles from vertex 6 prepare 12 vertices, and DrawArrays then draws 6 from 6.
    prepareVertices(buffer.layout(), buffer.data(), stride, startVertex + count);
    gl().DrawArrays(dx8::glPrimitive(type), static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
    verticesDone();
    return D3D_OK;
}

// Tries three routes in turn: a current vertex program, the table of known formats, then client
// arrays laid out by the format. No length comes with the data, so the caller must supply all the
// vertices the primitives need.
HRESULT IDirect3DDevice8_Mac::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitives, const void* data, UINT stride) {
    if (!data || !isType(type))
        return D3DERR_INVALIDCALL;
    const UINT count = dx8::vertexCount(type, primitives);
    if (const dx8::VertexProgram* program = mPrograms.currentVertex())
        return drawProgramUP(*program, type, count, static_cast<const BYTE*>(data), stride);
    const dx8::VertexRule* found = dx8::userRule(type, mFVF);
    if (!found) {
        // Outside the table: the caller's vertices as client arrays of their format.
        if (dx8::isTransformed(mFVF) || stride == 0)
            return D3DERR_INVALIDCALL;
        SyncGLState();
        MacSelectTextureUnit(0);
        const dx8::FvfLayout layout = dx8::makeFvfLayout(mFVF);
        mArrays.enableClient(layout, static_cast<const BYTE*>(data), stride);
        prepareVertices(layout, static_cast<const BYTE*>(data), stride, count);
        drawClientArrays(dx8::glPrimitive(type), layout, static_cast<const BYTE*>(data), stride, count);
        verticesDone();
        // The arrays point at the caller's memory, which need not outlive this call, so they are
        // switched off before returning.
        mArrays.disableClient();
        return D3D_OK;
    }
    SyncGLState();
    MacSelectTextureUnit(0);
    const dx8::VertexRule& rule = *found;
    // Both table routes step by the rule's own vertex size, not by the stride passed in.
    if (rule.arrays) {
        prepareVertices(dx8::makeFvfLayout(rule.fvf), static_cast<const BYTE*>(data), rule.size, count);
        mUserArrays.draw(gl(), mArrays, dx8::glPrimitive(type), rule, static_cast<const BYTE*>(data), count);
        verticesDone();
    } else {
        keepToLightRanges(static_cast<const BYTE*>(data), static_cast<UINT>(rule.size), count);
        dx8::drawImmediate(gl(), dx8::glPrimitive(type), rule, static_cast<const BYTE*>(data), nullptr, count, false,
            mStates.fogFromSpecular());
        mLights.rangeDone();
    }
    return D3D_OK;
}

// OpenGL's point size is state that cannot change within a draw, so points carrying their own size
// are drawn one call each. Everything else, including points whose format has no size (a negative
// offset), goes in one call.
void IDirect3DDevice8_Mac::drawClientArrays(GLenum mode, const dx8::FvfLayout& layout, const BYTE* vertices,
    UINT stride, UINT count) {
    if (mode != GL_POINTS || layout.pointSize < 0) {
        gl().DrawArrays(mode, 0, static_cast<GLsizei>(count));
        return;
    }
    for (UINT i = 0; i < count; ++i) {
        float size = 0;
        // Copied out because the caller's vertices need not be aligned for a float. With stride 20
        // and the size at offset 12, vertex 2 has its size at byte 52.
        std::memcpy(&size, vertices + static_cast<std::size_t>(i) * stride + layout.pointSize, sizeof size);
        mPoints.setVertexSize(size);
        gl().DrawArrays(GL_POINTS, static_cast<GLint>(i), 1);
    }
}

// A vertex program draws the caller's vertices as its declaration lays them out, stride bytes apart.
HRESULT IDirect3DDevice8_Mac::drawProgramUP(const dx8::VertexProgram& program, D3DPRIMITIVETYPE type, UINT count,
    const BYTE* vertices, UINT stride) {
    if (stride == 0 || count == 0)
        return D3DERR_INVALIDCALL;
    SyncGLState();
    MacSelectTextureUnit(0);
    mArrays.enableProgramClient(vertices, stride, program.declaration);
    gl().DrawArrays(dx8::glPrimitive(type), 0, static_cast<GLsizei>(count));
    verticesDone();
    mArrays.disableProgramClient(program.declaration);
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertices, UINT startIndex,
    UINT primitives) {
    IDirect3DVertexBuffer8_Mac* buffer = mStreams.streams[0].buffer;
    IDirect3DIndexBuffer8_Mac* indices = mStreams.indices;
    if (!buffer || !indices || vertices == 0)
        return D3DERR_INVALIDCALL;
    if (mFVF)
        buffer->SetFVF(mFVF);
    // A table rule comes before a vertex program, which is looked up only when there is no rule.
    // Without a rule, just line strips, triangle lists and triangle strips are drawn.
    const dx8::VertexRule* rule = dx8::indexedRule(type, buffer->fvf());
    const bool arrays = type == D3DPT_LINESTRIP || type == D3DPT_TRIANGLELIST || type == D3DPT_TRIANGLESTRIP;
    // Pre-transformed buffers have no arrays to draw from.
    if (!rule && (!arrays || dx8::isTransformed(buffer->fvf())))
        return D3DERR_INVALIDCALL;
    // A vertex program draws from the stream its declaration names.
    const dx8::VertexProgram* program = rule ? nullptr : mPrograms.currentVertex();
    IDirect3DVertexBuffer8_Mac* source = program ? mStreams.streams[program->declaration.stream].buffer : buffer;
    if (!source)
        return D3DERR_INVALIDCALL;
    const UINT count = dx8::vertexCount(type, primitives);
    const UINT stride = rule ? rule->size : mStreams.streams[program ? program->declaration.stream : 0].stride;
    const UINT base = mStreams.baseVertexIndex;
    // Two limits: the 16-bit indices read must lie in the index buffer, and the highest vertex
    // they reach in the vertex buffer. Six indices from 30 need 72 bytes; a highest index of 99
    // with base 100 reaches vertex 199, which at 32 bytes needs 6400. The base is added in 64 bits
    // so that the sum cannot wrap.
    if (!fits(startIndex, count, 2, indices->length()) ||
        !fits(base + std::uint64_t{indices->maxIndex(startIndex, count)}, 1, stride ? stride : source->layout().size,
            source->length()))
        return D3DERR_INVALIDCALL;
    const auto* indexes = reinterpret_cast<const std::uint16_t*>(indices->data()) + startIndex;
    // The base is applied by moving the pointer, so the indices go to OpenGL unchanged: with base
    // 100 and stride 32, index 5 is read from 3200 + 160 bytes, vertex 105.
    const BYTE* first = source->data() + static_cast<std::size_t>(base) * stride;
    SyncGLState();
    if (rule) {
        dx8::drawImmediate(gl(), dx8::glPrimitive(type), *rule, first, indexes, count, false,
            mStates.fogFromSpecular());
        return D3D_OK;
    }
    MacSelectTextureUnit(0);
    if (program) {
        mArrays.enableProgram(*source, first, stride, program->declaration);
    } else {
        mArrays.enable(*buffer, first, stride, base);
        // Counted from the moved pointer, so the highest index plus one covers each vertex the
        // draw can reach.
        prepareVertices(buffer->layout(), first, stride, indices->maxIndex(startIndex, count) + 1u);
    }
    const GLenum mode = dx8::glPrimitive(type);
    // From the buffer's element buffer the indices are an offset into it; bound only for this draw, so draws of
    // the caller's own indices find none bound.
    const GLuint elements = indices->elementBuffer();
    const void* at = indexes;
    if (elements) {
        gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
        // Two bytes an index, so a start of 30 becomes an offset of 60.
        at = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(startIndex) * 2u);
    }
    // The range form promises OpenGL which vertices the indices stay within; line strips and
    // ranges starting at 0 are drawn without that promise.
    if (type != D3DPT_LINESTRIP && minIndex != 0)
        gl().DrawRangeElements(mode, minIndex, minIndex + vertices, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT, at);
    else
        gl().DrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT, at);
    if (elements)
        gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    verticesDone();
    if (program)
        mArrays.disableProgram(*source, program->declaration);
    return D3D_OK;
}

// Takes triangle lists only and reads the indices as 16-bit, whatever index format is passed. The
// stride passed is not used: vertex size comes from the rule, or is 20.
HRESULT IDirect3DDevice8_Mac::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertices,
    UINT primitives, const void* indexData, D3DFORMAT, const void* data, UINT) {
    if (vertices == 0 || type != D3DPT_TRIANGLELIST || !indexData || !data)
        return D3DERR_INVALIDCALL;
    const UINT count = dx8::vertexCount(type, primitives);
    const auto* indexes = static_cast<const std::uint16_t*>(indexData);
    // The caller's vertices end at minIndex + vertices.
    if (dx8::largestIndex(indexes, count) >= std::uint64_t{minIndex} + vertices)
        return D3DERR_INVALIDCALL;
    const auto* first = static_cast<const BYTE*>(data);
    if (const dx8::VertexRule* rule = dx8::userIndexedRule(mFVF)) {
        SyncGLState();
        MacSelectTextureUnit(0);
        // The data starts at vertex 0, not at minIndex, so the count runs to the end of the range:
        // minIndex 10 with 4 vertices gives 14, and 13 is the highest index accepted.
        keepToLightRanges(first, static_cast<UINT>(rule->size), minIndex + vertices);
        dx8::drawImmediate(gl(), GL_TRIANGLES, *rule, first, indexes, count, false, mStates.fogFromSpecular());
        mLights.rangeDone();
        return D3D_OK;
    }
    // Other formats would draw from whatever arrays were left set.
    if (mFVF != (D3DFVF_XYZ | D3DFVF_TEX1))
        return D3DERR_INVALIDCALL;
    SyncGLState();
    MacSelectTextureUnit(0);
    // Twenty bytes are three floats of position and two of texture coordinates, the one format let
    // through here.
    mArrays.enableClient(dx8::makeFvfLayout(mFVF), first, 20);
    prepareVertices(dx8::makeFvfLayout(mFVF), first, 20, minIndex + vertices);
    // The indices are read from the caller's memory, which works only while no element buffer is
    // bound; DrawIndexedPrimitive unbinds its own for this.
    gl().DrawRangeElements(GL_TRIANGLES, minIndex, minIndex + vertices, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
        indexes);
    verticesDone();
    mArrays.disableClient();
    return D3D_OK;
}
