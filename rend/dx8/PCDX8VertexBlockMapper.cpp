/*
 * Shares one vertex buffer among the blocks mapped to it and keeps count of the bytes they take.
 * mapVertexBlock gives static, semi-static and system-memory blocks a fixed range, while other
 * dynamic blocks are just listed and get their bytes at lock time. The counts gathered here later
 * decide the size of the device buffer. Static placements are also added up in the cluster and
 * written to its allocation data when it has a global path.
 */
#include "rend/dx8/PCDX8VertexBlockMapper.h"

#include "platform/mac/D3D8.h"
#include "rend/api/EngineVertexFormat.h"
#include "rend/dx8/AllocationData.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockManager.h"

namespace quor::tal2::rend {

int g_d3dVertexBufferCount = 0;

PCDX8VertexBlockMapper::PCDX8VertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat)
    : mManager(manager), mCluster(cluster), mDevice(device), mVertexFormat(vertexFormat), mBlockFormat(blockFormat) {}

// Releasing also clears the buffer pointers of the blocks still listed, so a block must be taken
// out with removeVertexBlock before it dies.
PCDX8VertexBlockMapper::~PCDX8VertexBlockMapper() { releaseVertexBuffer(); }

unsigned int PCDX8VertexBlockMapper::fixedSize() {
    return (mBlockFormat & BF_STATIC) ? mCluster->getGlobalStaticVertexBufferSize() : 0;
}

// With a fixed size the buffer is made at full length, so more blocks can be placed after it
// exists and the answer stays false. A buffer sized to its blocks has no room left once it is
// made.
bool PCDX8VertexBlockMapper::isAllocated() {
    if (sysmem())
        return false;
    if (const unsigned int fixed = fixedSize()) {
        if (mPlaced.used() > fixed)
            blockError() << "m_unVertexBufferUsageBytes " << mPlaced.used() << " > StaticVertexBufferSize " << fixed;
        return false;
    }
    return mBuffer != nullptr;
}

unsigned int PCDX8VertexBlockMapper::getVertexBufferFreeBytes() {
    // A system-memory mapper's blocks, whichever rule placed them, share its one memory buffer.
    if (sysmem())
        return m_unSysMemVertexBufferSizeBytes - std::max(mPlaced.used(), mSysmemPlaced.used());
    if (dynamic())
        return 0;
    // The comparison keeps the subtraction from wrapping: 1500000 of 1572864 bytes used leaves
    // 72864, and a count past the limit gives 0.
    const unsigned int limit = fixedSize() ? fixedSize() : m_unStaticVertexBufferSizeBytes;
    return mPlaced.used() > limit ? 0 : limit - mPlaced.used();
}

unsigned int PCDX8VertexBlockMapper::getVertexBufferUsageBytes() {
    if (sysmem())
        return mSysmemPlaced.used();
    return dynamic() ? mRingUsed : mPlaced.used();
}

void PCDX8VertexBlockMapper::setVertexBufferUsageBytes(unsigned int bytes) {
    // A system-memory mapper moves its other counter too; for static blocks both placements then
    // agree, and getVertexBufferFreeBytes goes by the larger.
    if (sysmem())
        mSysmemPlaced.setUsed(bytes);
    if (dynamic())
        mRingUsed = bytes;
    else
        mPlaced.setUsed(bytes);
}

unsigned int PCDX8VertexBlockMapper::getVertexBufferAllocatedSizeBytes() {
    if (dynamic() && !sysmem())
        return mDynamicBufferSizeBytes;
    return sysmem() ? m_unSysMemVertexBufferSizeBytes : mPlaced.used();
}

bool PCDX8VertexBlockMapper::mapVertexBlock(IVertexBlock* block) {
    auto* impl = block ? static_cast<IDX8VertexBlockImpl*>(block->queryInterface(IID_IDX8VertexBlockImpl)) : nullptr;
    if (!impl)
        return false;
    const unsigned int size = impl->getSizeBytesNative();
    const unsigned int stride = impl->getVertexStrideNative();
    const unsigned int format = impl->getBlockFormat();
    const bool placedBlock = (format & (BF_STATIC | BF_SEMISTATIC)) != 0;
    if (placedBlock || sysmem()) {
        // Every fixed range stays inside the buffer it will be locked in.
        const unsigned int limit = sysmem() ? m_unSysMemVertexBufferSizeBytes : fixedSize() ? fixedSize() : 0xFFFFFFFFu;
        BlockPlacement& placement = placedBlock ? mPlaced : mSysmemPlaced;
        unsigned int offset = 0;
        // Stride 0 is refused before the divisions below. A block that does not fit gets no mapper
        // and is not listed.
        if (stride == 0 || !placement.place(impl, size, limit, offset)) {
            if (fixedSize() && !sysmem())
                blockError() << "m_unVertexBufferUsageBytes " << placement.used() + size << " > StaticVertexBufferSize "
                             << fixedSize();
            if (sysmem() && m_sysMemBufferAllocationSize)
                blockError() << "m_unSysMemVertexBufferUsageBytes " << placement.used() + size
                             << " > m_sysMemBufferAllocationSize " << m_sysMemBufferAllocationSize;
            return false;
        }
        // The end index is inclusive: offset 3200, size 640 and stride 32 give vertices 100 to
        // 119.
        impl->setStartIndex(offset / stride);
        impl->setEndIndex((offset + size) / stride - 1);
        // These bytes leave the statistics again in releaseVertexBuffer, as one sum for all placed
        // blocks.
        if (format & BF_STATIC)
            mManager->statistics().addAllocSizeBytesStaticVertexBlocks(int(size));
        else if (format & BF_SEMISTATIC)
            mManager->statistics().addAllocSizeBytesSemiStaticVertexBlocks(int(size));
        if (format & BF_STATIC)
            noteStaticPlacement(size);
    }
    impl->setMapper(this);
    mBlocks.push_back(impl);
    return true;
}

void PCDX8VertexBlockMapper::noteStaticPlacement(unsigned int bytes) {
    const std::string& path = mCluster->getGlobalClusterPath();
    if (path.empty())
        return;
    const std::string global = mManager->renderer()->getGlobalCluster();
    if (global != mCluster->getID())
        blockError() << "Global cluster " << global << " does not match the clusters resID " << mCluster->getID();
    // The cluster's total has to grow before it is read back, as it is this new total that is
    // compared and written. Exceeding the fixed size or a differing cluster ID is reported and
    // does not undo the placement.
    mCluster->addNumBytesGlobalStaticVertexBufferAllocated(bytes);
    const unsigned int allocated = mCluster->getNumBytesGlobalStaticVertexBufferAllocated();
    if (fixedSize() && fixedSize() < allocated)
        blockError() << mCluster->getID() << ": allocating more data than orignal size " << allocated << ".\n"
                     << "Delete your " << path << "allocationData.dat and try again";
    writeAllocationData(path, allocated, mCluster->getNumBytesGlobalStaticIndexBufferAllocated());
}

void PCDX8VertexBlockMapper::removeVertexBlock(IDX8VertexBlockImpl* block) {
    // A block that is not listed here changes nothing, and the cluster is not told.
    if (!takeOut(mBlocks, block, mPlaced, mSysmemPlaced))
        return;
    // May end the cluster and this mapper with it.
    mCluster->removeVertexBlock(block);
}

}  // namespace quor::tal2::rend
