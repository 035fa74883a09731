// DDS files: descriptions with skipped top levels, level sizes, formats by code and mask, loads that pass
// over skipped levels and fold the last level into the checksum, and the headers and loads that are refused.
#include "io/file/Crc32.h"
#include "rend/texture/MemTexture3D.h"
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureInfoRecords.h"
#include "tests/rend/texture/TextureFileFixture.h"
#include "tools/content/TextureFileWriter.h"

#include <bit>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;
using quor::tal2::content::DdsImage;
using quor::tal2::content::writeDds;

// Every level of the file, each level's bytes counting up from its level number.
std::string levels(TextureFormat format, unsigned int width, unsigned int height, unsigned int count) {
    // Level k is filled with the single value k + 1, so file level 0 holds ones and file level 2
    // holds threes. A texture level can then be traced back to its place in the file by its first
    // byte, and no level looks like zeroed memory.
    std::string bytes;
    for (unsigned int k = 0; k < count; ++k)
        bytes += std::string(TextureHandlerDDS::levelSize(format, width, height, k), char(k + 1));
    return bytes;
}

// The fourth character picks the format used for the sizes: '1' gives 8-byte blocks, anything else
// is sized as DXT5 with 16-byte blocks. The code must therefore have at least four characters.
DdsImage dxt(const char* code, unsigned int width, unsigned int height, unsigned int mipmaps) {
    // The code itself goes into the header unchanged; the format only decides how many texel bytes
    // follow.
    const TextureFormat format = code[3] == '1' ? TF_S3TC1 : TF_S3TC5;
    return {width, height, 0, mipmaps, code, 0, 0, false, levels(format, width, height, mipmaps)};
}

// Each helper writes the image to file bytes first and hands them to the handler as a stream, so a
// test covers header parsing together with the step it is about.
class DdsFileTest : public TextureFileFixture {
protected:
    // A new handler reads each description. A refused file comes back as an empty pointer, which
    // callers check before they use it.
    SmartPtr<ITextureInfo> info(const DdsImage& image) {
        auto handler = adopt(new TextureHandlerDDS());
        return adopt(handler->getInfo(stream(writeDds(image))));
    }
    // The texture must already be created with its size, levels and format: the load fits the file
    // to the texture, not the other way round. The caller keeps ownership of the texture.
    bool load(const DdsImage& image, ITexture* texture) {
        auto handler = adopt(new TextureHandlerDDS());
        return handler->load(stream(writeDds(image)), texture);
    }
    // Null passes through, so a refused description fails the caller's assertion instead of
    // crashing on the query.
    static ITexture2DInfo* flat(ITextureInfo* info) {
        return info ? static_cast<ITexture2DInfo*>(info->queryInterface(IID_ITexture2DInfo)) : nullptr;
    }
};

TEST_F(DdsFileTest, TheSkipSettingShrinksTheDescriptionWithinTheBlockAndSizeLimits) {
    // Skipping s levels shifts both sides right by s and takes s off the level count: 512 with
    // skip 2 gives 128 and 10 - 2 = 8 levels. In the third case only 6 of the 8 asked levels go:
    // 1024 >> 6 = 16, 256 >> 6 = 4 and 11 - 6 = 5. In the last, a file of 2 levels can lose just
    // one, which leaves 256 and one level.
    struct Case {
        DdsImage image;
        unsigned int skip, width, height, mipmaps;
    } cases[] = {
        {dxt("DXT1", 512, 512, 10), 2, 128, 128, 8},
        {dxt("DXT1", 64, 64, 7), 3, 64, 64, 7},      // 64 wide or less: never reduced
        {dxt("DXT5", 1024, 256, 11), 8, 16, 4, 5},   // the block rule stops at 256 >> 6 = 4
        {dxt("DXT1", 512, 512, 2), 5, 256, 256, 1},  // no further than the last level
    };
    for (const Case& c : cases) {
        // The setting has to be in place before the description is made, since the reduction is
        // already part of the sizes it reports.
        manager->setSkipMipmaps(c.skip);
        auto description = info(c.image);
        ITexture2DInfo* two = flat(description.get());
        ASSERT_NE(two, nullptr) << c.image.width;
        EXPECT_EQ(two->getWidth(), c.width);
        EXPECT_EQ(two->getHeight(), c.height);
        EXPECT_EQ(two->getNumMipmaps(), c.mipmaps) << c.image.width << " skip " << c.skip;
    }
}

TEST_F(DdsFileTest, LevelSizesOfABlockFileKeepOneBlockBelowFourTexels) {
    // 16 x 16 is 4 x 4 blocks of 8 bytes, 128 in all; 8 x 8 is 2 x 2 blocks, 32. From 4 x 4 down
    // to 1 x 1 one whole block remains, so the size stops at 8.
    const std::uint64_t expected[] = {128, 32, 8, 8, 8};
    for (unsigned int k = 0; k < 5; ++k)
        EXPECT_EQ(TextureHandlerDDS::levelSize(TF_S3TC1, 16, 16, k), expected[k]) << k;
    // Level 3 is 2 x 2 texels, still one 16-byte DXT5 block.
    EXPECT_EQ(TextureHandlerDDS::levelSize(TF_S3TC5, 16, 16, 3), 16u);
    // Without blocks the size is plain texels times bytes: level 1 of 16 x 8 is 8 x 4 texels of 2
    // bytes.
    EXPECT_EQ(TextureHandlerDDS::levelSize(TF_RGB_565, 16, 8, 1), 64u);
}

// A non-square file's chain ends in levels one texel (or one block) along each side: every level arrives
// whole, in the texture's layout, however far its shorter side has fallen to one.
TEST_F(DdsFileTest, EveryLevelOfANonSquareFileLoadsAsTheFileHoldsIt) {
    // Block formats are named by their code and leave bits and mask at zero; the others have an
    // empty code and are told apart by bits and, at 16 bits, by the green mask.
    struct Format {
        TextureFormat format;
        const char* code;
        unsigned int bits, green;
    } formats[] = {
        {TF_ARGB_8888, "", 32, 0},
        {TF_RGB_888, "", 24, 0},
        {TF_RGB_565, "", 16, 0x07E0},
        {TF_ARGB_1555, "", 16, 0x03E0},
        {TF_ARGB_4444, "", 16, 0x00F0},
        {TF_S3TC1, "DXT1", 0, 0},
        {TF_S3TC3, "DXT3", 0, 0},
        {TF_S3TC5, "DXT5", 0, 0},
    };
    // Wide, tall and very wide: in all three the shorter side reaches one texel while the longer
    // still has levels to go.
    const std::pair<unsigned int, unsigned int> sizes[] = {{16, 8}, {4, 32}, {64, 4}};
    for (const Format& f : formats) {
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(
                std::to_string(width) + " x " + std::to_string(height) + " format " + std::to_string(int(f.format)));
            // The longer side sets the length of a full chain: 16 has a bit width of 5, for 16, 8,
            // 4, 2 and 1.
            const unsigned int count = unsigned(std::bit_width(std::max(width, height)));
            // Each level's bytes as the file holds them, told apart by level and place.
            std::vector<std::string> level(count);
            std::string file;
            for (unsigned int k = 0; k < count; ++k) {
                // 16 x 8 at level 4 would shift the height to 0; the lower bound of 1 keeps the
                // level at 1 x 1.
                const unsigned int w = std::max(1u, width >> k), h = std::max(1u, height >> k);
                // The size is worked out here rather than taken from levelSize, so an error there
                // can't hide itself. A block has 16 texels, so its bytes are 16 times the bits
                // over 8, or bits times 2: 4 bits give 8 bytes. Sides round up to whole blocks, so
                // 2 x 1 texels still take one.
                const std::size_t bytes = isBlockFormat(f.format)
                                              ? std::size_t((w + 3) / 4) * ((h + 3) / 4) * getBitSize(f.format) * 2
                                              : std::size_t(w) * h * getBitSize(f.format) / 8;
                // Neighbouring bytes differ by 7 and neighbouring levels start 37 apart, so a
                // shifted row or a swapped level shows in the comparison. The values wrap at 256.
                for (std::size_t i = 0; i < bytes; ++i)
                    level[k].push_back(char(1 + k * 37 + i * 7));
                file += level[k];
            }
            auto texture = levelTexture(width, height, count, f.format);
            ASSERT_TRUE(load({width, height, 0, count, f.code, f.bits, f.green, false, file}, texture.get()));
            for (unsigned int k = 0; k < count; ++k) {
                std::string expected = level[k];
                // The other formats are expected byte for byte; only here are the first and third
                // byte of a texel exchanged, and the bound i + 2 keeps the swap within the last
                // whole texel.
                if (f.format == TF_RGB_888)  // blue, green, red in the file
                    for (std::size_t i = 0; i + 2 < expected.size(); i += 3)
                        std::swap(expected[i], expected[i + 2]);
                // The level's room beyond what the file holds stays untouched.
                expected.resize(texture->texels[k].size(), '\0');
                EXPECT_EQ(std::string(texture->texels[k].begin(), texture->texels[k].end()), expected) << "level " << k;
            }
        }
    }
    // A volume's last levels too: 4 x 2 x 2, then 2 x 1 x 1 and 1 x 1 x 1.
    std::string texels;
    // The three levels have 16, 2 and 1 texels of 4 bytes, 76 bytes in all, so level 1 starts at
    // byte 64 and level 2 at byte 72. Counting up from 1 gives each byte its own value.
    for (int i = 0; i < (16 + 2 + 1) * 4; ++i)
        texels.push_back(char(i + 1));
    auto volume = adopt(new MemTexture3D());
    volume->create(4, 2, 2, 3, TF_ARGB_8888);
    ASSERT_EQ(volume->getNumLods(), 3u);
    ASSERT_TRUE(load({4, 2, 2, 3, "", 32, 0, true, texels}, volume.get()));
    // Two texels are 8 bytes. Height and depth have both shrunk to 1 here, and a load that let the
    // depth reach 0 would bring nothing.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(volume->getMipmapData(1)), 8), texels.substr(64, 8));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(volume->getMipmapData(2)), 4), texels.substr(72, 4));
}

TEST_F(DdsFileTest, FormatsComeFromTheCodeOrTheBitsAndGreenMask) {
    // With a code, bits and mask are zero. Without one, 24 and 32 bits are enough by themselves,
    // and 16 bits need one of three green masks: a mask of 0x001F matches none of them and is
    // refused, as is a depth of 8 bits.
    struct Case {
        const char* code;
        unsigned int bits, green;
        bool known;
        TextureFormat format;
    } cases[] = {
        {"DXT3", 0, 0, true, TF_S3TC3},
        {"", 24, 0, true, TF_RGB_888},
        {"", 32, 0, true, TF_ARGB_8888},
        {"", 16, 0x00F0, true, TF_ARGB_4444},
        {"", 16, 0x03E0, true, TF_ARGB_1555},
        {"", 16, 0x07E0, true, TF_RGB_565},
        {"", 16, 0x001F, false, TF_NONE},
        {"", 8, 0, false, TF_NONE},
    };
    for (const Case& c : cases) {
        // 64 bytes are a full 4 x 4 level at 32 bits, the largest of these formats, so a short
        // file is not what makes a case fail.
        DdsImage image{4, 4, 0, 1, c.code, c.bits, c.green, false, std::string(64, '\0')};
        auto description = info(image);
        ASSERT_EQ(description != nullptr, c.known) << c.bits << " " << c.green;
        // A refused case has no description to ask, so the format is compared only when one is
        // expected.
        if (c.known)
            EXPECT_EQ(description->getFormat(), c.format);
    }
}

TEST_F(DdsFileTest, DamagedHeadersGiveNoDescription) {
    // The damaged files start from an image with one thing changed in it, so the change is what
    // the refusal answers to.
    std::string good = writeDds(dxt("DXT1", 8, 8, 1));
    std::string badMagic = good;
    // The magic is "DDS" and a space; only its fourth byte is spoiled, which a check of the first
    // three letters would miss.
    badMagic[3] = 'X';
    DdsImage zeroWidth = dxt("DXT1", 8, 8, 1);
    // Changed after the texels were made, so the file still carries the bytes of an 8 x 8 level
    // and only the header is wrong.
    zeroWidth.width = 0;
    DdsImage tooManyLevels = dxt("DXT1", 8, 8, 1);
    tooManyLevels.mipmaps = 5;                                // 8 halves to 4 levels
    // 65536 x 65536 texels of 4 bytes are 2 to the power 34, which a 32-bit size would wrap to 0.
    // The texels are left empty because the header alone must be enough to refuse it.
    DdsImage huge{65536, 65536, 0, 1, "", 32, 0, false, ""};  // level 0 beyond 32 bits
    // The first file ends at byte 100, inside the 128 bytes that magic and header take together;
    // the last has no bytes at all.
    const std::string files[] = {good.substr(0, 100), badMagic, writeDds(zeroWidth), writeDds(tooManyLevels),
        writeDds(huge), ""};
    for (const std::string& file : files) {
        auto handler = adopt(new TextureHandlerDDS());
        EXPECT_EQ(adopt(handler->getInfo(stream(file))).get(), nullptr) << file.size();
    }
    // The accepted side of the level limit: 1024 gives exactly 11 levels, although 256 alone would
    // give 9, so the longer side must be the one that counts.
    DdsImage fullChain = dxt("DXT5", 1024, 256, 11);
    EXPECT_NE(info(fullChain).get(), nullptr);
}

TEST_F(DdsFileTest, ALoadPassesOverSkippedLevelsAndFoldsTheLastReadLevelIntoTheChecksum) {
    const DdsImage image = dxt("DXT1", 512, 512, 10);
    // The texture's own size picks where reading starts: 128 is 512 >> 2, so file levels 2 to 9
    // fill its 8 levels.
    auto texture = levelTexture(128, 128, 8, TF_S3TC1);
    // The switch and the sum are static, shared by all handlers, so the sum is cleared before the
    // load, and both are put back afterwards so that later tests start from the same state.
    TextureHandlerDDS::m_crc32Active = true;
    TextureHandlerDDS::m_crc = 0;
    ASSERT_TRUE(load(image, texture.get()));
    TextureHandlerDDS::m_crc32Active = false;
    // Level 0 of the texture is file level 2: the 131,072 + 32,768 bytes before it were passed over.
    EXPECT_EQ(image.texels.find(char(3)), 131072u + 32768u);
    // Texture level n is file level n + 2, and file level k holds k + 1, hence n + 3.
    for (unsigned int level = 0; level < 8; ++level)
        EXPECT_EQ(texture->texels[level][0], level + 3) << level;
    // The last file level is number 9, one DXT1 block of 8 bytes with the value 10. The sum starts
    // from 0, as the handler's did, and takes in that block alone; including the seven levels read
    // before it would give another value.
    unsigned int expected = 0;
    const auto last = std::string(8, char(10));
    quor::tal2::io::Crc32::crc32(&expected, reinterpret_cast<const unsigned char*>(last.data()), 8);
    EXPECT_EQ(TextureHandlerDDS::m_crc, expected);
    TextureHandlerDDS::m_crc = 0;
}

TEST_F(DdsFileTest, TexelsArriveInTheTexturesLayout) {
    // Blue, green, red in the file; red, green, blue in the texture. Words little-endian in the file.
    DdsImage rgb{4, 1, 0, 1, "", 24, 0, false, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c"};
    // The first texel, 1 2 3 in the file, has to come out as 3 2 1.
    auto texture = memTexture(4, 1, 1, TF_RGB_888);
    ASSERT_TRUE(load(rgb, texture.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(texture->getData()), 3), "\x03\x02\x01");
    DdsImage argb{1, 1, 0, 1, "", 32, 0, false, "\x44\x33\x22\x11"};
    auto words = memTexture(1, 1, 1, TF_ARGB_8888);
    ASSERT_TRUE(load(argb, words.get()));
    // Copied into a word so that the check is on the value: the file's 44 33 22 11 read as a
    // little-endian word is 0x11223344.
    std::uint32_t word;
    std::memcpy(&word, words->getData(), 4);
    EXPECT_EQ(word, 0x11223344u);
}

TEST_F(DdsFileTest, OneLevelGetsMipmapsGeneratedSeveralDoNot) {
    DdsImage one{4, 4, 0, 1, "", 32, 0, false, std::string(64, '\x80')};
    auto texture = memTexture(4, 4, 3, TF_ARGB_8888);
    // The memory is cleared first, so a value in level 2 can only come from the load.
    std::memset(texture->getData(), 0, texture->getBufferSize());
    ASSERT_TRUE(load(one, texture.get()));
    // The file has no level 2. Averaging texels whose bytes are all 0x80 gives 0x80 again, so this
    // byte shows that the level was generated from level 0.
    EXPECT_EQ(texture->getMipmapData(2)[0], 0x80);
    DdsImage two{4, 4, 0, 2, "", 32, 0, false, std::string(64, '\x80') + std::string(16, '\x10')};
    // The same texture is used again and must be cleared, or the levels generated by the first
    // load would still be there and look like the work of the second.
    std::memset(texture->getData(), 0, texture->getBufferSize());
    ASSERT_TRUE(load(two, texture.get()));
    EXPECT_EQ(texture->getMipmapData(1)[0], 0x10);
    // The file stops at level 1, so level 2 keeps its zero: with more than one level in the file,
    // the missing ones are left alone.
    EXPECT_EQ(texture->getMipmapData(2)[0], 0);
}

TEST_F(DdsFileTest, LoadsThatCannotFillTheTextureFail) {
    DdsImage shortFile = dxt("DXT1", 16, 16, 2);
    // The two levels need 128 + 32 bytes, so 100 ends the file inside level 0.
    shortFile.texels.resize(100);
    EXPECT_FALSE(load(shortFile, levelTexture(16, 16, 2, TF_S3TC1).get()));
    auto refusing = levelTexture(16, 16, 2, TF_S3TC1);
    // File and texture match in size, levels and format, so the refused lock is the only reason
    // left to fail.
    refusing->refuseLocks = true;
    EXPECT_FALSE(load(dxt("DXT1", 16, 16, 2), refusing.get()));
    // Levels that do not include the texture's size.
    EXPECT_FALSE(load(dxt("DXT1", 16, 16, 2), levelTexture(32, 32, 1, TF_S3TC1).get()));
    // A texture that cannot be locked in the file's format.
    EXPECT_FALSE(load(dxt("DXT1", 16, 16, 2), levelTexture(16, 16, 2, TF_ARGB_8888).get()));
    // DXT2 and DXT4 are described but not loaded.
    DdsImage premultiplied{16, 16, 0, 1, "DXT2", 0, 0, false, std::string(256, '\0')};
    EXPECT_FALSE(load(premultiplied, levelTexture(16, 16, 1, TF_S3TC2).get()));
}

TEST_F(DdsFileTest, VolumesLoadTheirSlicesAndOnlyInArgb8888) {
    std::string texels;
    // 8 texels of 4 bytes, numbered 0 to 31, so rows or slices in the wrong order would show.
    for (int i = 0; i < 2 * 2 * 2 * 4; ++i)
        texels.push_back(char(i));
    DdsImage volume{2, 2, 2, 1, "", 32, 0, true, texels};
    // The local variable hides the method of the same name, so the call has to go through this.
    auto info = this->info(volume);
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getType(), IID_ITexture3D);
    auto texture = adopt(new MemTexture3D());
    texture->create(2, 2, 2, 1, TF_ARGB_8888);
    ASSERT_TRUE(load(volume, texture.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(texture->getData()), texels.size()), texels);
    // Any other format would leave every texel unread.
    DdsImage wide{2, 2, 2, 1, "", 16, 0x07E0, true, texels.substr(0, 16)};
    auto other = adopt(new MemTexture3D());
    other->create(2, 2, 2, 1, TF_RGB_565);
    EXPECT_FALSE(load(wide, other.get()));
}

}  // namespace
}  // namespace tarvos::test
