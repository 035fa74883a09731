#pragma once
// Runs a plan node pool at its limit for as long as it lives, so that the next node of its class is missing.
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
