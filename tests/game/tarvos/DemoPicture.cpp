/*
 * Turns screenshots into small pictures that can be compared with some tolerance. A Targa file is
 * decoded by the engine's own reader into a list of colours, then shrunk to a fixed size by taking
 * medians, which hides fine detail and stray pixels. The small picture can be averaged over rows
 * or matched region by region against an expected one, and any picture can be written back as
 * Targa.
 */
#include "tests/game/tarvos/DemoPicture.h"

#include "core/SmartPtr.h"
#include "io/file/MemStream.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/Texels.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/TextureManager.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/TextureFileWriter.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tarvos::test {

namespace rend = quor::tal2::rend;
using quor::tal2::SmartPtr;
using rend::Color32;

namespace {

constexpr unsigned int kReducedWidth = 100, kReducedHeight = 75;

}  // namespace

// Gives nothing if the header or the texels cannot be read.
std::optional<Picture> readPicture(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    SmartPtr<quor::tal2::io::MemStream> stream(new quor::tal2::io::MemStream());
    auto* file = static_cast<quor::tal2::io::IMemStream*>(stream.get());
    file->write(bytes.data(), unsigned(bytes.size()));
    file->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
    rend::TextureHandlerTarga::Header header;
    // Reading the header moves the file position, and the reader below needs the file from its
    // first byte, so it is rewound again.
    if (!rend::TextureHandlerTarga::loadHeader(file, header) || !file->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0))
        return std::nullopt;
    SmartPtr<rend::TextureManager> manager(new rend::TextureManager());
    // Declared after the manager, so the slot is given up before the manager is released.
    ScopedSlot<rend::ITextureManager*> managerSlot{rend::textureManager, manager.get()};
    SmartPtr<rend::TextureHandlerTarga> reader(new rend::TextureHandlerTarga());
    SmartPtr<rend::MemTexture2D> texture(new rend::MemTexture2D());
    // A colour-mapped picture (a lightmap) is read through its palette: red, green and blue texels.
    const bool mapped = header.imageType == 1;
    if (!texture->create(header.width, header.height, 1, mapped ? rend::TF_RGB_888 : rend::TF_ARGB_8888) ||
        !reader->load(file, texture.get()))
        return std::nullopt;
    Picture picture{header.width, header.height, {}};
    const unsigned char* texels = texture->getData();
    // Texels are taken as one unbroken run without padding between rows: texel i starts at byte i
    // * 3 when mapped and at i * 4 otherwise.
    for (std::size_t i = 0; i < std::size_t(header.width) * header.height; ++i) {
        if (mapped) {
            const unsigned char* texel = texels + i * 3;
            picture.pixels.emplace_back(texel[0], texel[1], texel[2], 255);
            continue;
        }
        const std::uint32_t argb = rend::texels::load32(texels + i * 4);
        picture.pixels.push_back(Color32::fromArgb(argb));
    }
    return picture;
}

// Each small pixel is the median of its block, taken for each channel on its own, so the resulting
// colour need not occur in the block. Outliers that fill less than half of a block cannot pull the
// result beyond the other values.
Picture reduced(const Picture& full) {
    Picture small{kReducedWidth, kReducedHeight, {}};
    std::array<std::vector<std::uint8_t>, 3> channels;
    for (unsigned int y = 0; y < small.height; ++y) {
        const unsigned int top = y * full.height / small.height, bottom = (y + 1) * full.height / small.height;
        for (unsigned int x = 0; x < small.width; ++x) {
            // Rounding down makes neighbouring blocks meet without gap or overlap. At a width of
            // 640, columns 0 to 3 begin at 0, 6, 12 and 19, so blocks are 6 or 7 wide.
            const unsigned int left = x * full.width / small.width, right = (x + 1) * full.width / small.width;
            for (auto& channel : channels)
                channel.clear();
            for (unsigned int row = top; row < bottom; ++row)
                for (unsigned int column = left; column < right; ++column) {
                    const Color32& c = full.at(column, row);
                    channels[0].push_back(c.red);
                    channels[1].push_back(c.green);
                    channels[2].push_back(c.blue);
                }
            // Happens when the full picture is smaller than the reduced one: at a width of 50,
            // column 0 runs from 0 to 0. Such a pixel becomes black.
            if (channels[0].empty()) {
                small.pixels.emplace_back(0, 0, 0, 255);
                continue;
            }
            const std::size_t middle = channels[0].size() / 2;
            // Only the middle element has to be in its sorted place, so a full sort is not needed.
            // Of 64 values it is the one at index 32, the upper of the two middle ones.
            for (auto& channel : channels)
                std::nth_element(channel.begin(), channel.begin() + std::ptrdiff_t(middle), channel.end());
            small.pixels.emplace_back(channels[0][middle], channels[1][middle], channels[2][middle], 255);
        }
    }
    return small;
}

std::string tgaOf(const Picture& picture) {
    quor::tal2::content::TgaImage image;
    image.imageType = 2;
    image.depth = 32;
    // In the Targa format this means 8 alpha bits (0x08) with the top row first (0x20). The texels
    // are stored as blue, green, red, alpha.
    image.descriptor = 0x28;
    image.width = std::uint16_t(picture.width);
    image.height = std::uint16_t(picture.height);
    for (const Color32& c : picture.pixels)
        image.texels += std::string{char(c.blue), char(c.green), char(c.red), char(c.alpha)};
    return quor::tal2::content::writeTga(image);
}

// The tolerance is inclusive and holds for each channel separately: with 10, 100 matches 110 but
// not 111. Alpha is ignored.
bool near(const Color32& a, const Color32& b, int tolerance) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

// Covers the rows from first up to but not including end. There must be at least one pixel in
// them, as the sums are divided by their number; fractions are dropped.
Color32 meanOf(const Picture& small, unsigned int first, unsigned int end) {
    std::array<unsigned long, 3> sum{};
    unsigned long n = 0;
    for (unsigned int y = first; y < end; ++y)
        for (unsigned int x = 0; x < small.width; ++x, ++n) {
            sum[0] += small.at(x, y).red;
            sum[1] += small.at(x, y).green;
            sum[2] += small.at(x, y).blue;
        }
    return Color32(std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n), std::uint8_t(sum[2] / n), 255);
}

// Both pictures must cover the same rows and columns, because one pair of coordinates is used for
// both.
std::vector<RegionMatch> matchRegions(const Picture& small, const Picture& expected) {
    std::vector<RegionMatch> regions{{"sky", 0, 0}, {"ground", 0, 0}};
    // Kept in the same order as the regions above, since one index picks the name and the rows.
    const unsigned int(*rows[2])[2] = {&kSkyRows, &kGroundRows};
    for (std::size_t r = 0; r < regions.size(); ++r)
        for (unsigned int y = (*rows[r])[0]; y < (*rows[r])[1]; ++y)
            for (unsigned int x = 0; x < small.width; ++x) {
                // Columns with smoke count neither as matching nor in the total, so they cannot
                // change the share that matches.
                if (x >= kSmokeColumns[0] && x < kSmokeColumns[1])
                    continue;
                regions[r].matching += near(small.at(x, y), expected.at(x, y), kDemoTolerance) ? 1 : 0;
                ++regions[r].all;
            }
    return regions;
}

}  // namespace tarvos::test
