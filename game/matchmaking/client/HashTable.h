#pragma once
// The service client's hash table over its dynamic arrays (one a bucket, searched linearly), and the
// case-folding string hash its tables and the master choice share.
#include "game/matchmaking/client/Array.h"

namespace quor::matchmaking {

using TableHashFn = int (*)(const void* element, int bucketCount);

struct Table;

// Null when allocation fails or the bucket count is not positive.
Table* TableNew2(int elementSize, int bucketCount, int growthStep, TableHashFn hash, ArrayCompareFn compare,
    ArrayElementFreeFn elementFree);
void TableFree(Table* table);
// An equal element (by the compare callback) is replaced and freed; otherwise the element is appended. 0 when
// it could not be stored.
int TableEnter(Table* table, const void* element);
// 1 when an equal element was found and deleted, else 0.
int TableRemove(Table* table, const void* element);
// The stored equal element inside its bucket, or null; valid until that bucket changes.
void* TableLookup(Table* table, const void* element);
// Beyond the service's calls: the stored equal element, or (none stored) the element appended, with *added set;
// null when it could not be stored. One search where a look-up and an enter would make two.
void* TableFindOrEnter(Table* table, const void* element, int* added);
// The stored equal element is handed to decide, and deleted when it answers non-zero; 1 when it was deleted.
int TableRemoveIf(Table* table, const void* element, int (*decide)(void* stored));
// The elements stored, and a limit of elements per bucket above which the table
// doubles its buckets (0, the default: never), so that a table of many thousands stays quick to search.
int TableCount(const Table* table);
void TableGrowAbove(Table* table, int elementsPerBucket);
// Calls visit on every element, bucket by bucket in order.
void TableMap(Table* table, void (*visit)(void* element, void* instance), void* instance);

// h = h * -1664117991 + f(c) over the bytes, wrapping; f folds 0-127 to lower case and takes 128-255 as signed.
// The result as unsigned, modulo the bucket count.
int SBStringHash(const char* text, int bucketCount);
// Beyond the service's calls: h itself, for tables that keep it beside their texts.
unsigned int SBStringHashValue(const char* text);

}  // namespace quor::matchmaking
