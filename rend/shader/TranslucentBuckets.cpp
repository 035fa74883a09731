/*
 * Chains each bucket head to the one below it; the first head and the extra last one link to
 * nothing. The first positive count fixes the size, and later init calls only empty the buckets.
 */
#include "rend/shader/TranslucentBuckets.h"

namespace quor::tal2::rend {

void TranslucentBuckets::init(int count) {
    if (mCount == 0 && count > 0) {
        mCount = count;
        mHeads.assign(std::size_t(count) + 1, SortInfo{});
    }
    reset();
}

void TranslucentBuckets::reset() {
    for (int i = 0; i + 1 < int(mHeads.size()); ++i)
        mHeads[i + 1].mLink = &mHeads[i];
    if (!mHeads.empty()) {
        mHeads.front().mLink = nullptr;
        mHeads.back().mLink = nullptr;
    }
    mLinked = 0;
}

}  // namespace quor::tal2::rend
