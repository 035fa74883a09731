#pragma once
// The block pool of one mesh instance class, open between its class's initMemory and closeMemory. An
// instance deleted while its pool is closed is reported ("mem err"); its block still goes back to the
// pool it came from, which a close keeps until its last block is back, so no instance outlives its storage.
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"

#include <cstddef>
#include <vector>

namespace quor::tal2::geom {

class MeshPool {
public:
    explicit MeshPool(int blocksPerArray) : mBlocksPerArray(blocksPerArray) {}

    void open(std::size_t blockSize);
    void close();
    bool isOpen() const { return mOpen.pool != nullptr; }
    // A block of the open pool; null when it is closed.
    void* alloc(std::size_t size);
    void free(void* p);

private:
    struct Pool {
        SmartPtr<MemoryPool> pool;
        int blocksOut = 0;
    };

    int mBlocksPerArray;
    Pool mOpen;
    std::vector<Pool> mClosed;
};

}  // namespace quor::tal2::geom
