/*
 * Shares one index buffer among the blocks mapped to it. Mapping gives static and system-memory
 * blocks their ranges before any buffer exists; createIndexBuffer then allocates the memory and
 * hands its pointer to the listed blocks. Dynamic device blocks get no range at mapping, since
 * their locks advance the ring position kept here. Blocks only borrow the pointer, so it is handed
 * out again after creation and cleared on release. validate drops and rebuilds the dynamic buffer
 * around a device reset.
 */
#include "rend/dx8/PCDX8IndexBlockMapper.h"

#include "platform/mac/D3D8.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockManager.h"

#include <algorithm>

namespace quor::tal2::rend {

int g_d3dIndexBufferCount = 0;

namespace {
constexpr unsigned int kMixedVertexProcessing = 2;
}

PCDX8IndexBlockMapper::PCDX8IndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat)
    : mManager(manager), mCluster(cluster), mDevice(device), mIndexFormat(indexFormat), mBlockFormat(blockFormat) {}

// The body runs before the members are destroyed, so the buffer goes while mDevice still holds its
// device reference.
PCDX8IndexBlockMapper::~PCDX8IndexBlockMapper() { releaseIndexBuffer(); }

unsigned int PCDX8IndexBlockMapper::getIndexBufferFreeBytes() {
    // Both placements count from the start of the same memory, so the one reaching further
    // decides: with 1000 and 4000 bytes used, 61536 of 65536 are free.
    if (sysmem())
        return m_unSysmemIndexBufferSizeBytes - std::max(mPlaced.used(), mSysmemPlaced.used());
    if (dynamic())
        return mRingUsed > m_unDynamicIndexBufferSizeBytes ? 0 : m_unDynamicIndexBufferSizeBytes - mRingUsed;
    return m_unStaticIndexBufferSizeBytes - mPlaced.used();
}

unsigned int PCDX8IndexBlockMapper::getIndexBufferUsageBytes() {
    if (sysmem())
        return 0;
    return dynamic() ? mRingUsed : mPlaced.used();
}

unsigned int PCDX8IndexBlockMapper::getIndexBufferAllocatedSizeBytes() {
    return dynamic() ? m_unDynamicIndexBufferSizeBytes : m_unStaticIndexBufferSizeBytes;
}

// System-memory mappers ignore the value, matching the 0 they report as usage.
void PCDX8IndexBlockMapper::setIndexBufferUsageBytes(unsigned int bytes) {
    if (sysmem())
        return;
    if (dynamic())
        mRingUsed = bytes;
    else
        mPlaced.setUsed(bytes);
}

bool PCDX8IndexBlockMapper::mapIndexBlock(IIndexBlock* block) {
    auto* impl = block ? static_cast<IDX8IndexBlockImpl*>(block->queryInterface(IID_IDX8IndexBlockImpl)) : nullptr;
    if (!impl)
        return false;
    const bool placedBlock = (impl->getBlockFormat() & (BF_STATIC | BF_SEMISTATIC)) != 0;
    // Where the block's own format picks the placement, the mapper's format picks the size limit.
    if (placedBlock || sysmem()) {
        const unsigned int size = impl->getSizeBytes();
        const unsigned int stride = impl->getIndexStride();
        unsigned int offset = 0;
        const unsigned int limit = sysmem() ? m_unSysmemIndexBufferSizeBytes : m_unStaticIndexBufferSizeBytes;
        if (!(placedBlock ? mPlaced : mSysmemPlaced).place(impl, size, limit, offset))
            return false;
        // The end index is inclusive: offset 600, size 300 and stride 2 give indices 300 to 449.
        impl->setStartIndex(offset / stride);
        impl->setEndIndex((offset + size) / stride - 1);
    }
    impl->setMapper(this);
    mBlocks.push_back(impl);
    return true;
}

void PCDX8IndexBlockMapper::removeIndexBlock(IDX8IndexBlockImpl* block) {
    if (!takeOut(mBlocks, block, mPlaced, mSysmemPlaced))
        return;
    // May end the cluster and this mapper with it.
    mCluster->removeIndexBlock(block);
}

// The static path uses only the usage and creates in the managed pool; createDynamicBuffer uses
// only the pool.
void PCDX8IndexBlockMapper::usageAndPool(unsigned int& usage, unsigned int& pool) {
    usage = D3DUSAGE_WRITEONLY;
    pool = D3DPOOL_DEFAULT;
    if ((mBlockFormat & BF_VERTEX_SHADER) && mManager->deviceBehaviour() == kMixedVertexProcessing) {
        usage = D3DUSAGE_WRITEONLY | D3DUSAGE_SOFTWAREPROCESSING;
        pool = D3DPOOL_SYSTEMMEM;
    }
}

void PCDX8IndexBlockMapper::handOutBuffer() {
    // Passes on null too when creation failed, so a block can tell from its own pointer.
    for (IDX8IndexBlockImpl* block : mBlocks)
        block->setDX8IndexBuffer(mBuffer);
}

// May be called repeatedly: an existing buffer is kept and handed to blocks mapped since. The
// result is true even if the device made no buffer, so callers have to check the pointer.
bool PCDX8IndexBlockMapper::createIndexBuffer() {
    if (sysmem()) {
        if (!mMemory)
            mMemory = std::make_unique<unsigned char[]>(m_unSysmemIndexBufferSizeBytes);
        for (IDX8IndexBlockImpl* block : mBlocks)
            if (auto* memoryBlock =
                    static_cast<IDX8SysmemIndexBlockImpl*>(block->queryInterface(IID_IDX8SysmemIndexBlockImpl)))
                if (memoryBlock->getDX8SysmemIndexBuffer() != mMemory.get())
                    memoryBlock->setDX8SysmemIndexBuffer(mMemory.get());
        return true;
    }
    const bool readable = (mBlockFormat & BF_NATIVE_SYSTEM_MEMORY) != 0;
    const D3DFORMAT format = D3DFORMAT(formatCode());
    unsigned int usage = 0, pool = 0;
    usageAndPool(usage, pool);
    if (!mBuffer && mDevice.get()) {
        // The buffer is exactly as large as the ranges placed so far, so static blocks need to be
        // mapped before the first lock creates it; a later one may lie past its end.
        if (mBlockFormat & (BF_STATIC | BF_SEMISTATIC)) {
            if (readable)
                mDevice->CreateIndexBuffer(mPlaced.used(), 0, format, D3DPOOL_SYSTEMMEM, &mBuffer);
            else
                mDevice->CreateIndexBuffer(mPlaced.used(), usage, format, D3DPOOL_MANAGED, &mBuffer);
            g_d3dIndexBufferCount += mBuffer ? 1 : 0;
        } else if (dynamic()) {
            // Left without D3DUSAGE_WRITEONLY and put in system memory, so that the processor can
            // read it back.
            if (readable) {
                mDevice->CreateIndexBuffer(m_unDynamicIndexBufferSizeBytes, D3DUSAGE_DYNAMIC, format, D3DPOOL_SYSTEMMEM,
                    &mBuffer);
                g_d3dIndexBufferCount += mBuffer ? 1 : 0;
            } else {
                createDynamicBuffer();
            }
        }
    }
    handOutBuffer();
    mCluster->updateLost();
    return true;
}

// Success is judged by mBuffer alone, so it must be null on entry; both callers see to that.
bool PCDX8IndexBlockMapper::createDynamicBuffer() {
    unsigned int usage = 0, pool = 0;
    usageAndPool(usage, pool);
    mDevice->CreateIndexBuffer(m_unDynamicIndexBufferSizeBytes, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
        D3DFORMAT(formatCode()), D3DPOOL(pool), &mBuffer);
    if (!mBuffer)
        return false;
    ++g_d3dIndexBufferCount;
    return true;
}

// Needs a buffer to be present. References left over are reported, but the pointer and the count
// are given up regardless.
void PCDX8IndexBlockMapper::releaseDeviceBuffer() {
    const ULONG left = mBuffer->Release();
    --g_d3dIndexBufferCount;
    if (left > 0)
        blockError() << "indexBuffer release error:" << left;
    mBuffer = nullptr;
}

void PCDX8IndexBlockMapper::releaseIndexBuffer() {
    if (mBuffer)
        releaseDeviceBuffer();
    mMemory.reset();
    // No block may keep a pointer to freed memory. The block list and the placed ranges stay, so
    // createIndexBuffer can build the buffer again.
    for (IDX8IndexBlockImpl* block : mBlocks) {
        if (auto* memoryBlock =
                static_cast<IDX8SysmemIndexBlockImpl*>(block->queryInterface(IID_IDX8SysmemIndexBlockImpl)))
            memoryBlock->setDX8SysmemIndexBuffer(nullptr);
        else
            block->setDX8IndexBuffer(nullptr);
    }
}

// Called with restore false to let go of the buffer and with true to rebuild it. Direct3D 8
// requires default-pool resources to be released before a device reset, while managed and
// system-memory ones survive it. The contents are not brought back; dynamic blocks have to be
// filled again.
bool PCDX8IndexBlockMapper::validate(bool restore, io::IStream*) {
    if (!restore && !mBuffer)
        return true;
    if (!dynamic() || sysmem() || (mBlockFormat & BF_NATIVE_SYSTEM_MEMORY))
        return true;
    if (!restore) {
        // The pointers are cleared first, while the buffer they name still exists.
        for (IDX8IndexBlockImpl* block : mBlocks)
            block->setDX8IndexBuffer(nullptr);
        releaseDeviceBuffer();
        return true;
    }
    if (mBuffer) {
        blockError() << "cluster already created:" << mCluster->getID();
        releaseDeviceBuffer();
    }
    if (!createDynamicBuffer())
        return false;
    handOutBuffer();
    return true;
}

}  // namespace quor::tal2::rend
