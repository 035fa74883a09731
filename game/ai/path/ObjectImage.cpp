/*
 * Draws cut and door segments into a square byte buffer and writes the bytes to a file without a
 * header. The path and the side are checked before the buffer is allocated, then one Bresenham
 * object takes both sets of segments and hands its cells to ImagePlotter. Doors come after cuts
 * and carry the background value, so a door erases the stretch of a cut it covers.
 */
#include "game/ai/path/ObjectImage.h"

#include "core/Debug.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/Bresenham.h"
#include "io/file/File.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace quor::gw::ai {

namespace {

// Beyond this the picture of a mesh of kilometres would take gigabytes.
constexpr int kLargestSide = 4096;

class ImagePlotter {
public:
    ImagePlotter(std::string& bytes, int side) : mBytes(bytes), mSide(side) {}
    bool plot(int x, int z) {
        // Cells outside the square are dropped, since their index would fall in another row or
        // outside the buffer.
        if (x >= 0 && z >= 0 && x < mSide && z < mSide)
            mBytes[std::size_t(z) * std::size_t(mSide) + std::size_t(x)] = static_cast<char>(mValue);
        return true;
    }
    void setValue(unsigned char value) { mValue = value; }

private:
    std::string& mBytes;
    int mSide;
    unsigned char mValue = 127;
};

int bitsFor(float extent) {
    // An extent of 100 gives 1 + 6.64, cut to 7 bits and so a side of 128; extents below 1 count
    // as 1 and give 1 bit. A NaN fails the comparison below and ends at 31.
    const double bits = 1.0 + std::log10(std::max(double(extent), 1.0)) / std::log10(2.0);
    return bits < 31.0 ? static_cast<int>(bits) : 31;
}

}  // namespace

int objectImageSide(float extentX, float extentZ) {
    const int bits = std::max(bitsFor(extentX), bitsFor(extentZ));
    // Shifting by 31 would overflow an int, so such extents answer INT_MAX, which writeObjectImage
    // refuses as too large.
    return bits > 30 ? INT_MAX : 1 << bits;
}

bool writeObjectImage(const std::string& templateName, const quor::tal2::Vec3& low, const quor::tal2::Vec3& high,
    const std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>>& cuts,
    const std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>>& doors) {
    const std::optional<quor::tal2::io::GamePath> path =
        quor::tal2::io::GamePath::confine("ObjectImages/" + templateName + "8BitPow2.raw");
    if (!path)
        return false;
    const int side = objectImageSide(high.x - low.x, high.z - low.z);
    if (side > kLargestSide) {
        quor::tal2::debugError() << "Object image of " << templateName << " not written: " << side << " cells a side";
        return false;
    }
    std::string bytes(std::size_t(side) * std::size_t(side), '\0');
    ImagePlotter plotter(bytes, side);
    Bresenham<ImagePlotter> line(&plotter);
    line.setWindow(0, 0, side, side);
    const auto draw = [&](const std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>>& segments) {
        for (const auto& [a, b] : segments)
            line.originalLine(MapPos::toCell(a.x - low.x), MapPos::toCell(a.z - low.z), MapPos::toCell(b.x - low.x),
                MapPos::toCell(b.z - low.z));
    };
    draw(cuts);
    plotter.setValue(0);
    draw(doors);
    quor::tal2::io::File file;
    return file.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_WRITE) && file.write(bytes);
}

}  // namespace quor::gw::ai
