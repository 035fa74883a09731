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

int TranslucentBuckets::bucketOf(float key) const {
    if (!(key >= 0.0f))
        return 0;
    if (key >= float(mCount))
        return mCount - 1;
    return int(key);
}

void TranslucentBuckets::link(SortInfo* item, float key) {
    if (mCount == 0 || !item)
        return;
    ++mLinked;
    SortInfo* before = &mHeads[bucketOf(key)];
    // A chain broken by an item linked twice may loop through items alone: the search is bounded too.
    for (unsigned int steps = 0; steps < mLinked; ++steps) {
        SortInfo* next = before->mLink;
        if (!next || !(next->mType & kSortItemBit) || next->mDepth <= key)
            break;
        before = next;
    }
    item->mLink = before->mLink;
    before->mLink = item;
}

}  // namespace quor::tal2::rend
