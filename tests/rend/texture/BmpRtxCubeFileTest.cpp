// BMP, RTX and cube-map files: bitmaps with row fill read into red, green, blue; raw volume and cube files
// written and read back; cube-map lines and the files each reader refuses.
#include "rend/texture/MemTexture3D.h"
#include "rend/texture/TextureHandlerBMP.h"
#include "rend/texture/TextureHandlerCube.h"
#include "rend/texture/TextureHandlerRTX.h"
#include "rend/api/TextureInfo.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/texture/TextureFileFixture.h"
#include "tools/content/TextureFileWriter.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;
using quor::tal2::content::BmpImage;

class BmpRtxCubeFileTest : public TextureFileFixture {};

// Texels are stored blue, green, red, and the first row in the file is the bottom one. So 11 12 13
// from the second row comes first in memory, as 13 12 11, and each row's fourth byte is passed
// over.
TEST_F(BmpRtxCubeFileTest, ABitmapLoadsBottomRowFirstPassingOverRowFill) {
    // Two rows of one texel: three bytes and one fill byte each.
    BmpImage bmp{1, 2, 24, 0, std::string("\x01\x02\x03\x00\x11\x12\x13\x00", 8)};
    auto handler = adopt(new TextureHandlerBMP());
    auto info = adopt(handler->getInfo(stream(quor::tal2::content::writeBmp(bmp))));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getFormat(), TF_RGB_888);
    auto texture = memTexture(1, 2, 1, TF_RGB_888);
    ASSERT_TRUE(handler->load(stream(quor::tal2::content::writeBmp(bmp)), texture.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(texture->getData()), 6), "\x13\x12\x11\x03\x02\x01");
}

// As common tools write them: a longer information header (here of 124 bytes) with the texels where the file
// header says, and rows stored top row first under a negative height.
TEST_F(BmpRtxCubeFileTest, ABitmapsTexelsBeginWhereItsFileHeaderSaysInEitherRowOrder) {
    const std::string bottomFirst("\x01\x02\x03\x00\x11\x12\x13\x00", 8);
    const std::string topFirst("\x11\x12\x13\x00\x01\x02\x03\x00", 8);
    // All three files hold the same picture. The long header is the usual 40 bytes plus 84 of
    // 0x55, so a reader that assumes the texels follow at 40 bytes would load that fill; the
    // top-down file has its rows swapped instead.
    BmpImage plain{1, 2, 24, 0, bottomFirst};
    BmpImage longHeader{1, 2, 24, 0, bottomFirst, 124, std::string(84, '\x55')};
    BmpImage topDown{1, 2, 24, 0, topFirst, 40, "", true};
    auto handler = adopt(new TextureHandlerBMP());
    for (const BmpImage* bmp : {&plain, &longHeader, &topDown}) {
        const std::string file = quor::tal2::content::writeBmp(*bmp);
        auto info = adopt(handler->getInfo(stream(file)));
        ASSERT_NE(info.get(), nullptr) << bmp->infoSize;
        auto texture = memTexture(1, 2, 1, TF_RGB_888);
        ASSERT_TRUE(handler->load(stream(file), texture.get())) << handler->getRefusal();
        EXPECT_EQ(std::string(reinterpret_cast<char*>(texture->getData()), 6), "\x13\x12\x11\x03\x02\x01");
    }
}

TEST_F(BmpRtxCubeFileTest, BitmapsOtherThanUncompressed24BitOrOfAnotherSizeAreRefusedSayingWhy) {
    auto handler = adopt(new TextureHandlerBMP());
    // The order of the checks shows in the message: the row with 32 bits and compression 3 is
    // refused for its compression, so that check comes before the one on depth.
    const struct {
        BmpImage bmp;
        const char* reason;
    } refused[] = {
        {{4, 1, 8, 0, std::string(4, '\0')}, "it has 8 bits per texel: only 24-bit bitmaps are read"},
        {{4, 1, 32, 0, std::string(16, '\0')}, "it has 32 bits per texel: only 24-bit bitmaps are read"},
        {{4, 1, 24, 1, std::string(12, '\0')},
            "its texels are stored with compression 1: only uncompressed bitmaps (0) are read"},
        {{4, 1, 32, 3, std::string(16, '\0'), 124, std::string(84, '\0')},
            "its texels are stored with compression 3: only uncompressed bitmaps (0) are read"},
        {{0, 1, 24, 0, ""}, "its size 0 x 1 is not 1 to 65535 texels each way"},
        {{4, 1, 24, 0, std::string(12, '\0'), 12}, "its information header has 12 bytes: 40 or more are read"},
    };
    for (const auto& c : refused) {
        const std::string file = quor::tal2::content::writeBmp(c.bmp);
        EXPECT_EQ(adopt(handler->getInfo(stream(file))).get(), nullptr) << c.reason;
        EXPECT_EQ(handler->getRefusal(), c.reason);
        // load makes the same checks as getInfo and sets the same reason, so a caller that skips
        // getInfo still learns why.
        EXPECT_FALSE(handler->load(stream(file), memTexture(4, 1, 1, TF_RGB_888).get())) << c.reason;
        EXPECT_EQ(handler->getRefusal(), c.reason);
    }
    std::string notABitmap = quor::tal2::content::writeBmp({4, 1, 24, 0, std::string(12, '\x05')});
    notABitmap[0] = 'P';
    EXPECT_EQ(adopt(handler->getInfo(stream(notABitmap))).get(), nullptr);
    EXPECT_EQ(handler->getRefusal(), "it is no Windows bitmap (it does not begin with \"BM\")");
    const std::string good = quor::tal2::content::writeBmp({4, 1, 24, 0, std::string(12, '\x05')});
    EXPECT_FALSE(handler->load(stream(good), memTexture(2, 1, 1, TF_RGB_888).get()));
    // The headers take 14 + 40 = 54 bytes and the row 12, so 60 bytes cut the row in half, while
    // the 30 bytes used below end inside the headers.
    EXPECT_FALSE(handler->load(stream(good.substr(0, 60)), memTexture(4, 1, 1, TF_RGB_888).get()));
    EXPECT_EQ(handler->getRefusal(), "it ends before its last row");
    EXPECT_EQ(adopt(handler->getInfo(stream(good.substr(0, 30)))).get(), nullptr);
    EXPECT_EQ(handler->getRefusal(), "it ends before its headers do");
}

TEST_F(BmpRtxCubeFileTest, AVolumeSavesAndLoadsBackEqualAndBlocksCarryZeroFill) {
    auto volume = adopt(new MemTexture3D());
    volume->create(2, 2, 2, 2, TF_ARGB_8888);
    // A step of 7 repeats no value within 256 bytes, so texels that land in the wrong place show
    // up in the comparison.
    for (unsigned int i = 0; i < volume->getBufferSize(); ++i)
        volume->getData()[i] = static_cast<unsigned char>(i * 7 + 1);
    auto handler = adopt(new TextureHandlerRTX());
    auto out = stream("");
    ASSERT_TRUE(handler->save(out, volume.get()));
    const std::string file = bytesOf(out);
    // 24 header bytes, block 0 of 32 bytes, block 1 of 16 bytes: the level's 4, then zeros.
    ASSERT_EQ(file.size(), 24u + 32u + 16u);
    // The smaller level has one texel of 4 bytes; the other 12 bytes of its block must be written
    // as zeros, not left as chance memory.
    EXPECT_EQ(file.substr(24 + 32 + 4), std::string(12, '\0'));
    auto info = adopt(handler->getInfo(stream(file)));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getType(), IID_ITexture3D);
    auto back = adopt(new MemTexture3D());
    back->create(2, 2, 2, 2, TF_ARGB_8888);
    ASSERT_TRUE(handler->load(stream(file), back.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back->getData()), back->getBufferSize()),
        std::string(reinterpret_cast<char*>(volume->getData()), volume->getBufferSize()));
    // One slice instead of two: load must refuse a volume of another shape rather than fill part
    // of it.
    auto other = adopt(new MemTexture3D());
    other->create(2, 2, 1, 2, TF_ARGB_8888);
    EXPECT_FALSE(handler->load(stream(file), other.get()));
}

TEST_F(BmpRtxCubeFileTest, ACubeSavesAndLoadsBackEqual) {
    SmartPtr<FakeTextureCube> cube = adopt(new FakeTextureCube(2, TF_ARGB_8888));
    // f x 16 + i runs from 0 to 95 without a repeat, as a 2 x 2 face has 16 bytes, so swapped
    // faces cannot compare equal.
    for (int f = 0; f < 6; ++f)
        for (std::size_t i = 0; i < cube->faces[f]->level0.size(); ++i)
            cube->faces[f]->level0[i] = static_cast<unsigned char>(f * 16 + i);
    auto handler = adopt(new TextureHandlerRTX());
    auto out = stream("");
    ASSERT_TRUE(handler->save(out, cube.get()));
    EXPECT_EQ(bytesOf(out).size(), 16u + 6u * 16u);
    SmartPtr<FakeTextureCube> back = adopt(new FakeTextureCube(2, TF_ARGB_8888));
    ASSERT_TRUE(handler->load(stream(bytesOf(out)), back.get()));
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(back->faces[f]->level0, cube->faces[f]->level0) << f;
    // The bytes 25 A1 07 00, lowest first, are 0x7A125, or 500005, a kind getInfo must turn down.
    // The length 8 is passed because the literal holds zero bytes, which would otherwise end it
    // early.
    const std::string flat = std::string("\x25\xA1\x07\0\x02\0\0\0", 8) + std::string(16, '\0');  // kind 500005
    EXPECT_EQ(adopt(handler->getInfo(stream(flat))).get(), nullptr);
    // 12 bytes end inside the 16-byte header, and 40 bytes end halfway through the second face.
    EXPECT_EQ(adopt(handler->getInfo(stream(bytesOf(out).substr(0, 12)))).get(), nullptr);
    EXPECT_FALSE(handler->load(stream(bytesOf(out).substr(0, 40)), back.get()));
}

TEST_F(BmpRtxCubeFileTest, CubeMapLinesNameTheFaces) {
    TextureHandlerCube::Faces faces;
    const std::string names[6] = {"a.tga", "b", "c", "d", "e", "f.dds"};
    EXPECT_TRUE(TextureHandlerCube::readFaces(stream(quor::tal2::content::writeRcm(names)), faces));
    EXPECT_EQ(faces[0], "a.tga");
    EXPECT_EQ(faces[5], "f.dds");
    // Refused in turn: a section name in another case, a line without an equals sign, too few
    // faces, and a line of some 5000 characters, which has to be turned down rather than cut
    // short.
    const std::string refused[] = {
        "[cubemap]\na=1\nb=2\nc=3\nd=4\ne=5\nf=6\n",
        "[CubeMap]\na=1\nb=2\nc 3\nd=4\ne=5\nf=6\n",
        "[CubeMap]\na=1\nb=2\n",
        "[CubeMap]\na=" + std::string(5000, 'x') + "\nb=2\nc=3\nd=4\ne=5\nf=6\n",
    };
    for (const std::string& file : refused)
        EXPECT_FALSE(TextureHandlerCube::readFaces(stream(file), faces)) << file.substr(0, 20);
    // An empty name is accepted, and so is a last line with no line break. faces is reused, so the
    // empty string at index 1 proves that the earlier name was replaced.
    EXPECT_TRUE(TextureHandlerCube::readFaces(stream("[CubeMap]\na=1\nb=\nc=3\nd=4\ne=5\nf=6"), faces));
    EXPECT_EQ(faces[1], "");
    EXPECT_EQ(faces[5], "6");
}

}  // namespace
}  // namespace tarvos::test
