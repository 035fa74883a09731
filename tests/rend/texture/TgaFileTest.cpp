// TGA files: both row orders, run-length packets, formats by type and depth, palette expansion with the
// file's or a caller's table, writing read back through the reader, and the files that are refused.
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/api/TextureInfo.h"
#include "tests/rend/texture/TextureFileFixture.h"
#include "tools/content/TextureFileWriter.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;
using quor::tal2::content::TgaImage;
using quor::tal2::content::writeTga;

// Three rows of two texels, blue, green, red in the file, top row first; each byte differs.
const std::string kTopFirst =
    "\x01\x02\x03\x04\x05\x06"
    "\x11\x12\x13\x14\x15\x16"
    "\x21\x22\x23\x24\x25\x26";
const std::string kBottomFirst =
    "\x21\x22\x23\x24\x25\x26"
    "\x11\x12\x13\x14\x15\x16"
    "\x01\x02\x03\x04\x05\x06";
// The texture's rows, red, green, blue, top row first.
const std::string kLoaded =
    "\x03\x02\x01\x06\x05\x04"
    "\x13\x12\x11\x16\x15\x14"
    "\x23\x22\x21\x26\x25\x24";

TgaImage image(std::uint8_t type, std::uint8_t depth, std::uint16_t width, std::uint16_t height, std::string texels,
    std::uint8_t descriptor = 0) {
    TgaImage tga;
    tga.imageType = type;
    tga.depth = depth;
    tga.width = width;
    tga.height = height;
    tga.texels = std::move(texels);
    tga.descriptor = descriptor;
    return tga;
}

class TgaFileTest : public TextureFileFixture {
protected:
    SmartPtr<TextureHandlerTarga> handler = adopt(new TextureHandlerTarga());

    std::string level0(const TgaImage& tga, TextureFormat format, bool expectLoaded = true) {
        auto texture = memTexture(tga.width, tga.height, 1, format);
        EXPECT_EQ(handler->load(stream(writeTga(tga)), texture.get()), expectLoaded);
        return std::string(reinterpret_cast<char*>(texture->getData()), texture->getMipmapSize(0));
    }
};

TEST_F(TgaFileTest, BothRowOrdersLoadAlikeUncompressedAndRunLength) {
    EXPECT_EQ(level0(image(2, 24, 2, 3, kBottomFirst), TF_RGB_888), kLoaded);
    EXPECT_EQ(level0(image(2, 24, 2, 3, kTopFirst, 32), TF_RGB_888), kLoaded);
    // Run-length: a raw packet of two texels per row.
    auto packets = [](const std::string& rows) {
        std::string out;
        for (std::size_t row = 0; row < rows.size(); row += 6)
            out += std::string(1, '\x01') + rows.substr(row, 6);
        return out;
    };
    EXPECT_EQ(level0(image(10, 24, 2, 3, packets(kBottomFirst)), TF_RGB_888), kLoaded);
    EXPECT_EQ(level0(image(10, 24, 2, 3, packets(kTopFirst), 32), TF_RGB_888), kLoaded);
}

TEST_F(TgaFileTest, ARepeatPacketStoresOneValueARawPacketSeveral) {
    // 0x83: the next texel four times; 0x03: the next four texels. Grey, one row of eight, top first.
    const std::string texels = std::string("\x83\x07", 2) + "\x03\x01\x02\x03\x04";
    EXPECT_EQ(level0(image(10, 8, 8, 1, texels, 32), TF_L_8), "\x07\x07\x07\x07\x01\x02\x03\x04");
    // Reading ends as soon as the last row is full, in the middle of a packet.
    EXPECT_EQ(level0(image(10, 8, 2, 1, "\x85\x09", 32), TF_L_8), "\x09\x09");
    EXPECT_EQ(level0(image(10, 8, 8, 1, "\x83\x07", 32), TF_L_8, false).size(), 8u);
}

TEST_F(TgaFileTest, TypeAndDepthGiveTheFormat) {
    struct Case {
        std::uint8_t type, depth;
        bool known;
        TextureFormat format;
        std::uint8_t descriptor = 0;
    } cases[] = {
        {2, 16, true, TF_RGB_555},
        {2, 16, true, TF_ARGB_1555, 1},  // one attribute bit: its alpha
        {2, 32, true, TF_ARGB_8888},
        {3, 8, true, TF_L_8},
        {1, 8, true, TF_P_8},
        {2, 24, true, TF_RGB_888},
        {9, 8, false, TF_NONE},
        {11, 8, false, TF_NONE},
        {2, 15, false, TF_NONE},
    };
    for (const Case& c : cases) {
        TgaImage tga = image(c.type, c.depth, 2, 2, std::string(16, '\0'), c.descriptor);
        tga.palette = std::string(768, '\0');
        auto info = adopt(handler->getInfo(stream(writeTga(tga))));
        ASSERT_EQ(info != nullptr, c.known) << int(c.type) << " " << int(c.depth);
        if (c.known) {
            EXPECT_EQ(info->getFormat(), c.format);
            EXPECT_EQ(info->getNumMipmaps(), 0u);
        }
    }
}

TEST_F(TgaFileTest, AnImageIdIsPassedOverAndAColourMapOfAnyLengthAndEntrySizeExpands) {
    TgaImage withId = image(2, 24, 2, 3, kBottomFirst);
    withId.id = "made by a test";
    EXPECT_EQ(level0(withId, TF_RGB_888), kLoaded);
    // As common tools write them: as many entries as the image uses, of 24, 32 or 16 bits; a map may start
    // at an entry above 0. Indexes 0, 5 and 127, top row first.
    struct Case {
        const char* what;
        std::uint16_t first, length;
        std::uint8_t entrySize;
        std::string (*entry)(int index);  // the file's entry of that index
    } cases[] = {
        {"128 entries of 24 bits", 0, 128, 24,
            [](int i) {
                return std::string{char(i), char(i + 1), char(i + 2)};
            }},
        {"128 entries of 32 bits", 0, 128, 32,
            [](int i) {
                return std::string{char(i), char(i + 1), char(i + 2), '\x7f'};
            }},
        {"128 entries of 16 bits", 0, 128, 16,
            [](int i) {
                // Blue i & 31, green 1, red 31, and the attribute bit.
                const int word = 0x8000 | 31 << 10 | 1 << 5 | (i & 31);
                return std::string{char(word & 0xFF), char(word >> 8)};
            }},
        {"entries 5 to 127", 5, 123, 24,
            [](int i) {
                return std::string{char(i), char(i + 1), char(i + 2)};
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string indexes("\x00\x05\x7f", 3);
        TgaImage mapped = image(1, 8, 3, 1, indexes, 32);
        mapped.firstEntry = c.first;
        mapped.mapLength = c.length;
        mapped.entrySize = c.entrySize;
        mapped.palette.clear();
        for (int i = c.first; i < c.first + c.length; ++i)
            mapped.palette += c.entry(i);
        std::string expected;
        for (int index : {0, 5, 127}) {
            std::string bgr = index < c.first ? std::string(3, '\0') : c.entry(index).substr(0, 3);
            if (c.entrySize == 16) {
                const auto widen = [](int five) { return char(five << 3 | five >> 2); };
                bgr = {widen(index & 31), widen(1), widen(31)};
            }
            expected += std::string{bgr[2], bgr[1], bgr[0]};
        }
        EXPECT_EQ(level0(mapped, TF_RGB_888), expected);
        EXPECT_EQ(level0(mapped, TF_P_8), indexes) << "the map is passed over";
    }
}

TEST_F(TgaFileTest, ColourMappedFilesExpandWithTheFilesPaletteOrACallersTable) {
    TgaImage mapped = image(1, 8, 2, 1, "\x01\x02", 32);
    mapped.palette = std::string(768, '\0');
    mapped.palette.replace(3, 6, "\x10\x20\x30\x40\x50\x60");  // entries 1 and 2: blue, green, red
    EXPECT_EQ(level0(mapped, TF_RGB_888), "\x30\x20\x10\x60\x50\x40");
    std::string wide = level0(mapped, TF_RGB_565);
    std::uint16_t word;
    std::memcpy(&word, wide.data(), 2);
    EXPECT_EQ(word, (0x30 >> 3) << 11 | (0x20 >> 2) << 5 | (0x10 >> 3));
    EXPECT_EQ(level0(mapped, TF_P_8), "\x01\x02");
    unsigned char table[768] = {};
    table[3] = 0xAA;  // entry 1's blue
    handler->setPalette(table);
    EXPECT_EQ(level0(mapped, TF_RGB_888).substr(0, 3), std::string("\x00\x00\xAA", 3));
    handler->setPalette(nullptr);
    EXPECT_EQ(level0(mapped, TF_RGB_888).substr(0, 3), "\x30\x20\x10");
}

TEST_F(TgaFileTest, ASixteenBitImageWithAnAttributeBitKeepsItAsItsAlpha) {
    // Alpha set and red full, then alpha clear and blue full: little-endian words.
    const std::string texels("\x00\xFC\x1F\x00", 4);
    EXPECT_EQ(level0(image(2, 16, 2, 1, texels, 32 | 1), TF_ARGB_1555), texels);
    auto info = adopt(handler->getInfo(stream(writeTga(image(2, 16, 2, 1, texels, 32 | 1)))));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getFormat(), TF_ARGB_1555);
}

// What a refused file is refused for, as the texture manager's record will say it.
TEST_F(TgaFileTest, EachRefusalSaysWhy) {
    const std::string zero(1, '\0');
    TgaImage wideMap = image(1, 8, 1, 1, zero);
    wideMap.firstEntry = 200;
    wideMap.mapLength = 100;
    TgaImage oddEntries = image(1, 8, 1, 1, zero);
    oddEntries.entrySize = 8;
    TgaImage shortMap = image(1, 8, 1, 1, "");
    shortMap.palette = std::string(30, '\0');
    const struct {
        std::string file;
        const char* reason;
        unsigned int width = 1, height = 1;  // the texture loaded into
    } cases[] = {
        {writeTga(image(9, 8, 1, 1, zero)),
            "image type 9: only 1 (colour-mapped), 2 (true colour), 3 (grey) and "
            "10 (run-length true colour) are read"},
        {writeTga(image(2, 15, 1, 1, zero + zero)), "15 bits per texel: 8, 16, 24 or 32 are read"},
        {writeTga(image(1, 16, 1, 1, zero + zero)), "a colour-mapped image of 16 bits per texel: only 8 are read"},
        {writeTga(wideMap), "a colour map of entries 200 to 299: an 8-bit index reaches 0 to 255"},
        {writeTga(oddEntries), "colour map entries of 8 bits: 15, 16, 24 or 32 are read"},
        {writeTga(image(2, 24, 0, 1, "")), "its width or height is 0"},
        {writeTga(image(2, 24, 1, 1, "")).substr(0, 10), "it ends before its header does"},
        {writeTga(shortMap), "it ends inside its colour map"},
        {writeTga(image(2, 24, 2, 2, "\x01\x02\x03")), "it ends before its last texel", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const bool described = adopt(handler->getInfo(stream(c.file))).get() != nullptr;
        if (!described)
            EXPECT_EQ(handler->getRefusal(), c.reason);
        EXPECT_FALSE(handler->load(stream(c.file), memTexture(c.width, c.height, 1, TF_RGB_888).get()));
        EXPECT_EQ(handler->getRefusal(), c.reason);
    }
    // A load that succeeds says nothing.
    EXPECT_EQ(level0(image(2, 24, 2, 3, kBottomFirst), TF_RGB_888), kLoaded);
    EXPECT_EQ(handler->getRefusal(), "");
}

TEST_F(TgaFileTest, FilesThatDoNotFitTheTextureAreRefused) {
    const std::string file = writeTga(image(2, 24, 2, 3, kBottomFirst));
    auto smaller = memTexture(2, 2, 1, TF_RGB_888);
    EXPECT_FALSE(handler->load(stream(file), smaller.get()));
    EXPECT_FALSE(handler->load(stream(file.substr(0, 30)), memTexture(2, 3, 1, TF_RGB_888).get()));
    EXPECT_FALSE(handler->load(stream(file.substr(0, 10)), memTexture(2, 3, 1, TF_RGB_888).get()));
}

TEST_F(TgaFileTest, APaletteTextureSavesHeaderGreyPaletteAndIndexesBottomFirst) {
    auto texture = memTexture(4, 2, 1, TF_P_8);
    std::memcpy(texture->getData(), "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    auto out = stream("");
    ASSERT_TRUE(handler->save(out, texture.get()));
    const std::string file = bytesOf(out);
    ASSERT_EQ(file.size(), 18u + 768u + 8u);
    EXPECT_EQ(file[2], 1);
    EXPECT_EQ(file.substr(18 + 3 * 200, 3), "\xC8\xC8\xC8");
    EXPECT_EQ(file.substr(18 + 768), "\x05\x06\x07\x08\x01\x02\x03\x04");
}

TEST_F(TgaFileTest, SavedImagesLoadBackEqual) {
    auto rgb = memTexture(2, 3, 1, TF_RGB_888);
    std::memcpy(rgb->getData(), kLoaded.data(), kLoaded.size());
    auto out = stream("");
    ASSERT_TRUE(handler->save(out, rgb.get()));
    auto back = memTexture(2, 3, 1, TF_RGB_888);
    ASSERT_TRUE(handler->load(stream(bytesOf(out)), back.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back->getData()), kLoaded.size()), kLoaded);

    auto wide = memTexture(1, 1, 1, TF_RGB_565);
    const std::uint16_t word = 0xF81F;  // red and blue full, green zero
    std::memcpy(wide->getData(), &word, 2);
    auto saved = stream("");
    ASSERT_TRUE(handler->save(saved, wide.get()));
    const std::string file = bytesOf(saved);
    EXPECT_EQ(file[16], 24);
    EXPECT_EQ(file[17], 0) << "no alpha bits";
    EXPECT_EQ(file.substr(18), std::string("\xF8\x00\xF8", 3));

    // A 32-bit picture declares its eight alpha bits, bottom row first as it is written.
    auto argb = memTexture(1, 1, 1, TF_ARGB_8888);
    auto four = stream("");
    ASSERT_TRUE(handler->save(four, argb.get()));
    const std::string whole = bytesOf(four);
    EXPECT_EQ(whole[16], 32);
    EXPECT_EQ(whole[17], 8);
}

}  // namespace
}  // namespace tarvos::test
