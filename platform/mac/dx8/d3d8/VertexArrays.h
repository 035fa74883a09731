#pragma once
// The fixed-function vertex arrays a draw from a buffer sets up. A buffer with a range keeps its arrays in
// its own vertex array object, pointing into its buffer object, with a cache of what it was given, so a
// repeated draw sends nothing. Client arrays in memory are set on vertex array object 0 with no buffer
// object bound, and given again on every draw.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/FvfLayout.h"
#include "platform/mac/dx8/d3d8/VertexDeclaration.h"

#include <array>
#include <vector>

class IDirect3DVertexBuffer8_Mac;

namespace dx8 {

class TextureStages;

// A vertex program's generic attribute arrays, as last given, and the declaration and stride they were given
// for.
struct AttributeCache {
    static constexpr int kAttributes = 15;
    const VertexDeclaration* declaration = nullptr;
    UINT stride = 0;
    std::array<const void*, kAttributes> pointer{};
    std::array<bool, kAttributes> on{};
};

struct ArrayCache {
    static constexpr int kUnits = 8;
    // The base vertex index the arrays were set for; -1 when not set.
    long long baseVertex = -1;
    const void* vertex = nullptr;
    const void* normal = nullptr;
    const void* colour = nullptr;
    const void* secondary = nullptr;
    std::array<const void*, kUnits> tex{};
    bool vertexOn = false, normalOn = false, colourOn = false, secondaryOn = false;
    std::array<bool, kUnits> texOn{};
    AttributeCache attributes;
    // The fixed-function arrays were given since the attributes were.
    bool fixedSince = false;
};

class VertexArrays {
public:
    VertexArrays(tarvos::host::gl::GlApi& gl, const TextureStages& stages) : mGL(gl), mStages(stages) {}
    void setUnitCount(int units) { mUnits = units < ArrayCache::kUnits ? units : ArrayCache::kUnits; }

    // The arrays of the buffer's vertices from vertices on (within its memory), for that base vertex index.
    void enable(IDirect3DVertexBuffer8_Mac& buffer, const BYTE* vertices, UINT stride, long long baseVertex);
    // Client arrays of that layout from base (memory the caller keeps), given whole.
    void enableClient(const FvfLayout& layout, const BYTE* base, UINT stride);
    // After a draw from client arrays: every one of them off, so no later draw reads that memory.
    void disableClient();
    // A vertex program's attributes from the buffer's vertices on, by its declaration (MacEnableArrays).
    void enableProgram(IDirect3DVertexBuffer8_Mac& buffer, const BYTE* vertices, UINT stride,
        const VertexDeclaration& declaration);
    // After a program's draw from client memory: its attribute arrays off (MacDisableArrays).
    void disableProgram(const IDirect3DVertexBuffer8_Mac& buffer, const VertexDeclaration& declaration);
    // A vertex program's attributes from the caller's own memory (a draw of user pointers), by its
    // declaration; disableProgramClient turns them off after the draw.
    void enableProgramClient(const BYTE* vertices, UINT stride, const VertexDeclaration& declaration);
    void disableProgramClient(const VertexDeclaration& declaration);
    // Fog coordinates from the specular alpha of count vertices from vertices on (Direct3D's fog factor), or
    // one of no fog for a layout without a specular colour; fogDone turns their array off after the draw.
    void fogFromSpecular(const FvfLayout& layout, const BYTE* vertices, UINT stride, UINT count);
    void fogDone();
    // Before client arrays: nothing bound, so they read memory and no buffer's object takes them.
    void useClientMemory();
    // A vertex array object going away.
    void forget(GLuint vertexArray);

private:
    void bind(GLuint vertexArray);
    void specify(ArrayCache& cache, const FvfLayout& layout, const BYTE* base, UINT stride, bool force);
    // The declaration's elements as generic attributes from base, one after another in each vertex.
    void specifyAttributes(AttributeCache& attributes, const VertexDeclaration& declaration, const BYTE* base,
        UINT stride, bool force);
    // The colours a layout without them draws with: white diffuse, no specular.
    void fixedColours(const FvfLayout& layout);
    void attributeState(AttributeCache& cache, int attribute, bool on, bool force);
    void clientState(GLenum array, bool on, bool& cached, bool force);
    void selectClientUnit(int unit);

    tarvos::host::gl::GlApi& mGL;
    const TextureStages& mStages;
    int mUnits = 1;
    GLuint mBound = 0;
    int mClientUnit = 0;
    ArrayCache mClient;
    std::vector<float> mFog;
    bool mFogOn = false;
};

}  // namespace dx8
