#pragma once
// The resource manager keeps the registered resources within a memory limit: each update it drops the
// least important loaded ones when the limit is exceeded and restores lost ones from the cache, most
// important first, within a time budget. Importance: the frame a resource last reported a priority,
// then that priority (priorities fall back to 0 after every update).
#include "core/IBase.h"

namespace quor::tal2::io {

class IResource;

inline constexpr unsigned int IID_IResourceManager = 0x90c80ffd;
inline constexpr unsigned int IID_IResourceStats = 0x8b578bfd;

// Textures register as type 0; an entry of type 0 is less important than one of type 1.
enum ResourceType : int { RT_TYPE0 = 0, RT_TYPE1 = 1 };

class IResourceManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IResourceManager;

    virtual void addPriority(IResource* resource, float priority) = 0;
    // One pass; budget: seconds of loading it may take.
    virtual void update(float budget) = 0;
    virtual void registerResource(IResource* resource, ResourceType type) = 0;
    virtual void unregisterResource(IResource* resource) = 0;
    virtual void unloadAll() = 0;
    virtual void setMemoryLimit(unsigned int kilobytes) = 0;
    virtual unsigned int getMemoryLimit() = 0;
    virtual void tempPrintPriorityList() = 0;
    virtual void setInstantLoading(bool on) = 0;
    virtual bool getInstantLoading() = 0;

protected:
    virtual ~IResourceManager() = default;
};

class IResourceStats : public IBase {
public:
    static constexpr unsigned int IID = IID_IResourceStats;

    virtual unsigned int getNumResources() = 0;
    virtual unsigned int getResourcesSize() = 0;
    virtual unsigned int getNumLoadedResources() = 0;
    virtual unsigned int getLoadedResourcesSize() = 0;

protected:
    ~IResourceStats() = default;
};

// The "ResourceManager" singleton.
extern IResourceManager* resourceManager;

}  // namespace quor::tal2::io
