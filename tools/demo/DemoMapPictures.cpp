// The map's pictures: the minimap's frame (opaque rim, see-through middle), the local player's ring, the
// soldier's arrow, the spawn dot and circle, the calls, the nine objective states filled by how much is left,
// the sonar's sweep, the scout camera's view and the vehicles' common icon; 16 x 16 Targa pictures drawn from
// shapes, white where the map tints them. The objectives' ".dds" names find their ".tga" files: the texture
// manager looks a picture up by its name without the extension.
#include "tools/demo/DemoHud.h"

#include "tools/content/TextureFileWriter.h"

#include <cmath>
#include <functional>

namespace quor::tal2::tool {

namespace {

constexpr int kMapEdge = 16;
using MapShape = std::function<bool(float x, float y)>;

// x and y from -1 to 1 over the picture, y down.
std::string shapeTga(const MapShape& shape, const std::uint8_t colour[4]) {
    return demoDrawnTga([&](float x, float y, int, int) {
        return DemoTexel{colour[0], colour[1], colour[2], std::uint8_t(shape(x, y) ? colour[3] : 0)};
    });
}

float radius(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

std::string demoDrawnTga(const std::function<DemoTexel(float x, float y, int row, int column)>& texel) {
    content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;  // eight alpha bits, top row first
    image.width = image.height = kMapEdge;
    for (int row = 0; row < kMapEdge; ++row)
        for (int column = 0; column < kMapEdge; ++column) {
            const DemoTexel t =
                texel((column + 0.5f) / kMapEdge * 2 - 1, (row + 0.5f) / kMapEdge * 2 - 1, row, column);
            image.texels += {char(t.blue), char(t.green), char(t.red), char(t.alpha)};
        }
    return content::writeTga(image);
}

std::vector<DemoMapPictureFile> demoMapPictureFiles() {
    static const std::uint8_t kWhite[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    static const std::uint8_t kFrame[4] = {0xB8, 0xB0, 0x98, 0xFF};
    static const std::uint8_t kMedic[4] = {0xF0, 0x40, 0x38, 0xFF};
    static const std::uint8_t kEngineer[4] = {0xF0, 0xC0, 0x30, 0xFF};
    static const std::uint8_t kSweep[4] = {0x60, 0xF0, 0x70, 0xA0};
    std::vector<DemoMapPictureFile> files{
        {"Minimap/Icon_mapbar_small.tga",
            shapeTga([](float x, float y) { return std::fabs(x) > 0.875f || std::fabs(y) > 0.875f; }, kFrame)},
        {"Minimap/minimap_icon_ring_32x32.tga",
            shapeTga([](float x, float y) { return radius(x, y) > 0.7f && radius(x, y) < 0.95f; }, kWhite)},
        {"Minimap/minimap_icon_soldier_16x16.tga",
            shapeTga([](float x, float y) { return y > -0.8f && y < 0.8f && std::fabs(x) < (y + 0.8f) / 2.4f; }, kWhite)},
        {"Minimap/minimap_icon_stationary_16x16.tga",
            shapeTga([](float x, float y) { return std::fabs(x) < 0.5f && std::fabs(y) < 0.5f; }, kWhite)},
        {"Minimap/minimap_icon_common_16x16.tga",
            shapeTga([](float x, float y) { return std::fabs(x) < 0.5f && std::fabs(y) < 0.85f; }, kWhite)},
        {"Minimap/map_dot.tga", shapeTga([](float x, float y) { return radius(x, y) < 0.5f; }, kWhite)},
        {"Minimap/map_circle.tga",
            shapeTga([](float x, float y) { return radius(x, y) > 0.6f && radius(x, y) < 0.9f; }, kWhite)},
        {"Minimap/map_medic.tga",
            shapeTga([](float x, float y) { return std::fabs(x) < 0.25f || std::fabs(y) < 0.25f; }, kMedic)},
        {"Minimap/map_engineer.tga",
            shapeTga([](float x, float y) { return std::fabs(x + y) < 0.35f || radius(x - 0.5f, y + 0.5f) < 0.35f; },
                kEngineer)},
        {"Minimap/artillery_minimap_camview_128x128.tga",
            shapeTga([](float x, float y) { return y < 0.0f && std::fabs(x) < -y; }, kWhite)},
        {"Submarine/sonar.tga", shapeTga([](float x, float y) { return radius(x, y) < 1.0f && x > 0.0f && y < 0.0f; },
                                    kSweep)},
    };
    // State k of nine shows k eighths of the objective still to do: a disc filled from the bottom.
    static const char* const kStates[9] = {"000", "012", "025", "037", "050", "062", "075", "087", "100"};
    for (int k = 0; k < 9; ++k) {
        const float level = 1.0f - 2.0f * static_cast<float>(k) / 8.0f;
        files.push_back({std::string("Minimap/Objectives/Objective") + kStates[k] + ".tga",
            shapeTga([level](float x, float y) { return radius(x, y) < 0.9f && (radius(x, y) > 0.7f || y > level); },
                kWhite)});
    }
    return files;
}

}  // namespace quor::tal2::tool
