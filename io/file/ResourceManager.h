#pragma once
// The standard resource manager ("quor.tal2.io.ResourceManager.Standard") and the null one that both
// programs use ("quor.tal2.io.ResourceManager.Null": it manages nothing and only keeps the limit).
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IResource.h"
#include "io/api/IResourceManager.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace quor::tal2::io {

inline constexpr unsigned int CID_ResourceManager = 0x209aecff;
inline constexpr unsigned int CID_NullResourceManager = 0x67e0cefe;

class ResourceManager : public RefCounted<IResourceManager, IResourceStats> {
public:
    struct ResourceInfo {
        IResource* resource;  // no reference held
        std::string name;
        float priority = 0.0f;
        unsigned int lastFrame = 0;
        ResourceType type;
    };

    ResourceManager() = default;

    void addPriority(IResource* resource, float priority) override;
    void update(float budget) override;
    void registerResource(IResource* resource, ResourceType type) override;
    void unregisterResource(IResource* resource) override;
    void unloadAll() override;
    void setMemoryLimit(unsigned int kilobytes) override;
    unsigned int getMemoryLimit() override;
    // Sorts the list into priority order; prints nothing.
    void tempPrintPriorityList() override;
    void setInstantLoading(bool on) override { mInstantLoading = on; }
    bool getInstantLoading() override { return mInstantLoading; }

    unsigned int getNumResources() override { return unsigned(mResources.size()); }
    unsigned int getResourcesSize() override { return mResourcesSize; }
    unsigned int getNumLoadedResources() override { return mLoadedCount; }
    unsigned int getLoadedResourcesSize() override { return mLoadedSize; }

    // Whether a is less important than b.
    static bool lessImportant(const ResourceInfo& a, const ResourceInfo& b);
    const std::list<ResourceInfo>& resources() const { return mResources; }
    unsigned int frameCounter() const { return mFrameCounter; }

protected:
    virtual ~ResourceManager();

private:
    using Entry = std::list<ResourceInfo>::iterator;

    void sort();
    // Unloads from the least important end until more than needed bytes are free; with a limiting entry
    // nothing at least as important as it is unloaded.
    bool freeMemory(std::int64_t needed, const ResourceInfo* limit);

    std::list<ResourceInfo> mResources;
    std::map<IResource*, Entry> mIndex;
    unsigned int mFrameCounter = 0;
    unsigned int mLoadedCount = 0;
    unsigned int mResourcesSize = 0;
    unsigned int mLoadedSize = 0;
    SmartPtr<IResource> mPendingResource;
    SmartPtr<IAsyncResult> mPendingResult;
    std::uint64_t mMemoryLimit = 51200000;  // bytes
    bool mInstantLoading = false;
};

class NullResourceManager : public RefCounted<IResourceManager> {
public:
    void addPriority(IResource*, float) override {}
    void update(float) override {}
    void registerResource(IResource*, ResourceType) override {}
    void unregisterResource(IResource*) override {}
    void unloadAll() override {}
    // Kept as given.
    void setMemoryLimit(unsigned int value) override { mMemoryLimit = value; }
    unsigned int getMemoryLimit() override { return mMemoryLimit; }
    void tempPrintPriorityList() override {}
    void setInstantLoading(bool) override {}
    bool getInstantLoading() override { return false; }

protected:
    ~NullResourceManager() override = default;

private:
    unsigned int mMemoryLimit = 50000;
};

}  // namespace quor::tal2::io
