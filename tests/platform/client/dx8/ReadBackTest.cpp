// Reading the device back: the back buffer copied into a surface or a texture level of system memory, a volume's
// box locked where it lies, and as many blend stages claimed as the combiners have units for.
#include "platform/mac/dx8/d3d8/RendererCaps.h"
#include "tests/platform/client/dx8/TextureReadBack.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using tarvos::test::HeadlessDevice;
using tarvos::test::Pixel;

class ReadBack : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(headless.create(32, 32), D3D_OK); }
    IDirect3DDevice8_Mac& device() { return headless.device(); }
    HeadlessDevice headless;
};

TEST_F(ReadBack, TheBackBufferCopiesIntoAnImageSurfaceAndATextureLevel) {
    const D3DRECT top{0, 0, 32, 16}, bottom{0, 16, 32, 32};
    ASSERT_EQ(device().Clear(1, &top, D3DCLEAR_TARGET, 0xF0804020, 1, 0), D3D_OK);
    ASSERT_EQ(device().Clear(1, &bottom, D3DCLEAR_TARGET, 0x1020C0FF, 1, 0), D3D_OK);
    IDirect3DSurface8 *backBuffer = nullptr, *image = nullptr, *level = nullptr;
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device().GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    ASSERT_EQ(device().CreateImageSurface(8, 8, D3DFMT_A8R8G8B8, &image), D3D_OK);
    ASSERT_EQ(device().CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &texture), D3D_OK);
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    // Rows 12 to 19 of the frame: the upper colour in the first four rows, the lower one in the last four.
    const RECT rect{4, 12, 12, 20};
    const POINT point{0, 0};
    for (IDirect3DSurface8* destination : {image, level})
        ASSERT_EQ(device().CopyRects(backBuffer, &rect, 1, destination, &point), D3D_OK);
    D3DLOCKED_RECT locked{};
    // The image surface holds red, green, blue and alpha bytes.
    ASSERT_EQ(image->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    auto byteAt = [&](int x, int y) {
        const auto* p = static_cast<const unsigned char*>(locked.pBits) + y * locked.Pitch + x * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(byteAt(0, 0), (Pixel{0xF0, 0x80, 0x40, 0x20}));
    EXPECT_EQ(byteAt(7, 3), (Pixel{0xF0, 0x80, 0x40, 0x20}));
    EXPECT_EQ(byteAt(0, 4), (Pixel{0x10, 0x20, 0xC0, 0xFF}));
    EXPECT_EQ(byteAt(7, 7), (Pixel{0x10, 0x20, 0xC0, 0xFF}));
    ASSERT_EQ(image->UnlockRect(), D3D_OK);
    // The texture level holds host-order 0xAARRGGBB words.
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    auto wordAt = [&](int x, int y) {
        std::uint32_t word = 0;
        std::memcpy(&word, static_cast<const unsigned char*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
        return word;
    };
    EXPECT_EQ(wordAt(0, 0), 0x20F08040u);
    EXPECT_EQ(wordAt(7, 7), 0xFF1020C0u);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    for (IDirect3DSurface8* surface : {backBuffer, image, level})
        surface->Release();
    texture->Release();
}

TEST_F(ReadBack, ALockedBoxPointsAtItsFrontSlicesFirstTexel) {
    IDirect3DVolumeTexture8* volume = nullptr;
    ASSERT_EQ(device().CreateVolumeTexture(2, 2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &volume), D3D_OK);
    D3DLOCKED_BOX locked{};
    // The second texel of the second slice's first row.
    const D3DBOX box{1, 0, 2, 1, 1, 2};
    ASSERT_EQ(volume->LockBox(0, &locked, &box, 0), D3D_OK);
    const std::uint32_t word = 0x80F04010;
    std::memcpy(locked.pBits, &word, 4);
    ASSERT_EQ(volume->UnlockBox(0), D3D_OK);
    const tarvos::test::TextureImage image = tarvos::test::readTexture(device(),
        static_cast<IDirect3DVolumeTexture8_Mac*>(volume)->store(), GL_TEXTURE_3D);
    // Slices follow each other: row 2 is the second slice's first.
    EXPECT_EQ(image.at(1, 2), (Pixel{0xF0, 0x40, 0x10, 0x80}));
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 2}, {1, 3}})
        EXPECT_EQ(image.at(x, y), (Pixel{0, 0, 0, 0})) << x << "," << y;
    // Boxes past the level's depth, without depth, or past its rows.
    for (const D3DBOX& outside : {D3DBOX{0, 0, 1, 1, 1, 3}, D3DBOX{0, 0, 1, 1, 1, 1}, D3DBOX{0, 0, 1, 3, 0, 1},
             D3DBOX{0, 0, 0xFFFFFFFF, 1, 0, 1}})
        EXPECT_EQ(volume->LockBox(0, &locked, &outside, 0), D3DERR_INVALIDCALL) << outside.Back << outside.Bottom;
    volume->Release();
}

TEST(RendererCaps, AsManyBlendStagesAsTextureUnitsUpToEight) {
    for (auto [units, stages] : {std::pair{1, 1u}, {2, 2u}, {8, 8u}, {32, 8u}}) {
        dx8::RendererFacts facts;
        facts.textureUnits = units;
        const D3DCAPS8 caps = dx8::buildRendererCaps(facts, 0);
        EXPECT_EQ(caps.MaxTextureBlendStages, stages) << units;
        EXPECT_EQ(caps.MaxSimultaneousTextures, stages) << units;
    }
}

}  // namespace
