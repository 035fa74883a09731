#pragma once
// A vertex program's declaration: which stream feeds it and, in order, the data type of each element, which
// feeds the generic attribute of its position.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"

#include <optional>
#include <vector>

namespace dx8 {

// How one element lies in the vertex and reaches OpenGL.
struct AttributeFormat {
    GLint size = 0;
    GLenum type = 0;
    GLboolean normalised = GL_FALSE;
    UINT bytes = 0;
};

struct VertexDeclaration {
    // Generic attributes 0 to 14.
    static constexpr int kMaxElements = 15;

    // Bit 28 of the first token: stream 0 or 1.
    int stream = 0;
    std::vector<DWORD> elements;

    // From the tokens up to the end token; none for a null declaration, more elements than attributes, no end
    // among the first tokens or an element of no known data type.
    static std::optional<VertexDeclaration> read(const DWORD* tokens);
    AttributeFormat format(std::size_t element) const;
};

}  // namespace dx8
