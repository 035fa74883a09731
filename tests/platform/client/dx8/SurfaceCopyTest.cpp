// Copies between surfaces, of the frame into a surface, and of a drawn buffer into a texture level.
#include "platform/mac/dx8/d3d8/D3DXSurface.h"
#include "tests/platform/client/dx8/TextureReadBack.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using tarvos::test::HeadlessDevice;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;
using tarvos::test::readTexture;

// Checks pixel copies on a 32 x 32 headless device by filling or clearing a source, copying, and
// reading the result back texel by texel. The SurfaceCopy fixture supplies two 32 x 8 image
// surfaces, one holding a distinct value per texel and one left at zero, so that misplaced and
// partial copies both show. Other tests build their own device to follow a drawn buffer into a
// texture level or a render target back into memory. One test needs no device and checks the
// in-place swap of red and blue. Colours given to Clear have red in the highest byte, so expected
// pixels list the bytes in that order.
IDirect3DSurface8* imageSurface(IDirect3DDevice8& device, UINT width, UINT height, D3DFORMAT format = D3DFMT_A8R8G8B8) {
    IDirect3DSurface8* surface = nullptr;
    EXPECT_EQ(device.CreateImageSurface(width, height, format, &surface), D3D_OK);
    return surface;
}

// The callers index this as y * width + x, so it fits only surfaces of four bytes a texel whose
// rows follow each other without padding; the pitch is not looked at. A failed lock is reported
// but doesn't stop the test, and the zeroed struct then gives null unless LockRect wrote to it.
std::uint32_t* pixelsOf(IDirect3DSurface8& surface) {
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(surface.LockRect(&locked, nullptr, 0), D3D_OK);
    return static_cast<std::uint32_t*>(locked.pBits);
}

// Every texel names its place: 0x00YYXX01.
void fillWithPlaces(IDirect3DSurface8& surface, UINT width, UINT height) {
    // The lowest byte is 1 so that even the texel at 0,0 differs from an untouched zero.
    std::uint32_t* texels = pixelsOf(surface);
    for (UINT y = 0; y < height; ++y)
        for (UINT x = 0; x < width; ++x)
            texels[y * width + x] = y << 16 | x << 8 | 1;
}

// The device is a member and the surfaces are raw pointers, so TearDown gives the surfaces back
// before the device is destroyed.
class SurfaceCopy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(headless.create(32, 32), D3D_OK);
        source = imageSurface(device(), 32, 8);
        destination = imageSurface(device(), 32, 8);
        fillWithPlaces(*source, 32, 8);
    }
    void TearDown() override {
        source->Release();
        destination->Release();
    }
    IDirect3DDevice8_Mac& device() { return headless.device(); }
    // Relies on a new image surface starting as zeros, since SetUp fills only the source.
    bool destinationUntouched() {
        const std::uint32_t* texels = pixelsOf(*destination);
        return std::all_of(texels, texels + 32 * 8, [](std::uint32_t t) { return t == 0; });
    }

    HeadlessDevice headless;
    IDirect3DSurface8* source = nullptr;
    IDirect3DSurface8* destination = nullptr;
};

TEST_F(SurfaceCopy, ARectangleLandsAtItsPointAndNowhereElse) {
    // Right and bottom are exclusive: the rectangle is 8 wide and 4 high, and lands on columns 16
    // to 23 and rows 2 to 5.
    const RECT rect{4, 1, 12, 5};
    const POINT point{16, 2};
    ASSERT_EQ(device().CopyRects(source, &rect, 1, destination, &point), D3D_OK);
    const std::uint32_t* texels = pixelsOf(*destination);
    for (UINT y = 0; y < 8; ++y)
        for (UINT x = 0; x < 32; ++x) {
            const bool inside = y >= 2 && y < 6 && x >= 16 && x < 24;
            // The expected value is computed back to the source: the shift is 12 across and 1
            // down, so the texel at 16,2 must hold the place 4,1, which is 0x00010401.
            const std::uint32_t expected = inside ? (y - 1) << 16 | (x - 12) << 8 | 1 : 0;
            ASSERT_EQ(texels[y * 32 + x], expected) << x << "," << y;
        }
}

TEST_F(SurfaceCopy, AWholeCopyNeedsEqualSizes) {
    // No rectangles and a count of 0 ask for the whole surface.
    ASSERT_EQ(device().CopyRects(source, nullptr, 0, destination, nullptr), D3D_OK);
    EXPECT_EQ(std::memcmp(pixelsOf(*source), pixelsOf(*destination), 32 * 8 * 4), 0);
    // Same height and format, half the width: the copy is refused rather than cut to what fits.
    IDirect3DSurface8* narrow = imageSurface(device(), 16, 8);
    EXPECT_EQ(device().CopyRects(source, nullptr, 0, narrow, nullptr), D3DERR_INVALIDCALL);
    narrow->Release();
}

TEST_F(SurfaceCopy, RectanglesOrSurfacesThatDoNotFitAreRefusedAndNothingIsCopied) {
    // One refused call: two rectangles with their points, the first pair valid and the second at
    // fault.
    struct Row {
        const char* what;
        RECT rects[2];
        POINT points[2];
    };
    // The bounds are 32 across and 8 down. A right edge of 33 or a bottom of 9 is one too many,
    // and 8 texels placed at 28 would end at 36. Placed at 0x7FFFFFFF, the right edge overflows a
    // signed 32-bit sum, so a check that adds carelessly would let it through.
    const Row rows[] = {
        {"beyond the source's right", {{0, 0, 4, 4}, {30, 0, 33, 2}}, {{0, 0}, {0, 0}}},
        {"beyond the source's bottom", {{0, 0, 4, 4}, {0, 6, 2, 9}}, {{0, 0}, {0, 0}}},
        {"negative", {{0, 0, 4, 4}, {-1, 0, 2, 2}}, {{0, 0}, {0, 0}}},
        {"inverted", {{0, 0, 4, 4}, {4, 4, 2, 2}}, {{0, 0}, {0, 0}}},
        {"placed beyond the destination", {{0, 0, 4, 4}, {0, 0, 8, 4}}, {{0, 0}, {28, 0}}},
        {"placed above the destination", {{0, 0, 4, 4}, {0, 0, 8, 4}}, {{0, 0}, {0, -1}}},
        {"placed far away", {{0, 0, 4, 4}, {0, 0, 8, 4}}, {{0, 0}, {0x7FFFFFFF, 0}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(device().CopyRects(source, row.rects, 2, destination, row.points), D3DERR_INVALIDCALL) << row.what;
        // The valid first rectangle must not have been copied either, so all of them have to be
        // checked before any texel moves.
        EXPECT_TRUE(destinationUntouched()) << row.what;
    }
    // Into a surface without pixels of its own, or of another format.
    IDirect3DSurface8* backBuffer = nullptr;
    ASSERT_EQ(device().GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // Same size as the source, so the format alone is the reason for the refusal.
    IDirect3DSurface8* other = imageSurface(device(), 32, 8, D3DFMT_X8R8G8B8);
    // Fits every surface used below, which leaves the surfaces themselves as the cause of each
    // refusal.
    const RECT rect{0, 0, 4, 4};
    const POINT point{0, 0};
    EXPECT_EQ(device().CopyRects(source, &rect, 1, backBuffer, &point), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().CopyRects(source, &rect, 1, other, &point), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().CopyRects(nullptr, &rect, 1, destination, &point), D3DERR_INVALIDCALL);
    other->Release();
    backBuffer->Release();
}

TEST_F(SurfaceCopy, ALockedRectangleMustLieInsideTheSurface) {
    D3DLOCKED_RECT locked{};
    // In turn: one column too wide, one row too low, a negative left, and a left beyond the right.
    for (RECT rect : {RECT{0, 0, 33, 1}, RECT{0, 7, 1, 9}, RECT{-2, 0, 1, 1}, RECT{5, 0, 4, 1}})
        EXPECT_EQ(source->LockRect(&locked, &rect, 0), D3DERR_INVALIDCALL) << rect.left << "," << rect.right;
    // The exact bounds are still allowed, as right and bottom are exclusive.
    const RECT all{0, 0, 32, 8};
    EXPECT_EQ(source->LockRect(&locked, &all, 0), D3D_OK);
}

TEST_F(SurfaceCopy, TheFrontBufferComesTopRowFirst) {
    // Two halves of different colours show a flipped image, which a single colour would hide.
    // OpenGL reads rows from the bottom up, so the order has to be turned round.
    const D3DRECT top{0, 0, 32, 16};
    const D3DRECT bottom{0, 16, 32, 32};
    ASSERT_EQ(device().Clear(1, &top, D3DCLEAR_TARGET, 0xF0804020, 1, 0), D3D_OK);
    ASSERT_EQ(device().Clear(1, &bottom, D3DCLEAR_TARGET, 0x1020C0FF, 1, 0), D3D_OK);
    IDirect3DSurface8* frame = imageSurface(device(), 32, 32);
    ASSERT_EQ(device().GetFrontBuffer(frame), D3D_OK);
    // Read as bytes, not words: an image surface holds red, green, blue, alpha in memory order,
    // and a word's value would depend on the byte order of the machine.
    auto* bytes = reinterpret_cast<const unsigned char*>(pixelsOf(*frame));
    auto at = [&](int x, int y) {
        const unsigned char* p = bytes + (y * 32 + x) * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(nearPixel(at(3, 0), {0xF0, 0x80, 0x40, 0x20}));
    // Rows 15 and 16 lie on either side of the colour change, so a copy that is off by one row
    // fails here or in the next check.
    EXPECT_TRUE(nearPixel(at(30, 15), {0xF0, 0x80, 0x40, 0x20}));
    EXPECT_TRUE(nearPixel(at(3, 16), {0x10, 0x20, 0xC0, 0xFF}));
    EXPECT_TRUE(nearPixel(at(0, 31), {0x10, 0x20, 0xC0, 0xFF}));
    frame->Release();
    IDirect3DSurface8* backBuffer = nullptr;
    ASSERT_EQ(device().GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // The back buffer can be read from elsewhere in these tests but is refused as the place to put
    // the frame.
    EXPECT_EQ(device().GetFrontBuffer(backBuffer), D3DERR_INVALIDCALL);
    backBuffer->Release();
}

// The read fills a surface within the screen without zeroing it first; one larger than the screen holds the
// screen at its top left and zeros where the screen ends, not what its memory held before.
TEST_F(SurfaceCopy, AFrontBufferLargerThanTheScreenIsZeroWhereTheScreenEnds) {
    // Every byte of the colour is non-zero, so a zero on the screen's part means that the texel
    // was never written.
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0xF0804020, 1, 0), D3D_OK);
    // The second round matters most: its surface may get the memory that the first round filled
    // with 0xAB, which shows up if the border isn't zeroed.
    for (int round = 0; round < 2; ++round) {
        IDirect3DSurface8* frame = imageSurface(device(), 48, 40);
        ASSERT_EQ(device().GetFrontBuffer(frame), D3D_OK);
        const std::uint32_t* texels = pixelsOf(*frame);
        int screen = 0, zero = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool onScreen = x < 32 && y < 32;
                const std::uint32_t t = texels[y * 48 + x];
                // Each comparison adds 0 or 1, so the two counters hold the texels that are right
                // in their own region.
                screen += onScreen && t != 0;
                zero += !onScreen && t == 0;
            }
        EXPECT_EQ(screen, 32 * 32) << round;
        // The surface has 1920 texels and the screen covers 1024 of them, which leaves 896 that
        // must be zero.
        EXPECT_EQ(zero, 48 * 40 - 32 * 32) << round;
        // The next surface may take this one's memory.
        std::memset(const_cast<std::uint32_t*>(texels), 0xAB, 48 * 40 * 4);
        frame->Release();
    }
}

TEST(SwapR8G8B8toRGB, SwapsWholePixelsOnly) {
    // Lengths below, at and past the steps of several pixels, with a byte left over or not.
    for (UINT length : {30u, 31u, 47u, 48u, 50u, 96u, 3u * 37u + 2u, 3u * 512u}) {
        SCOPED_TRACE(length);
        std::vector<BYTE> data(length);
        // Bytes two places apart differ by 14 or 15 modulo 256, so a red and blue pair that wasn't
        // swapped can't go unnoticed.
        for (UINT i = 0; i < length; ++i)
            data[i] = static_cast<BYTE>(i * 7 + i / 5);
        const std::vector<BYTE> before = data;
        SwapR8G8B8toRGB(data.data(), length);
        // Rounded down to whole pixels: a length of 50 gives 48, and bytes 48 and 49 must stay as
        // they were.
        const UINT whole = length / 3 * 3;
        for (UINT i = 0; i < length; ++i) {
            // The index each byte should have come from: the first and third of a pixel change
            // places, while the middle one and the leftover bytes keep theirs. Byte 3 comes from
            // 5, byte 5 from 3, and byte 4 from itself.
            const UINT from = i >= whole ? i : i % 3 == 0 ? i + 2 : i % 3 == 2 ? i - 2 : i;
            ASSERT_EQ(data[i], before[from]) << i;
        }
    }
}

TEST(D3DXLoadSurfaceFromSurface, CopiesTheBackBufferIntoATextureLevelUpright) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    const D3DRECT top{0, 0, 32, 16};
    const D3DRECT bottom{0, 16, 32, 32};
    ASSERT_EQ(device.Clear(1, &top, D3DCLEAR_TARGET, 0xFF8000FF, 1, 0), D3D_OK);
    ASSERT_EQ(device.Clear(1, &bottom, D3DCLEAR_TARGET, 0x0040FFFF, 1, 0), D3D_OK);
    IDirect3DSurface8* backBuffer = nullptr;
    ASSERT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // The clear colours above as red, green, blue, alpha: 0xFF8000FF is the orange and 0x0040FFFF
    // the blue.
    const Pixel orange{255, 128, 0, 255}, blue{0, 64, 255, 255};

    struct Row {
        UINT size;
        DWORD usage;
    };
    // An ordinary texture of the same size, and a smaller render target: the blit scales whole 2 x 2 blocks.
    for (Row row : {Row{32, 0}, Row{16, D3DUSAGE_RENDERTARGET}}) {
        IDirect3DTexture8* texture = nullptr;
        ASSERT_EQ(device.CreateTexture(row.size, row.size, 1, row.usage, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture),
            D3D_OK);
        IDirect3DSurface8* level = nullptr;
        ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
        // Null rectangles mean the whole of both surfaces, so the 16 x 16 level gets the back
        // buffer at half size.
        ASSERT_EQ(D3DXLoadSurfaceFromSurface(level, nullptr, nullptr, backBuffer, nullptr, nullptr, 0, 0), D3D_OK);
        // Read back from the texture's own OpenGL store, so the check covers what would be drawn
        // with and not a copy in memory.
        tarvos::test::TextureImage image =
            readTexture(device, static_cast<IDirect3DTexture8_Mac*>(texture)->store(), GL_TEXTURE_2D);
        // For a size of 16 the rows read are 0, 7, 8 and 15. The source changes colour at row 16,
        // a multiple of 2, so no 2 x 2 block mixes the colours and the edge stays sharp at row 8.
        const int half = static_cast<int>(row.size / 2);
        for (int y : {0, half - 1, half, half * 2 - 1})
            for (int x : {0, half * 2 - 1})
                EXPECT_TRUE(nearPixel(image.at(x, y), y < half ? orange : blue)) << row.size << ": " << x << "," << y;
        level->Release();
        texture->Release();
    }

    // A region into a region: the source's bottom-left 8 x 8 into a level's top-right corner.
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device.CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture), D3D_OK);
    IDirect3DSurface8* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    // Rows 12 to 19 span the colour change at row 16, so the copied square is orange in its first
    // four rows and blue in its last four.
    const RECT from{0, 12, 8, 20};
    const RECT to{8, 0, 16, 8};
    ASSERT_EQ(D3DXLoadSurfaceFromSurface(level, nullptr, &to, backBuffer, nullptr, &from, 0, 0), D3D_OK);
    tarvos::test::TextureImage image =
        readTexture(device, static_cast<IDirect3DTexture8_Mac*>(texture)->store(), GL_TEXTURE_2D);
    // Level texel 8,3 comes from source 0,15, the last orange row, and 15,4 from 7,16, the first
    // blue one. An upside-down copy would exchange the two.
    EXPECT_TRUE(nearPixel(image.at(8, 3), orange));
    EXPECT_TRUE(nearPixel(image.at(15, 4), blue));
    EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    // One column wider than the 16 x 16 level.
    const RECT tooBig{0, 0, 17, 8};
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(level, nullptr, &tooBig, backBuffer, nullptr, nullptr, 0, 0),
        D3DERR_INVALIDCALL);
    // An image surface is no texture level; nor is it drawn in a buffer.
    IDirect3DSurface8* image2 = imageSurface(device, 32, 32);
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(image2, nullptr, nullptr, backBuffer, nullptr, nullptr, 0, 0),
        D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(level, nullptr, nullptr, image2, nullptr, nullptr, 0, 0), D3DERR_INVALIDCALL);
    image2->Release();
    level->Release();
    texture->Release();
    backBuffer->Release();
}

}  // namespace

namespace target_reads {

// A render target's pixels come back from OpenGL, top row first: into an image surface as red, green, blue, alpha
// bytes, into a system-memory texture's level as 0xAARRGGBB words, for a target drawn straight into its texture
// (smaller than the back buffer) and for one drawn in the back buffer (its size).
TEST(CopyRectsFromATarget, ReadsWhatWasDrawnIntoIt) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DSurface8* backBuffer = nullptr;
    // Kept for the whole test, as each round has to give the device its own target back.
    ASSERT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    for (UINT size : {16u, 32u}) {
        SCOPED_TRACE(size);
        IDirect3DTexture8* target = nullptr;
        ASSERT_EQ(device.CreateTexture(size, size, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                      &target), D3D_OK);
        IDirect3DSurface8* drawn = nullptr;
        ASSERT_EQ(target->GetSurfaceLevel(0, &drawn), D3D_OK);
        // From here the clears go to the texture's level and not to the back buffer.
        ASSERT_EQ(device.SetRenderTarget(drawn, nullptr), D3D_OK);
        const LONG half = static_cast<LONG>(size / 2);
        const D3DRECT top{0, 0, static_cast<LONG>(size), half};
        const D3DRECT bottom{0, half, static_cast<LONG>(size), static_cast<LONG>(size)};
        ASSERT_EQ(device.Clear(1, &top, D3DCLEAR_TARGET, 0xFF8000FF, 1, 0), D3D_OK);
        ASSERT_EQ(device.Clear(1, &bottom, D3DCLEAR_TARGET, 0x0040FFFF, 1, 0), D3D_OK);

        IDirect3DSurface8* image = imageSurface(device, size, size);
        ASSERT_EQ(device.CopyRects(drawn, nullptr, 0, image, nullptr), D3D_OK);
        const auto* bytes = reinterpret_cast<const unsigned char*>(pixelsOf(*image));
        // Steps by size and not by a pitch, as the image surface's rows are packed.
        const auto byteAt = [&](UINT x, UINT y) {
            const unsigned char* p = bytes + (y * size + x) * 4;
            return Pixel{p[0], p[1], p[2], p[3]};
        };
        // Opposite corners, one in each colour, catch both a flipped image and one cut short.
        EXPECT_TRUE(nearPixel(byteAt(0, 0), {255, 128, 0, 255}));
        EXPECT_TRUE(nearPixel(byteAt(size - 1, size - 1), {0, 64, 255, 255}));

        IDirect3DTexture8* memory = nullptr;
        ASSERT_EQ(device.CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &memory), D3D_OK);
        IDirect3DSurface8* level = nullptr;
        ASSERT_EQ(memory->GetSurfaceLevel(0, &level), D3D_OK);
        ASSERT_EQ(device.CopyRects(drawn, nullptr, 0, level, nullptr), D3D_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(memory->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        const auto* words = static_cast<const std::uint32_t*>(locked.pBits);
        // The texture level's rows are stepped by the pitch that the lock reports, turned from
        // bytes into words, so padding at the end of a row does no harm.
        const UINT pitch = static_cast<UINT>(locked.Pitch) / 4;
        // Here alpha leads: the orange cleared as 0xFF8000FF comes back as 0xFFFF8000, and the
        // blue 0x0040FFFF as 0xFF0040FF.
        EXPECT_EQ(words[0], 0xFFFF8000u);
        EXPECT_EQ(words[(size - 1) * pitch + size - 1], 0xFF0040FFu);
        memory->UnlockRect(0);

        // The back buffer goes back in place before the level and its texture are released, so the
        // device isn't left drawing into a target that is going away.
        ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
        level->Release();
        memory->Release();
        image->Release();
        drawn->Release();
        target->Release();
    }
    backBuffer->Release();
}

}  // namespace target_reads
