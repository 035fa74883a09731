// The pre-cache file: the names and load settings of the textures one start loaded, which the next start
// loads early. Version 1, the record count, then per record the name's length and bytes and the flags.
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureManager.h"

namespace quor::tal2::rend {

namespace {

constexpr std::uint32_t kPreCacheVersion = 1;

std::optional<io::GamePath> preCacheFile(const io::GamePath& folder) {
    const std::string& prefix = folder.str();
    const bool delimited = prefix.empty() || prefix.back() == '/';
    return io::GamePath::confine(prefix + (delimited ? "" : "/") + "texturePreCache.dat");
}

// One record; false at the end of the file, and for a name longer than the bytes left.
bool readRecord(io::IStream* stream, std::string& name, std::uint32_t& flags) {
    std::uint32_t length = 0;
    if (!filetexels::readU32(stream, length) || length > stream->getAvailableBytes())
        return false;
    name.assign(length, '\0');
    return filetexels::readExact(stream, name.data(), length) && filetexels::readU32(stream, flags);
}

}  // namespace

void TextureManager::createPreCacheFile() {
    const auto path = preCacheFile(mPreLoadPath);
    if (mLoadingDisabled || !path || !io::fileManager)
        return;
    SmartPtr<io::IStream> stream;
    stream.reset(io::fileManager->open(*path, io::FM_CREATE, io::FA_WRITE, 0));
    if (!stream)
        return;
    std::uint32_t count = 0;
    for (const auto& [name, texture] : mTable)
        count += mPrecache.count(texture) ? 1 : 0;
    filetexels::writeU32(stream.get(), kPreCacheVersion);
    filetexels::writeU32(stream.get(), count);
    for (const auto& [name, texture] : mTable) {
        auto record = mPrecache.find(texture);
        if (record == mPrecache.end())
            continue;
        filetexels::writeU32(stream.get(), std::uint32_t(name.size()));
        filetexels::writeExact(stream.get(), name.data(), name.size());
        filetexels::writeU32(stream.get(), record->second);
    }
}

void TextureManager::loadPreCacheFile() {
    const auto path = preCacheFile(mPreLoadPath);
    if (mLoadingDisabled || !path || !io::fileManager || !io::fileManager->fileExists(*path))
        return;
    SmartPtr<io::IStream> stream;
    stream.reset(io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    std::uint32_t version = 0, count = 0;
    if (!stream || !filetexels::readU32(stream.get(), version) || version != kPreCacheVersion ||
        !filetexels::readU32(stream.get(), count))
        return;
    const bool mipmapsWere = mMipmapsEnabled, skippingWas = std::exchange(mSkipEnabled, true);
    std::string name;
    std::uint32_t flags = 0;
    for (std::uint32_t i = 0; i < count && readRecord(stream.get(), name, flags); ++i) {
        // A name that would leave the game's folders is no texture of ours.
        if (!io::GamePath::confine(name) || findTexture(name))
            continue;
        mMipmapsEnabled = flags & 1;
        mSkipEnabled = flags & 2;
        ITexture* texture = loadFile(name, "tga", nullptr);
        std::string entry = name;
        if (!texture) {
            entry = "texture/defaultTexture";
            if (findTexture(entry))
                continue;
            mMipmapsEnabled = true;
            texture = loadCached(entry);
            if (!texture)
                texture = loadFile(entry, "dds", nullptr);
            if (!texture)
                continue;
        }
        registerTexture(entry, texture, flags, true);
        texture->mSkipMipmaps = mSkipOverride == -1 ? int(mSkipCount) : mSkipOverride;
    }
    mMipmapsEnabled = mipmapsWere;
    mSkipEnabled = skippingWas;
}

}  // namespace quor::tal2::rend
