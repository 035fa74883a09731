#pragma once
// A tone buffer's tones by distance to the listener, the farthest on top (among equal distances the highest
// id): the tone a nearer looping sound takes. Full, an added tone pushes the farthest out first.
#include <queue>
#include <vector>

namespace quor::gw {

struct ToneDistance {
    unsigned int tone = 0;
    float distance = 0.0f;

    bool operator<(const ToneDistance& other) const {
        return distance < other.distance || (distance == other.distance && tone < other.tone);
    }
};

class TonePriorityList {
public:
    void setSize(unsigned int capacity) { mCapacity = capacity; }
    void add(unsigned int tone, float distance) {
        if (mHeap.size() >= mCapacity && !mHeap.empty())
            mHeap.pop();
        mHeap.push({tone, distance});
    }
    bool empty() const { return mHeap.empty(); }
    // The farthest tone; the list must not be empty.
    const ToneDistance& getLowestPriority() const { return mHeap.top(); }
    void removeLowestPriority() { mHeap.pop(); }
    void clear() { mHeap = {}; }
    unsigned int count() const { return static_cast<unsigned int>(mHeap.size()); }

private:
    std::priority_queue<ToneDistance> mHeap;
    unsigned int mCapacity = 0;
};

}  // namespace quor::gw
