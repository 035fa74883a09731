#pragma once
// The depth buckets of the translucent items: one chain through every bucket's head and items, walked from
// the farthest bucket to the nearest. Head i + 1 links to head i, so a bucket's items hang between its head
// and the next bucket's; a head's type word reads as no item, so walks stop or skip there. Items keep their
// order inside a bucket by decreasing key. Nothing is allocated once the heads exist.
#include "rend/api/Sprite.h"

#include <vector>

namespace quor::tal2::rend {

class TranslucentBuckets {
public:
    // Makes the heads on the first call (later counts are not taken) and empties the buckets.
    void init(int count);
    void reset();
    // The bucket of a key: the key truncated, the last one from the count on, the first for negative keys
    // and NaN.
    int bucketOf(float key) const;
    // Links the item in front of the first item of its bucket whose key is not greater (equal keys: newest
    // first). The item's own key field is not written.
    void link(SortInfo* item, float key);
    unsigned int getLinkedCount() const { return mLinked; }
    int getBucketCount() const { return mCount; }

    // Visits the items from the farthest to the nearest, each bucket from its head. An item linked twice in a
    // frame breaks the chain (it may close a cycle): the walk ends after as many items as were linked.
    template <class Visit>
    void walk(Visit&& visit) const {
        unsigned int left = mLinked;
        // Bucket by bucket: reaching the next bucket waits on no item's link.
        for (int bucket = mCount - 1; bucket >= 0 && left != 0; --bucket) {
            for (SortInfo* entry = mHeads[std::size_t(bucket)].mLink; entry && (entry->mType & kSortItemBit);
                 entry = entry->mLink) {
                visit(*entry);
                if (--left == 0)
                    return;
            }
        }
    }

private:
    std::vector<SortInfo> mHeads;
    unsigned int mLinked = 0;
    int mCount = 0;
};

// Inline: the renderer links every translucent item of a frame.
inline int TranslucentBuckets::bucketOf(float key) const {
    if (!(key >= 0.0f))
        return 0;
    if (key >= float(mCount))
        return mCount - 1;
    return int(key);
}

inline void TranslucentBuckets::link(SortInfo* item, float key) {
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
