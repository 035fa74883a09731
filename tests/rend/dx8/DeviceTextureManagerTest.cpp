// The device texture manager: the dimension rules, the formats it probes, the statistics through create,
// reuse and remove, device objects' usage and pool per flag, multisample translation, 2D textures rebuilt
// from a cache entry's header, and what it refuses.
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "tests/rend/dx8/DeviceTextureFixture.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

using DeviceTextureManager = DeviceTextureFixture;

// Exercises the device texture manager from creation to removal and compares what it hands out
// with what the recording device and adapter saw. The manager is made at the first manager() or
// texture2D() call and decides its formats then, so a test sets up the adapter and renderer before
// that call. The loaded-texture count and size are static and shared by all managers, so tests
// note them first and check differences. Textures sit in smart pointers inside inner blocks where
// their release is part of the check. Streams for the cache-header tests are built word by word
// with words().
TEST_F(DeviceTextureManager, DimensionRulesPerKind) {
    struct Row {
        unsigned int width, height, flags;
        bool made;
    };
    // For 2D textures the render-target and system-memory flags each lift the rule that turns down
    // 640 x 480. Without flags 4096 is still accepted and 8192 is not, and a size of 0 is refused.
    const Row rows2D[] = {{640, 480, 0, false}, {640, 480, DTF_RENDER_TARGET, true},
        {640, 480, DTF_SYSTEM_MEMORY, true}, {4096, 4096, 0, true}, {8192, 8192, 0, false}, {1, 1, 0, true},
        {0, 4, 0, false}};
    for (const Row& row : rows2D) {
        SmartPtr<PCDX8Texture2D> texture = texture2D(row.width, row.height, 1, TF_ARGB_8888, row.flags);
        EXPECT_EQ(texture.get() != nullptr, row.made) << row.width << " x " << row.height << " flags " << row.flags;
    }
    // Volumes have a lower limit than 2D textures: 1024 is refused and 512 is made. Unequal sizes
    // are fine.
    EXPECT_EQ(manager().createTexture3D(1024, 1, 1, 1, TF_ARGB_8888, 0, ""), nullptr);
    SmartPtr<ITexture3D> volume(manager().createTexture3D(512, 2, 1, 1, TF_ARGB_8888, 0, ""));
    EXPECT_NE(volume.get(), nullptr);
    // The render-target flag that admits 640 x 480 in 2D does not lift the size rule for a cube.
    EXPECT_EQ(manager().createTextureCube(640, 1, TF_ARGB_8888, DTF_RENDER_TARGET, ""), nullptr);
    // Halvings until one of the sizes reaches 0.
    EXPECT_EQ(PCDX8TextureManager::getNumLods(64, 16, 16), 5u);
    EXPECT_EQ(PCDX8TextureManager::getNumLods(64, 64, 64), 7u);
    // The smallest size decides: 1 halves to 0 at once, so there is a single level although 64 x
    // 64 could be halved six more times.
    EXPECT_EQ(PCDX8TextureManager::getNumLods(64, 64, 1), 1u);
}

TEST_F(DeviceTextureManager, ProbesTheDeviceAgainstTheBackBufferFormat) {
    // Without DXT1 on the adapter, format 12 falls back to 32 bits; the one reference taken is given back.
    adapter.refusedTextureFormats = {D3DFMT_DXT1};
    EXPECT_EQ(manager().mapEngineFormatToNativeFormat(TF_S3TC1), D3DFMT_A8R8G8B8);
    EXPECT_EQ(manager().mapEngineFormatToNativeFormat(TF_S3TC3), D3DFMT_DXT3);
    // Read before the calls below, so it covers making the manager and the two mappings above,
    // nothing later.
    EXPECT_EQ(adapter.checks, 8);
    EXPECT_EQ(adapter.references, 0);
    EXPECT_TRUE(manager().isTextureFormatSupported(TF_XRGB_8888));
    // Support means the format itself, not a substitute: this one still maps to a 32-bit device
    // format above. Code that needs real DXT1 must ask here and not test the mapping for
    // D3DFMT_UNKNOWN.
    EXPECT_FALSE(manager().isTextureFormatSupported(TF_S3TC1));
    EXPECT_FALSE(manager().isTextureFormatSupported(TF_RGB_888));
    EXPECT_TRUE(manager().checkDeviceFormat(TF_RGB_565, DTF_RENDER_TARGET));
    EXPECT_FALSE(manager().checkDeviceFormat(TF_L_8, 0));
}

TEST_F(DeviceTextureManager, AnAdapterFormatOutsideTheEmulationsListSupportsNothing) {
    // Has to come before the first manager() call, which fixes the format table.
    renderer->backBufferFormat = TF_RGB_565;
    EXPECT_EQ(manager().mapEngineFormatToNativeFormat(TF_ARGB_8888), D3DFMT_UNKNOWN);
    // So its device objects cannot be made.
    EXPECT_EQ(texture2D(4, 4, 1, TF_ARGB_8888, DTF_CREATE_NOW).get(), nullptr);
}

TEST_F(DeviceTextureManager, CreateReuseAndRemoveKeepTheStatistics) {
    // The totals are static, so they are noted as a baseline and not assumed to be 0.
    const int count = PCDX8TextureManager::getTexturesLoaded();
    const int bytes = PCDX8TextureManager::getTexturesLoadedSize();
    {
        SmartPtr<PCDX8Texture2D> texture = texture2D(64, 32, 3, TF_ARGB_8888);
        ASSERT_NE(texture.get(), nullptr);
        // Three levels at 4 bytes a texel: 4 * (2048 + 512 + 128) = 10752 bytes.
        EXPECT_EQ(texture->getSizeNative(), 4 * (64 * 32 + 32 * 16 + 16 * 8));
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count + 1);
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes + texture->getSizeNative());

        // Reused in another size and format: still one texture, listed once, counted at its new size.
        ITexture2D* again = manager().createTexture2D(16, 16, 1, TF_RGB_565, 0, "", texture.get());
        EXPECT_EQ(again, texture.get());
        EXPECT_EQ(texture->getSizeNative(), 16 * 16 * 2);
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count + 1);
        // The old 10752 bytes must be taken off before the new 512 are added; otherwise the total
        // would drift at each reuse.
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes + 16 * 16 * 2);
        EXPECT_EQ(std::count(manager().textures2D().begin(), manager().textures2D().end(), texture.get()), 1);

        SmartPtr<ITextureCube> cube(manager().createTextureCube(8, 1, TF_ARGB_8888, 0, ""));
        SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 2, 0, TF_ARGB_8888, 0, ""));
        SmartPtr<ITexture2D> depth(manager().createTextureDepth2D(8, 8, TF_D24S8, MSMNone, 0));
        // The reused 2D texture, the cube, the volume and the depth texture. The cube counts once,
        // not once for each face.
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count + 4);
        // Asked for 0 levels, the volume knows its chain without a lock: 4 x 4 x 2, then 2 x 2 x
        // 1, after which the depth reaches 0.
        EXPECT_EQ(volume->getNumLods(), 2u);
    }
    // The block's end released all four, so both totals must be back at the baseline, whatever the
    // kind of texture.
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count);
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes);
    EXPECT_TRUE(manager().textures2D().empty());
}

TEST_F(DeviceTextureManager, AFullChainResolvedByTheDeviceIsCountedToo) {
    const int bytes = PCDX8TextureManager::getTexturesLoadedSize();
    {
        SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 0, TF_ARGB_8888, DTF_CREATE_NOW);
        ASSERT_NE(texture.get(), nullptr);
        EXPECT_EQ(texture->getNumLods(), 3u);
        // 16 + 4 + 1 texels at 4 bytes make 84 bytes. The size is counted from the resolved three
        // levels, not from the 0 asked for.
        EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes + 4 * (16 + 4 + 1));
    }
    // The release must subtract the same 84 bytes that were added once the chain was known.
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes);
}

TEST_F(DeviceTextureManager, AFailedImmediateCreationLeavesNothingListedOrCounted) {
    const int count = PCDX8TextureManager::getTexturesLoaded();
    const int bytes = PCDX8TextureManager::getTexturesLoadedSize();
    device.refuseTextures = true;
    EXPECT_EQ(texture2D(8, 8, 1, TF_ARGB_8888, DTF_CREATE_NOW).get(), nullptr);
    // A render target makes its device object at once even without DTF_CREATE_NOW, so the refusal
    // already shows here.
    EXPECT_EQ(texture2D(8, 8, 1, TF_ARGB_8888, DTF_RENDER_TARGET).get(), nullptr);
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count);
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoadedSize(), bytes);
    EXPECT_TRUE(manager().textures2D().empty());
    // A format without a mapping gives no device object either.
    device.refuseTextures = false;
    // The device accepts textures again, so the null comes from the missing format mapping alone.
    EXPECT_EQ(texture2D(8, 8, 1, TextureFormat(11), DTF_CREATE_NOW).get(), nullptr);
}

TEST_F(DeviceTextureManager, UsageAndPoolFollowTheFlags) {
    struct Row {
        unsigned int flags;
        DWORD usage;
        D3DPOOL pool;
    };
    // Depth-stencil wins over render target for the usage. Dynamic wins over both render target
    // and system memory: usage 0 in the default pool. The first two rows carry DTF_CREATE_NOW
    // because their other flags do not force a device object.
    const Row rows[] = {
        {DTF_CREATE_NOW, 0, D3DPOOL_MANAGED},
        {DTF_CREATE_NOW | DTF_SYSTEM_MEMORY, 0, D3DPOOL_SYSTEMMEM},
        {DTF_RENDER_TARGET, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT},
        {DTF_DEPTH_STENCIL, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT},
        {DTF_RENDER_TARGET | DTF_DEPTH_STENCIL, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT},
        {DTF_RENDER_TARGET | DTF_DYNAMIC, 0, D3DPOOL_DEFAULT},
        {DTF_CREATE_NOW | DTF_DYNAMIC | DTF_SYSTEM_MEMORY, 0, D3DPOOL_DEFAULT},
    };
    for (const Row& row : rows) {
        SmartPtr<PCDX8Texture2D> texture = texture2D(8, 8, 1, TF_ARGB_8888, row.flags);
        ASSERT_NE(texture.get(), nullptr) << row.flags;
        RecordingTexture* made = deviceTexture(*texture);
        // Fatal, since the next lines read through the pointer; the streamed flags tell which row
        // failed.
        ASSERT_NE(made, nullptr) << row.flags;
        EXPECT_EQ(made->usage, row.usage) << row.flags;
        EXPECT_EQ(made->pool, row.pool) << row.flags;
    }
    // Cubes follow the same order for these flags: depth-stencil before render target, then system
    // memory, and the managed pool when no flag is set.
    const Row cubeRows[] = {
        {DTF_RENDER_TARGET, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT},
        {DTF_RENDER_TARGET | DTF_DEPTH_STENCIL, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT},
        {DTF_SYSTEM_MEMORY, 0, D3DPOOL_SYSTEMMEM},
        {0, 0, D3DPOOL_MANAGED},
    };
    for (const Row& row : cubeRows) {
        SmartPtr<ITextureCube> cube(manager().createTextureCube(8, 1, TF_ARGB_8888, row.flags, ""));
        ASSERT_NE(cube->getFace(CMF_NEGATIVE_Y), nullptr);
        auto* made =
            dynamic_cast<RecordingCubeTexture*>(static_cast<PCDX8TextureCube*>(cube.get())->getDX8CubeTexture());
        ASSERT_NE(made, nullptr) << row.flags;
        EXPECT_EQ(made->usage, row.usage) << row.flags;
        EXPECT_EQ(made->pool, row.pool) << row.flags;
    }
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 4, 1, TF_ARGB_8888, DTF_RENDER_TARGET, ""));
    TEX3DDATA data;
    ASSERT_TRUE(volume->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    auto* madeVolume =
        dynamic_cast<RecordingVolumeTexture*>(static_cast<PCDX8Texture3D*>(volume.get())->getDX8Texture3D());
    ASSERT_NE(madeVolume, nullptr);
    // The render-target flag does not move a volume out of the managed pool, unlike a 2D texture
    // or a cube.
    EXPECT_EQ(madeVolume->pool, D3DPOOL_MANAGED);
    EXPECT_TRUE(volume->unlock(0));
}

TEST_F(DeviceTextureManager, CubeObjectsNeedADeviceThatDrawsCubeMaps) {
    renderer->capable = false;
    SmartPtr<ITextureCube> cube(manager().createTextureCube(8, 1, TF_ARGB_8888, 0, ""));
    // The cube itself is still made; the missing capability shows only when a face needs the
    // device object. A caller must therefore check the lock and not just the pointer.
    ASSERT_NE(cube.get(), nullptr);
    TEX2DDATA data;
    EXPECT_FALSE(cube->getFace(CMF_POSITIVE_X)->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    // A failed lock leaves a null pointer in the data, so stale bits cannot be mistaken for
    // texels.
    EXPECT_EQ(data.bits, nullptr);
}

TEST_F(DeviceTextureManager, MultisampleModesTranslateBothWays) {
    DebugCapture capture;
    EXPECT_EQ(PCDX8TextureManager::getNativeMultiSampleType(MSM4SamplesMultiSampleGaussian), D3DMULTISAMPLE_NONE);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"MSM4SamplesMultiSampleGaussian Not supported"});
    // Emptied so that the exact comparison below sees just the messages of the calls that follow.
    capture.clear();
    EXPECT_EQ(PCDX8TextureManager::getNativeMultiSampleType(MSMNone), D3DMULTISAMPLE_NONE);
    EXPECT_EQ(PCDX8TextureManager::getNativeMultiSampleType(MSM2SamplesMultiSampleLinear), D3DMULTISAMPLE_2_SAMPLES);
    // The flags can be combined: the supersample part is reported and dropped, while the
    // multisample part still gives 4 samples.
    EXPECT_EQ(PCDX8TextureManager::getNativeMultiSampleType(
                  MSM4SamplesMultiSampleLinear | MSM4SamplesSuperSampleLinear),
        D3DMULTISAMPLE_4_SAMPLES);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"MSM4SamplesSuperSampleLinear Not supported"});
    EXPECT_EQ(PCDX8TextureManager::getNativeMultiSampleType(MSM9SamplesMultiSampleGaussian), D3DMULTISAMPLE_9_SAMPLES);

    // The way back is not a full inverse. An unsupported mode went to D3DMULTISAMPLE_NONE, which
    // returns as 0, and 4 samples come back as the linear mode.
    EXPECT_EQ(PCDX8TextureManager::getEngineMultiSampleMode(D3DMULTISAMPLE_NONE), 0u);
    EXPECT_EQ(PCDX8TextureManager::getEngineMultiSampleMode(D3DMULTISAMPLE_2_SAMPLES),
        unsigned(MSM2SamplesMultiSampleLinear));
    EXPECT_EQ(PCDX8TextureManager::getEngineMultiSampleMode(D3DMULTISAMPLE_4_SAMPLES),
        unsigned(MSM4SamplesMultiSampleLinear));
    EXPECT_EQ(PCDX8TextureManager::getEngineMultiSampleMode(D3DMULTISAMPLE_9_SAMPLES),
        unsigned(MSM9SamplesMultiSampleGaussian));
}

TEST_F(DeviceTextureManager, RemovingAnUnlistedTextureIsReportedForVolumesOnly) {
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 4, 1, TF_ARGB_8888, 0, ""));
    SmartPtr<PCDX8Texture2D> plain = texture2D(4, 4, 1, TF_ARGB_8888);
    // A second manager on the same renderer; both textures are listed in the fixture's one, so
    // neither is in this one's lists.
    PCDX8TextureManager other(renderer.get());
    const int count = PCDX8TextureManager::getTexturesLoaded();
    DebugCapture capture;
    other.remove(static_cast<PCDX8Texture3D*>(volume.get()));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Texture not found in list"});
    capture.clear();
    other.remove(plain.get());
    EXPECT_TRUE(capture.errors().empty());
    // The count is shared between managers, so an unlisted removal must not lower it: the textures
    // are still alive and will be removed by their own manager.
    EXPECT_EQ(PCDX8TextureManager::getTexturesLoaded(), count);
}

// A stream of little-endian words.
SmartPtr<quor::tal2::io::MemStream> words(std::initializer_list<unsigned int> values) {
    SmartPtr<quor::tal2::io::MemStream> stream(new quor::tal2::io::MemStream());
    // Each value takes 4 bytes, so a full 2D header is six values, 24 bytes.
    for (unsigned int value : values)
        quor::tal2::io::write(static_cast<quor::tal2::io::IMemStream*>(stream.get()), value);
    // Back to the start, because the manager reads the header from the current position.
    stream->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
    return stream;
}

TEST_F(DeviceTextureManager, AStreamOfAnotherKindGivesNullAndIsReadNoFurther) {
    SmartPtr<quor::tal2::io::MemStream> stream = words({IID_ITexture3D, 4, 4, 4, 1, 3, 0});
    EXPECT_EQ(manager().createTexture(static_cast<quor::tal2::io::IMemStream*>(stream.get()), "volume"), nullptr);
    // Only the type word was consumed. The other six follow a volume's layout, with a depth before
    // the levels, and would be misread as a 2D header.
    EXPECT_EQ(stream->getPosition(), 4u);
}

TEST_F(DeviceTextureManager, DamagedEntryHeadersAreRefused) {
    struct Row {
        const char* what;
        // The list does not own its words. Their arrays live as long as rows because the table is
        // brace-initialised in place; a Row returned from a function would be left pointing at
        // dead storage.
        std::initializer_list<unsigned int> words;
    };
    // The words run type, width, height, levels, format, flags. 640 x 480 is fine as a render
    // target made directly, yet a header gets no such exemption. A 4 x 4 chain ends after 3
    // levels, so 40 cannot be real.
    const Row rows[] = {
        {"cut short", {IID_ITexture2D, 64, 64}},
        {"sizes outside the rule despite the render-target flag", {IID_ITexture2D, 640, 480, 1, 2, DTF_RENDER_TARGET}},
        {"sizes outside the rule despite the system-memory flag",
            {IID_ITexture2D, 1u << 20, 1, 1, 2, DTF_SYSTEM_MEMORY}},
        {"more levels than a chain has", {IID_ITexture2D, 4, 4, 40, 2, 0}},
        {"a format without a device form", {IID_ITexture2D, 4, 4, 1, 11, 0}},
    };
    for (const Row& row : rows) {
        SmartPtr<quor::tal2::io::MemStream> stream = words(row.words);
        DebugCapture capture;
        EXPECT_EQ(manager().createTexture(static_cast<quor::tal2::io::IMemStream*>(stream.get()), "entry"), nullptr)
            << row.what;
        // The doubled word is the message's own "entry" followed by the name passed to
        // createTexture.
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"Texture cache entry entry: damaged header"}) << row.what;
    }
    // A refused header must leave no half-made texture in the list.
    EXPECT_TRUE(manager().textures2D().empty());
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

TEST_F(DeviceTextureManager, TexturesHeldPastTheManagerMakeNoDeviceObjectAndGoCleanly) {
    using namespace quor::tal2::rend;
    // One texture has its device object before the manager goes and the other does not, so both
    // kinds of release are covered.
    SmartPtr<PCDX8Texture2D> made = texture2D(4, 4, 1, TF_ARGB_8888, DTF_CREATE_NOW);
    SmartPtr<PCDX8Texture2D> later = texture2D(4, 4, 1, TF_ARGB_8888);
    SmartPtr<ITextureCube> cube(manager().createTextureCube(4, 1, TF_ARGB_8888, 0, ""));
    ASSERT_TRUE(made && later && cube);
    // Reverses the usual order: the manager is a fixture member and would otherwise outlive these
    // locals. The renderer and device stay alive, so existing device objects can still be
    // released.
    destroyManager();
    TEX2DDATA data;
    EXPECT_FALSE(later->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE)) << "no manager to make its device texture";
    // The value that means no change of level, given without a manager to ask.
    EXPECT_EQ(later->getDistanceLod(), -1);
    EXPECT_EQ(cube->getFace(CMF_POSITIVE_X) != nullptr, true);
    // Released after the manager: their destructors reach nothing of it (the sanitizers watch).
}

}  // namespace
}  // namespace tarvos::test
