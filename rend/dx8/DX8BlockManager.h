#pragma once
// The renderer's store of vertex and index blocks: named clusters opened and closed around the blocks
// created in them (blocks of one cluster share buffers, blocks of different clusters never do), what has been
// allocated, the lost-device release and restore of every buffer, and "cache/block.dat".
#include "rend/api/EngineVertexFormat.h"
#include "rend/api/IRenderer.h"
#include "rend/dx8/BlockStatistics.h"
#include "rend/dx8/DeviceReference.h"

#include <map>
#include <string>

namespace quor::tal2::rend {

class IDX8BlockClusterImpl;
class IDX8VertexBlockImpl;

class DX8BlockManager {
public:
    // Holds the renderer's device when it has one. The renderer owns its manager and outlives it, so the
    // manager keeps no reference on it: one would keep both alive when the renderer is released unclosed.
    explicit DX8BlockManager(IRenderer* renderer);
    ~DX8BlockManager();
    DX8BlockManager(const DX8BlockManager&) = delete;
    DX8BlockManager& operator=(const DX8BlockManager&) = delete;

    // Opens the named cluster (the empty name: the default cluster), making it when it is new. Brackets do
    // not nest: a cluster left open stays in progress.
    void beginBlockCluster(const std::string& name, unsigned int vertexBytes, unsigned int indexBytes,
        const std::string& secondName);
    // Always false.
    bool endBlockCluster();
    bool isClusterInProcess() const { return mClusterInProcess; }
    // A block of the open cluster with one reference for the caller; null without an open cluster or when
    // the block cannot be placed.
    IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat, unsigned int count);
    IIndexBlock* createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat, unsigned int count);

    static void getNativeVertexInfoFromEngineFormat(unsigned int format, NATIVEVERTEXINFO& info) {
        info = nativeVertexInfo(format);
    }
    static bool isEngineFormatCompatible(unsigned int format) { return rend::isEngineFormatCompatible(format); }
    // No conversion into a device layout exists: only the message.
    void copyVerticesEngineToNative(IDX8VertexBlockImpl* block);

    // Forgets a named cluster whose last block went, which ends it; the default cluster stays.
    void removeCluster(IDX8BlockClusterImpl* cluster);
    void releaseBlockClusters();
    // The lost-device pass of every cluster: false drops the dynamic buffers, true makes them again.
    bool validate(bool restore);

    BlockStatistics& statistics() { return mStatistics; }
    IRenderer* renderer() const { return mRenderer; }
    IDirect3DDevice8* device() const { return mDevice.get(); }
    // The renderer's device behaviour (how the device processes vertices).
    unsigned int deviceBehaviour() const;
    bool holdsStaticBlocks() const { return mHoldsStaticBlocks; }

private:
    IRenderer* mRenderer;
    // The renderer's device side, which makes the blocks and mappers; null without one.
    IDX8RendererImpl* mRendererImpl;
    DeviceReference mDevice;
    std::map<std::string, IDX8BlockClusterImpl*> mNamedClusters;
    IDX8BlockClusterImpl* mCurrentCluster = nullptr;
    IDX8BlockClusterImpl* mDefaultCluster = nullptr;
    bool mClusterInProcess = false;
    BlockStatistics mStatistics;
    bool mHoldsStaticBlocks = false;
};

}  // namespace quor::tal2::rend
