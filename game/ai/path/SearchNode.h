#pragma once
// One node of an A* search: a cell and a kind-defined tag (together its identity; y is not part of it), its
// costs, and the links of the engine's heap, closed list and hash buckets. Nodes come from one pool shared by
// every engine.
#include "game/ai/api/MapPos.h"
#include "game/ai/path/MemoryPool.h"

namespace quor::gw::ai {

struct SearchNode {
    MapPos position;
    int tag;
    int h;
    unsigned int heapSlot;  // index in the open heap, 0 when not in it
    int g;
    int f;
    SearchNode* closedPrevious;
    SearchNode* closedNext;
    SearchNode* hashNext;
    SearchNode* parent;

    bool sameIdentity(const SearchNode& other) const {
        return position.x == other.position.x && position.z == other.position.z && tag == other.tag;
    }

    // 4096 nodes a chunk, at most 28 chunks for the whole program.
    static MemoryPool s_pool;
};

// a < b by f; equal f values are decided by a fair coin from the shared random generator, drawn anew for
// every comparison.
bool operator<(const SearchNode& a, const SearchNode& b);

}  // namespace quor::gw::ai
