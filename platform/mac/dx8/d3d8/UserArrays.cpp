/*
 * Copies the caller's vertices, negates z where the rule asks for it, and draws the copy, leaving
 * the caller's data unchanged.
 */
#include "platform/mac/dx8/d3d8/UserArrays.h"

#include "platform/mac/dx8/d3d8/FvfLayout.h"
#include "platform/mac/dx8/d3d8/ImmediateRules.h"
#include "platform/mac/dx8/d3d8/VertexArrays.h"

#include <cstring>

namespace dx8 {

void UserArrays::draw(tarvos::host::gl::GlApi& gl, VertexArrays& arrays, GLenum mode, const VertexRule& rule,
    const BYTE* data, UINT count) {
    const std::size_t size = static_cast<std::size_t>(rule.size);
    const std::size_t bytes = size * count;
    if (bytes == 0)
        return;
    // Only grows, so it may be longer than this draw; the loop below stops at bytes.
    if (mCopy.size() < bytes)
        mCopy.resize(bytes);
    BYTE* copy = mCopy.data();
    std::memcpy(copy, data, bytes);
    if (rule.flip) {
        // z is the third float of each vertex: with 24-byte vertices, offsets 8, 32, 56.
        for (std::size_t at = 8; at < bytes; at += size) {
            float z = 0;
            std::memcpy(&z, copy + at, sizeof z);
            z = -z;
            std::memcpy(copy + at, &z, sizeof z);
        }
    }
    arrays.enableClient(makeFvfLayout(rule.fvf), copy, static_cast<UINT>(size));
    gl.DrawArrays(mode, 0, static_cast<GLsizei>(count));
    arrays.disableClient();
}

}  // namespace dx8
