#pragma once
// Reading an emulated texture's level back exactly (glGetTexImage as red, green, blue, alpha bytes), row 0
// first, and filling a level through a lock.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/TexturesMac.h"
#include "tests/support/gl/PixelReader.h"

#include <vector>

namespace tarvos::test {

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;
    Pixel at(int x, int y) const {
        const unsigned char* p = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// image: GL_TEXTURE_2D, a cube face or GL_TEXTURE_3D (every slice, one after the other).
inline TextureImage readTexture(IDirect3DDevice8_Mac& device, const dx8::TextureStore& store, GLenum image,
    int level = 0) {
    host::gl::GlApi& gl = device.gl();
    device.MacBindTexture(store.target(), store.name(), true);
    TextureImage out;
    GLint depth = 1;
    gl.GetTexLevelParameteriv(image, level, GL_TEXTURE_WIDTH, &out.width);
    gl.GetTexLevelParameteriv(image, level, GL_TEXTURE_HEIGHT, &out.height);
    if (image == GL_TEXTURE_3D)
        gl.GetTexLevelParameteriv(image, level, GL_TEXTURE_DEPTH, &depth);
    out.bytes.assign(static_cast<std::size_t>(out.width) * out.height * depth * 4, 0);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!out.bytes.empty())
        gl.GetTexImage(image, level, GL_RGBA, GL_UNSIGNED_BYTE, out.bytes.data());
    return out;
}

}  // namespace tarvos::test
