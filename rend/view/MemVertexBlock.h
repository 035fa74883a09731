#pragma once
// A vertex block in memory of its own, always writable; locks and updates stay inside its bytes.
#include "core/RefCounted.h"
#include "rend/api/IMemBlocks.h"

#include <memory>

namespace quor::tal2::rend {

class MemVertexBlock : public RefCounted<IMemVertexBlock> {
public:
    bool lock(void** data, unsigned int offset, unsigned int size) override;
    bool unlock(bool) override { return true; }
    bool update(const void* source, unsigned int offset, unsigned int size) override;
    unsigned int getVertexFormat() override { return mVertexFormat; }
    unsigned int getNumVertices() override { return mVertexCount; }
    unsigned int getBlockFormat() override { return mBlockFormat; }
    unsigned int getVertexStride() override { return mStride; }
    unsigned int getSizeBytes() override { return mSizeBytes; }
    bool create(unsigned long blockFormat, unsigned long vertexFormat, unsigned int vertexCount) override;
    unsigned char* getData() override { return mData.get(); }

    // Bytes per vertex of a memory block of the engine format.
    static unsigned int getStride(unsigned int vertexFormat);

protected:
    ~MemVertexBlock() override = default;

private:
    std::unique_ptr<unsigned char[]> mData;
    unsigned int mVertexCount = 0;
    unsigned int mVertexFormat = 0;
    unsigned int mBlockFormat = 0;
    unsigned int mSizeBytes = 0;
    unsigned int mStride = 0;
};

}  // namespace quor::tal2::rend
