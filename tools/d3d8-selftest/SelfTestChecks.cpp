// Where each element of the self-test frame is read, and the check of a frame against them.
#include "tools/d3d8-selftest/SceneColours.h"
#include "tools/d3d8-selftest/SelfTestScene.h"

#include <cstdlib>

namespace tarvos::selftest {

// Rows are packed without gaps, four bytes a pixel, and the bytes come back in stored order. The
// position is not range-checked, so x and y must lie inside the frame.
std::array<int, 4> Frame::at(int x, int y) const {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The size should divide by 4, since the scene places its cells with a float and this drops the
// remainder. At size 256 a cell is 64, and the centre of cell (3, 1) is (224, 96).
std::vector<Element> elements(int size) {
    const int cell = size / 4;
    // The centre of a cell; the pre-transformed triangle fills its cell's lower-left half.
    auto centre = [cell](const char* name, int column, int row, SceneColour colour) {
        return Element{name, column * cell + cell / 2, row * cell + cell / 2, {colour.red, colour.green, colour.blue}};
    };
    // The cell's centre lies right on the triangle's slanted edge, where either colour could be
    // drawn. With a cell of 64 the point moves to (16, 112), well below the edge, which is at y =
    // 80 there.
    Element triangle = centre("pre-transformed triangle", 0, 1, kTriangle);
    triangle.x = cell / 4;
    triangle.y = cell + 3 * cell / 4;
    // The last two points catch shapes that spill over. With a cell of 64 they are (48, 80), above
    // the slanted edge at y = 112, and (160, 136), 8 pixels below the program's quad.
    return {centre("clear", 3, 3, kBackground), centre("first clear rectangle", 0, 0, kRectangles),
        centre("second clear rectangle", 1, 0, kRectangles), centre("locked texture", 2, 0, kLockedTexture),
        centre("DXT1 texture", 3, 0, kCompressedTexture), triangle, centre("lit mesh", 1, 1, kLitMesh),
        centre("vertex and pixel programs", 2, 1, kProgram), centre("replayed state block", 3, 1, kStateBlock),
        centre("render target", 0, 2, kRenderTarget),
        // Outside the triangle, and outside the program's quad: the background.
        Element{"beside the triangle", cell - cell / 4, cell + cell / 4, {16, 32, 48}},
        Element{"beside the program's quad", 2 * cell + cell / 2, 2 * cell + cell / 8, {16, 32, 48}}};
}

// An empty result means the frame passed. A wrong size returns at once, because the sample points
// would then hit other pixels or lie outside the frame.
std::vector<std::string> check(const Frame& frame, int size) {
    std::vector<std::string> failures;
    if (frame.width != size || frame.height != size) {
        failures.push_back("the frame is " + std::to_string(frame.width) + " x " + std::to_string(frame.height));
        return failures;
    }
    for (const Element& element : elements(size)) {
        const std::array<int, 4> read = frame.at(element.x, element.y);
        bool near = true;
        // Two steps of tolerance a channel allow for rounding: 0.3 * 255 is 76.5 and may be read
        // as 76 or 77. Alpha is not compared.
        for (int i = 0; i < 3; ++i)
            near = near && std::abs(read[i] - element.colour[i]) <= 2;
        if (!near)
            failures.push_back(element.name + " at (" + std::to_string(element.x) + ", " + std::to_string(element.y) +
                               ") reads (" + std::to_string(read[0]) + ", " + std::to_string(read[1]) + ", " +
                               std::to_string(read[2]) + "), not (" + std::to_string(element.colour[0]) + ", " +
                               std::to_string(element.colour[1]) + ", " + std::to_string(element.colour[2]) + ")");
    }
    return failures;
}

}  // namespace tarvos::selftest
