#pragma once
// What device and system-memory vertex blocks share: their sizes and formats, the mapper they sit in, the
// writable rule, the staging memory of formats the device cannot take, and update over lock and unlock.
#include "rend/api/BlockRange.h"
#include "rend/api/EngineVertexFormat.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/DX8Block.h"
#include "rend/dx8/DX8BlockManager.h"

#include <cstring>
#include <memory>

namespace quor::tal2::rend {

template <class Impl>
class DX8VertexBlockBase : public DX8Block<Impl> {
public:
    DX8VertexBlockBase(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
        unsigned int vertexCount)
        : mManager(manager), mVertexCount(vertexCount), mVertexFormat(vertexFormat), mBlockFormat(blockFormat) {
        const NATIVEVERTEXINFO info = nativeVertexInfo(vertexFormat);
        mStride = info.engineStride;
        mNativeStride = info.nativeStride;
        mNativeFormat = info.nativeFormat;
        mSizeBytes = vertexCount * mStride;
        mNativeSizeBytes = vertexCount * mNativeStride;
    }

    bool lock(void** data, unsigned int offset, unsigned int size) override {
        if (data)
            *data = nullptr;
        if (!data || !mWritable || lockRefused())
            return false;
        if (isEngineFormatCompatible(mVertexFormat))
            return this->nativeLock(data, offset, size);
        if (!mStaging)
            mStaging = std::make_unique<unsigned char[]>(mSizeBytes);
        *data = mStaging.get();
        return true;
    }

    bool update(const void* source, unsigned int offset, unsigned int size) override {
        if (!source || !updateRange(offset, size))
            return false;
        void* data = nullptr;
        if (!lock(&data, offset, size) || !data)
            return false;
        std::memcpy(data, source, size);
        return this->unlock(true);
    }

    unsigned int getVertexFormat() override { return mVertexFormat; }
    unsigned int getNumVertices() override { return mVertexCount; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    unsigned int getVertexStride() override { return mStride; }
    unsigned int getSizeBytes() override { return mSizeBytes; }
    unsigned int getSizeBytesNative() override { return mNativeSizeBytes; }
    unsigned int getVertexFormatNative() override { return mNativeFormat; }
    unsigned int getVertexStrideNative() override { return mNativeStride; }
    unsigned char* getVertices() override { return mStaging.get(); }
    void releaseEngineFormatVertices() override { mStaging.reset(); }
    void setMapper(IDX8VertexBlockMapperImpl* mapper) override {
        mMapper = mapper;
        if (!mapper)
            mManager = nullptr;
    }
    IDX8VertexBlockMapperImpl* getMapper() override { return mMapper; }

protected:
    // Last: leaving the mapper may end the cluster, and the mapper with it.
    ~DX8VertexBlockBase() {
        if (IDX8VertexBlockMapperImpl* mapper = mMapper) {
            mMapper = nullptr;
            mapper->removeVertexBlock(this);
        }
    }

    // Whether the block may not be locked now (a cluster bracket is open).
    virtual bool lockRefused() = 0;
    // Makes sure the block has the buffer its bytes go to.
    virtual bool ensureBuffer() = 0;

    // The staging half of unlock: false when staging memory was handed out, since no conversion exists and
    // nothing reaches the buffer; true when the lock was a native one.
    bool unlockStaging(bool releaseEngineFormatData) {
        if (!mStaging)
            return true;
        if (ensureBuffer() && mManager)
            mManager->copyVerticesEngineToNative(this);
        if (releaseEngineFormatData)
            mStaging.reset();
        return false;
    }

    // The bytes an update at offset copies: a dynamic block takes a fresh range wherever its ring has room.
    bool updateRange(unsigned int offset, unsigned int& size) const {
        if (ringed()) {
            size = size ? size : mNativeSizeBytes;
            return size > 0;
        }
        return clampBlockRange(mNativeSizeBytes, offset, size);
    }

    bool dynamic() const { return (mBlockFormat & BF_DYNAMIC) != 0; }
    // A dynamic device block takes a fresh range of its mapper's ring at every lock.
    bool ringed() const { return dynamic() && !(mBlockFormat & BF_SYSTEM_MEMORY_ONLY); }
    bool placed() const { return (mBlockFormat & (BF_STATIC | BF_SEMISTATIC)) != 0; }
    // A dynamic lock moves the block to the range it got.
    void takeDynamicRange(unsigned int start, unsigned int end, unsigned int size) {
        this->setStartIndex(start / mNativeStride);
        this->setEndIndex(end / mNativeStride - 1);
        mVertexCount = size / mNativeStride;
        mNativeSizeBytes = size;
    }
    void makeReadOnly() { mWritable = false; }

    DX8BlockManager* mManager;
    IDX8VertexBlockMapperImpl* mMapper = nullptr;

private:
    unsigned int mVertexCount;
    unsigned int mSizeBytes = 0;
    unsigned int mNativeSizeBytes = 0;
    unsigned int mStride = 0;
    unsigned int mNativeStride = 0;
    unsigned int mVertexFormat;
    unsigned int mNativeFormat = 0;
    unsigned int mBlockFormat;
    bool mWritable = true;
    std::unique_ptr<unsigned char[]> mStaging;
};

}  // namespace quor::tal2::rend
