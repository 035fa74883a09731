#pragma once
// What device and system-memory index blocks share: width, size and formats, the mapper they sit in, the
// writable rule, and lock, unlock and update over the kind's own native lock.
#include "rend/api/BlockRange.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/DX8Block.h"

#include <cstring>

namespace quor::tal2::rend {

class DX8BlockManager;

template <class Impl>
class DX8IndexBlockBase : public DX8Block<Impl> {
public:
    DX8IndexBlockBase(DX8BlockManager* manager, unsigned int blockFormat, unsigned int indexFormat,
        unsigned int indexCount)
        : mManager(manager), mIndexCount(indexCount), mStride(indexFormat ? 4 : 2), mBlockFormat(blockFormat),
          mFormatCode(indexFormat ? kD3DIndex32 : kD3DIndex16) {
        mSizeBytes = indexCount * mStride;
    }

    bool lock(void** data, unsigned int offset, unsigned int size) override {
        if (data)
            *data = nullptr;
        if (!data || !mWritable || lockRefused())
            return false;
        return this->nativeLock(data, offset, size);
    }

    bool unlock() override {
        if (mBlockFormat & BF_STATIC)
            mWritable = false;
        this->nativeUnlock();
        this->markFilled();
        return true;
    }

    bool update(const void* source, unsigned int offset, unsigned int size) override {
        if (dynamic() && !(mBlockFormat & BF_SYSTEM_MEMORY_ONLY))
            size = size ? size : mSizeBytes;
        else if (!clampBlockRange(mSizeBytes, offset, size))
            return false;
        void* data = nullptr;
        if (!source || size == 0 || !lock(&data, offset, size) || !data)
            return false;
        std::memcpy(data, source, size);
        return unlock();
    }

    unsigned int getNumIndices() override { return mIndexCount; }
    unsigned int getSizeBytes() override { return mSizeBytes; }
    unsigned int getIndexStride() override { return mStride; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    unsigned int getIndexFormat() override { return mFormatCode != kD3DIndex16 ? 1 : 0; }
    void setMapper(IDX8IndexBlockMapperImpl* mapper) override {
        mMapper = mapper;
        if (!mapper)
            mManager = nullptr;
    }
    IDX8IndexBlockMapperImpl* getMapper() override { return mMapper; }
    bool validate(bool, io::IStream*) override { return true; }

protected:
    // Last: leaving the mapper may end the cluster, and the mapper with it.
    ~DX8IndexBlockBase() {
        if (IDX8IndexBlockMapperImpl* mapper = mMapper) {
            mMapper = nullptr;
            mapper->removeIndexBlock(this);
        }
    }

    virtual bool lockRefused() = 0;

    // The static rule's range: offset and size (0: to the end) inside the block.
    bool placedRange(unsigned int offset, unsigned int& size) const {
        return clampBlockRange(mSizeBytes, offset, size);
    }
    unsigned int byteStart() { return this->getStartIndex() * mStride; }
    bool dynamic() const { return (mBlockFormat & BF_DYNAMIC) != 0; }
    bool placed() const { return (mBlockFormat & (BF_STATIC | BF_SEMISTATIC)) != 0; }
    // A dynamic lock sizes the block to what it asked for.
    void resize(unsigned int size) {
        mIndexCount = size / mStride;
        mSizeBytes = size;
    }

    DX8BlockManager* mManager;
    IDX8IndexBlockMapperImpl* mMapper = nullptr;

private:
    unsigned int mIndexCount;
    unsigned int mSizeBytes = 0;
    unsigned int mStride;
    bool mWritable = true;
    unsigned int mBlockFormat;
    unsigned int mFormatCode;
};

}  // namespace quor::tal2::rend
