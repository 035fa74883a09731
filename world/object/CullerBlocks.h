#pragma once
// Construction of the cullers' nodes and entries in blocks of their memory pools; without a pool
// the heap serves.
#include "core/MemoryPool.h"

#include <new>
#include <utility>

namespace quor::tal2::world {

template <class T, class... Args>
T* makeInPool(IMemoryPool* pool, Args&&... args) {
    void* block = pool ? pool->alloc(sizeof(T)) : ::operator new(sizeof(T));
    return new (block) T(std::forward<Args>(args)...);
}

template <class T>
void freeInPool(IMemoryPool* pool, T* object) {
    object->~T();
    if (pool)
        pool->free(object);
    else
        ::operator delete(object);
}

}  // namespace quor::tal2::world
