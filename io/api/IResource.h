#pragma once
// What a resource the resource manager can drop from memory and restore from its cache offers: the
// renderer's textures and vertex and index block clusters.
#include "io/api/IStream.h"

#include <string>

namespace quor::tal2::io {

inline constexpr unsigned int IID_IResourcePriority = 0x499309fe;
inline constexpr unsigned int IID_IResource = 0x189a92ff;

class IResourcePriority : public IBase {
public:
    static constexpr unsigned int IID = IID_IResourcePriority;

    // Reports how important the resource is this frame.
    virtual void addPriority(float priority) = 0;

protected:
    ~IResourcePriority() = default;
};

class IResource : public IResourcePriority {
public:
    static constexpr unsigned int IID = IID_IResource;
    using BaseInterface = IResourcePriority;

    // Starts restoring the data from the cache: a pending result with one reference, or null.
    virtual IAsyncResult* beginLoad() = 0;
    virtual bool endLoad(IAsyncResult* result) = 0;
    virtual IAsyncResult* beginSave() = 0;
    virtual bool endSave(IAsyncResult* result) = 0;
    virtual bool load() = 0;
    virtual bool save() = 0;
    // True when the data was dropped.
    virtual bool unload() = 0;
    // The resource's name.
    virtual std::string getID() = 0;
    // Bytes.
    virtual unsigned int getSize() = 0;
    // Whether a cache file exists.
    virtual bool isCached() = 0;
    // Whether the data is not in memory.
    virtual bool isLost() = 0;

protected:
    ~IResource() = default;
};

}  // namespace quor::tal2::io
