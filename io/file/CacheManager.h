#pragma once
// The standard cache manager ("quor.tal2.io.CacheManager.Standard"), which keeps cache files in the file
// manager's "Cache" folder, and the null one that both programs use ("quor.tal2.io.CacheManager.Null":
// nothing is cached, nothing written).
#include "io/api/GamePath.h"
#include "io/api/ICacheManager.h"

#include <optional>

namespace quor::tal2::io {

inline constexpr unsigned int CID_CacheManager = 0x453855fe;
inline constexpr unsigned int CID_NullCacheManager = 0x4a07c0fe;

class CacheManager : public ICacheManager {
public:
    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;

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

    AutoInit<int, 1> mRefCount;
    IFileSystem* mFileSystem = nullptr;
};

class NullCacheManager : public ICacheManager {
public:
    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;

    IStream* create(const std::string&) override { return nullptr; }
    IAsyncStream* open(const std::string&) override { return nullptr; }
    bool isCached(const std::string&) override { return false; }
    void invalidate(const std::string&) override {}
    void invalidateAll() override {}
    void setFileSystem(IFileSystem*) override {}

protected:
    ~NullCacheManager() override = default;

private:
    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2::io
