#pragma once
// A ring of a fixed capacity: the elements run from the first index up to one before the end index, wrapping
// at the capacity, so their count is (end - first) modulo the capacity and a full ring holds capacity - 1.
#include <vector>

namespace quor::tal2 {

template <class T>
class WrappedArray {
public:
    explicit WrappedArray(int capacity = 0) : mCapacity(capacity > 0 ? capacity : 0), mStorage(mCapacity) {}

    int getCapacity() const { return mCapacity; }
    int getFirst() const { return mFirst; }
    int getEnd() const { return mEnd; }
    int size() const { return mCapacity ? ((mEnd - mFirst) % mCapacity + mCapacity) % mCapacity : 0; }
    // The element i places after the first.
    T& at(int i) { return mStorage[wrap(mFirst + i)]; }
    const T& at(int i) const { return mStorage[wrap(mFirst + i)]; }
    T& slot(int index) { return mStorage[wrap(index)]; }

    void setFirst(int index) { mFirst = wrap(index); }
    void setEnd(int index) { mEnd = wrap(index); }
    void clear() { mFirst = mEnd = 0; }
    int wrap(int index) const { return mCapacity ? ((index % mCapacity) + mCapacity) % mCapacity : 0; }

private:
    int mCapacity;
    int mFirst = 0;
    int mEnd = 0;
    std::vector<T> mStorage;
};

}  // namespace quor::tal2
