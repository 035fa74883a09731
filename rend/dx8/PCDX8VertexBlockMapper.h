#pragma once
// One vertex buffer shared by the blocks of one engine vertex format and one block format in a cluster:
// static and semi-static blocks get fixed ranges, counted while the cluster is built, and the buffer is made
// at the first lock, sized to them; dynamic blocks take fresh ranges of a ring at every lock; system-memory
// blocks share a plain 64 KiB memory buffer.
#include "core/RefCounted.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/BlockPlacement.h"
#include "rend/dx8/DeviceReference.h"

#include <memory>
#include <vector>

namespace quor::tal2::rend {

// The device vertex buffers alive.
extern int g_d3dVertexBufferCount;

class PCDX8VertexBlockMapper : public RefCounted<IDX8VertexBlockMapperImpl, IDX8VertexBlockMapperImpl2> {
public:
    static constexpr unsigned int m_unStaticVertexBufferSizeBytes = 1572864;
    static constexpr unsigned int m_unSysMemVertexBufferSizeBytes = 65536;
    static constexpr unsigned int kDefaultDynamicBufferSizeBytes = 524288;

    PCDX8VertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster, IDirect3DDevice8* device,
        unsigned int vertexFormat, unsigned int blockFormat);

    unsigned int getVertexFormat() override { return mVertexFormat; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    bool isAllocated() override;
    bool createVertexBuffer() override;
    bool resizeVertexBuffers(unsigned int size) override;
    unsigned int getVertexBufferFreeBytes() override;
    void releaseVertexBuffer() override;
    void removeVertexBlock(IDX8VertexBlockImpl* block) override;
    const std::vector<IDX8VertexBlockImpl*>& getVertexBlocks() override { return mBlocks; }
    bool mapVertexBlock(IVertexBlock* block) override;
    IDX8BlockClusterImpl* getCluster() override { return mCluster; }
    unsigned int getVertexBufferUsageBytes() override;
    void setVertexBufferUsageBytes(unsigned int bytes) override;
    unsigned int getVertexBufferAllocatedSizeBytes() override;
    void setVertexBufferAllocatedSizeBytes(unsigned int) override {}
    bool validate(bool restore, io::IStream* stream) override;
    bool dynamicLock(void** data, unsigned int size, unsigned int& start, unsigned int& end) override;

    // The device buffer, no reference added; null until a block's first lock.
    IDirect3DVertexBuffer8* getDX8VertexBuffer() const { return mBuffer; }

protected:
    ~PCDX8VertexBlockMapper() override;

private:
    bool sysmem() const { return (mBlockFormat & BF_SYSTEM_MEMORY_ONLY) != 0; }
    bool dynamic() const { return (mBlockFormat & BF_DYNAMIC) != 0; }
    bool placedRule() const { return (mBlockFormat & (BF_STATIC | BF_SEMISTATIC)) != 0; }
    // The cluster's fixed static vertex buffer size for a static mapper; 0 for none.
    unsigned int fixedSize();
    // Usage and pool of the device buffer (vertex shader blocks may need software processing).
    void usageAndPool(unsigned int& usage, unsigned int& pool);
    unsigned int formatCode();
    bool createDynamicBuffer();
    void noteStaticPlacement(unsigned int bytes);
    void handOutBuffer();
    void releaseDeviceBuffer();

    DX8BlockManager* mManager;
    IDX8BlockClusterImpl* mCluster;
    DeviceReference mDevice;
    unsigned int mVertexFormat;
    unsigned int mBlockFormat;
    std::unique_ptr<unsigned char[]> mMemory;
    IDirect3DVertexBuffer8* mBuffer = nullptr;
    std::vector<IDX8VertexBlockImpl*> mBlocks;
    // Bytes placed by the static rules, and in the memory buffer.
    BlockPlacement mPlaced;
    BlockPlacement mSysmemPlaced;
    unsigned int m_sysMemBufferAllocationSize = 0;
    // The ring's write position.
    unsigned int mRingUsed = 0;
    unsigned int mDynamicBufferSizeBytes = kDefaultDynamicBufferSizeBytes;
    bool mResizing = false;
    unsigned int mLastDiscardFrame = 0;
};

}  // namespace quor::tal2::rend
