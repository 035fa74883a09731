#pragma once
// A node pool at its limit for as long as it lives, for the generators' allocation failures (the pools then
// take their chunks from the heap, so that a limit of 0 refuses the next node).
#include "game/ai/path/MemoryPool.h"

namespace tarvos::test {

class FullPool {
public:
    explicit FullPool(quor::gw::ai::MemoryPool& pool) : mPool(pool), mSaved(pool.getMaxChunks()) {
        pool.setMaxChunks(0);
    }
    ~FullPool() { mPool.setMaxChunks(mSaved); }
    FullPool(const FullPool&) = delete;
    FullPool& operator=(const FullPool&) = delete;

private:
    quor::gw::ai::MemoryPool& mPool;
    int mSaved;
};

}  // namespace tarvos::test
