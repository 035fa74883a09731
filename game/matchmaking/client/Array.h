#pragma once
// The service client's dynamic array: fixed-size elements by value in one block that grows by a fixed step,
// with an optional free callback that owns what an element points to.
namespace quor::matchmaking {

using ArrayElementFreeFn = void (*)(void* element);
using ArrayCompareFn = int (*)(const void* first, const void* second);

struct Array;

// A step of 0 means 8; the first block holds one step. Null when allocation fails or the sizes are not positive.
Array* ArrayNew(int elementSize, int growthStep, ArrayElementFreeFn elementFree);
// Frees every element in index order, then the block and the record.
void ArrayFree(Array* array);
int ArrayLength(const Array* array);
// Beyond the service's calls: what the block holds, for tests of its growth.
int ArrayCapacity(const Array* array);
// Null for an index outside 0..count-1.
void* ArrayNth(Array* array, int index);
// Copies the element into slot index (0..count), moving later ones up; 0 when the block cannot grow or the
// index is outside, 1 otherwise.
int ArrayInsertAt(Array* array, const void* element, int index);
int ArrayAppend(Array* array, const void* element);
// Removes without the free callback; DeleteAt frees first; ReplaceAt frees the old element, then copies.
void ArrayRemoveAt(Array* array, int index);
void ArrayDeleteAt(Array* array, int index);
void ArrayReplaceAt(Array* array, const void* element, int index);
void ArraySort(Array* array, ArrayCompareFn compare);
// The index of a match or -1 (also for a null or empty array). Linear: the first from fromIndex with
// compare(key, element) == 0. Sorted: binary over fromIndex..count-1 with compare(element, key), the leftmost
// of equal elements.
int ArraySearch(const Array* array, const void* key, ArrayCompareFn compare, int fromIndex, int sorted);
// With a free callback deletes from the last element to the first; without one only empties the count.
void ArrayClear(Array* array);

}  // namespace quor::matchmaking
