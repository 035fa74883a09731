#pragma once
// An index block in 16-byte aligned memory of its own; a dynamic block grows to what its locks and updates
// ask for (earlier contents are not kept).
#include "core/RefCounted.h"
#include "rend/api/IMemBlocks.h"

#include <memory>

namespace quor::tal2::rend {

class MemIndexBlock : public RefCounted<IMemIndexBlock> {
public:
    bool lock(void** data, unsigned int offset, unsigned int size) override;
    bool unlock() override { return true; }
    bool update(const void* source, unsigned int offset, unsigned int size) override;
    unsigned int getNumIndices() override { return mIndexCount; }
    unsigned int getSizeBytes() override { return mIndexCount * mStride; }
    unsigned int getIndexStride() override { return mStride; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    unsigned int getIndexFormat() override { return mIndexFormat; }
    bool create(unsigned long blockFormat, unsigned int indexFormat, unsigned int indexCount) override;
    unsigned char* getData() override { return mData; }

protected:
    ~MemIndexBlock() override = default;

private:
    bool allocate(unsigned int indexCount);
    // The bytes a lock or update at offset touches (size 0: to the end), after a dynamic block has grown.
    bool prepare(unsigned int offset, unsigned int& size);

    std::unique_ptr<unsigned char[]> mRaw;
    unsigned char* mData = nullptr;
    unsigned int mIndexCount = 0;
    unsigned int mStride = 2;
    unsigned int mBlockFormat = 0;
    unsigned int mIndexFormat = 0;
};

}  // namespace quor::tal2::rend
