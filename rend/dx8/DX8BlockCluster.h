#pragma once
// The blocks opened under one cluster name and the mappers whose buffers they share: the mappers per engine
// vertex format (in order of first use) and per index width, the choice of mapper for a new block, the
// lost-device pass over every mapper, and the cluster's cache file.
#include "core/RefCounted.h"
#include "rend/api/IDX8Blocks.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::rend {

class DX8BlockCluster : public RefCounted<IDX8BlockClusterImpl> {
public:
    enum ResourceFunction { ResourceLoad = 0, ResourceSave = 1, ResourceUnload = 2 };

    DX8BlockCluster(DX8BlockManager* manager, std::string name, unsigned int vertexBytes, unsigned int indexBytes,
        std::string secondName);

    void addPriority(float priority) override;
    io::IAsyncResult* beginLoad() override;
    bool endLoad(io::IAsyncResult* result) override;
    io::IAsyncResult* beginSave() override { return nullptr; }
    bool endSave(io::IAsyncResult*) override { return false; }
    bool load() override { return false; }
    bool save() override;
    bool unload() override;
    std::string getID() override { return mName; }
    unsigned int getSize() override { return mTotalSize; }
    bool isCached() override;
    bool isLost() override { return mLost; }

    void addVertexBlock(IDX8VertexBlockImpl* block) override { mVertexBlocks.push_back(block); }
    void addIndexBlock(IDX8IndexBlockImpl* block) override { mIndexBlocks.push_back(block); }
    void removeVertexBlock(IDX8VertexBlockImpl* block) override;
    void removeIndexBlock(IDX8IndexBlockImpl* block) override;
    bool validate() override;
    IDX8VertexBlockMapperImpl* getVertexBlockMapper(IVertexBlock* block) override;
    IDX8IndexBlockMapperImpl* getIndexBlockMapper(IIndexBlock* block) override;
    void setCachable(bool cachable) override { mCachable = cachable; }
    void updateLost() override;
    void addVertexBlockMapper(IDX8VertexBlockMapperImpl* mapper) override;
    void addIndexBlockMapper(IDX8IndexBlockMapperImpl* mapper) override;
    bool internalSave() override { return containsData() && save(); }
    void setClusterInProgress(bool inProgress) override { mInProgress = inProgress; }
    bool isClusterInProcess() override { return mInProgress; }
    void addNumBytesGlobalStaticVertexBufferAllocated(unsigned int bytes) override { mAllocatedVertexBytes += bytes; }
    void addNumBytesGlobalStaticIndexBufferAllocated(unsigned int bytes) override { mAllocatedIndexBytes += bytes; }
    unsigned int getNumBytesGlobalStaticVertexBufferAllocated() override { return mAllocatedVertexBytes; }
    unsigned int getNumBytesGlobalStaticIndexBufferAllocated() override { return mAllocatedIndexBytes; }
    unsigned int getGlobalStaticVertexBufferSize() override { return mFixedVertexBytes; }
    unsigned int getGlobalStaticIndexBufferSize() override { return mFixedIndexBytes; }
    const std::string& getGlobalClusterPath() override;
    bool validate(bool restore, io::IStream* stream) override;

    // Whether every block has been filled.
    bool containsData();
    bool isCachable() const { return mCachable; }
    const std::vector<IDX8VertexBlockImpl*>& vertexBlocks() const { return mVertexBlocks; }
    const std::vector<IDX8IndexBlockImpl*>& indexBlocks() const { return mIndexBlocks; }

protected:
    ~DX8BlockCluster() override;

private:
    std::vector<IDX8IndexBlockMapperImpl*>& indexMappers(unsigned int indexFormat) {
        return mIndexMappers[indexFormat ? 1 : 0];
    }
    // Saving writes the block bytes, unloading drops the buffers.
    bool execResourceFuncOld(io::IStream* stream, ResourceFunction function);
    // Loading queues every block's bytes on the batch, each block locked until endLoad.
    bool execResourceFunc(io::IAsyncMultiStream* stream, ResourceFunction function);
    // Runs the operations over every block of every mapper, vertex formats in order of first use, then 16-
    // and 32-bit indexes; unloading releases each list's buffer instead. The last block's answer.
    template <class VertexOp, class IndexOp>
    bool runOverMappers(ResourceFunction function, VertexOp vertexOp, IndexOp indexOp);
    // Unlocks every block; false when one refuses.
    bool unlockBlocks();
    void writeCacheHeader(io::IStream* stream);

    DX8BlockManager* mManager;
    std::map<unsigned int, std::vector<IDX8VertexBlockMapperImpl*>> mVertexMappers;
    std::vector<unsigned int> mVertexFormats;
    std::vector<IDX8IndexBlockMapperImpl*> mIndexMappers[2];
    std::vector<IDX8VertexBlockImpl*> mVertexBlocks;
    std::vector<IDX8IndexBlockImpl*> mIndexBlocks;
    // One entry per block, from validate (): format, block format, size.
    std::vector<unsigned int> mCacheFormats, mCacheBlockFormats, mCacheSizes;
    unsigned int mTotalSize = 0;
    unsigned int mExpectedBlockCount = 0;
    bool mCachable = false;
    bool mLost = false;
    std::string mName;
    std::string mSecondName;
    unsigned int mFixedVertexBytes;
    unsigned int mFixedIndexBytes;
    unsigned int mAllocatedVertexBytes = 0;
    unsigned int mAllocatedIndexBytes = 0;
    bool mInProgress = false;
};

}  // namespace quor::tal2::rend
