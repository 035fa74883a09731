/*
 * Points OpenGL at the vertices for a draw, as fixed-function arrays or as a vertex program's
 * generic attributes, and skips calls whose effect the caches show is already in place. A buffer
 * with a range carries a cache for its own vertex array object, while mClient mirrors object 0,
 * used for vertices in plain memory. Both routes end in specify or specifyAttributes, which
 * compare against the cache they are handed unless told to force. A cache describes one object
 * only, so that object must be bound when the cache is used. After a draw from memory the matching
 * disable method runs before another object is bound.
 */
#include "platform/mac/dx8/d3d8/VertexArrays.h"

#include "platform/mac/dx8/d3d8/ImmediateRules.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

namespace dx8 {

void VertexArrays::bind(GLuint vertexArray) {
    // mBound has to match the real binding. Code that binds a vertex array object elsewhere must
    // put the old one back, or this test skips a bind that is needed.
    if (vertexArray == mBound)
        return;
    mGL.BindVertexArray(vertexArray);
    mBound = vertexArray;
}

void VertexArrays::useClientMemory() {
    bind(0);
    mGL.BindBuffer(GL_ARRAY_BUFFER, 0);
}

// The fog factor comes from byte 3 of the specular colour: with specular at offset 16 and a stride
// of 24, vertex 2 is read at byte 2 * 24 + 16 + 3 = 67. OpenGL reads mFog at the draw itself, so
// the vector must stay untouched until then.
void VertexArrays::fogFromSpecular(const FvfLayout& layout, const BYTE* vertices, UINT stride, UINT count) {
    if (layout.specular < 0) {
        mGL.FogCoordf(0);
        return;
    }
    mFog.resize(count);
    for (UINT i = 0; i < count; ++i)
        mFog[i] = fogCoordinate(vertices[static_cast<std::size_t>(i) * stride + layout.specular + 3]);
    // Client memory, whichever vertex array object the draw has bound.
    mGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    mGL.FogCoordPointer(GL_FLOAT, 0, mFog.data());
    // The enable flag belongs to the bound vertex array object, so fogDone has to run while that
    // same object is still bound.
    mGL.EnableClientState(GL_FOG_COORD_ARRAY);
    mFogOn = true;
}

void VertexArrays::fogDone() {
    if (mFogOn)
        mGL.DisableClientState(GL_FOG_COORD_ARRAY);
    mFogOn = false;
}

// Deleting the bound object makes OpenGL fall back to object 0, and mBound follows. Otherwise a
// new object that reuses the number would be taken as already bound.
void VertexArrays::forget(GLuint vertexArray) {
    if (mBound == vertexArray && vertexArray != 0)
        mBound = 0;
}

void VertexArrays::enable(IDirect3DVertexBuffer8_Mac& buffer, const BYTE* vertices, UINT stride, long long baseVertex) {
    if (!buffer.hasRange()) {
        enableClient(buffer.layout(), vertices, stride);
        return;
    }
    bind(buffer.vertexArray());
    ArrayCache& cache = buffer.arrays;
    if (cache.baseVertex == baseVertex) {
        // The current colours are no part of the object's state: a draw since may have changed them.
        fixedColours(buffer.layout());
        return;
    }
    // Pointers are offsets into the buffer's object.
    mGL.BindBuffer(GL_ARRAY_BUFFER, buffer.bufferObject());
    // A negative index means the arrays were never set or SetFVF dropped them, so the cached
    // pointers and flags are ignored and the whole set is sent.
    const bool force = cache.baseVertex < 0;
    // Vertices that start 240 bytes past data() are given as the pointer value 240.
    specify(cache, buffer.layout(), reinterpret_cast<const BYTE*>(vertices - buffer.data()), stride, force);
    mGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    cache.baseVertex = baseVertex;
    // Makes the next enableProgram on this buffer send its attributes in full.
    cache.fixedSince = true;
}

void VertexArrays::enableProgram(IDirect3DVertexBuffer8_Mac& buffer, const BYTE* vertices, UINT stride,
    const VertexDeclaration& declaration) {
    const bool range = buffer.hasRange();
    ArrayCache& cache = range ? buffer.arrays : mClient;
    AttributeCache& attributes = cache.attributes;
    // Worked out before the cache is overwritten below. Declarations are compared by address, so
    // another object with equal elements forces too. If only the start of the vertices moved,
    // nothing is forced and the pointer comparison in specifyAttributes catches it.
    const bool force =
        !range || cache.fixedSince || attributes.declaration != &declaration || attributes.stride != stride;
    cache.fixedSince = false;
    attributes.declaration = &declaration;
    attributes.stride = stride;
    const BYTE* base = vertices;
    if (range) {
        bind(buffer.vertexArray());
        mGL.BindBuffer(GL_ARRAY_BUFFER, buffer.bufferObject());
        base = reinterpret_cast<const BYTE*>(vertices - buffer.data());
    } else {
        useClientMemory();
    }
    specifyAttributes(attributes, declaration, base, stride, force);
    if (range)
        mGL.BindBuffer(GL_ARRAY_BUFFER, 0);
}

void VertexArrays::enableProgramClient(const BYTE* vertices, UINT stride, const VertexDeclaration& declaration) {
    AttributeCache& attributes = mClient.attributes;
    mClient.fixedSince = false;
    attributes.declaration = &declaration;
    attributes.stride = stride;
    useClientMemory();
    // The caller's memory may hold other vertices at the same place next time: always given again.
    specifyAttributes(attributes, declaration, vertices, stride, true);
}

void VertexArrays::disableProgramClient(const VertexDeclaration& declaration) {
    for (int i = 0; i < static_cast<int>(declaration.elements.size()); ++i)
        attributeState(mClient.attributes, i, false, true);
    mClient.attributes.declaration = nullptr;
}

// Elements are packed in declaration order without gaps: three floats, a colour and two floats
// land at offsets 0, 12 and 16. The offsets come from the element sizes alone; stride only sets
// the step from vertex to vertex.
void VertexArrays::specifyAttributes(AttributeCache& attributes, const VertexDeclaration& declaration,
    const BYTE* base, UINT stride, bool force) {
    const int count = static_cast<int>(declaration.elements.size());
    UINT offset = 0;
    for (int i = 0; i < count; ++i) {
        const AttributeFormat format = declaration.format(static_cast<std::size_t>(i));
        const BYTE* pointer = base + offset;
        if (force || attributes.pointer[i] != pointer)
            mGL.VertexAttribPointerARB(static_cast<GLuint>(i), format.size, format.type, format.normalised,
                static_cast<GLsizei>(stride), pointer);
        attributes.pointer[i] = pointer;
        attributeState(attributes, i, true, force);
        offset += format.bytes;
    }
    // An earlier, longer declaration may have left higher attributes on: going from 5 elements to
    // 3 turns off attributes 3 and 4.
    for (int i = count; i < AttributeCache::kAttributes; ++i)
        if (attributes.on[i])
            attributeState(attributes, i, false, true);
}

void VertexArrays::disableProgram(const IDirect3DVertexBuffer8_Mac& buffer, const VertexDeclaration& declaration) {
    // With a range the attributes stay on inside the buffer's own vertex array object, ready for
    // its next draw.
    if (buffer.hasRange())
        return;
    for (int i = 0; i < static_cast<int>(declaration.elements.size()); ++i)
        attributeState(mClient.attributes, i, false, true);
}

void VertexArrays::attributeState(AttributeCache& cache, int attribute, bool on, bool force) {
    if (!force && cache.on[attribute] == on)
        return;
    if (on)
        mGL.EnableVertexAttribArrayARB(static_cast<GLuint>(attribute));
    else
        mGL.DisableVertexAttribArrayARB(static_cast<GLuint>(attribute));
    cache.on[attribute] = on;
}

void VertexArrays::enableClient(const FvfLayout& layout, const BYTE* base, UINT stride) {
    useClientMemory();
    specify(mClient, layout, base, stride, true);
}

// Object 0 must still be bound here, because mClient describes that object alone. Arrays already
// off cost no call.
void VertexArrays::disableClient() {
    clientState(GL_VERTEX_ARRAY, false, mClient.vertexOn, false);
    clientState(GL_NORMAL_ARRAY, false, mClient.normalOn, false);
    clientState(GL_COLOR_ARRAY, false, mClient.colourOn, false);
    clientState(GL_SECONDARY_COLOR_ARRAY, false, mClient.secondaryOn, false);
    for (int unit = 0; unit < mUnits; ++unit) {
        // Tested before the unit is selected, so a unit without an array causes no switch.
        if (!mClient.texOn[unit])
            continue;
        selectClientUnit(unit);
        clientState(GL_TEXTURE_COORD_ARRAY, false, mClient.texOn[unit], false);
    }
    selectClientUnit(0);
}

void VertexArrays::clientState(GLenum array, bool on, bool& cached, bool force) {
    if (!force && on == cached)
        return;
    if (on)
        mGL.EnableClientState(array);
    else
        mGL.DisableClientState(array);
    cached = on;
}

// The client texture unit is context state, not part of a vertex array object, so one cached value
// serves all buffers.
void VertexArrays::selectClientUnit(int unit) {
    if (unit == mClientUnit)
        return;
    mGL.ClientActiveTexture(GL_TEXTURE0 + unit);
    mClientUnit = unit;
}

void VertexArrays::fixedColours(const FvfLayout& layout) {
    if (layout.diffuse < 0)
        mGL.Color4f(1, 1, 1, 1);
    if (layout.specular < 0)
        mGL.SecondaryColor3f(0, 0, 0);
}

void VertexArrays::specify(ArrayCache& cache, const FvfLayout& layout, const BYTE* base, UINT stride, bool force) {
    const auto size = static_cast<GLsizei>(stride);
    // Records the new pointer in either case and answers whether OpenGL has to be told.
    auto changed = [&](const void*& cached, const void* pointer) {
        const bool send = force || cached != pointer;
        cached = pointer;
        return send;
    };
    clientState(GL_VERTEX_ARRAY, true, cache.vertexOn, force);
    if (changed(cache.vertex, base))
        mGL.VertexPointer(3, GL_FLOAT, size, base);
    clientState(GL_NORMAL_ARRAY, layout.normal >= 0, cache.normalOn, force);
    if (layout.normal >= 0 && changed(cache.normal, base + layout.normal))
        mGL.NormalPointer(GL_FLOAT, size, base + layout.normal);
    clientState(GL_COLOR_ARRAY, layout.diffuse >= 0, cache.colourOn, force);
    if (layout.diffuse >= 0 && changed(cache.colour, base + layout.diffuse))
        mGL.ColorPointer(4, GL_UNSIGNED_BYTE, size, base + layout.diffuse);
    clientState(GL_SECONDARY_COLOR_ARRAY, layout.specular >= 0, cache.secondaryOn, force);
    if (layout.specular >= 0 && changed(cache.secondary, base + layout.specular))
        mGL.SecondaryColorPointer(3, GL_UNSIGNED_BYTE, size, base + layout.specular);
    fixedColours(layout);
    for (int unit = 0; unit < mUnits; ++unit) {
        // Several units may read one set: if units 0 and 1 both name set 0, both point at
        // texOffset[0]. An index out of range, or a set the layout lacks, leaves the unit's array
        // off.
        const int set = mStages.coordinateSource(unit);
        const bool has = set >= 0 && set < FvfLayout::kSets && layout.texOffset[set] >= 0;
        if (force || has != cache.texOn[unit] || (has && cache.tex[unit] != base + layout.texOffset[set])) {
            selectClientUnit(unit);
            clientState(GL_TEXTURE_COORD_ARRAY, has, cache.texOn[unit], force);
            if (has && changed(cache.tex[unit], base + layout.texOffset[set]))
                mGL.TexCoordPointer(layout.texSize[set], GL_FLOAT, size, base + layout.texOffset[set]);
        }
        // The unit samples somewhere fixed rather than a stale coordinate.
        if (!has && mStages.stageEnabled(unit))
            mGL.MultiTexCoord4f(GL_TEXTURE0 + unit, 0, 0, 0, 1);
    }
    selectClientUnit(0);
}

}  // namespace dx8
