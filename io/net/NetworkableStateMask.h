#pragma once
// The changed-state masks of one descriptor: word i for group i, with the bits of that group's kind.
// Records come from a class-wide fixed-block pool that the network module creates at start-up; the ghost
// replication keeps one per ghost.
#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::io {

struct NetworkableStateMask {
    static constexpr std::size_t kWords = 12;
    static constexpr int kRecordsPerChunk = 1024;

    // Creates the pool once (later calls keep it); false when the class registry gives none.
    static bool initMemory();
    // Null (with "mem err" on the error channel) while the pool does not exist.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    void clear() {
        for (unsigned int& word : mMasks)
            word = 0;
    }
    // Whether any group has a bit set.
    bool any() const {
        for (unsigned int word : mMasks)
            if (word)
                return true;
        return false;
    }

    unsigned int mMasks[kWords] = {};

    static IMemoryPool* mMemoryPool;
};

}  // namespace quor::tal2::io
