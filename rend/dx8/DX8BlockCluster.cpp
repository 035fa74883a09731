/*
 * Keeps the lists of blocks and mappers that belong to one cluster and decides which existing
 * mapper can take a new block. Mappers are grouped by engine vertex format or by index width, and
 * a block is matched to one by block format and, in most cases, by free room. The cluster tells
 * its manager when its last block leaves, and its destructor detaches the remaining blocks before
 * it releases the mappers.
 */
#include "rend/dx8/DX8BlockCluster.h"

#include "io/api/IResourceManager.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockManager.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

// Takes out the first match only and keeps the order of the rest. An item that is not in the list
// changes nothing and gives false.
template <class T>
bool eraseFirst(std::vector<T*>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// Drops the cluster's reference to each mapper. A count still above zero means someone else holds
// the mapper, which is reported with the number left, and the list is emptied either way.
template <class Mapper>
void releaseMappers(std::vector<Mapper*>& mappers, const char* message) {
    for (Mapper* mapper : mappers)
        if (const int left = mapper->release(); left > 0)
            blockError() << message << left;
    mappers.clear();
}

}  // namespace

DX8BlockCluster::DX8BlockCluster(DX8BlockManager* manager, std::string name, unsigned int vertexBytes,
    unsigned int indexBytes, std::string secondName)
    : mManager(manager), mName(std::move(name)), mSecondName(std::move(secondName)), mFixedVertexBytes(vertexBytes),
      mFixedIndexBytes(indexBytes) {}

DX8BlockCluster::~DX8BlockCluster() {
    // Blocks still alive (released after their manager) must not reach the mappers that end here; the mappers
    // take their buffers from them as they end.
    for (IDX8VertexBlockImpl* block : mVertexBlocks)
        block->setMapper(nullptr);
    for (IDX8IndexBlockImpl* block : mIndexBlocks)
        block->setMapper(nullptr);
    for (auto& [format, mappers] : mVertexMappers)
        releaseMappers(mappers, "vertexBlockMapper release error:");
    for (auto& mappers : mIndexMappers)
        releaseMappers(mappers, "indexBlockMapper release error:");
    mFixedVertexBytes = 0;
    mFixedIndexBytes = 0;
    // Leaves the resource manager without a pointer to a cluster that is ending. The manager may
    // be gone already, hence the test.
    if (io::resourceManager)
        io::resourceManager->unregisterResource(this);
}

void DX8BlockCluster::addPriority(float priority) {
    if (io::resourceManager)
        io::resourceManager->addPriority(this, priority);
}

const std::string& DX8BlockCluster::getGlobalClusterPath() {
    // Nothing sets it: every caller passes fixed sizes of 0 and no folder.
    static const std::string kPath;
    return kPath;
}

void DX8BlockCluster::removeVertexBlock(IDX8VertexBlockImpl* block) {
    eraseFirst(mVertexBlocks, block);
    // The cluster lasts as long as it has a block of either kind. The manager is told in the last
    // statement, so no member is read after it has been asked to drop this cluster.
    if (mVertexBlocks.empty() && mIndexBlocks.empty())
        mManager->removeCluster(this);
}

void DX8BlockCluster::removeIndexBlock(IDX8IndexBlockImpl* block) {
    eraseFirst(mIndexBlocks, block);
    if (mVertexBlocks.empty() && mIndexBlocks.empty())
        mManager->removeCluster(this);
}

void DX8BlockCluster::addVertexBlockMapper(IDX8VertexBlockMapperImpl* mapper) {
    const unsigned int format = mapper->getVertexFormat();
    // A format enters mVertexFormats only when its list is created, so it appears there once, in
    // order of first use. The map itself is sorted by number and could not give that order.
    auto [entry, isNew] = mVertexMappers.try_emplace(format);
    if (isNew)
        mVertexFormats.push_back(format);
    entry->second.push_back(mapper);
}

void DX8BlockCluster::addIndexBlockMapper(IDX8IndexBlockMapperImpl* mapper) {
    indexMappers(mapper->getIndexFormat()).push_back(mapper);
}

IDX8VertexBlockMapperImpl* DX8BlockCluster::getVertexBlockMapper(IVertexBlock* block) {
    auto* impl = block ? static_cast<IDX8VertexBlockImpl*>(block->queryInterface(IID_IDX8VertexBlockImpl)) : nullptr;
    if (!impl)
        return nullptr;
    // Looks up with find rather than operator[], which would create an empty list.
    // addVertexBlockMapper would then take the format for a known one and never add it to
    // mVertexFormats, and runOverMappers would skip its mappers.
    auto list = mVertexMappers.find(impl->getVertexFormat());
    if (list == mVertexMappers.end())
        return nullptr;
    const unsigned int format = impl->getBlockFormat();
    const unsigned int size = impl->getSizeBytesNative();
    for (IDX8VertexBlockMapperImpl* mapper : list->second) {
        if (mapper->isAllocated() || mapper->getBlockFormat() != format)
            continue;
        // Every semi-static block gets a buffer of its own.
        if (format & BF_SEMISTATIC)
            return nullptr;
        // System-memory blocks are placed whatever else their format says, so they always need the room.
        if ((format & BF_DYNAMIC) && !(format & BF_SYSTEM_MEMORY_ONLY))
            return mapper;
        // Static blocks share a buffer only while it has room: with 1000 bytes free, a block of
        // 1000 fits and one of 1001 moves on to the next mapper. Plain dynamic blocks have
        // returned above without this test.
        if ((format & (BF_STATIC | BF_SYSTEM_MEMORY_ONLY)) && mapper->getVertexBufferFreeBytes() >= size)
            return mapper;
    }
    return nullptr;
}

IDX8IndexBlockMapperImpl* DX8BlockCluster::getIndexBlockMapper(IIndexBlock* block) {
    auto* impl = block ? static_cast<IDX8IndexBlockImpl*>(block->queryInterface(IID_IDX8IndexBlockImpl)) : nullptr;
    if (!impl)
        return nullptr;
    // Index blocks need the free room whatever their block format, with no special case for
    // dynamic or semi-static ones.
    for (IDX8IndexBlockMapperImpl* mapper : indexMappers(impl->getIndexFormat()))
        if (!mapper->isAllocated() && mapper->getBlockFormat() == impl->getBlockFormat() &&
            mapper->getIndexBufferFreeBytes() >= impl->getSizeBytes())
            return mapper;
    return nullptr;
}

void DX8BlockCluster::updateLost() {
    // Worked out afresh on each call: a cachable cluster is lost as soon as one block has no
    // device buffer, and one that is not cachable never counts as lost here.
    mLost = false;
    if (!mCachable)
        return;
    for (IDX8VertexBlockImpl* block : mVertexBlocks)
        mLost = mLost || !block->getDX8VertexBuffer();
    for (IDX8IndexBlockImpl* block : mIndexBlocks)
        mLost = mLost || !block->getDX8IndexBuffer();
}

bool DX8BlockCluster::validate(bool restore, io::IStream* stream) {
    bool all = true;
    for (auto& [format, mappers] : mVertexMappers)
        for (IDX8VertexBlockMapperImpl* mapper : mappers)
            all = mapper->validate(restore, stream) && all;
    for (auto& mappers : mIndexMappers)
        for (IDX8IndexBlockMapperImpl* mapper : mappers)
            all = mapper->validate(restore, stream) && all;
    return all;
}

// True for a cluster without blocks. internalSave relies on this test to keep a partly filled
// cluster from being written.
bool DX8BlockCluster::containsData() {
    return std::all_of(mVertexBlocks.begin(), mVertexBlocks.end(), [](auto* block) { return block->containsData(); }) &&
           std::all_of(mIndexBlocks.begin(), mIndexBlocks.end(), [](auto* block) { return block->containsData(); });
}

}  // namespace quor::tal2::rend
