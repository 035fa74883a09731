/*
 * Forwards to the C library, whose free also takes back aligned_alloc storage.
 */
#include "core/Malloc.h"

#include <cstdlib>

namespace quor::tal2 {

void* Malloc::malloc(std::size_t size) {
    return std::malloc(size);
}

void Malloc::free(void* p) {
    std::free(p);
}

void* Malloc::alignedMalloc(std::size_t size, std::size_t alignment) {
    if (alignment < alignof(std::max_align_t))
        alignment = alignof(std::max_align_t);
    // aligned_alloc wants a whole number of alignment units.
    std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    // Size 100 at alignment 64 asks for 128 bytes; size 0 asks for one whole unit.
    return std::aligned_alloc(alignment, rounded ? rounded : alignment);
}

}  // namespace quor::tal2
