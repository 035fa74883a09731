#pragma once
// The block pool of one mesh instance class, open between its class's initMemory and closeMemory. An
// instance deleted while its pool is closed is reported ("mem err"); its block still goes back to the
// pool it came from, which a close keeps until its last block is back, so no instance outlives its storage.
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"

#include <cstddef>
#include <vector>

namespace quor::tal2::geom {

class MeshPool {
public:
    explicit MeshPool(int blocksPerArray) : mBlocksPerArray(blocksPerArray) {}

    void open(std::size_t blockSize);
    void close();
    bool isOpen() const { return mOpen.pool != nullptr; }
    // A block of the open pool; null when it is closed.
    void* alloc(std::size_t size);
    void free(void* p);

private:
    struct Pool {
        SmartPtr<MemoryPool> pool;
        int blocksOut = 0;
    };

    int mBlocksPerArray;
    Pool mOpen;
    std::vector<Pool> mClosed;
};

// The "mem err" record.
void reportMissingPool();

// The pool of the mesh class Mesh, kBlocksPerArray blocks an array: its class's initMemory, closeMemory and
// allocation operators (a mesh class derives from it besides its counted base).
template <class Mesh, int kBlocksPerArray>
class PooledMesh {
public:
    static void initMemory() { pool().open(sizeof(Mesh)); }
    static void closeMemory() { pool().close(); }
    static bool hasMemory() { return pool().isOpen(); }
    // Null (and no instance) while the pool is closed.
    static void* operator new(std::size_t size) noexcept { return pool().alloc(size); }
    static void operator delete(void* p) { pool().free(p); }

    // A new instance on the template; "mem err" and null while the pool is closed.
    template <class Template>
    static Mesh* make(Template& meshTemplate) {
        if (!hasMemory()) {
            reportMissingPool();
            return nullptr;
        }
        return new Mesh(meshTemplate);
    }

private:
    static MeshPool& pool() {
        static MeshPool instance(kBlocksPerArray);
        return instance;
    }
};

}  // namespace quor::tal2::geom
