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
    } cases[] = {
        {2, 16, true, TF_RGB_555},
        {2, 32, true, TF_ARGB_8888},
        {3, 8, true, TF_L_8},
        {1, 8, true, TF_P_8},
        {2, 24, true, TF_RGB_888},
        {9, 8, false, TF_NONE},
        {11, 8, false, TF_NONE},
        {2, 15, false, TF_NONE},
    };
    for (const Case& c : cases) {
        TgaImage tga = image(c.type, c.depth, 2, 2, std::string(16, '\0'));
        tga.palette = std::string(768, '\0');
        auto info = adopt(handler->getInfo(stream(writeTga(tga))));
        ASSERT_EQ(info != nullptr, c.known) << int(c.type) << " " << int(c.depth);
        if (c.known) {
            EXPECT_EQ(info->getFormat(), c.format);
            EXPECT_EQ(info->getNumMipmaps(), 0u);
        }
    }
}

TEST_F(TgaFileTest, AnImageIdIsPassedOverAndAColourMapMustHold256EntriesOf24Bits) {
    TgaImage withId = image(2, 24, 2, 3, kBottomFirst);
    withId.id = "made by a test";
    EXPECT_EQ(level0(withId, TF_RGB_888), kLoaded);
    std::string file = writeTga(image(1, 8, 1, 1, "\x00"));
    file[5] = 16;  // sixteen entries
    EXPECT_EQ(adopt(handler->getInfo(stream(file))).get(), nullptr);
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
