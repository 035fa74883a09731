#include "io/file/CacheManager.h"

#include "io/file/FileManager.h"

namespace quor::tal2::io {

CacheManager::~CacheManager() = default;

std::string CacheManager::cacheFileName(const std::string& name) { return "Cache/" + name + ".cache"; }

IFileSystem* CacheManager::fileSystem() {
    if (!mFileSystem)
        mFileSystem.share(managerFiles());
    return mFileSystem;
}

std::optional<GamePath> CacheManager::cachePath(const std::string& name) {
    // Names come from content (texture and cluster names): a name must not lead the file out of the
    // game's folders.
    return GamePath::confine(cacheFileName(name));
}

IStream* CacheManager::create(const std::string& name) {
    IFileSystem* fs = fileSystem();
    std::optional<GamePath> path = fs && !name.empty() ? cachePath(name) : std::nullopt;
    return path ? fs->open(path->str(), FM_CREATE, FA_WRITE, 0) : nullptr;
}

IAsyncStream* CacheManager::open(const std::string& name) {
    IFileSystem* fs = fileSystem();
    std::optional<GamePath> path = fs && !name.empty() ? cachePath(name) : std::nullopt;
    SmartPtr<IStream> stream(path ? fs->open(path->str(), FM_OPEN_EXISTING, FA_READ, 1) : nullptr);
    auto* async = stream ? static_cast<IAsyncStream*>(stream->queryInterface(IID_IAsyncStream)) : nullptr;
    // The caller's reference, through the asynchronous interface.
    return addRefed(async).detach();
}

bool CacheManager::isCached(const std::string& name) {
    IFileSystem* fs = fileSystem();
    std::optional<GamePath> path = fs ? cachePath(name) : std::nullopt;
    return path && fs->fileExists(path->str());
}

void CacheManager::invalidate(const std::string& name) {
    IFileSystem* fs = fileSystem();
    if (std::optional<GamePath> path = fs ? cachePath(name) : std::nullopt)
        fs->deleteFile(path->str());
}

void CacheManager::invalidateAll() {
    if (IFileSystem* fs = fileSystem())
        fs->deleteFile("Cache");
}

void CacheManager::setFileSystem(IFileSystem* fs) { mFileSystem.share(fs); }

}  // namespace quor::tal2::io
