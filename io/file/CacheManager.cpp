#include "io/file/CacheManager.h"

#include "io/file/GamePath.h"
#include "io/api/IFileManager.h"

namespace quor::tal2::io {

CacheManager::~CacheManager() = default;

std::string CacheManager::cacheFileName(const std::string& name) { return "Cache/" + name + ".cache"; }

IFileSystem* CacheManager::fileSystem() {
    if (!mFileSystem && fileManager)
        mFileSystem.share(fileManager);
    return mFileSystem;
}

bool CacheManager::cachePath(const std::string& name, std::string& path) {
    // Names come from content (texture and cluster names): a name must not lead the file out of the
    // game's folders.
    return confineGamePath(cacheFileName(name), path);
}

IStream* CacheManager::create(const std::string& name) {
    std::string path;
    IFileSystem* fs = fileSystem();
    if (name.empty() || !fs || !cachePath(name, path))
        return nullptr;
    return fs->open(path, FM_CREATE, FA_WRITE, 0);
}

IAsyncStream* CacheManager::open(const std::string& name) {
    std::string path;
    IFileSystem* fs = fileSystem();
    if (name.empty() || !fs || !cachePath(name, path))
        return nullptr;
    SmartPtr<IStream> stream(fs->open(path, FM_OPEN_EXISTING, FA_READ, 1));
    auto* async = stream ? static_cast<IAsyncStream*>(stream->queryInterface(IID_IAsyncStream)) : nullptr;
    // The caller's reference, through the asynchronous interface.
    return addRefed(async).detach();
}

bool CacheManager::isCached(const std::string& name) {
    std::string path;
    IFileSystem* fs = fileSystem();
    return fs && cachePath(name, path) && fs->fileExists(path);
}

void CacheManager::invalidate(const std::string& name) {
    std::string path;
    IFileSystem* fs = fileSystem();
    if (fs && cachePath(name, path))
        fs->deleteFile(path);
}

void CacheManager::invalidateAll() {
    if (IFileSystem* fs = fileSystem())
        fs->deleteFile("Cache");
}

void CacheManager::setFileSystem(IFileSystem* fs) { mFileSystem.share(fs); }

}  // namespace quor::tal2::io
