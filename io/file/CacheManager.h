#pragma once
// The standard cache manager ("quor.tal2.io.CacheManager.Standard"), which keeps cache files in the file
// manager's "Cache" folder, and the null one that both programs use ("quor.tal2.io.CacheManager.Null":
// nothing is cached, nothing written).
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/GamePath.h"
#include "io/api/ICacheManager.h"
#include "io/file/IFileSystem.h"

#include <optional>

namespace quor::tal2::io {

inline constexpr unsigned int CID_CacheManager = 0x453855fe;
inline constexpr unsigned int CID_NullCacheManager = 0x4a07c0fe;

class CacheManager : public RefCounted<ICacheManager> {
public:
    IStream* create(const std::string& name) override;
    IAsyncStream* open(const std::string& name) override;
    bool isCached(const std::string& name) override;
    void invalidate(const std::string& name) override;
    void invalidateAll() override;
    void setFileSystem(IFileSystem* fileSystem) override;

    // "Cache/" + name + ".cache".
    static std::string cacheFileName(const std::string& name);

protected:
    ~CacheManager() override;

private:
    // The file system, taking the file manager on first use; null when there is none.
    IFileSystem* fileSystem();
    // The cache file of a name, kept inside the game's folders; nothing for a name that would leave them.
    static std::optional<GamePath> cachePath(const std::string& name);

    SmartPtr<IFileSystem> mFileSystem;
};

class NullCacheManager : public RefCounted<ICacheManager> {
public:
    IStream* create(const std::string&) override { return nullptr; }
    IAsyncStream* open(const std::string&) override { return nullptr; }
    bool isCached(const std::string&) override { return false; }
    void invalidate(const std::string&) override {}
    void invalidateAll() override {}
    void setFileSystem(IFileSystem*) override {}

protected:
    ~NullCacheManager() override = default;
};

}  // namespace quor::tal2::io
