#pragma once
// Where a mapper puts the next fixed-range block: after its highest live block, so a block placed after a
// removal never shares bytes with a live one. Removing the highest block lowers that end to the next live
// block's end.
#include <algorithm>
#include <vector>

namespace quor::tal2::rend {

class BlockPlacement {
public:
    unsigned int used() const { return mUsed; }
    void setUsed(unsigned int bytes) { mUsed = bytes; }

    // The offset of a new block of size bytes; false, and nothing placed, when it would end past limit.
    bool place(const void* block, unsigned int size, unsigned int limit, unsigned int& offset) {
        if (size > limit || mUsed > limit - size)
            return false;
        offset = mUsed;
        mLive.push_back({block, mUsed + size});
        mUsed += size;
        return true;
    }

    // Forgets a placed block; false when it was not placed here.
    bool remove(const void* block) {
        auto found = std::find_if(mLive.begin(), mLive.end(), [&](const Live& live) { return live.block == block; });
        if (found == mLive.end())
            return false;
        const bool highest = found->end == mUsed;
        mLive.erase(found);
        if (highest) {
            mUsed = 0;
            for (const Live& live : mLive)
                mUsed = std::max(mUsed, live.end);
        }
        return true;
    }

private:
    struct Live {
        const void* block;
        unsigned int end;
    };
    std::vector<Live> mLive;
    unsigned int mUsed = 0;
};

// Takes a block out of a mapper's list and out of the placement that placed it; false when the mapper does not
// hold it.
template <class Block>
bool takeOut(std::vector<Block*>& blocks, Block* block, BlockPlacement& placed, BlockPlacement& sysmemPlaced) {
    auto found = std::find(blocks.begin(), blocks.end(), block);
    if (found == blocks.end())
        return false;
    blocks.erase(found);
    if (!placed.remove(block))
        sysmemPlaced.remove(block);
    return true;
}

}  // namespace quor::tal2::rend
