#pragma once
// The skeleton's three fixed-block pools: skeleton objects, bone arrays of up to 10 bones and bone arrays
// of up to 80. Each block remembers the pool it came from (and keeps it alive), so a skeleton made before
// the pools exist, or freed after they are closed, goes back where it came from. Main thread only.
#include <cstddef>

namespace quor::anim::skeletonMemory {

enum class Pool { Skeletons, SmallBoneArrays, LargeBoneArrays };

// Creates the pools through the class registry (none when it has no pool class) and drops them.
void init(std::size_t skeletonBytes, std::size_t boneBytes);
void close();
bool isInitialised();

// A block of at least bytes from the pool, or from the heap when the pool is missing or its blocks are
// too small; given back with release.
void* allocate(Pool pool, std::size_t bytes);
void release(void* block);

}  // namespace quor::anim::skeletonMemory
