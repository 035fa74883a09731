#pragma once
// A short list of 32-bit numbers in the order they were added, the first few held in place: the quad
// tree keeps one per node, and most nodes hold no more than a handful of registrations, so a walk reads
// them where it reads the node's list. Two lists share a cache line, as sibling leaves share a walk.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace quor::tal2::world {

class alignas(32) SlotList {
public:
    SlotList() = default;
    ~SlotList() { clear(); }
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    static constexpr std::uint32_t kInline = 7;

    std::uint32_t size() const { return mSize; }
    // The values held in place (all of them while size() is at most kInline), followed by words that hold
    // no value but are always set.
    const std::uint32_t* inlineWords() const { return mWords; }
    bool empty() const { return mSize == 0; }
    const std::uint32_t* data() const { return onHeap() ? heap() : mWords; }

    void push(std::uint32_t value) {
        if (mSize < kInline) {
            mWords[mSize++] = value;
            return;
        }
        if (mSize == kInline)
            setHeap(copyOut(mWords, 2 * kInline), 2 * kInline);
        else if (mSize == capacity())
            grow();
        heap()[mSize++] = value;
    }

    // Removes the value's first occurrence; the others keep their order.
    void erase(std::uint32_t value) {
        std::uint32_t* items = onHeap() ? heap() : mWords;
        std::uint32_t* end = items + mSize;
        std::uint32_t* at = std::find(items, end, value);
        if (at == end)
            return;
        std::memmove(at, at + 1, sizeof(std::uint32_t) * std::size_t(end - at - 1));
        if (--mSize == kInline) {
            std::memcpy(mWords, items, sizeof mWords);
            delete[] items;
        }
    }

    void clear() {
        if (onHeap())
            delete[] heap();
        mSize = 0;
    }

private:
    // The list lives on the heap exactly while it holds more than fit in place; its words then hold the
    // capacity and the items' address.
    bool onHeap() const { return mSize > kInline; }
    std::uint32_t capacity() const { return mWords[0]; }
    std::uint32_t* heap() const {
        std::uint32_t* items;
        std::memcpy(&items, &mWords[1], sizeof items);
        return items;
    }
    void setHeap(std::uint32_t* items, std::uint32_t capacity) {
        mWords[0] = capacity;
        std::memcpy(&mWords[1], &items, sizeof items);
    }

    std::uint32_t* copyOut(const std::uint32_t* from, std::uint32_t capacity) const {
        auto* items = new std::uint32_t[capacity];
        std::memcpy(items, from, sizeof(std::uint32_t) * mSize);
        return items;
    }

    void grow() {
        std::uint32_t* old = heap();
        setHeap(copyOut(old, 2 * capacity()), 2 * capacity());
        delete[] old;
    }

    std::uint32_t mSize = 0;
    std::uint32_t mWords[kInline] = {};
};

static_assert(sizeof(SlotList) == 32);

// A list's values, the latest first.
struct LatestFirst {
    const SlotList& list;
    auto begin() const { return std::reverse_iterator(list.data() + list.size()); }
    auto end() const { return std::reverse_iterator(list.data()); }
};
inline LatestFirst latestFirst(const SlotList& list) { return {list}; }

}  // namespace quor::tal2::world
