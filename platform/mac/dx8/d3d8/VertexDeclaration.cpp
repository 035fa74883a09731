/*
 * Turns a Direct3D 8 vertex declaration into a stream number and a checked list of element tokens.
 * formatOf serves both steps: read uses it to reject unknown types, and format to describe an
 * accepted element to OpenGL.
 */
#include "platform/mac/dx8/d3d8/VertexDeclaration.h"

namespace dx8 {

namespace {

constexpr DWORD kEnd = 0xFFFFFFFF;

DWORD dataType(DWORD element) { return (element & D3DVSD_DATATYPEMASK) >> D3DVSD_DATATYPESHIFT; }

AttributeFormat formatOf(DWORD type) {
    switch (type) {
    case D3DVSDT_FLOAT1:
    case D3DVSDT_FLOAT2:
    case D3DVSDT_FLOAT3:
    case D3DVSDT_FLOAT4: {
        // The float codes are consecutive, so D3DVSDT_FLOAT3 gives 3 floats and 12 bytes.
        const auto floats = static_cast<GLint>(type - D3DVSDT_FLOAT1 + 1);
        return {floats, GL_FLOAT, GL_FALSE, static_cast<UINT>(floats) * 4};
    }
    case D3DVSDT_D3DCOLOR:
        // Normalised, so a byte of 255 arrives as 1.0; as D3DVSDT_UBYTE4 it arrives as 255.0.
        return {4, GL_UNSIGNED_BYTE, GL_TRUE, 4};
    case D3DVSDT_UBYTE4:
        return {4, GL_UNSIGNED_BYTE, GL_FALSE, 4};
    case D3DVSDT_SHORT2:
        return {2, GL_SHORT, GL_FALSE, 4};
    case D3DVSDT_SHORT4:
        return {4, GL_SHORT, GL_FALSE, 8};
    default:
        return {};
    }
}

}  // namespace

std::optional<VertexDeclaration> VertexDeclaration::read(const DWORD* tokens) {
    if (!tokens || tokens[0] == kEnd)
        return std::nullopt;
    VertexDeclaration declaration;
    declaration.stream = (tokens[0] & D3DVSD_STREAMTESSMASK) ? 1 : 0;
    for (const DWORD* token = tokens + 1; *token != kEnd; ++token) {
        // Size 0 marks an unknown type. The count test also bounds the scan, which gives up at a
        // sixteenth element.
        if (declaration.elements.size() == kMaxElements || formatOf(dataType(*token)).size == 0)
            return std::nullopt;
        declaration.elements.push_back(*token);
    }
    return declaration;
}

AttributeFormat VertexDeclaration::format(std::size_t element) const { return formatOf(dataType(elements[element])); }

}  // namespace dx8
