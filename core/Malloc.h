#pragma once
// The heap under every allocator of the engine: the C library's malloc and free.
#include <cstddef>

namespace quor::tal2 {

struct Malloc {
    static void* malloc(std::size_t size);
    static void free(void* p);
    // Storage aligned to alignment (a power of two); given back with free.
    static void* alignedMalloc(std::size_t size, std::size_t alignment);
};

}  // namespace quor::tal2
