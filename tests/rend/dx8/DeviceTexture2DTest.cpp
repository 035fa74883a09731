// Device 2D textures: locks in the device format hand out device memory, others a staging buffer sized by
// the lock format that the outermost unlock converts; nested locks, levels out of range, dynamic textures'
// source copies, level skipping by distance, and cube faces.
#include "io/file/MemStream.h"
#include "rend/texture/AverageMipmapScaleFilter.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "tests/rend/dx8/DeviceTextureFixture.h"
#include "tools/content/TextureFileWriter.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

using DeviceTexture2D = DeviceTextureFixture;

std::uint32_t wordAt(const std::vector<unsigned char>& bytes, std::size_t texel) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + 4 * texel, 4);
    return word;
}

TEST_F(DeviceTexture2D, ALockInTheDeviceFormatHandsOutDeviceMemory) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(8, 4, 1, TF_XRGB_8888);
    ASSERT_EQ(texture->getDX8TextureFormat(), D3DFMT_X8R8G8B8);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_XRGB_8888, 0, data, TLM_READWRITE));
    RecordingTexture* made = deviceTexture(*texture);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(data.bits, made->levels[0].bytes.data());
    EXPECT_EQ(data.pitch, 32);
    const std::uint32_t texel = 0x00A0B0C0u;
    std::memcpy(data.bits, &texel, 4);
    ASSERT_TRUE(texture->unlock(0));
    EXPECT_FALSE(made->levels[0].locked[0]);
    EXPECT_EQ(wordAt(made->levels[0].bytes, 0), texel);
    EXPECT_EQ(wordAt(made->levels[0].bytes, 1), 0u);
}

TEST_F(DeviceTexture2D, ALockInAnotherFormatIsConvertedAtUnlock) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 2, 1, TF_XRGB_8888);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    RecordingTexture* made = deviceTexture(*texture);
    EXPECT_NE(data.bits, made->levels[0].bytes.data());
    EXPECT_EQ(data.pitch, 4 * 3);
    auto* rgb = static_cast<unsigned char*>(data.bits);
    for (int texel = 0; texel < 8; ++texel) {
        rgb[3 * texel] = 0x10;
        rgb[3 * texel + 1] = 0x20;
        rgb[3 * texel + 2] = std::uint8_t(texel);
    }
    ASSERT_TRUE(texture->unlock(0));
    EXPECT_EQ(wordAt(made->levels[0].bytes, 0), 0xFF102000u);
    EXPECT_EQ(wordAt(made->levels[0].bytes, 7), 0xFF102007u);
    // ARGB onto XRGB is a pair the converter does not list: that lock fails and leaves the level free.
    EXPECT_FALSE(texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, nullptr);
    EXPECT_FALSE(made->levels[0].locked[0]);
    EXPECT_TRUE(texture->lock(nullptr, TF_XRGB_8888, 0, data, TLM_READWRITE));
    EXPECT_TRUE(texture->unlock(0));
}

TEST_F(DeviceTexture2D, AReadOnlyLockInAnotherFormatSeesTheDeviceTexels) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(2, 1, 1, TF_XRGB_8888);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_XRGB_8888, 0, data, TLM_READWRITE));
    const std::uint32_t texels[2] = {0x00112233u, 0x00445566u};
    std::memcpy(data.bits, texels, sizeof texels);
    ASSERT_TRUE(texture->unlock(0));
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READONLY));
    const auto* rgb = static_cast<const unsigned char*>(data.bits);
    EXPECT_EQ(rgb[0], 0x11);
    EXPECT_EQ(rgb[5], 0x66);
    EXPECT_EQ(deviceTexture(*texture)->levels[0].lastLockFlags, D3DLOCK_READONLY);
    EXPECT_TRUE(texture->unlock(0));
}

TEST_F(DeviceTexture2D, StagingIsSizedByTheLockFormatsBits) {
    // A 24-bit file read into a 16-bit texture: the reader writes three bytes a texel, whole rows.
    SmartPtr<PCDX8Texture2D> texture = texture2D(16, 16, 1, TF_RGB_565);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.pitch, 16 * 3);
    std::memset(data.bits, 0xFF, std::size_t(16) * data.pitch);
    ASSERT_TRUE(texture->unlock(0));
    EXPECT_EQ(deviceTexture(*texture)->levels[0].bytes[2 * 255 + 1], 0xFF);

    // A 2 x 2 DXT1 level on a device without compression stages one whole block.
    renderer->compressedTextures = false;
    PCDX8TextureManager uncompressed(renderer.get());
    SmartPtr<ITexture2D> dxt(uncompressed.createTexture2D(2, 2, 1, TF_S3TC1, 0, ""));
    ASSERT_EQ(static_cast<PCDX8Texture2D*>(dxt.get())->getDX8TextureFormat(), D3DFMT_A8R8G8B8);
    ASSERT_TRUE(dxt->lock(nullptr, TF_S3TC1, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.pitch, 2);
    std::memset(data.bits, 0, 4 * std::size_t(data.pitch));
    EXPECT_TRUE(dxt->unlock(0));
    dxt = SmartPtr<ITexture2D>();
}

TEST_F(DeviceTexture2D, NestedLocksShareOnePointerAndOnlyTheOutermostUnlockReachesTheDevice) {
    for (TextureFormat format : {TF_XRGB_8888, TF_RGB_888}) {
        SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 1, TF_XRGB_8888);
        TEX2DDATA first, second;
        ASSERT_TRUE(texture->lock(nullptr, format, 0, first, TLM_READWRITE)) << format;
        ASSERT_TRUE(texture->lock(nullptr, format, 0, second, TLM_READWRITE)) << format;
        EXPECT_EQ(first.bits, second.bits) << format;
        EXPECT_EQ(first.pitch, second.pitch) << format;
        RecordingTexture* made = deviceTexture(*texture);
        std::memset(second.bits, 0x7F, 3);
        ASSERT_TRUE(texture->unlock(0));
        EXPECT_TRUE(made->levels[0].locked[0]) << format;
        // A staging buffer is converted only at the outermost unlock.
        EXPECT_EQ(made->levels[0].bytes[1], format == TF_XRGB_8888 ? 0x7F : 0) << format;
        ASSERT_TRUE(texture->unlock(0));
        EXPECT_FALSE(made->levels[0].locked[0]) << format;
        EXPECT_EQ(made->levels[0].bytes[1], 0x7F) << format;
        EXPECT_FALSE(texture->unlock(0)) << format;
    }
}

TEST_F(DeviceTexture2D, LevelsAreCheckedAfterTheChainIsKnown) {
    // Made with 0 levels: the first lock makes the device object, which resolves the full chain.
    SmartPtr<PCDX8Texture2D> chain = texture2D(8, 8, 0, TF_ARGB_8888);
    EXPECT_EQ(chain->getNumLods(), 0u);
    TEX2DDATA data;
    ASSERT_TRUE(chain->lock(nullptr, TF_ARGB_8888, 3, data, TLM_READWRITE));
    EXPECT_EQ(chain->getNumLods(), 4u);
    EXPECT_EQ(data.pitch, 4);
    EXPECT_TRUE(chain->unlock(3));
    // Beyond the chain: refused without touching a lock record.
    for (unsigned int level : {4u, 5u, 31u, 1000u}) {
        EXPECT_FALSE(chain->lock(nullptr, TF_ARGB_8888, level, data, TLM_READWRITE)) << level;
        EXPECT_FALSE(chain->lock(nullptr, TF_RGB_888, level, data, TLM_READWRITE)) << level;
        EXPECT_FALSE(chain->unlock(level)) << level;
    }
}

TEST_F(DeviceTexture2D, ADynamicTextureReachesItsDeviceTextureAtUnlock) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 2, TF_ARGB_8888, DTF_DYNAMIC | DTF_CREATE_NOW);
    RecordingTexture* made = deviceTexture(*texture);
    ASSERT_NE(made, nullptr);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 1, data, TLM_READWRITE));
    // Written into the system-memory copy, not the device texture.
    EXPECT_NE(data.bits, made->levels[1].bytes.data());
    const std::uint32_t texel = 0x80FF4020u;
    std::memcpy(data.bits, &texel, 4);
    device.clearLog();
    ASSERT_TRUE(texture->unlock(1));
    EXPECT_EQ(device.log("UpdateTexture").size(), 1u);
    EXPECT_EQ(wordAt(made->levels[1].bytes, 0), texel);
    // Nested locks of a dynamic texture share its system-memory copy.
    ASSERT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    TEX2DDATA nested;
    EXPECT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 0, nested, TLM_READWRITE));
    EXPECT_TRUE(texture->unlock(0));
    EXPECT_TRUE(texture->unlock(0));
}

TEST_F(DeviceTexture2D, DistanceLodIsDecidedEveryThirtyFrames) {
    SmartPtr<PCDX8Texture2D> ten = texture2D(512, 512, 10, TF_ARGB_8888);
    SmartPtr<PCDX8Texture2D> six = texture2D(32, 32, 6, TF_ARGB_8888);
    renderer->setDistanceFactor(0.5f);
    renderer->frame = 0;
    EXPECT_EQ(ten->getDistanceLod(), 4);
    EXPECT_EQ(six->getDistanceLod(), -1);
    // Closer meanwhile: the most detailed proposal wins, at the next decision.
    renderer->setDistanceFactor(0.0f);
    for (renderer->frame = 1; renderer->frame < 30; ++renderer->frame)
        EXPECT_EQ(ten->getDistanceLod(), -1) << renderer->frame;
    EXPECT_EQ(ten->getDistanceLod(), 0);
    renderer->setDistanceFactor(0.5f);
    for (renderer->frame = 30; renderer->frame < 120; ++renderer->frame)
        EXPECT_EQ(six->getDistanceLod(), -1) << renderer->frame;
    // A negative factor gives level 0 once after skipping, then no change.
    renderer->frame = 60;
    EXPECT_EQ(ten->getDistanceLod(), 4);
    renderer->setDistanceFactor(-1.0f);
    EXPECT_EQ(ten->getDistanceLod(), 0);
    EXPECT_EQ(ten->getDistanceLod(), -1);
}

TEST_F(DeviceTexture2D, CubeFacesLockTheirSliceOfTheCubesDeviceTexture) {
    SmartPtr<ITextureCube> cube(manager().createTextureCube(4, 0, TF_ARGB_8888, 0, ""));
    ASSERT_NE(cube.get(), nullptr);
    ITexture2D* face = cube->getFace(CMF_POSITIVE_Y);
    auto* made = dynamic_cast<RecordingCubeTexture*>(static_cast<PCDX8TextureCube*>(cube.get())->getDX8CubeTexture());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cube->getNumLods(), 3u);
    EXPECT_EQ(face->getNumLods(), 3u);
    TEX2DDATA data;
    ASSERT_TRUE(face->lock(nullptr, TF_ARGB_8888, 1, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, made->levels[1].bytes.data() + 2 * made->levels[1].faceBytes());
    EXPECT_TRUE(face->unlock(1));
    // Faces are neither listed nor counted.
    EXPECT_TRUE(manager().textures2D().empty());
}

TEST_F(DeviceTexture2D, DeviceObjectsComeBackAfterARelease) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 1, TF_ARGB_8888, DTF_CREATE_NOW);
    EXPECT_FALSE(texture->isLost());
    EXPECT_EQ(texture->releaseNativeTexture(), 0);
    EXPECT_TRUE(texture->isLost());
    EXPECT_EQ(*texture->getDX8TexturePtrAddress(), nullptr);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    EXPECT_TRUE(texture->unlock(0));
    EXPECT_EQ(*texture->getDX8TexturePtrAddress(), texture->getDX8Texture());
    // Released while someone else still holds it: reported with the count left.
    IDirect3DTexture8* held = texture->getDX8Texture();
    ASSERT_NE(held, nullptr);
    held->AddRef();
    DebugCapture capture;
    EXPECT_EQ(texture->releaseNativeTexture(), 1);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"releaseNativeTexture() release error: 1"});
    held->Release();
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

TEST_F(DeviceTexture2D, ASixteenBitTgaReachesAnR5G6B5DeviceTextureThroughTheRowConversion) {
    // Two texels, bottom row first: RGB 555 words (red 31, green 1, blue 16) and (red 0, green 31, blue 1).
    quor::tal2::content::TgaImage image;
    image.depth = 16;
    image.width = 2;
    image.height = 1;
    for (const std::uint16_t word : {std::uint16_t(31 << 10 | 1 << 5 | 16), std::uint16_t(31 << 5 | 1)}) {
        image.texels += char(word & 0xFF);
        image.texels += char(word >> 8);
    }
    SmartPtr<PCDX8Texture2D> texture = texture2D(2, 1, 1, TF_RGB_555);
    ASSERT_EQ(texture->getDX8TextureFormat(), D3DFMT_R5G6B5);
    SmartPtr<TextureHandlerTarga> handler(new TextureHandlerTarga());
    SmartPtr<quor::tal2::io::IMemStream> file(new quor::tal2::io::MemStream());
    const std::string bytes = quor::tal2::content::writeTga(image);
    file->write(bytes.data(), unsigned(bytes.size()));
    file->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
    ASSERT_TRUE(handler->load(file.get(), texture.get()));
    RecordingTexture* made = deviceTexture(*texture);
    ASSERT_NE(made, nullptr);
    // Green widens from 5 bits to 6 by repeating its high bit.
    const std::uint16_t expected[2] = {std::uint16_t(31 << 11 | 2 << 5 | 16), std::uint16_t(63 << 5 | 1)};
    for (int texel = 0; texel < 2; ++texel) {
        std::uint16_t word = 0;
        std::memcpy(&word, made->levels[0].bytes.data() + 2 * texel, 2);
        EXPECT_EQ(word, expected[texel]) << texel;
    }
}

// The filter averages an RGB texture in the device's own 32-bit layout where it can; the levels must be those the
// filter makes in a memory texture of the same texels.
TEST_F(DeviceTexture2D, GeneratedLevelsAreThoseOfAMemoryTextureOfTheSameTexels) {
    constexpr unsigned int kWidth = 32, kHeight = 8, kLevels = 6;
    SmartPtr<PCDX8Texture2D> texture = texture2D(kWidth, kHeight, kLevels, TF_RGB_888);
    SmartPtr<MemTexture2D> memory(new MemTexture2D());
    ASSERT_TRUE(memory->create(kWidth, kHeight, kLevels, TF_RGB_888));
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    for (unsigned int i = 0; i < kWidth * kHeight * 3; ++i)
        static_cast<unsigned char*>(data.bits)[i] = memory->getData()[i] = static_cast<unsigned char>(i * 37 + i / 5);
    ASSERT_TRUE(texture->unlock(0));
    SmartPtr<AverageMipmapScaleFilter> filter(new AverageMipmapScaleFilter());
    ASSERT_TRUE(filter->generateMipmaps(texture.get()));
    ASSERT_TRUE(filter->generateMipmaps(memory.get()));
    for (unsigned int level = 1; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, level, data, TLM_READONLY));
        const unsigned int width = std::max(1u, kWidth >> level), height = std::max(1u, kHeight >> level);
        for (unsigned int y = 0; y < height; ++y)
            EXPECT_EQ(std::memcmp(static_cast<const unsigned char*>(data.bits) + y * unsigned(data.pitch),
                          memory->getMipmapData(level) + y * width * 3, width * 3),
                0)
                << "row " << y;
        EXPECT_TRUE(texture->unlock(level));
    }
}

}  // namespace
}  // namespace tarvos::test
