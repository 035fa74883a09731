#include "tools/demo/DemoPointerPicture.h"

#include "tools/content/TextureFileWriter.h"

namespace quor::tal2::tool {

namespace {

constexpr int kSize = 16;

// The arrow: a head widening from the tip down to row 11, and a tail leaning right below it.
bool inArrow(int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize)
        return false;
    if (y < 12 && 3 * x <= 2 * y + 1)
        return true;
    const int tailLeft = 3 + (y - 9) / 2;
    return y >= 9 && x >= tailLeft && x <= tailLeft + 2;
}

bool onEdge(int x, int y) {
    return !inArrow(x - 1, y) || !inArrow(x + 1, y) || !inArrow(x, y - 1) || !inArrow(x, y + 1);
}

}  // namespace

std::string demoPointerTga() {
    content::TgaImage image;
    image.width = image.height = kSize;
    image.depth = 32;
    // Eight bits of alpha; the rows from the top.
    image.descriptor = 0x28;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool in = inArrow(x, y);
            const char shade = in && !onEdge(x, y) ? '\xFF' : '\0';
            image.texels += std::string(3, shade);
            image.texels.push_back(in ? '\xFF' : '\0');
        }
    }
    return content::writeTga(image);
}

}  // namespace quor::tal2::tool
