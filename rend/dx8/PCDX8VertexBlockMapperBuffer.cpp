// The vertex mapper's buffer: made at the first lock, the dynamic ring, release, resizing and the
// lost-device pass.
#include "rend/dx8/PCDX8VertexBlockMapper.h"

#include "platform/mac/D3D8.h"
#include "rend/api/EngineVertexFormat.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockManager.h"

#include <cstdlib>
#include <string>

namespace quor::tal2::rend {

namespace {

constexpr unsigned int kVertexShaderVersion1 = 0x01000000;
constexpr unsigned int kSoftwareVertexProcessing = 4;

// The ring size a "Dynamic:<kilobytes>" cluster name asks for; 0 when the name asks for none.
unsigned int dynamicSizeFromName(const std::string& name) {
    const std::string::size_type at = name.find("Dynamic:");
    if (at == std::string::npos || name.size() <= 8)
        return 0;
    // The number starts after the eight characters of "Dynamic:", so "Dynamic:512" gives 524288
    // bytes and the bare prefix gives 0.
    const double kilobytes = std::strtod(name.c_str() + 8, nullptr);
    // Written as a negation so that NaN fails too. The upper bound, 4194303, keeps the product
    // with 1024 within 32 bits.
    if (!(kilobytes >= 1.0) || kilobytes > double(0xFFFFFFFFu / 1024))
        return 0;
    return static_cast<unsigned int>(kilobytes) * 1024;
}

}  // namespace

// Blocks for vertex shaders get no fixed-function format code, because in Direct3D 8 their layout
// comes from the shader's declaration.
unsigned int PCDX8VertexBlockMapper::formatCode() {
    return (mBlockFormat & BF_VERTEX_SHADER) ? 0 : nativeVertexInfo(mVertexFormat).nativeFormat;
}

void PCDX8VertexBlockMapper::usageAndPool(unsigned int& usage, unsigned int& pool) {
    usage = D3DUSAGE_WRITEONLY;
    pool = D3DPOOL_DEFAULT;
    if (!(mBlockFormat & BF_VERTEX_SHADER))
        return;
    // Vertex shaders that the device cannot run itself are processed by the CPU, which reads the
    // vertices; system memory suits that. The pool chosen here counts for the dynamic ring, while
    // placed buffers take the usage alone.
    if (mManager->deviceBehaviour() == kSoftwareVertexProcessing ||
        mManager->renderer()->getSupportedVertexShaderVersion() < kVertexShaderVersion1) {
        usage = D3DUSAGE_WRITEONLY | D3DUSAGE_SOFTWAREPROCESSING;
        pool = D3DPOOL_SYSTEMMEM;
    }
}

// The blocks get the bare pointer and the mapper keeps the reference. This has to follow each
// change of mBuffer, or blocks would lock a released buffer; null is handed out as well when
// creation failed.
void PCDX8VertexBlockMapper::handOutBuffer() {
    for (IDX8VertexBlockImpl* block : mBlocks)
        block->setDX8VertexBuffer(mBuffer);
}

// May be called again at any time: an existing buffer is kept and merely handed out once more,
// which reaches blocks mapped since the last call.
bool PCDX8VertexBlockMapper::createVertexBuffer() {
    if (sysmem()) {
        // The memory buffer is made once, zero-filled, and needs no device.
        if (!mMemory) {
            mMemory = std::make_unique<unsigned char[]>(m_unSysMemVertexBufferSizeBytes);
            m_sysMemBufferAllocationSize = m_unSysMemVertexBufferSizeBytes;
        }
        for (IDX8VertexBlockImpl* block : mBlocks)
            if (auto* memoryBlock =
                    static_cast<IDX8SysmemVertexBlockImpl*>(block->queryInterface(IID_IDX8SysmemVertexBlockImpl)))
                memoryBlock->setDX8SysMemVertexBuffer(mMemory.get());
        return mMemory != nullptr;
    }
    if (!mBuffer && !mDevice.get())
        return false;
    unsigned int usage = 0;
    unsigned int pool = 0;
    usageAndPool(usage, pool);
    if (placedRule() && !mBuffer) {
        const unsigned int used = mPlaced.used();
        if (used > m_unStaticVertexBufferSizeBytes)
            blockError() << "vertexBuffer to large: " << used;
        // Blocks in native system memory get a buffer of exactly the bytes placed and are left out
        // of the buffer statistics; releaseVertexBuffer makes the same distinction.
        if (mBlockFormat & BF_NATIVE_SYSTEM_MEMORY) {
            mDevice->CreateVertexBuffer(used, 0, formatCode(), D3DPOOL_SYSTEMMEM, &mBuffer);
        } else {
            // A fixed size gives the full length at once, so ranges placed later still lie inside
            // the buffer.
            const unsigned int length = fixedSize() ? fixedSize() : used;
            mDevice->CreateVertexBuffer(length, usage, formatCode(), D3DPOOL_MANAGED, &mBuffer);
            mManager->statistics().addNumStaticVertexBuffers(1);
        }
        if (mBuffer)
            ++g_d3dVertexBufferCount;
    } else if (dynamic() && !mBuffer && createDynamicBuffer()) {
        mManager->statistics().addNumDynamicVertexBuffers(1);
        mManager->statistics().addAllocSizeBytesDynamicVertexBlocks(int(mDynamicBufferSizeBytes));
    }
    handOutBuffer();
    mCluster->updateLost();
    return mBuffer != nullptr;
}

bool PCDX8VertexBlockMapper::createDynamicBuffer() {
    // The cluster's name is not consulted during a resize, as it would overrule the size
    // resizeVertexBuffers has just set.
    if (!mResizing)
        if (const unsigned int named = dynamicSizeFromName(mCluster->getID()))
            mDynamicBufferSizeBytes = named;
    unsigned int usage = 0;
    unsigned int pool = 0;
    usageAndPool(usage, pool);
    mDevice->CreateVertexBuffer(mDynamicBufferSizeBytes, usage | D3DUSAGE_DYNAMIC, formatCode(), D3DPOOL(pool),
        &mBuffer);
    // A new ring is written from its start.
    mRingUsed = 0;
    if (!mBuffer)
        return false;
    ++g_d3dVertexBufferCount;
    return true;
}

bool PCDX8VertexBlockMapper::dynamicLock(void** data, unsigned int size, unsigned int& start, unsigned int& end) {
    *data = nullptr;
    // A lock larger than the ring would reach past the buffer.
    if (!mBuffer || size == 0 || size > mDynamicBufferSizeBytes)
        return false;
    const unsigned int frame = static_cast<unsigned int>(mManager->renderer()->getFrame());
    unsigned int rangeStart = mRingUsed;
    unsigned int rangeEnd = mRingUsed + size;
    // NOOVERWRITE promises the driver that no range handed out earlier is touched, so it need not
    // wait for the GPU. The promise holds because ranges move forward until the next discard.
    DWORD flags = D3DLOCK_NOOVERWRITE;
    // Starts over when the rest of the ring is too small or exactly used up, and at the first lock
    // of a later frame. With 500000 of 524288 bytes used, a lock of 24000 gets 500000 to 524000,
    // while one of 24288 discards and gets 0 to 24288.
    if (size >= mDynamicBufferSizeBytes - mRingUsed || frame > mLastDiscardFrame) {
        if (frame > mLastDiscardFrame)
            mLastDiscardFrame = frame;
        rangeStart = 0;
        rangeEnd = size;
        flags = D3DLOCK_DISCARD;
    }
    BYTE* bytes = nullptr;
    if (mBuffer->Lock(rangeStart, size, &bytes, flags) < 0)
        return false;
    *data = bytes;
    // The range and the write position change after a successful lock only, so a failed one uses
    // up nothing. The end is exclusive.
    start = rangeStart;
    end = rangeEnd;
    mRingUsed = rangeEnd;
    return true;
}

void PCDX8VertexBlockMapper::releaseDeviceBuffer() {
    // Expects a live buffer. Blocks hold no references, so anything left over belongs to someone
    // else, such as a device that still has the buffer set as a stream source. The pointer is
    // dropped in either case.
    const ULONG left = mBuffer->Release();
    --g_d3dVertexBufferCount;
    if (left > 0)
        blockError() << "vertexBuffer release error:" << left;
    mBuffer = nullptr;
}

void PCDX8VertexBlockMapper::releaseVertexBuffer() {
    if (mBuffer) {
        BlockStatistics& statistics = mManager->statistics();
        // Mirrors createVertexBuffer, which counts placed buffers except those in native system
        // memory.
        const bool managed = !(mBlockFormat & BF_NATIVE_SYSTEM_MEMORY);
        if (mBlockFormat & (BF_STATIC | BF_SEMISTATIC)) {
            if (managed)
                statistics.addNumStaticVertexBuffers(-1);
            if (mBlockFormat & BF_STATIC)
                statistics.addAllocSizeBytesStaticVertexBlocks(-int(mPlaced.used()));
            else
                statistics.addAllocSizeBytesSemiStaticVertexBlocks(-int(mPlaced.used()));
        } else if (dynamic()) {
            statistics.addNumDynamicVertexBuffers(-1);
            statistics.addAllocSizeBytesDynamicVertexBlocks(-int(mDynamicBufferSizeBytes));
        }
        releaseDeviceBuffer();
    }
    mMemory.reset();
    // The blocks' pointers would otherwise refer to freed memory. Their placements stay, so the
    // next createVertexBuffer makes a buffer for the same ranges.
    for (IDX8VertexBlockImpl* block : mBlocks) {
        if (auto* memoryBlock =
                static_cast<IDX8SysmemVertexBlockImpl*>(block->queryInterface(IID_IDX8SysmemVertexBlockImpl)))
            memoryBlock->setDX8SysMemVertexBuffer(nullptr);
        else
            block->setDX8VertexBuffer(nullptr);
    }
}

// True means that the ring already had this size. After a rebuild the result is false, whether or
// not the new buffer could be made, and the old contents are gone.
bool PCDX8VertexBlockMapper::resizeVertexBuffers(unsigned int size) {
    if (size == mDynamicBufferSizeBytes)
        return true;
    if (mBuffer) {
        releaseDeviceBuffer();
        // createVertexBuffer counts the new ring, so the old one is taken off first.
        mManager->statistics().addNumDynamicVertexBuffers(-1);
    }
    if (size < mDynamicBufferSizeBytes)
        blockError() << "tries to shrink the dynamicVB. oldSz:" << mDynamicBufferSizeBytes << " newSz:" << size;
    mDynamicBufferSizeBytes = size;
    mResizing = true;
    createVertexBuffer();
    mResizing = false;
    return false;
}

// Called with restore false to give up the ring before a device reset, which Direct3D 8 refuses
// while default-pool buffers exist, and with restore true to make it again. Placed and
// system-memory mappers answer false, except that a release pass without a device buffer is simply
// true.
bool PCDX8VertexBlockMapper::validate(bool restore, io::IStream*) {
    if (!restore && !mBuffer)
        return true;
    if (!dynamic() || (mBlockFormat & BF_NATIVE_SYSTEM_MEMORY) || sysmem())
        return false;
    if (!restore) {
        for (IDX8VertexBlockImpl* block : mBlocks)
            block->setDX8VertexBuffer(nullptr);
        releaseDeviceBuffer();
        return true;
    }
    if (mBuffer) {
        blockError() << "cluster already created:" << mCluster->getID();
        releaseDeviceBuffer();
    }
    // createDynamicBuffer is called directly because the release pass left the statistics alone;
    // createVertexBuffer would count the ring a second time.
    if (!createDynamicBuffer()) {
        blockError() << "validate can't recreate vertexBuffer";
        return false;
    }
    handOutBuffer();
    return true;
}

}  // namespace quor::tal2::rend
