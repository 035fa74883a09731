#pragma once
// What the debug drawers share: their dynamic vertex block, the coloured world vertex they write, and the
// states that draw plain vertex colours.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderer.h"

#include <string>

namespace quor::tal2::rend {

// Engine vertex format 0x41: a world position and its colour, 16 bytes.
struct ColourVertex {
    float x, y, z;
    Color32 colour;
};
static_assert(sizeof(ColourVertex) == 16);

inline constexpr unsigned int kColourVertexFormat = 0x41;

// A dynamic block of that many vertices in the named cluster; null without a renderer or when it gives none.
SmartPtr<IVertexBlock> makeDynamicBlock(const std::string& cluster, unsigned int vertexFormat, unsigned int count);

// On the pushed level: identity world matrix, stage 0 the diffuse colour, stage 1 off, no lighting, the
// depth buffer only when asked.
void setColourOnlyStates(bool depthTest);

// Locks the whole block for writing; null when it will not lock.
template <class Vertex>
Vertex* lockVertices(IVertexBlock* block) {
    void* data = nullptr;
    return block && block->lock(&data, 0, 0) && data ? static_cast<Vertex*>(data) : nullptr;
}

}  // namespace quor::tal2::rend
