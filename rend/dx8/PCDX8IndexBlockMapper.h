#pragma once
// One index buffer shared by the blocks of one index width and one block format in a cluster: fixed ranges
// for static and semi-static blocks, a 1 MiB ring for dynamic ones (run by the blocks' own locks), a plain
// 64 KiB memory buffer for system-memory blocks.
#include "core/RefCounted.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/BlockPlacement.h"
#include "rend/dx8/DeviceReference.h"

#include <memory>
#include <vector>

namespace quor::tal2::rend {

// The device index buffers alive.
extern int g_d3dIndexBufferCount;

class PCDX8IndexBlockMapper : public RefCounted<IDX8IndexBlockMapperImpl> {
public:
    static constexpr unsigned int m_unStaticIndexBufferSizeBytes = 0xFFFFFFFFu;
    static constexpr unsigned int m_unDynamicIndexBufferSizeBytes = 1048576;
    static constexpr unsigned int m_unSysmemIndexBufferSizeBytes = 65536;

    PCDX8IndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster, IDirect3DDevice8* device,
        unsigned int indexFormat, unsigned int blockFormat);

    unsigned int getIndexFormat() override { return mIndexFormat; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    bool isAllocated() override { return mBuffer != nullptr; }
    bool createIndexBuffer() override;
    bool resizeIndexBuffers(unsigned int) override { return false; }
    unsigned int getIndexBufferFreeBytes() override;
    void releaseIndexBuffer() override;
    void removeIndexBlock(IDX8IndexBlockImpl* block) override;
    const std::vector<IDX8IndexBlockImpl*>& getIndexBlocks() override { return mBlocks; }
    bool mapIndexBlock(IIndexBlock* block) override;
    IDX8BlockClusterImpl* getCluster() override { return mCluster; }
    unsigned int getIndexBufferUsageBytes() override;
    unsigned int getIndexBufferAllocatedSizeBytes() override;
    void setIndexBufferUsageBytes(unsigned int bytes) override;
    bool validate(bool restore, io::IStream* stream) override;

    IDirect3DIndexBuffer8* getDX8IndexBuffer() const { return mBuffer; }

protected:
    ~PCDX8IndexBlockMapper() override;

private:
    bool sysmem() const { return (mBlockFormat & BF_SYSTEM_MEMORY_ONLY) != 0; }
    bool dynamic() const { return (mBlockFormat & BF_DYNAMIC) != 0; }
    unsigned int formatCode() const { return mIndexFormat ? kD3DIndex32 : kD3DIndex16; }
    void usageAndPool(unsigned int& usage, unsigned int& pool);
    bool createDynamicBuffer();
    void handOutBuffer();
    void releaseDeviceBuffer();

    DX8BlockManager* mManager;
    IDX8BlockClusterImpl* mCluster;
    DeviceReference mDevice;
    unsigned int mIndexFormat;
    unsigned int mBlockFormat;
    IDirect3DIndexBuffer8* mBuffer = nullptr;
    std::unique_ptr<unsigned char[]> mMemory;
    std::vector<IDX8IndexBlockImpl*> mBlocks;
    BlockPlacement mPlaced;
    BlockPlacement mSysmemPlaced;
    // The dynamic ring's write position.
    unsigned int mRingUsed = 0;
};

}  // namespace quor::tal2::rend
