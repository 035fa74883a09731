/*
 * Keeps elements as raw bytes in one malloc'ed block, addressed by index times element size.
 * Inserting, removing and sorting move those bytes without running constructors, so elements must
 * be plain data. The optional free callback runs when an element is deleted, replaced or cleared,
 * or when the array is freed, but not on a plain remove.
 */
#include "game/matchmaking/client/Array.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace quor::matchmaking {

struct Array {
    int count;
    // Counted in elements, not bytes; count never passes it.
    int capacity;
    int elementSize;
    int growthStep;
    ArrayElementFreeFn elementFree;
    char* block;
};

namespace {

char* slot(const Array* array, int index) {
    // Both factors are widened first, so the byte offset is not computed in int.
    return array->block + static_cast<std::size_t>(index) * static_cast<std::size_t>(array->elementSize);
}

bool inRange(const Array* array, int index) { return array && index >= 0 && index < array->count; }

// One step more room; false when the block cannot grow (an allocation failure or a size past int).
bool grow(Array* array) {
    // Tests by subtraction because the sum itself could overflow int.
    if (array->capacity > INT_MAX - array->growthStep)
        return false;
    const int capacity = array->capacity + array->growthStep;
    // The result goes into a local: when realloc fails, the old block stays valid and the array is
    // unchanged.
    void* block = std::realloc(array->block, static_cast<std::size_t>(capacity) * array->elementSize);
    if (!block)
        return false;
    array->block = static_cast<char*>(block);
    array->capacity = capacity;
    return true;
}

}  // namespace

Array* ArrayNew(int elementSize, int growthStep, ArrayElementFreeFn elementFree) {
    if (elementSize <= 0 || growthStep < 0)
        return nullptr;
    if (growthStep == 0)
        growthStep = 8;
    Array* array = static_cast<Array*>(std::malloc(sizeof(Array)));
    if (!array)
        return nullptr;
    *array = Array{0, 0, elementSize, growthStep, elementFree, nullptr};
    if (!grow(array)) {
        std::free(array);
        return nullptr;
    }
    return array;
}

void ArrayFree(Array* array) {
    if (!array)
        return;
    if (array->elementFree)
        for (int i = 0; i < array->count; ++i)
            array->elementFree(slot(array, i));
    std::free(array->block);
    std::free(array);
}

int ArrayLength(const Array* array) { return array ? array->count : 0; }

int ArrayCapacity(const Array* array) { return array ? array->capacity : 0; }

void* ArrayNth(Array* array, int index) { return inRange(array, index) ? slot(array, index) : nullptr; }

int ArrayInsertAt(Array* array, const void* element, int index) {
    if (!array || !element || index < 0 || index > array->count)
        return 0;
    // Growing comes before any slot address is taken, since realloc may move the block. For the
    // same reason element must not point into this array.
    if (array->count == array->capacity && !grow(array))
        return 0;
    // Opens a gap of one slot. With count 5 and index 2, three elements move up; at index equal to
    // count nothing moves, which is how an append works.
    std::memmove(slot(array, index + 1), slot(array, index),
        static_cast<std::size_t>(array->count - index) * array->elementSize);
    std::memcpy(slot(array, index), element, static_cast<std::size_t>(array->elementSize));
    ++array->count;
    return 1;
}

int ArrayAppend(Array* array, const void* element) { return ArrayInsertAt(array, element, ArrayLength(array)); }

void ArrayRemoveAt(Array* array, int index) {
    if (!inRange(array, index))
        return;
    std::memmove(slot(array, index), slot(array, index + 1),
        static_cast<std::size_t>(array->count - index - 1) * array->elementSize);
    --array->count;
}

void ArrayDeleteAt(Array* array, int index) {
    if (!inRange(array, index))
        return;
    if (array->elementFree)
        array->elementFree(slot(array, index));
    ArrayRemoveAt(array, index);
}

void ArrayReplaceAt(Array* array, const void* element, int index) {
    if (!inRange(array, index) || !element)
        return;
    // Runs before the copy, while the slot still holds the old element's pointers.
    if (array->elementFree)
        array->elementFree(slot(array, index));
    std::memcpy(slot(array, index), element, static_cast<std::size_t>(array->elementSize));
}

void ArraySort(Array* array, ArrayCompareFn compare) {
    if (array && array->count > 1)
        std::qsort(array->block, static_cast<std::size_t>(array->count), static_cast<std::size_t>(array->elementSize),
            compare);
}

int ArraySearch(const Array* array, const void* key, ArrayCompareFn compare, int fromIndex, int sorted) {
    if (!array || array->count == 0 || fromIndex < 0 || fromIndex >= array->count)
        return -1;
    if (!sorted) {
        for (int i = fromIndex; i < array->count; ++i)
            if (compare(key, slot(array, i)) == 0)
                return i;
        return -1;
    }
    // A match does not stop the search; it goes on to the left, so lower ends on the leftmost
    // equal element. For 3, 5, 5, 8 and key 5, index 1 matches, index 0 is smaller, and lower ends
    // at 1.
    int lower = fromIndex, upper = array->count - 1;
    bool found = false;
    while (lower <= upper) {
        const int middle = lower + (upper - lower) / 2;
        const int result = compare(slot(array, middle), key);
        if (result == 0)
            found = true;
        if (result < 0)
            lower = middle + 1;
        else
            upper = middle - 1;
    }
    return found ? lower : -1;
}

void ArrayClear(Array* array) {
    if (!array)
        return;
    if (!array->elementFree) {
        // The block and its capacity stay for reuse.
        array->count = 0;
        return;
    }
    // Going backwards, each deletion takes the last element and shifts nothing.
    for (int i = array->count - 1; i >= 0; --i)
        ArrayDeleteAt(array, i);
}

}  // namespace quor::matchmaking
