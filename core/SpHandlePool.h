#pragma once
// Hands out 32-bit handles for objects and maps them back, so that a kept reference goes stale
// instead of dangling when its object goes away. A handle is the slot's generation (high 16 bits)
// and the slot index plus 1 (low 16 bits); 0 is never a handle. Freed slots queue behind every other
// free slot before reuse, which keeps a stale handle apart from its slot's next object for as long
// as possible. The pool does not own the objects.
#include <cstdint>

namespace quor::tal2 {

template <class T, int N>
struct SpHandleMapping {
    T* mObject = nullptr;
    uint16_t mGeneration = 0;
    uint16_t mNextFree = 0;  // 1-based number of the next free slot, 0 at the end of the list

    void setNextFree(unsigned short next) { mNextFree = next; }
};

template <class T, int N>
class SpHandlePool {
    static_assert(N >= 1 && N <= 65535, "a slot number must fit the low 16 bits of a handle");

public:
    SpHandlePool() { reset(); }
    SpHandlePool(const SpHandlePool&) = delete;
    SpHandlePool& operator=(const SpHandlePool&) = delete;

    // Every slot free again, in index order. Objects and generations stay as they are.
    void reset()
    {
        for (int i = 0; i < N - 1; ++i)
            mSlots[i].setNextFree(static_cast<unsigned short>(i + 2));
        mSlots[N - 1].setNextFree(0);
        mFirstFree = 1;
        mLastFree = N;
    }

    // The new handle, or 0 when no slot is free.
    unsigned insertObject(T* object)
    {
        if (mFirstFree < 1)
            return 0;
        SpHandleMapping<T, N>& slot = mSlots[mFirstFree - 1];
        slot.mObject = object;
        const unsigned handle = static_cast<unsigned>(mFirstFree) | (static_cast<unsigned>(slot.mGeneration) << 16);
        if (mLastFree == mFirstFree) {
            mFirstFree = 0;
            mLastFree = 0;
        } else {
            mFirstFree = slot.mNextFree;
        }
        slot.setNextFree(0);
        return handle;
    }

    // Frees the slot of a valid handle; a stale, unknown or 0 handle changes nothing.
    void removeHandle(unsigned handle)
    {
        const unsigned k = handle & 0xffffu;
        if (k == 0 || k > static_cast<unsigned>(N))
            return;
        SpHandleMapping<T, N>& slot = mSlots[k - 1];
        if ((handle >> 16) != slot.mGeneration || isFree(static_cast<int>(k)))
            return;
        ++slot.mGeneration;
        slot.mObject = nullptr;
        slot.setNextFree(0);
        if (mLastFree != 0)
            mSlots[mLastFree - 1].setNextFree(static_cast<unsigned short>(k));
        else
            mFirstFree = static_cast<int>(k);
        mLastFree = static_cast<int>(k);
    }

    // Puts an object into the taken slot of a handle whose generation the slot still carries (a slot that
    // lost its object stays the handle's); false for a stale, free or 0 handle.
    bool replaceObject(unsigned handle, T* object)
    {
        const unsigned k = handle & 0xffffu;
        if (k == 0 || k > static_cast<unsigned>(N))
            return false;
        SpHandleMapping<T, N>& slot = mSlots[k - 1];
        if ((handle >> 16) != slot.mGeneration || isFree(static_cast<int>(k)))
            return false;
        slot.mObject = object;
        return true;
    }

    // The slots' objects and generations, by slot index, for an owner that carries them over.
    T* objectAt(int index) const { return mSlots[index].mObject; }
    uint16_t generationAt(int index) const { return mSlots[index].mGeneration; }
    void setGenerationAt(int index, uint16_t generation) { mSlots[index].mGeneration = generation; }
    void clearObjectAt(int index) { mSlots[index].mObject = nullptr; }

    // The object of a valid handle, else null.
    T* lookUp(unsigned handle) const
    {
        const unsigned k = handle & 0xffffu;
        if (k == 0 || k > static_cast<unsigned>(N))
            return nullptr;
        const SpHandleMapping<T, N>& slot = mSlots[k - 1];
        return (handle >> 16) == slot.mGeneration ? slot.mObject : nullptr;
    }

private:
    // Free slots link to the next one, except the last, which is the tail. Taken slots link nowhere.
    bool isFree(int k) const { return mSlots[k - 1].mNextFree != 0 || k == mLastFree; }

    SpHandleMapping<T, N> mSlots[N];
    int mFirstFree = 0;
    int mLastFree = 0;
};

}  // namespace quor::tal2
