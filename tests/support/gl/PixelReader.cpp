/*
 * Reads single pixels with rows counted from the top and compares them with a tolerance.
 */
#include "tests/support/gl/PixelReader.h"

#include <cstdlib>

namespace tarvos::test {

Pixel readPixel(host::gl::GlApi& gl, int x, int y, int height) {
    unsigned char rgba[4] = {};
    // OpenGL counts rows from the bottom: at height 64, y = 0 reads row 63.
    gl.ReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Alpha is compared too, and a difference equal to the tolerance still passes.
bool nearPixel(const Pixel& a, const Pixel& b, int tolerance) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

}  // namespace tarvos::test
