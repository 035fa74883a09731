#pragma once
// The fixed-block pools the physics components live in: one per component class, 4096 blocks, made by
// the class's initMemory when the physics module starts and kept until the program ends (a full pool
// chains another). A class serves its operator new and delete from its pool by deriving from
// PhysicsPooled and naming its pool:
//
//   class StaticPhysicsNode : public PhysicsNodeBase, public PhysicsPooled<StaticPhysicsNode> {
//   public:
//       static constexpr const char* kPoolName = "StaticPhysicsNode";
#include "core/IBase.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

inline constexpr int kPhysicsPoolBlocks = 4096;

// Makes the pool when there is none yet (a second start keeps the blocks the first one handed out);
// false when the class registry gives no pool.
bool createPhysicsPool(IMemoryPool*& pool, std::size_t blockSize, const char* className);
// A block of the pool; null ("mem err" logged) without the pool or for a request beyond the block.
void* allocPhysicsBlock(IMemoryPool* pool, std::size_t blockSize, std::size_t size, const char* className) noexcept;
void freePhysicsBlock(IMemoryPool* pool, void* p) noexcept;

// The pool of the class Self, with blocks of BlockSize bytes (0: the size of Self); classes derived from
// Self share it.
template <class Self, std::size_t BlockSize = 0>
class PhysicsPooled {
public:
    static inline IMemoryPool* mMemoryPool = nullptr;

    static constexpr std::size_t blockSize() { return BlockSize ? BlockSize : sizeof(Self); }
    static bool initMemory() { return createPhysicsPool(mMemoryPool, blockSize(), Self::kPoolName); }
    static void* operator new(std::size_t size) noexcept {
        return allocPhysicsBlock(mMemoryPool, blockSize(), size, Self::kPoolName);
    }
    static void operator delete(void* p) noexcept { freePhysicsBlock(mMemoryPool, p); }
};

// The factory of a pooled class: no aggregation (an outer object takes no block), a new object with one
// reference as interface iid; null when the pool gives no block.
template <class T>
IBase* pooledFactory(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    T* object = new T();
    if (!object)
        return nullptr;
    IBase* result = object->queryInterface(iid);
    if (!result)
        object->release();
    return result;
}

}  // namespace quor::tal2::world
