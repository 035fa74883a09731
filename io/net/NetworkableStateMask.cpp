/*
 * Backs the mask records with one class-wide pool: the class's own new and delete take and return
 * blocks of it, so initMemory has to succeed before the first record is made.
 */
#include "io/net/NetworkableStateMask.h"

#include "core/ClassManager.h"
#include "core/MemoryPool.h"

namespace quor::tal2::io {

IMemoryPool* NetworkableStateMask::mMemoryPool = nullptr;

bool NetworkableStateMask::initMemory() {
    if (!mMemoryPool && classManager)
        mMemoryPool = createMemoryPool(sizeof(NetworkableStateMask),
            kRecordsPerChunk * static_cast<int>(sizeof(NetworkableStateMask)), false, 0);
    return mMemoryPool != nullptr;
}

void* NetworkableStateMask::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void NetworkableStateMask::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

}  // namespace quor::tal2::io
