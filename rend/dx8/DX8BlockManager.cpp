/*
 * Places each new vertex or index block in a mapper of the cluster that is open at that moment.
 * beginBlockCluster sets mCurrentCluster, the two create methods work on it and endBlockCluster
 * clears it, so blocks can be made only between those calls. The renderer's device side makes the
 * block, the cluster is asked for a mapper that suits it, and a new mapper is made only when there
 * is none. The default cluster lives outside the name map, so validate and releaseBlockClusters
 * handle it separately.
 */
#include "rend/dx8/DX8BlockManager.h"

#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockCluster.h"
#include "rend/dx8/PCDX8IndexBlockMapper.h"
#include "rend/dx8/PCDX8VertexBlockMapper.h"

#include "platform/mac/D3D8.h"

namespace quor::tal2::rend {

namespace {

// The block cache file; the clusters write nothing into it.
io::IStream* openBlockCache(bool restore) {
    const std::optional<io::GamePath> path = io::GamePath::confine("cache/block.dat");
    if (!path || !io::fileManager)
        return nullptr;
    // A restore reads the file that an earlier release pass created. The caller owns the stream
    // and releases it.
    return restore ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0)
                   : io::fileManager->open(*path, io::FM_CREATE, io::FA_WRITE, 0);
}

// The renderer hands out its mappers as their classes.
IDX8VertexBlockMapperImpl* rendererMapper(PCDX8VertexBlockMapper* mapper) { return mapper; }
IDX8IndexBlockMapperImpl* rendererMapper(PCDX8IndexBlockMapper* mapper) { return mapper; }

}  // namespace

// The initializers run in the order the members are declared: mDevice reads mRendererImpl, so it
// must stay declared after it. A null renderer leaves both empty.
DX8BlockManager::DX8BlockManager(IRenderer* renderer)
    : mRenderer(renderer),
      mRendererImpl(
          renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr),
      mDevice(mRendererImpl ? mRendererImpl->getDX8Device() : nullptr) {}

// The clusters go while the statistics and the device reference are still alive, since members are
// destroyed after this body.
DX8BlockManager::~DX8BlockManager() { releaseBlockClusters(); }

unsigned int DX8BlockManager::deviceBehaviour() const { return mRenderer ? mRenderer->getDeviceBehaviour() : 0; }

void DX8BlockManager::beginBlockCluster(const std::string& name, unsigned int vertexBytes, unsigned int indexBytes,
    const std::string& secondName) {
    mClusterInProcess = true;
    // A known cluster is reopened as it is. A size of 0 means no demand: for a cluster reporting
    // 4096 vertex bytes, 0 or 4096 passes quietly, while 8192 logs the message and the cluster
    // still opens with its old size. secondName is not used here.
    if (auto found = mNamedClusters.find(name); found != mNamedClusters.end()) {
        IDX8BlockClusterImpl* cluster = found->second;
        if (vertexBytes != 0 && vertexBytes != cluster->getGlobalStaticVertexBufferSize())
            blockError() << "Resizing static vertex buffer size in cluster is not allowed";
        if (indexBytes != 0 && indexBytes != cluster->getGlobalStaticIndexBufferSize())
            blockError() << "Resizing static index buffer size in cluster is not allowed";
        mCurrentCluster = cluster;
        cluster->setClusterInProgress(true);
        return;
    }
    if (!name.empty()) {
        mCurrentCluster = new DX8BlockCluster(this, name, vertexBytes, indexBytes, secondName);
        // The map entry stands for the reference that removeCluster or releaseBlockClusters gives
        // back.
        mNamedClusters.emplace(name, mCurrentCluster);
    } else {
        if (!mDefaultCluster)
            mDefaultCluster = new DX8BlockCluster(this, std::string(), 0, 0, std::string());
        mCurrentCluster = mDefaultCluster;
    }
    mCurrentCluster->setClusterInProgress(true);
}

bool DX8BlockManager::endBlockCluster() {
    // The current cluster can be null inside an open bracket, because removeCluster clears it.
    if (mCurrentCluster)
        mCurrentCluster->setClusterInProgress(false);
    mCurrentCluster = nullptr;
    mClusterInProcess = false;
    return false;
}

IVertexBlock* DX8BlockManager::createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int count) {
    // Both tests are needed: removeCluster can clear the current cluster while the flag is still
    // set.
    if (!mClusterInProcess || !mCurrentCluster) {
        blockError() << "beginBlockCluster() was called before";
        return nullptr;
    }
    IDX8VertexBlockImpl* block =
        mRendererImpl ? mRendererImpl->createVertexBlock(this, blockFormat, vertexFormat, count) : nullptr;
    if (!block)
        return nullptr;
    IDX8VertexBlockMapperImpl* mapper = mCurrentCluster->getVertexBlockMapper(block);
    // Remembers a mapper made by this call, so that a failure releases that one and never a mapper
    // the cluster already had.
    IDX8VertexBlockMapperImpl* made = nullptr;
    if (!mapper)
        mapper = made = rendererMapper(
            mRendererImpl->createVertexBlockMapper(this, mCurrentCluster, mDevice.get(), vertexFormat, blockFormat));
    if (!mapper || !mapper->mapVertexBlock(block)) {
        safeRelease(made);
        block->release();
        return nullptr;
    }
    // The cluster learns of the mapper and the block only after the mapping succeeded, so a
    // refused block is never registered.
    if (made)
        mCurrentCluster->addVertexBlockMapper(made);
    mCurrentCluster->addVertexBlock(block);
    // Makes later release passes open the cache file. Deleting blocks does not reset it.
    if (blockFormat & (BF_STATIC | BF_SEMISTATIC))
        mHoldsStaticBlocks = true;
    return block;
}

IIndexBlock* DX8BlockManager::createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat,
    unsigned int count) {
    if (!mClusterInProcess || !mCurrentCluster || !mRendererImpl)
        return nullptr;
    IDX8IndexBlockImpl* block = mRendererImpl->createIndexBlock(this, blockFormat, indexFormat, count);
    if (!block)
        return nullptr;
    // Same course as for vertices: find or make a mapper, map the block, then register both.
    IDX8IndexBlockMapperImpl* mapper = mCurrentCluster->getIndexBlockMapper(block);
    IDX8IndexBlockMapperImpl* made = nullptr;
    if (!mapper)
        mapper = made = rendererMapper(
            mRendererImpl->createIndexBlockMapper(this, mCurrentCluster, mDevice.get(), indexFormat, blockFormat));
    if (!mapper || !mapper->mapIndexBlock(block)) {
        safeRelease(made);
        block->release();
        return nullptr;
    }
    // One dynamic index block makes its whole cluster uncachable.
    if (blockFormat & BF_DYNAMIC)
        mCurrentCluster->setCachable(false);
    if (made)
        mCurrentCluster->addIndexBlockMapper(made);
    mCurrentCluster->addIndexBlock(block);
    if (blockFormat & (BF_STATIC | BF_SEMISTATIC))
        mHoldsStaticBlocks = true;
    return block;
}

void DX8BlockManager::copyVerticesEngineToNative(IDX8VertexBlockImpl*) {
    blockError() << "vertex format conversion not suppported.";
}

void DX8BlockManager::removeCluster(IDX8BlockClusterImpl* cluster) {
    // Later create calls then fail instead of reaching a cluster that has ended.
    if (mCurrentCluster == cluster)
        mCurrentCluster = nullptr;
    for (auto entry = mNamedClusters.begin(); entry != mNamedClusters.end(); ++entry)
        if (entry->second == cluster) {
            // The entry goes before the release, which may destroy the cluster, so the map never
            // holds a dead pointer. The erased iterator is invalid, hence the return.
            mNamedClusters.erase(entry);
            cluster->release();
            return;
        }
}

void DX8BlockManager::releaseBlockClusters() {
    // A count above 0 means that someone else still holds the cluster. That is only logged, and
    // the pointer is dropped anyway.
    for (auto& [name, cluster] : mNamedClusters)
        if (const int left = cluster->release(); left > 0)
            blockError() << "block cluster release error:" << left;
    mNamedClusters.clear();
    if (mDefaultCluster)
        if (const int left = mDefaultCluster->release(); left > 0)
            blockError() << "default block cluster release error:" << left;
    // Cleared so that a second call, such as the destructor's, finds nothing to release.
    mDefaultCluster = nullptr;
    mCurrentCluster = nullptr;
}

bool DX8BlockManager::validate(bool restore) {
    // A release pass opens the file only if a static or semistatic block was ever made; a restore
    // always tries. The clusters get a null stream when none was opened.
    io::IStream* stream = (restore || mHoldsStaticBlocks) ? openBlockCache(restore) : nullptr;
    bool all = true;
    for (auto& [name, cluster] : mNamedClusters)
        all = cluster->validate(restore, stream) && all;
    if (mDefaultCluster)
        all = mDefaultCluster->validate(restore, stream) && all;
    if (stream)
        stream->release();
    return all;
}

}  // namespace quor::tal2::rend
