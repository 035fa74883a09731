// The average mipmap filter: every level from level 0, blocks narrowed by a short side, rounding down, into a
// memory texture whose small levels hold the texels written there; formats it cannot average left untouched;
// scaling one level into another texture's.
#include "core/IPersist.h"
#include "core/SmartPtr.h"
#include "rend/texture/AverageMipmapScaleFilter.h"
#include "rend/texture/MemTexture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

// All levels start as 0xAB, which makes a byte that nobody wrote recognisable. Tests rely on this
// to show that a level was left alone.
SmartPtr<MemTexture2D> memoryTexture(unsigned int width, unsigned int height, unsigned int levels,
    TextureFormat format) {
    SmartPtr<MemTexture2D> texture;
    texture.reset(new MemTexture2D());
    texture->create(width, height, levels, format);
    std::memset(texture->getData(), 0xAB, texture->getBufferSize());
    return texture;
}

// Counts texels from the start of the level without a row offset, so it serves the first row.
// Levels 1 to 3 of the 8 x 2 texture read with it have only one.
std::uint32_t argbAt(MemTexture2D& texture, unsigned int level, unsigned int x) {
    std::uint32_t word;
    std::memcpy(&word, texture.getMipmapData(level) + 4 * x, 4);
    return word;
}

class MipmapFilterTest : public ::testing::Test {
protected:
    SmartPtr<AverageMipmapScaleFilter> mFilter{new AverageMipmapScaleFilter()};
};

TEST_F(MipmapFilterTest, EveryLevelAveragesBlocksOfLevelZeroRoundingDown) {
    auto texture = memoryTexture(8, 2, 4, TF_ARGB_8888);
    // Texel (x, y): alpha 255 - x, red 50 y, green 100 + x, blue 10 x + y.
    for (unsigned int y = 0; y < 2; ++y)
        for (unsigned int x = 0; x < 8; ++x) {
            // Each channel follows its own rule, so a mixed-up channel shows. Red depends on the
            // row alone and averages (0 + 50) / 2 = 25 in any block that spans both rows.
            const std::uint32_t word = (255 - x) << 24 | (50 * y) << 16 | (100 + x) << 8 | (10 * x + y);
            std::memcpy(texture->getData() + 32 * y + 4 * x, &word, 4);
        }
    // Level 1, texel 0 covers x 0 and 1 in both rows: blue is 0, 10, 1 and 11, a sum of 22, and 22
    // / 4 = 5.5 becomes 5. Alpha averages 254.5 and becomes 254.
    ASSERT_TRUE(mFilter->generateMipmaps(texture.get()));
    for (unsigned int i = 0; i < 4; ++i)  // 2 x 2 blocks
        EXPECT_EQ(argbAt(*texture, 1, i), (254 - 2 * i) << 24 | 25u << 16 | (100 + 2 * i) << 8 | (20 * i + 5))
            << "level 1 texel " << i;
    for (unsigned int j = 0; j < 2; ++j)  // 4 x 2 blocks: the height is all there is
        EXPECT_EQ(argbAt(*texture, 2, j), (253 - 4 * j) << 24 | 25u << 16 | (101 + 4 * j) << 8 | (40 * j + 15))
            << "level 2 texel " << j;
    // The mean of x is 3.5 and of y 0.5: alpha 251.5, green 103.5 and blue 35.5 all lose their
    // half. Averaging the rounded levels above instead would let such losses pile up.
    EXPECT_EQ(argbAt(*texture, 3, 0), 251u << 24 | 25u << 16 | 103u << 8 | 35u) << "level 3: one 8 x 2 block";
}

// Each level made from the sums of the level above must hold what averaging level 0 straight gives.
TEST_F(MipmapFilterTest, GeneratedLevelsEqualLevelZeroScaledStraightIntoThem) {
    struct Case {
        unsigned int width, height, levels;
        TextureFormat format;
    };
    // Besides powers of two there are odd sides (5, 7 and 3), where a shift drops a remainder, and
    // a texture one texel wide, whose blocks can only grow in height.
    for (const Case& c : {Case{16, 16, 5, TF_RGB_888}, Case{32, 4, 6, TF_ARGB_8888}, Case{12, 5, 4, TF_L_8},
             Case{7, 3, 3, TF_RGB_888}, Case{1, 16, 5, TF_ARGB_8888}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
        auto texture = memoryTexture(c.width, c.height, c.levels, c.format);
        auto straight = memoryTexture(c.width, c.height, c.levels, c.format);
        // Level 0 alone is filled, and both textures get the same bytes. The i / 5 part keeps the
        // pattern from repeating after 256 bytes.
        const unsigned int levelBytes = c.width * c.height * getBitSize(c.format) / 8;
        for (unsigned int i = 0; i < levelBytes; ++i)
            texture->getData()[i] = straight->getData()[i] = static_cast<unsigned char>(i * 37 + i / 5);
        ASSERT_TRUE(mFilter->generateMipmaps(texture.get()));
        for (unsigned int level = 1; level < c.levels; ++level) {
            // Source and destination are the same texture here. Level 0 is read and only a level
            // above it is written, so the source stays intact for the next round.
            ASSERT_TRUE(mFilter->scale(straight.get(), 0, straight.get(), int(level)));
            // The comparison covers the texels of the level, with sides held at 1 or more: 7 x 3
            // at level 2 is 1 x 1, 3 bytes in RGB 888.
            const std::size_t bytes = std::size_t(std::max(1u, c.width >> level)) * std::max(1u, c.height >> level) *
                                      getBitSize(c.format) / 8;
            EXPECT_EQ(std::memcmp(texture->getMipmapData(level), straight->getMipmapData(level), bytes), 0)
                << "level " << level;
        }
    }
}

TEST_F(MipmapFilterTest, FormatsItCannotAverageAreRefusedUntouched) {
    // There is a second level to generate, so the refusal comes from the format and not from
    // having nothing to do.
    for (TextureFormat format : {TF_XRGB_8888, TF_RGB_565, TF_ARGB_4444, TF_S3TC1}) {
        SCOPED_TRACE(format);
        auto texture = memoryTexture(4, 4, 2, format);
        // The copy takes in all levels, so a change in level 0 would be noticed as well as one in
        // level 1.
        const std::vector<unsigned char> before(texture->getData(), texture->getData() + texture->getBufferSize());
        EXPECT_FALSE(mFilter->generateMipmaps(texture.get()));
        EXPECT_EQ(std::vector<unsigned char>(texture->getData(), texture->getData() + texture->getBufferSize()),
            before);
    }
}

TEST_F(MipmapFilterTest, ScaleAveragesOneLevelIntoAnotherTexturesLevel) {
    auto source = memoryTexture(8, 8, 1, TF_L_8);
    for (unsigned int i = 0; i < 64; ++i)
        source->getData()[i] = static_cast<unsigned char>(i);  // x + 8 y
    auto destination = memoryTexture(8, 8, 3, TF_L_8);
    // Level 2 of 8 x 8 is 2 x 2, so a texel averages a 4 x 4 block. The first has mean x 1.5 and
    // mean y 1.5, which gives 1.5 + 12 = 13.5, cut to 13. The block to its right adds 4, and the
    // one below adds 8 x 4 = 32.
    ASSERT_TRUE(mFilter->scale(source.get(), 0, destination.get(), 2));
    const unsigned char* level2 = destination->getMipmapData(2);
    EXPECT_EQ(std::vector<unsigned char>(level2, level2 + 4), (std::vector<unsigned char>{13, 17, 45, 49}));
    EXPECT_EQ(destination->getData()[0], 0xAB) << "level 0 is not written";
    EXPECT_FALSE(mFilter->scale(destination.get(), 2, source.get(), 1)) << "no level finer than the source";
}

TEST_F(MipmapFilterTest, ItNamesItsClassThroughItsSecondBase) {
    // The query gives an untyped pointer, so it has to be the address of exactly this base. Had it
    // returned the start of the object instead, the call below would go through the wrong function
    // table.
    auto* named = static_cast<quor::tal2::IPersist*>(mFilter->queryInterface(quor::tal2::IID_IPersist));
    ASSERT_NE(named, nullptr);
    // The number is the one under which the texture module lists the average mipmap filter.
    EXPECT_EQ(named->getClassID(), 3442637307u);
    EXPECT_EQ(mFilter->queryInterface(IID_IScaleFilter), static_cast<IScaleFilter*>(mFilter.get()));
    EXPECT_EQ(mFilter->queryInterface(IID_ITextureConverter), nullptr);
}

}  // namespace
}  // namespace tarvos::test
