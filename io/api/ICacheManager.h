#pragma once
// The cache manager maps a cache name to the file "Cache/" + name + ".cache" and creates, opens, tests
// and deletes such files. Their content is whatever their writer streams into them.
#include "io/api/IStream.h"

#include <string>

namespace quor::tal2::io {

class IFileSystem;

inline constexpr unsigned int IID_ICacheManager = 0x485d1efe;

class ICacheManager : public IBase {
public:
    static constexpr unsigned int IID = IID_ICacheManager;

    // A stream for writing a new cache file (the caller owns it), or null.
    virtual IStream* create(const std::string& name) = 0;
    // The cache file for asynchronous reading (the caller owns it), or null.
    virtual IAsyncStream* open(const std::string& name) = 0;
    virtual bool isCached(const std::string& name) = 0;
    virtual void invalidate(const std::string& name) = 0;
    virtual void invalidateAll() = 0;
    // The file system the cache lives in (null allowed); the file manager until set.
    virtual void setFileSystem(IFileSystem* fileSystem) = 0;

protected:
    virtual ~ICacheManager() = default;
};

// The "CacheManager" singleton.
extern ICacheManager* cacheManager;

}  // namespace quor::tal2::io
