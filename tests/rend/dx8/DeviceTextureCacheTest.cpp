// Device textures' cache entries: the file a texture writes (read back by the entry reader and by the
// texture's own load), when it is written, stale and damaged entries, and the resource calls.
#include "io/file/MemStream.h"
#include "rend/dx8/TextureCacheFile.h"
#include "tests/fakes/FakeCaches.h"
#include "tests/rend/dx8/DeviceTextureFixture.h"

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

// Checks that a named device texture writes its cache entry by itself once all its levels hold
// data, and that the entry can refill the same texture or supply the header for a new one. The
// tests make textures through the base fixture, write texels by lock and unlock, then look at the
// fake cache's bytes, create counts and list of deleted names. An entry is a header of 32-bit
// words followed by the levels in the device format, largest first and without padding. The test
// that needs no cache manager runs on the base fixture alone.
class DeviceTextureCache : public DeviceTextureFixture {
protected:
    // Writes every level of the texture in the device format with bytes counting up from seed.
    static void fill(ITexture2D& texture, TextureFormat format, unsigned char seed) {
        // The level count must already be known: a texture made with 0 levels reports 0 until its
        // first lock, and this loop would then write nothing. A failed ASSERT leaves this helper
        // only, not the calling test.
        for (unsigned int level = 0; level < texture.getNumLods(); ++level) {
            TEX2DDATA data;
            ASSERT_TRUE(texture.lock(nullptr, format, level, data, TLM_READWRITE)) << level;
            // One row of a block format covers four texel rows. A 2 x 2 DXT1 level gives 2 / 4 =
            // 0, which is raised to 1, so its single row of blocks is still written.
            const unsigned int rows = std::max(1u, (texture.getHeight() >> level) / (isBlockFormat(format) ? 4 : 1));
            auto* bytes = static_cast<unsigned char*>(data.bits);
            // Values wrap at 256. Adding the level makes the same offset differ by one between
            // neighbouring levels, so levels stored in the wrong order would show.
            for (std::size_t i = 0; i < std::size_t(rows) * unsigned(data.pitch); ++i)
                bytes[i] = static_cast<unsigned char>(seed + i + level);
            ASSERT_TRUE(texture.unlock(level)) << level;
        }
    }
    TextureCacheHeader header(const std::string& name) {
        std::vector<unsigned char> bytes = caches.cache->bytes(name);
        SmartPtr<quor::tal2::io::MemStream> file(new quor::tal2::io::MemStream());
        file->write(bytes.data(), unsigned(bytes.size()));
        // Writing leaves the position at the end, so the reader would find nothing without this
        // rewind.
        file->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
        TextureCacheHeader read;
        // Not fatal, because the function has to return a header: after a failed read the caller's
        // own comparisons still run on it.
        EXPECT_TRUE(readCacheHeader(*static_cast<quor::tal2::io::IMemStream*>(file.get()), read, false));
        return read;
    }

    // Built after the base fixture's members but before the test body, so it is in place when
    // manager() first makes the manager. Textures local to a test are released before it goes.
    FakeCaches caches;
};

TEST_F(DeviceTextureCache, ATextureWritesItsHeaderAndEveryLevel) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(64, 64, 7, TF_XRGB_8888, 0, "wall");
    EXPECT_TRUE(texture->isCacheable());
    // The texture registers when it is made, before it has any texels. The list is compared whole,
    // so an extra resource call by this point would fail too.
    EXPECT_EQ(caches.resources->calls, std::vector<std::string>{"register wall 0"});
    fill(*texture, TF_XRGB_8888, 1);
    // 24 header bytes and 4 bytes a texel: 4096 + 1024 + 256 + 64 + 16 + 4 + 1 = 5461 texels take
    // 21844 bytes, 21868 in all.
    EXPECT_EQ(caches.cache->bytes("wall").size(), 21868u);
    const TextureCacheHeader written = header("wall");
    EXPECT_EQ(written.type, IID_ITexture2D);
    EXPECT_EQ(written.width, 64u);
    EXPECT_EQ(written.height, 64u);
    EXPECT_EQ(written.levels, 7u);
    EXPECT_EQ(written.format, unsigned(TF_XRGB_8888));
    EXPECT_EQ(written.flags, 0u);
    // Level 1 follows level 0 without padding.
    EXPECT_EQ(caches.cache->bytes("wall")[24 + 16384], static_cast<unsigned char>(1 + 0 + 1));
}

TEST_F(DeviceTextureCache, ASmallBlockLevelStoresOneRowOfBlocks) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(2, 2, 1, TF_S3TC1, 0, "decal");
    ASSERT_EQ(texture->getDX8TextureFormat(), D3DFMT_DXT1);
    fill(*texture, TF_S3TC1, 0);
    // Six header words, then one 8-byte DXT1 block. Counting 2 x 2 texels at 4 bits each would
    // give 2 bytes and lose most of the block.
    EXPECT_EQ(caches.cache->bytes("decal").size(), 24u + 8u);
    EXPECT_EQ(header("decal").format, unsigned(TF_S3TC1));
}

TEST_F(DeviceTextureCache, WrittenOnceEveryLevelHasDataAndAgainAtEachOutermostUnlock) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 2, TF_ARGB_8888, 0, "sign");
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    ASSERT_TRUE(texture->unlock(0));
    // Level 1 has never been written, so an entry made now would hold a level without data.
    EXPECT_FALSE(caches.cache->isCached("sign"));
    ASSERT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 1, data, TLM_READWRITE));
    ASSERT_TRUE(texture->unlock(1));
    EXPECT_EQ(caches.cache->creates["sign"], 1);
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    // The second lock nests in the first on the same level. The inner unlock must leave the create
    // count at 1, since the staging buffer has not been converted yet; the outer one raises it to
    // 2.
    ASSERT_TRUE(texture->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    ASSERT_TRUE(texture->unlock(0));
    EXPECT_EQ(caches.cache->creates["sign"], 1);
    ASSERT_TRUE(texture->unlock(0));
    EXPECT_EQ(caches.cache->creates["sign"], 2);
}

TEST_F(DeviceTextureCache, AnEntryOfOtherFlagsIsDeletedWhenTheTextureIsMade) {
    {
        SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 1, TF_ARGB_8888, 0, "crate");
        fill(*texture, TF_ARGB_8888, 0);
    }
    {
        // Same size, format and flags: the entry outlives the first texture's release and is taken
        // over by the next one of that name.
        SmartPtr<PCDX8Texture2D> same = texture2D(4, 4, 1, TF_ARGB_8888, 0, "crate");
        EXPECT_TRUE(caches.cache->isCached("crate"));
        EXPECT_TRUE(same->isCached());
    }
    SmartPtr<PCDX8Texture2D> other = texture2D(4, 4, 1, TF_ARGB_8888, DTF_SYSTEM_MEMORY, "crate");
    EXPECT_FALSE(caches.cache->isCached("crate"));
    // Exactly one deletion, so making the matching texture above did not delete and rewrite the
    // entry.
    EXPECT_EQ(caches.cache->invalidated, std::vector<std::string>{"crate"});
}

TEST_F(DeviceTextureCache, AnUnnamedTextureNeverUsesTheCache) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 1, TF_ARGB_8888);
    EXPECT_FALSE(texture->isCacheable());
    fill(*texture, TF_ARGB_8888, 0);
    EXPECT_TRUE(caches.cache->files.empty());
    // With no entry to load from, unloading would lose the texels for good; it is refused and the
    // device texture stays.
    EXPECT_FALSE(texture->unload());
    EXPECT_FALSE(texture->isLost());
    EXPECT_TRUE(caches.resources->calls.empty());
}

using DeviceTextureWithoutCache = DeviceTextureFixture;

TEST_F(DeviceTextureWithoutCache, NothingIsCachedWithoutACacheManager) {
    // A name is not enough to make a texture cacheable: without a cache manager the queries answer
    // false and beginLoad gives null.
    SmartPtr<PCDX8Texture2D> texture = texture2D(4, 4, 1, TF_ARGB_8888, 0, "named");
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 4, 1, TF_ARGB_8888, 0, "named"));
    SmartPtr<ITextureCube> cube(manager().createTextureCube(4, 1, TF_ARGB_8888, 0, ""));
    EXPECT_FALSE(texture->isCached());
    EXPECT_FALSE(static_cast<PCDX8Texture3D*>(volume.get())->isCached());
    EXPECT_FALSE(static_cast<PCDX8TextureCube*>(cube.get())->isCached());
    EXPECT_FALSE(texture->isCacheable());
    EXPECT_FALSE(texture->unload());
    EXPECT_EQ(texture->beginLoad(), nullptr);
}

TEST_F(DeviceTextureCache, SaveUnloadAndLoadBringBackTheLevels) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(8, 8, 4, TF_ARGB_8888, 0, "floor");
    fill(*texture, TF_ARGB_8888, 40);
    std::vector<std::vector<unsigned char>> before;
    // The bytes are copied out because unloading gives up the device texture that holds them.
    for (const RecordingLevel& level : deviceTexture(*texture)->levels)
        before.push_back(level.bytes);
    EXPECT_TRUE(texture->isCached());
    ASSERT_TRUE(texture->unload());
    EXPECT_TRUE(texture->isLost());

    SmartPtr<quor::tal2::io::IAsyncResult> loading(texture->beginLoad());
    ASSERT_NE(loading.get(), nullptr);
    EXPECT_TRUE(loading->isCompleted());
    EXPECT_TRUE(texture->endLoad(loading.get()));
    EXPECT_FALSE(texture->isLost());
    // Fetched again after the load, as the object seen before unloading is gone.
    RecordingTexture* made = deviceTexture(*texture);
    ASSERT_EQ(made->levels.size(), before.size());
    for (std::size_t level = 0; level < before.size(); ++level) {
        EXPECT_EQ(made->levels[level].bytes, before[level]) << level;
        // The load locks levels to fill them and must leave none of them locked.
        EXPECT_FALSE(made->levels[level].locked[0]) << level;
    }
}

TEST_F(DeviceTextureCache, DamagedEntriesAreRefusedAndDeleted) {
    SmartPtr<PCDX8Texture2D> texture = texture2D(8, 8, 2, TF_ARGB_8888, 0, "rock");
    fill(*texture, TF_ARGB_8888, 0);
    const std::vector<unsigned char> good = caches.cache->bytes("rock");
    ASSERT_EQ(good.size(), 24u + 256u + 64u);
    std::vector<unsigned char> wider = good;
    wider[4] = 16;  // width 16: an entry of another texture
    std::vector<unsigned char> otherFormat = good;
    // Byte 16 is the low byte of the fifth word, after type, width, height and levels: the format.
    otherFormat[16] = 12;
    struct Row {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Row rows[] = {
        {"cut short in the last level", std::vector<unsigned char>(good.begin(), good.end() - 1)},
        {"cut short in the header", std::vector<unsigned char>(good.begin(), good.begin() + 10)},
        {"empty", {}},
        {"of another width", wider},
        {"of another format", otherFormat},
    };
    ASSERT_TRUE(texture->unload());
    for (const Row& row : rows) {
        caches.cache->put("rock", row.bytes);
        // Cleared for each row, so the list below holds just the deletion caused by this row's
        // bytes.
        caches.cache->invalidated.clear();
        EXPECT_EQ(texture->beginLoad(), nullptr) << row.what;
        EXPECT_EQ(caches.cache->invalidated, std::vector<std::string>{"rock"}) << row.what;
        // The levels are free again for the next try.
        TEX2DDATA data;
        EXPECT_TRUE(texture->lock(nullptr, TF_ARGB_8888, 1, data, TLM_READWRITE)) << row.what;
        EXPECT_TRUE(texture->unlock(1)) << row.what;
        // Removes whatever is left under the name, so the next row's load sees only the bytes it
        // puts there.
        caches.cache->files.erase("rock");
    }
}

TEST_F(DeviceTextureCache, ATextureComesBackFromItsEntrysHeader) {
    {
        SmartPtr<PCDX8Texture2D> texture = texture2D(8, 4, 2, TF_RGB_565, DTF_SYSTEM_MEMORY, "tile");
        fill(*texture, TF_RGB_565, 3);
    }
    // The first texture is already released, so width, height, levels, format and flags can come
    // only from the entry's header.
    SmartPtr<quor::tal2::io::IAsyncStream> file(caches.cache->open("tile"));
    SmartPtr<ITexture2D> rebuilt(manager().createTexture(file.get(), "tile"));
    ASSERT_NE(rebuilt.get(), nullptr);
    EXPECT_EQ(rebuilt->getWidth(), 8u);
    EXPECT_EQ(rebuilt->getHeight(), 4u);
    EXPECT_EQ(rebuilt->getNumLods(), 2u);
    EXPECT_EQ(rebuilt->getFormat(), TF_RGB_565);
    EXPECT_EQ(rebuilt->getFlags(), unsigned(DTF_SYSTEM_MEMORY));
    // Not cached under that name: nothing comes back.
    SmartPtr<quor::tal2::io::IAsyncStream> again(caches.cache->open("tile"));
    EXPECT_EQ(manager().createTexture(again.get(), "elsewhere"), nullptr);
}

TEST_F(DeviceTextureCache, VolumesWriteSevenHeaderWordsAndLoadBack) {
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 2, 2, TF_ARGB_8888, 0, "fog"));
    auto& impl = static_cast<PCDX8Texture3D&>(*volume);
    EXPECT_TRUE(impl.isCacheable());
    for (unsigned int level = 0; level < 2; ++level) {
        TEX3DDATA data;
        ASSERT_TRUE(volume->lock(nullptr, TF_ARGB_8888, level, data, TLM_READWRITE));
        // A slice pitch covers one slice: level 0 has two slices, level 1 has one.
        std::memset(data.bits, 0x30 + int(level), std::size_t(data.slicePitch) * (level ? 1 : 2));
        ASSERT_TRUE(volume->unlock(level));
    }
    // The extra header word is the depth. Level 0 takes 4 * 4 * 2 * 4 = 128 bytes and level 1
    // takes 16, so the entry is 28 + 128 + 16 = 172 bytes.
    EXPECT_EQ(caches.cache->bytes("fog").size(), 28u + 4 * 4 * 2 * 4 + 2 * 2 * 1 * 4);
    ASSERT_TRUE(impl.unload());
    SmartPtr<quor::tal2::io::IAsyncResult> loading(impl.beginLoad());
    ASSERT_NE(loading.get(), nullptr);
    EXPECT_TRUE(impl.endLoad(loading.get()));
    auto* made = dynamic_cast<RecordingVolumeTexture*>(impl.getDX8Texture3D());
    ASSERT_NE(made, nullptr);
    // Level 1 was filled with 0x30 + 1, and its 2 x 2 x 1 texels take 16 bytes.
    EXPECT_EQ(made->levels[1].bytes, std::vector<unsigned char>(16, 0x31));
}

}  // namespace
}  // namespace tarvos::test
