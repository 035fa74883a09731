#pragma once
// The two pools every world object lives on: one block per object, one block per relative matrix of
// an object that has a parent. The object module creates them in init and releases them in close.
#include "core/Matrix4.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

// Large enough for every class that allocates from the object pool; a larger object is refused.
inline constexpr std::size_t kObjectBlockSize = 1024;
inline constexpr int kPoolBlockCount = 4096;

extern IMemoryPool* mObjectMemoryPool;
extern IMemoryPool* mMat4MemoryPool;

// Null ("mem err" logged) when the pool does not exist or the object does not fit a block.
void* allocObjectBlock(std::size_t size) noexcept;
void freeObjectBlock(void* p) noexcept;

// A matrix block set to the identity.
Mat4* allocMatrixBlock();
void freeMatrixBlock(Mat4* matrix);

bool createObjectPools();
void releaseObjectPools();

}  // namespace quor::tal2::world
