/*
 * Decides which registered resources stay loaded within a memory limit. Callers report priorities
 * between updates; update then finishes a pending load, recounts memory, sorts by importance,
 * unloads from the tail and loads from the head until the time budget is spent. The list holds the
 * order, while the index finds a resource's entry in it.
 */
#include "io/file/ResourceManager.h"

#include "io/file/System.h"

namespace quor::tal2::io {

ResourceManager::~ResourceManager() {
    mPendingResource.reset();
    mPendingResult.reset();
}

// Type decides first between 0 and 1: a type 0 entry ranks below a type 1 entry however recent or
// high its priority.
bool ResourceManager::lessImportant(const ResourceInfo& a, const ResourceInfo& b) {
    if (a.type == 0 && b.type == 1)
        return true;
    if (a.type == 1 && b.type == 0)
        return false;
    // By the frame of the last report, then by priority. A priority of 0 counts as the lowest, so an
    // entry reported this frame with a priority outranks one that was not, in both walks.
    if (a.lastFrame != b.lastFrame)
        return a.lastFrame < b.lastFrame;
    return a.priority < b.priority;
}

void ResourceManager::sort() {
    // Stable: of equally important entries the earlier stays first.
    mResources.sort([](const ResourceInfo& a, const ResourceInfo& b) { return lessImportant(b, a); });
}

void ResourceManager::registerResource(IResource* resource, ResourceType type) {
    if (!resource || mIndex.count(resource))
        return;
    mResources.push_back({resource, resource->getID(), 0.0f, 0, type});
    // List iterators stay valid when the list is sorted or other entries are erased, so the index
    // can store them.
    mIndex[resource] = std::prev(mResources.end());
    if (mInstantLoading)
        update(1024.0f);
}

void ResourceManager::unregisterResource(IResource* resource) {
    auto it = mIndex.find(resource);
    if (it == mIndex.end())
        return;
    mResources.erase(it->second);
    mIndex.erase(it);
}

void ResourceManager::addPriority(IResource* resource, float priority) {
    auto it = mIndex.find(resource);
    if (it == mIndex.end())
        return;
    // Several reports between two updates keep the highest priority, not the last.
    ResourceInfo& info = *it->second;
    if (priority > info.priority)
        info.priority = priority;
    info.lastFrame = mFrameCounter;
}

void ResourceManager::unloadAll() {
    for (auto& [resource, entry] : mIndex)
        resource->unload();
}

void ResourceManager::setMemoryLimit(unsigned int kilobytes) { mMemoryLimit = std::uint64_t(kilobytes) * 1024; }

unsigned int ResourceManager::getMemoryLimit() { return unsigned(mMemoryLimit / 1024); }

void ResourceManager::tempPrintPriorityList() { sort(); }

// Needs the list sorted, most important first: it walks from the tail, and the first entry not
// less important than limit ends the walk. A null limit lets every entry be considered.
bool ResourceManager::freeMemory(std::int64_t needed, const ResourceInfo* limit) {
    for (auto it = mResources.rbegin(); it != mResources.rend(); ++it) {
        if (limit && !lessImportant(*it, *limit))
            break;
        if (!it->resource->isLost()) {
            // Taken before unload, so that the totals drop by the size the resource had while
            // loaded.
            unsigned int size = it->resource->getSize();
            if (it->resource->unload()) {
                --mLoadedCount;
                mLoadedSize -= size;
                needed -= size;
            }
        }
        if (needed < 0)
            return true;
    }
    return false;
}

void ResourceManager::update(float budget) {
    double start = System::getExactTime();
    if (mPendingResource) {
        if (mPendingResult && !mPendingResult->isCompleted())
            return;  // the frame counter included: nothing happens
        mPendingResource->endLoad(mPendingResult);
        mPendingResource.reset();
        mPendingResult.reset();
    }

    // Counted afresh, because unloadAll and the resources themselves can change what is loaded
    // without touching these totals.
    mResourcesSize = mLoadedCount = mLoadedSize = 0;
    for (ResourceInfo& info : mResources) {
        unsigned int size = info.resource->getSize();
        mResourcesSize += size;
        if (!info.resource->isLost()) {
            ++mLoadedCount;
            mLoadedSize += size;
        }
    }
    sort();
    const std::int64_t limit = std::int64_t(mMemoryLimit);
    if (std::int64_t(mLoadedSize) > limit)
        freeMemory(std::int64_t(mLoadedSize) - limit, nullptr);

    for (ResourceInfo& info : mResources) {
        IResource* resource = info.resource;
        if (!resource->isLost())
            continue;
        unsigned int size = resource->getSize();
        // With 900 bytes loaded, a limit of 1000 and a resource of 200, 100 must be freed. Only
        // less important entries may give way, so equals do not push each other out.
        std::int64_t needed = std::int64_t(mLoadedSize) + size - limit;
        if (needed > 0 && !freeMemory(needed, &info))
            break;
        if (!resource->isCached())
            continue;
        SmartPtr<IAsyncResult> result(resource->beginLoad());
        if (!result)
            break;
        if (!result->isCompleted()) {
            // One unfinished load is held at a time; later updates return early until it
            // completes, then end it.
            mPendingResource.share(resource);
            mPendingResult = std::move(result);
            break;
        }
        resource->endLoad(result);
        ++mLoadedCount;
        mLoadedSize += size;
        // Tested after a finished load, so even a budget of 0 lets one through.
        if (System::getExactTime() - start >= budget)
            break;
    }

    // Priorities last for one round and must be reported again; lastFrame stays and still ranks
    // entries by how recently they were wanted.
    for (ResourceInfo& info : mResources)
        info.priority = 0.0f;
    ++mFrameCounter;
}

}  // namespace quor::tal2::io
