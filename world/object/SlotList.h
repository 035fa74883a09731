#pragma once
// A short list of 32-bit numbers in the order they were added, the first few held in place: the quad
// tree keeps one per node, and most nodes hold no more than a handful of registrations, so a walk reads
// them where it reads the node's list.
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quor::tal2::world {

class SlotList {
public:
    SlotList() = default;
    ~SlotList() {
        if (onHeap())
            delete[] mHeap;
    }
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    std::uint32_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    const std::uint32_t* data() const { return onHeap() ? mHeap : mInline; }

    void push(std::uint32_t value) {
        if (mSize == mCapacity)
            grow();
        (onHeap() ? mHeap : mInline)[mSize++] = value;
    }

    // Removes the value's first occurrence; the others keep their order.
    void erase(std::uint32_t value) {
        std::uint32_t* items = onHeap() ? mHeap : mInline;
        std::uint32_t* end = items + mSize;
        std::uint32_t* at = std::find(items, end, value);
        if (at == end)
            return;
        std::memmove(at, at + 1, sizeof(std::uint32_t) * std::size_t(end - at - 1));
        --mSize;
    }

    void clear() { mSize = 0; }

private:
    static constexpr std::uint32_t kInline = 4;

    bool onHeap() const { return mCapacity > kInline; }

    void grow() {
        const std::uint32_t capacity = mCapacity * 2;
        auto* items = new std::uint32_t[capacity];
        std::memcpy(items, data(), sizeof(std::uint32_t) * mSize);
        if (onHeap())
            delete[] mHeap;
        mHeap = items;
        mCapacity = capacity;
    }

    std::uint32_t mSize = 0;
    std::uint32_t mCapacity = kInline;
    union {
        std::uint32_t mInline[kInline];
        std::uint32_t* mHeap;
    };
};

}  // namespace quor::tal2::world
