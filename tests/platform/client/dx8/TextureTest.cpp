// The emulated textures: level chains and locks, what each format uploads, private data and their end.
#include "tests/platform/client/dx8/TextureReadBack.h"
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using tarvos::test::GlRecorder;
using tarvos::test::HeadlessDevice;
using tarvos::test::Pixel;
using tarvos::test::readTexture;

// Host-order texel words built from their components.
std::uint32_t argb8888(unsigned a, unsigned r, unsigned g, unsigned b) { return a << 24 | r << 16 | g << 8 | b; }
// Components are raw field values, 0 to 31 for red and blue and 0 to 63 for green. Nothing masks
// them, so a larger one would spill into the field above. rgb565(31, 63, 0) is 0xF800 | 0x07E0 =
// 0xFFE0.
std::uint16_t rgb565(unsigned r, unsigned g, unsigned b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }
// Alpha is a single bit, so a is 0 or 1 and the colours run from 0 to 31: argb1555(1, 0, 31, 0) is
// 0x8000 | 0x03E0 = 0x83E0.
std::uint16_t argb1555(unsigned a, unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint16_t>(a << 15 | r << 10 | g << 5 | b);
}
// Four bits for each component, 0 to 15: argb4444(8, 15, 0, 15) is 0x8F0F.
std::uint16_t argb4444(unsigned a, unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint16_t>(a << 12 | r << 8 | g << 4 | b);
}

// Creates a managed texture that the caller must release. A levels value of 0 asks for the full
// chain down to 1 x 1.
IDirect3DTexture8_Mac* makeTexture(IDirect3DDevice8_Mac& device, UINT width, UINT height, UINT levels, D3DFORMAT format,
    DWORD usage = 0) {
    IDirect3DTexture8* texture = nullptr;
    // A failed creation is recorded but does not stop the test, so a caller that could meet a null
    // pointer has to check for it.
    EXPECT_EQ(device.CreateTexture(width, height, levels, usage, format, D3DPOOL_MANAGED, &texture), D3D_OK);
    return static_cast<IDirect3DTexture8_Mac*>(texture);
}

// Every texel of a level the same word of `bytes` bytes.
void fillLevel(IDirect3DTexture8& texture, UINT level, const void* texel, std::size_t bytes, UINT count) {
    D3DLOCKED_RECT locked{};
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(texture.LockRect(level, &locked, nullptr, 0), D3D_OK);
    // Texels are laid end to end without looking at the pitch, so the level's rows must be packed
    // without gaps and count must be width times height: an 8 x 8 level takes 64.
    for (UINT i = 0; i < count; ++i)
        std::memcpy(static_cast<unsigned char*>(locked.pBits) + i * bytes, texel, bytes);
    ASSERT_EQ(texture.UnlockRect(level), D3D_OK);
}

TEST(Texture, TheLevelChainItsLocksAndItsDescriptions) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DTexture8_Mac* texture = makeTexture(headless.device(), 256, 64, 0, D3DFMT_A8R8G8B8);
    // The longer side halves nine times over 256, 128, 64, 32, 16, 8, 4, 2, 1, so the valid levels
    // are 0 to 8.
    EXPECT_EQ(texture->GetLevelCount(), 9u);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(8, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 4);  // 1 x 1
    EXPECT_EQ(texture->LockRect(9, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->LockRect(0, nullptr, nullptr, 0), D3DERR_INVALIDCALL);
    // Level 8 is still locked at this point, so the refusal shows that locks are tracked level by
    // level.
    EXPECT_EQ(texture->UnlockRect(3), D3DERR_INVALIDCALL);  // never locked
    D3DSURFACE_DESC desc{};
    EXPECT_EQ(texture->GetLevelDesc(9, &desc), D3DERR_INVALIDCALL);
    ASSERT_EQ(texture->GetLevelDesc(2, &desc), D3D_OK);
    EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(desc.Type, D3DRTYPE_TEXTURE);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(desc.Width, 256u);  // the top level's
    // 65536 bytes is level 0 alone. Level 2 by itself would be 64 x 16 texels, or 4096 bytes.
    EXPECT_EQ(desc.Size, 256u * 64 * 4);

    // A level's surface stands for it: its own size 0 x 0, no pixels, the texture's description.
    IDirect3DSurface8* surface = nullptr;
    EXPECT_EQ(texture->GetSurfaceLevel(9, &surface), D3DERR_INVALIDCALL);
    ASSERT_EQ(texture->GetSurfaceLevel(3, &surface), D3D_OK);
    auto* level = static_cast<IDirect3DSurface8_Mac*>(surface);
    EXPECT_EQ(level->level(), 3u);
    EXPECT_EQ(level->width(), 0u);
    EXPECT_EQ(level->height(), 0u);
    // Its lock is the level's: 32 x 8 texels.
    D3DLOCKED_RECT levelLock{7, nullptr};
    // levelLock starts with a pitch of 7, so a lock that left the structure unwritten would fail
    // the next check. Level 3 is 256 >> 3 = 32 texels wide, which makes 128 bytes.
    ASSERT_EQ(surface->LockRect(&levelLock, nullptr, 0), D3D_OK);
    EXPECT_EQ(levelLock.Pitch, 32 * 4);
    EXPECT_EQ(surface->UnlockRect(), D3D_OK);
    // Locking the same level through the texture must give the same address as the surface did:
    // both reach one block of memory, which stays in place after an unlock.
    ASSERT_EQ(texture->LockRect(3, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    EXPECT_EQ(locked.pBits, levelLock.pBits);
    ASSERT_EQ(surface->GetDesc(&desc), D3D_OK);
    // Level 3 is 8 texels high; the surface reports the texture's 64 instead.
    EXPECT_EQ(desc.Height, 64u);
    void* container = nullptr;
    ASSERT_EQ(surface->GetContainer(IID_IDirect3DSurface8, &container), D3D_OK);
    // The cast goes through IDirect3DTexture8 first because raw addresses are compared, and a base
    // subobject need not share the address of the whole object.
    EXPECT_EQ(container, static_cast<void*>(static_cast<IDirect3DTexture8*>(texture)));
    // The caller is the surface's sole owner here, unlike the render target's surface further
    // down, which starts with two references. The texture's own release also reaches 0, so neither
    // GetSurfaceLevel nor GetContainer left a reference on it.
    EXPECT_EQ(surface->Release(), 0u);
    EXPECT_EQ(texture->Release(), 0u);

    // Despite its name, the type describes accepted locks as well.
    struct Refused {
        D3DFORMAT format;
        UINT width;
        int pitch;  // 0: the lock is refused
    };
    // A width of 5 rounds up to two 4-texel blocks: 2 * 8 = 16 bytes for DXT1 and 2 * 16 = 32 for
    // DXT5. The 16-bit row is 5 * 2 = 10 bytes, with no padding to a multiple of four.
    for (Refused row : {Refused{D3DFMT_DXT1, 5, 16}, Refused{D3DFMT_DXT5, 5, 32}, Refused{D3DFMT_R5G6B5, 5, 10},
             Refused{D3DFMT_R8G8B8, 4, 0}, Refused{D3DFMT_P8, 4, 0}}) {
        texture = makeTexture(headless.device(), row.width, row.width, 1, row.format);
        // makeTexture expects creation to succeed for every row, so an unsupported format is
        // turned down at the lock and not before.
        const HRESULT made = texture->LockRect(0, &locked, nullptr, 0);
        if (row.pitch == 0) {
            EXPECT_EQ(made, D3DERR_INVALIDCALL) << row.format;
        } else {
            ASSERT_EQ(made, D3D_OK) << row.format;
            EXPECT_EQ(locked.Pitch, row.pitch) << row.format;
            // Two rows of blocks (or five texel rows): the whole level is writable.
            std::memset(locked.pBits, 0xA5,
                static_cast<std::size_t>(row.pitch) * (row.format == D3DFMT_R5G6B5 ? 5 : 2));
            EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
        }
        texture->Release();
    }
}

TEST(Texture, UploadsAnImageThenSubImagesAndNothingForAReadOnlyLock) {
    // The recorder is in place before the device is created and, as locals are destroyed in
    // reverse order, outlives it.
    GlRecorder recorder;
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DTexture8_Mac* texture = makeTexture(headless.device(), 8, 8, 0, D3DFMT_A8R8G8B8);
    D3DLOCKED_RECT locked{};
    // Drops the calls made while creating the device and the texture, so that the counts below
    // belong to this lock and unlock alone.
    recorder.clear();
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    // The first unlock has to define the level's image, because glTexSubImage2D needs storage that
    // already exists. Later unlocks can then replace the contents in place.
    EXPECT_EQ(recorder.callsOf("glTexImage2D").size(), 1u);
    EXPECT_TRUE(recorder.callsOf("glTexSubImage2D").empty());
    // A multi-level texture's level 0 switches mipmap generation on.
    EXPECT_EQ(recorder.callsOf("glTexParameteri")[0], "glTexParameteri 0xDE1 0x8191 1");
    recorder.clear();
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    EXPECT_TRUE(recorder.callsOf("glTexImage2D").empty());
    EXPECT_EQ(recorder.callsOf("glTexSubImage2D").size(), 1u);
    recorder.clear();
    // Level 1 has never been written, and a read-only lock must not define it. The recorder has to
    // stay wholly empty, so not even a bind is allowed.
    ASSERT_EQ(texture->LockRect(1, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    ASSERT_EQ(texture->UnlockRect(1), D3D_OK);
    EXPECT_TRUE(recorder.calls().empty());
    texture->Release();
}

TEST(Texture, ARectangleLockWritesAndSendsOnlyThatRectangle) {
    GlRecorder recorder;
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DTexture8_Mac* texture = makeTexture(headless.device(), 8, 8, 1, D3DFMT_A8R8G8B8);
    // The two colours differ in all four channels, and within each colour the channels differ too,
    // so a swapped channel or a misplaced texel shows in the read-back.
    const std::uint32_t green = argb8888(0x80, 0x10, 0xE0, 0x30), red = argb8888(0xF0, 0xC0, 0x20, 0x40);
    fillLevel(*texture, 0, &green, 4, 64);
    // Four by two texels at (5, 3), through the lock's pitch.
    const RECT part{5, 3, 8, 5};
    D3DLOCKED_RECT locked{};
    recorder.clear();
    ASSERT_EQ(texture->LockRect(0, &locked, &part, 0), D3D_OK);
    // The pitch is still the whole level's, 8 * 4 = 32, while pBits points at the rectangle's
    // first texel. Writes therefore start at offset 0 and step down by the full pitch.
    EXPECT_EQ(locked.Pitch, 32);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            std::memcpy(static_cast<unsigned char*>(locked.pBits) + row * locked.Pitch + column * 4, &red, 4);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    const std::vector<std::string> sent = recorder.callsOf("glTexSubImage2D");
    ASSERT_EQ(sent.size(), 1u);
    // rfind with position 0 tests for a prefix: level 0, offset 5, 3, size 3 x 2. The arguments
    // after the size are not compared, and the closing space keeps a height such as 20 from
    // matching.
    EXPECT_EQ(sent[0].rfind("glTexSubImage2D 0xDE1 0 5 3 3 2 ", 0), 0u) << sent[0];
    const tarvos::test::TextureImage image = readTexture(headless.device(), texture->store(), GL_TEXTURE_2D);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Every texel is checked, so an upload that used the wrong row stride or touched a
            // neighbour fails as well as one that missed the rectangle.
            const bool inside = x >= 5 && y >= 3 && y < 5;
            EXPECT_EQ(image.at(x, y), inside ? (Pixel{0xC0, 0x20, 0x40, 0xF0}) : (Pixel{0x10, 0xE0, 0x30, 0x80}))
                << x << ", " << y;
        }
    // A rectangle past the level, turned round, or off a compressed level's blocks is refused.
    for (RECT bad : {RECT{4, 4, 9, 8}, RECT{6, 0, 5, 4}, RECT{-1, 0, 4, 4}})
        EXPECT_EQ(texture->LockRect(0, &locked, &bad, 0), D3DERR_INVALIDCALL);
    texture->Release();
    IDirect3DTexture8_Mac* blocks = makeTexture(headless.device(), 8, 8, 1, D3DFMT_DXT1);
    // A DXT1 block covers 4 x 4 texels, so a left edge of 2 cuts through one. The second rectangle
    // is exactly the last of the level's four blocks.
    const RECT offBlock{2, 0, 4, 4}, block{4, 4, 8, 8};
    EXPECT_EQ(blocks->LockRect(0, &locked, &offBlock, 0), D3DERR_INVALIDCALL);
    ASSERT_EQ(blocks->LockRect(0, &locked, &block, 0), D3D_OK);
    D3DLOCKED_RECT whole{};
    // The level is locked again while the rectangle's lock is still held, simply to learn the base
    // address.
    ASSERT_EQ(blocks->LockRect(0, &whole, nullptr, 0), D3D_OK);
    // Two 8-byte blocks make a row of 16 bytes. The block at column 1, row 1 therefore starts at 1
    // * 16 + 1 * 8 = 24.
    EXPECT_EQ(static_cast<unsigned char*>(locked.pBits) - static_cast<unsigned char*>(whole.pBits), 16 + 8);
    blocks->Release();
}

TEST(Texture, BaseAndMaximumLevelsFollowTheLevelsUploaded) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // Returns the base and maximum level that GL itself holds. The forced bind makes sure the
    // query reaches this texture whatever the binding cache says.
    auto limits = [&](const dx8::TextureStore& store) {
        device.MacBindTexture(store.target(), store.name(), true);
        std::pair<GLint, GLint> out;
        device.gl().GetTexParameteriv(store.target(), GL_TEXTURE_BASE_LEVEL, &out.first);
        device.gl().GetTexParameteriv(store.target(), GL_TEXTURE_MAX_LEVEL, &out.second);
        return out;
    };
    D3DLOCKED_RECT locked{};
    IDirect3DTexture8_Mac* texture = makeTexture(device, 16, 16, 0, D3DFMT_A8R8G8B8);
    texture->LockRect(0, &locked, nullptr, 0);
    texture->UnlockRect(0);
    // Writing level 0 opens the whole chain: 16, 8, 4, 2, 1 are levels 0 to 4, the lower ones
    // filled by mipmap generation.
    EXPECT_EQ(limits(texture->store()), std::make_pair(0, 4));
    texture->LockRect(2, &locked, nullptr, 0);
    texture->UnlockRect(2);
    // Once a lower level is written by hand, the maximum drops to that level, here from 4 to 2.
    EXPECT_EQ(limits(texture->store()), std::make_pair(0, 2));
    texture->Release();

    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(8, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube), D3D_OK);
    auto& cubeStore = static_cast<IDirect3DCubeTexture8_Mac*>(cube)->store();
    cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_X, 0, &locked, nullptr, 0);
    cube->UnlockRect(D3DCUBEMAP_FACE_POSITIVE_X, 0);
    // 1000 is GL's initial value. For a cube, unlike a 2D texture, level 0 alone does not set the
    // maximum; the upload of level 1 does.
    EXPECT_EQ(limits(cubeStore), std::make_pair(0, 1000));  // the maximum is left alone
    cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_X, 1, &locked, nullptr, 0);
    cube->UnlockRect(D3DCUBEMAP_FACE_POSITIVE_X, 1);
    EXPECT_EQ(limits(cubeStore), std::make_pair(0, 1));
    cube->Release();
}

// One texel word and the colour it must read back as. Just the first `bytes` bytes of word are
// copied, so a 16-bit texel relies on a little-endian host, where they are the low half. The
// expected pixel is in red, green, blue, alpha order, not the word's.
struct TexelRow {
    D3DFORMAT format;
    std::uint32_t word;
    std::size_t bytes;
    Pixel expected;
};

// Narrow fields widen to the full byte range: 31 of 31 and 63 of 63 become 255, and 8 of 15
// becomes 8 * 17 = 136. The cube and volume test picks rows 0 and 6 by index, so a reordering
// changes what it covers.
const TexelRow kTexels[] = {
    {D3DFMT_A8R8G8B8, argb8888(0x80, 0xFF, 0x40, 0x20), 4, {255, 64, 32, 128}},
    {D3DFMT_X8R8G8B8, argb8888(0x11, 0xFF, 0x40, 0x20), 4, {255, 64, 32, 255}},  // no alpha whatever the top byte
    {D3DFMT_R5G6B5, rgb565(31, 63, 0), 2, {255, 255, 0, 255}},
    {D3DFMT_X1R5G5B5, argb1555(1, 0, 31, 0), 2, {0, 255, 0, 255}},
    {D3DFMT_A1R5G5B5, argb1555(0, 31, 0, 0), 2, {255, 0, 0, 0}},  // alpha from bit 15
    {D3DFMT_A1R5G5B5, argb1555(1, 0, 0, 31), 2, {0, 0, 255, 255}},
    {D3DFMT_A4R4G4B4, argb4444(8, 15, 0, 15), 2, {255, 0, 255, 136}},
};

TEST(TextureFormats, OneTexelBuiltFromComponentsReadsBackAsItsColour) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    for (const TexelRow& row : kTexels) {
        IDirect3DTexture8_Mac* texture = makeTexture(device, 1, 1, 1, row.format);
        fillLevel(*texture, 0, &row.word, row.bytes, 1);
        EXPECT_EQ(readTexture(device, texture->store(), GL_TEXTURE_2D).at(0, 0), row.expected) << row.format;
        texture->Release();
    }
}

TEST(TextureFormats, ACubeFaceAndAVolumeGiveThe2DColours) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    const TexelRow& argb = kTexels[0];
    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube), D3D_OK);
    D3DLOCKED_RECT locked{};
    // A face other than the first is used, so an upload that ignored the face argument would leave
    // this one without the colour.
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_NEGATIVE_Y, 0, &locked, nullptr, 0), D3D_OK);
    for (int i = 0; i < 4; ++i)
        std::memcpy(static_cast<unsigned char*>(locked.pBits) + i * 4, &argb.word, 4);
    ASSERT_EQ(cube->UnlockRect(D3DCUBEMAP_FACE_NEGATIVE_Y, 0), D3D_OK);
    EXPECT_EQ(readTexture(device, static_cast<IDirect3DCubeTexture8_Mac*>(cube)->store(),
                  GL_TEXTURE_CUBE_MAP_NEGATIVE_Y)
                  .at(1, 1),
        argb.expected);
    // The six faces are numbered 0 to 5, which makes 6 the first value out of range.
    EXPECT_EQ(cube->LockRect(static_cast<D3DCUBEMAP_FACES>(6), 0, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    cube->Release();

    // Volumes read texel words as 2D textures do.
    for (const TexelRow& row : {kTexels[0], kTexels[6]}) {
        IDirect3DVolumeTexture8* volume = nullptr;
        ASSERT_EQ(device.CreateVolumeTexture(2, 2, 2, 1, 0, row.format, D3DPOOL_MANAGED, &volume), D3D_OK);
        D3DLOCKED_BOX box{};
        ASSERT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);
        // With 2 x 2 x 2 texels a row is two texels and a slice two rows, so the pitches are 8 and
        // 16 bytes for the 32-bit format, 4 and 8 for the 16-bit one.
        EXPECT_EQ(box.RowPitch, static_cast<int>(2 * row.bytes));
        EXPECT_EQ(box.SlicePitch, static_cast<int>(4 * row.bytes));
        // Both slices are filled in a single run of eight texels, which works because the pitches
        // just checked leave no gaps.
        for (int i = 0; i < 8; ++i)
            std::memcpy(static_cast<unsigned char*>(box.pBits) + i * row.bytes, &row.word, row.bytes);
        ASSERT_EQ(volume->UnlockBox(0), D3D_OK);
        tarvos::test::TextureImage image =
            readTexture(device, static_cast<IDirect3DVolumeTexture8_Mac*>(volume)->store(), GL_TEXTURE_3D);
        // The image's height stays 2, so y runs on into the next slice: y = 3 is row 1 of slice 1,
        // and 3 * 2 + 1 = 7 is the last of the eight texels.
        EXPECT_EQ(image.at(1, 3), row.expected) << row.format;  // the second slice's last texel
        // The volume was created with a single level, so level 1 does not exist.
        EXPECT_EQ(volume->LockBox(1, &box, nullptr, 0), D3DERR_INVALIDCALL);
        volume->Release();
    }
}

TEST(TextureFormats, HandMadeCompressedBlocksDecodeToTheirColours) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // Colour block: red and blue end points; rows 0 and 2 take the first, rows 1 and 3 the second.
    const std::uint16_t red = rgb565(31, 0, 0), blue = rgb565(0, 0, 31);
    // The end points go in low byte first, then one byte of 2-bit indices for each row: 0x00 picks
    // end point 0 four times and 0x55, binary 01010101, picks end point 1. Red is 0xF800 and blue
    // 0x001F.
    const unsigned char colour[8] = {static_cast<unsigned char>(red), static_cast<unsigned char>(red >> 8),
        static_cast<unsigned char>(blue), static_cast<unsigned char>(blue >> 8), 0x00, 0x55, 0x00, 0x55};
    struct Row {
        D3DFORMAT format;
        std::vector<unsigned char> alpha;  // the block's alpha half
        int expectedAlpha;
    };
    // DXT3 stores four alpha bits per texel, so 0x88 bytes give 8 * 17 = 136 everywhere. DXT5
    // stores two alpha end points and 3-bit indices; all-zero indices choose the first, 200. DXT1
    // has no alpha half, and its block is 8 bytes instead of 16.
    const Row rows[] = {
        {D3DFMT_DXT1, {}, 255},
        {D3DFMT_DXT3, std::vector<unsigned char>(8, 0x88), 136},
        {D3DFMT_DXT5, {200, 100, 0, 0, 0, 0, 0, 0}, 200},
    };
    for (const Row& row : rows) {
        IDirect3DTexture8_Mac* texture = makeTexture(device, 4, 4, 1, row.format);
        std::vector<unsigned char> block = row.alpha;
        block.insert(block.end(), colour, colour + 8);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        // The level is exactly one block, so the pitch equals the block's size and one copy fills
        // the level.
        EXPECT_EQ(locked.Pitch, static_cast<int>(block.size()));
        std::memcpy(locked.pBits, block.data(), block.size());
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
        tarvos::test::TextureImage image = readTexture(device, texture->store(), GL_TEXTURE_2D);
        EXPECT_EQ(image.at(2, 0), (Pixel{255, 0, 0, row.expectedAlpha})) << row.format;
        EXPECT_EQ(image.at(3, 3), (Pixel{0, 0, 255, row.expectedAlpha})) << row.format;
        // A second lock uploads a sub-image: the end points swapped swap the rows' colours.
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        // The alpha half comes first in the block and must be skipped; for DXT1 its size is 0.
        auto* colourHalf = static_cast<unsigned char*>(locked.pBits) + row.alpha.size();
        // Exchanges bytes 0 and 1 with bytes 2 and 3. For DXT1 this puts the smaller end point
        // first, which selects the mode with a transparent index 3, but the block uses indices 0
        // and 1 alone and stays opaque.
        std::swap_ranges(colourHalf, colourHalf + 2, colourHalf + 2);
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
        EXPECT_EQ(readTexture(device, texture->store(), GL_TEXTURE_2D).at(2, 0), (Pixel{0, 0, 255, row.expectedAlpha}))
            << row.format;
        // Confirms that GL accepted both the compressed image and the compressed sub-image.
        EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR)) << row.format;
        texture->Release();
    }
}

TEST(Texture, TexelsAndPrivateData) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DTexture8_Mac* texture = makeTexture(headless.device(), 8, 4, 1, D3DFMT_A8R8G8B8);
    DWORD texel = 0;
    // Coordinates equal to the width and height are accepted, and 9 is the first x refused. texel
    // starts at 0, so the all-ones value must come from the call.
    EXPECT_EQ(texture->GetTexel(D3DFMT_A8R8G8B8, 8, 4, &texel), D3D_OK);
    EXPECT_EQ(texel, 0xFFFFFFFFu);
    EXPECT_EQ(texture->GetTexel(D3DFMT_A8R8G8B8, 9, 0, &texel), D3DERR_NOTFOUND);

    const GUID tag{0x12345678, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    void* data = nullptr;
    // With nothing stored yet, both calls fail with D3DERR_INVALIDCALL. Once an entry exists, an
    // unknown tag gives D3DERR_NOTFOUND instead.
    EXPECT_EQ(texture->GetPrivateData(tag, &data, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->FreePrivateData(tag), D3DERR_INVALIDCALL);
    IDirect3DSurface8* first = nullptr;
    IDirect3DSurface8* second = nullptr;
    ASSERT_EQ(headless.device().CreateImageSurface(2, 2, D3DFMT_A8R8G8B8, &first), D3D_OK);
    ASSERT_EQ(headless.device().CreateImageSurface(2, 2, D3DFMT_A8R8G8B8, &second), D3D_OK);
    ASSERT_EQ(texture->SetPrivateData(tag, first, 4, 0), D3D_OK);
    EXPECT_EQ(texture->GetPrivateData(IID_IDirect3DSurface8, &data, nullptr), D3DERR_NOTFOUND);
    // Setting the same tag again replaces the pointer and does not release the old one: first
    // still has its one reference at the end of the test.
    ASSERT_EQ(texture->SetPrivateData(tag, second, 4, 0), D3D_OK);
    ASSERT_EQ(texture->GetPrivateData(tag, &data, nullptr), D3D_OK);
    EXPECT_EQ(data, static_cast<void*>(second));
    // SetPrivateData takes no reference, but FreePrivateData drops one. second goes from 1 to 2
    // here and back to 1 on the free; without this call the free would use up the test's own
    // reference.
    second->AddRef();
    ASSERT_EQ(texture->FreePrivateData(tag), D3D_OK);
    EXPECT_EQ(static_cast<IDirect3DSurface8_Mac*>(second)->referenceCount(), 1);
    // The entry stays; what it held is not released twice.
    EXPECT_EQ(texture->GetPrivateData(tag, &data, nullptr), D3D_OK);
    // A second free still succeeds but leaves the count at 1, which is why the release below
    // returns 0.
    ASSERT_EQ(texture->FreePrivateData(tag), D3D_OK);
    EXPECT_EQ(second->Release(), 0u);
    EXPECT_EQ(first->Release(), 0u);
    texture->Release();
}

TEST(Texture, ADestroyedTextureLeavesNoNameBoundAndReleasesItsTarget) {
    GlRecorder recorder;
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DTexture8_Mac* texture = makeTexture(device, 16, 16, 1, D3DFMT_A8R8G8B8, D3DUSAGE_RENDERTARGET);
    const GLuint name = texture->store().name();
    // The name is bound on two units, so clearing the selected unit alone on destruction would
    // leave a stale binding on the other.
    for (int unit : {0, 3}) {
        device.MacSelectTextureUnit(unit);
        device.MacBindTexture(GL_TEXTURE_2D, name, false);
    }
    IDirect3DSurface8* surface = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), D3D_OK);
    // One reference is the caller's and the other is held by the render-target texture, which
    // gives it up when it is destroyed.
    EXPECT_EQ(static_cast<IDirect3DSurface8_Mac*>(surface)->referenceCount(), 2);
    recorder.clear();
    EXPECT_EQ(texture->Release(), 0u);
    EXPECT_EQ(recorder.callsOf("glDeleteTextures").size(), 1u);
    for (int unit : {0, 3}) {
        device.MacSelectTextureUnit(unit);
        EXPECT_EQ(device.MacGetTextureBinding(GL_TEXTURE_2D), 0u) << unit;
    }
    void* container = nullptr;
    // The surface outlives its texture, so it must have forgotten its container by now instead of
    // handing out a dangling pointer.
    EXPECT_EQ(surface->GetContainer(IID_IDirect3DSurface8, &container), D3DERR_INVALIDCALL);
    EXPECT_EQ(surface->Release(), 0u);
}

TEST(Texture, UpdateTextureCopiesTheWrittenLevels) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // Three levels, 4 x 4, 2 x 2 and 1 x 1, the same number that the destination's full chain has.
    // Level 1 is deliberately left unwritten between two written ones.
    IDirect3DTexture8_Mac* source = makeTexture(device, 4, 4, 3, D3DFMT_A8R8G8B8);
    IDirect3DTexture8_Mac* destination = makeTexture(device, 4, 4, 0, D3DFMT_A8R8G8B8);
    const std::uint32_t level0 = argb8888(0xFF, 0x10, 0x80, 0xF0), level2 = argb8888(0x40, 0xC0, 0x20, 0x08);
    fillLevel(*source, 0, &level0, 4, 16);
    fillLevel(*source, 2, &level2, 4, 1);
    ASSERT_EQ(device.UpdateTexture(source, destination), D3D_OK);
    EXPECT_EQ(readTexture(device, destination->store(), GL_TEXTURE_2D, 0).at(3, 3), (Pixel{0x10, 0x80, 0xF0, 0xFF}));
    EXPECT_EQ(readTexture(device, destination->store(), GL_TEXTURE_2D, 2).at(0, 0), (Pixel{0xC0, 0x20, 0x08, 0x40}));
    // The copies are the destination's own: a lock sees them.
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(destination->LockRect(2, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // The raw word is compared, so the copy must keep the texel's bits and not just a similar
    // colour.
    EXPECT_EQ(*static_cast<std::uint32_t*>(locked.pBits), level2);
    destination->UnlockRect(2);

    // The refused destinations differ from the source in format, in height and in kind of texture.
    IDirect3DTexture8_Mac* otherFormat = makeTexture(device, 4, 4, 1, D3DFMT_X8R8G8B8);
    IDirect3DTexture8_Mac* otherSize = makeTexture(device, 4, 8, 1, D3DFMT_A8R8G8B8);
    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube), D3D_OK);
    for (IDirect3DBaseTexture8* other : {static_cast<IDirect3DBaseTexture8*>(otherFormat),
             static_cast<IDirect3DBaseTexture8*>(otherSize), static_cast<IDirect3DBaseTexture8*>(cube)})
        EXPECT_EQ(device.UpdateTexture(source, other), D3DERR_INVALIDCALL);
    EXPECT_EQ(device.UpdateTexture(nullptr, destination), D3DERR_INVALIDCALL);
    for (IDirect3DBaseTexture8* texture : {static_cast<IDirect3DBaseTexture8*>(source),
             static_cast<IDirect3DBaseTexture8*>(destination), static_cast<IDirect3DBaseTexture8*>(otherFormat),
             static_cast<IDirect3DBaseTexture8*>(otherSize), static_cast<IDirect3DBaseTexture8*>(cube)})
        texture->Release();
}

}  // namespace

namespace tarvos::test {
namespace {

TEST(Texture, ATextureReleasedAfterItsDeviceTouchesNothingOfIt) {
    // Declared outside the block so that the pointer survives the device.
    IDirect3DTexture8_Mac* texture = nullptr;
    {
        HeadlessDevice headless;
        ASSERT_EQ(headless.create(32, 32), D3D_OK);
        texture = makeTexture(headless.device(), 8, 8, 1, D3DFMT_A8R8G8B8);
        // makeTexture only records a failure, so this stops the test before a null pointer is
        // used.
        ASSERT_NE(texture, nullptr);
        // The texture is still set on stage 0 when the device goes. The final release returns 0,
        // so the device's end leaves no reference behind.
        ASSERT_EQ(headless.device().SetTexture(0, texture), D3D_OK);
    }
    // The device and its context are gone: a lock and unlock reach no device, and the release frees the texture.
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    EXPECT_EQ(texture->Release(), 0u);
}

}  // namespace
}  // namespace tarvos::test
