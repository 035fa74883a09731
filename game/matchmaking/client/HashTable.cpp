/*
 * Spreads elements over an array of buckets by a caller's hash and finds them with a linear search
 * inside one bucket. Entering, finding and removing all pick the bucket through bucketOf, then
 * leave storage and freeing to the Array functions. Appending may double the buckets when a limit
 * is set, which moves the elements and ends the life of pointers handed out earlier.
 */
#include "game/matchmaking/client/HashTable.h"

#include <cstdint>
#include <cstdlib>

namespace quor::matchmaking {

struct Table {
    Array** buckets;
    int bucketCount;
    int elementSize;
    int growthStep;
    // Elements over all buckets; append and TableRemoveIf keep it in step.
    int count;
    // Elements per bucket on average before doubling; 0 turns growth off.
    int growAbove;
    ArrayElementFreeFn elementFree;
    TableHashFn hash;
    ArrayCompareFn compare;
};

namespace {

// The bucket arrays, each empty; null when one cannot be made (those made are freed).
Array** newBuckets(int count, int elementSize, int growthStep, ArrayElementFreeFn elementFree) {
    Array** buckets = static_cast<Array**>(std::calloc(static_cast<std::size_t>(count), sizeof(Array*)));
    if (!buckets)
        return nullptr;
    for (int i = 0; i < count; ++i) {
        if (!(buckets[i] = ArrayNew(elementSize, growthStep, elementFree))) {
            // Only the buckets before i were made, so only those are freed.
            for (int j = 0; j < i; ++j)
                ArrayFree(buckets[j]);
            std::free(buckets);
            return nullptr;
        }
    }
    return buckets;
}

void freeBuckets(Array** buckets, int count) {
    for (int i = 0; i < count; ++i)
        ArrayFree(buckets[i]);
    std::free(buckets);
}

// Elements that compare as equal must also hash alike, or a search would look in the wrong bucket.
Array* bucketOf(const Table* table, const void* element) {
    int index = table->hash(element, table->bucketCount);
    if (index < 0 || index >= table->bucketCount)
        index = 0;  // a hash that does not keep to the count still finds its elements
    return table->buckets[index];
}

// Twice the buckets, every element moved by its hash (no free callback: they move, they do not go). A failed
// allocation keeps the table as it was.
void doubleBuckets(Table* table) {
    // Stops the doubling, which keeps the bucket count well within int.
    if (table->bucketCount > (1 << 24))
        return;
    const int oldCount = table->bucketCount;
    Array** fresh = newBuckets(oldCount * 2, table->elementSize, table->growthStep, table->elementFree);
    if (!fresh)
        return;
    Array** old = table->buckets;
    // The table switches to the new buckets before the move because bucketOf reads both the array
    // and the count from it.
    table->buckets = fresh;
    table->bucketCount = oldCount * 2;
    for (int b = 0; b < oldCount; ++b) {
        for (int i = 0; i < ArrayLength(old[b]); ++i) {
            // The append copies bytes only, so for a while the old and new buckets hold the same
            // pointers. One side must be emptied without the callback before it is freed.
            if (!ArrayAppend(bucketOf(table, ArrayNth(old[b], i)), ArrayNth(old[b], i))) {
                // Out of memory half way: go back to the old buckets, which still hold everything.
                for (int f = 0; f < table->bucketCount; ++f) {
                    // Freeing these copies with the callback would release what the old buckets
                    // still own. Taking the last one each time shifts nothing.
                    while (ArrayLength(fresh[f]) > 0)
                        ArrayRemoveAt(fresh[f], ArrayLength(fresh[f]) - 1);
                }
                freeBuckets(fresh, table->bucketCount);
                table->buckets = old;
                table->bucketCount = oldCount;
                return;
            }
        }
    }
    // Emptied without the free callback: the elements live on in the new buckets.
    for (int b = 0; b < oldCount; ++b)
        while (ArrayLength(old[b]) > 0)
            ArrayRemoveAt(old[b], ArrayLength(old[b]) - 1);
    freeBuckets(old, oldCount);
}

}  // namespace

Table* TableNew2(int elementSize, int bucketCount, int growthStep, TableHashFn hash, ArrayCompareFn compare,
    ArrayElementFreeFn elementFree) {
    if (bucketCount <= 0 || elementSize <= 0 || !hash || !compare)
        return nullptr;
    Table* table = static_cast<Table*>(std::malloc(sizeof(Table)));
    if (!table)
        return nullptr;
    // A growth step of 0 becomes ArrayNew's default; a negative one makes ArrayNew fail, and so
    // this call.
    Array** buckets = newBuckets(bucketCount, elementSize, growthStep, elementFree);
    if (!buckets) {
        std::free(table);
        return nullptr;
    }
    *table = Table{buckets, bucketCount, elementSize, growthStep, 0, 0, elementFree, hash, compare};
    return table;
}

void TableFree(Table* table) {
    if (!table)
        return;
    freeBuckets(table->buckets, table->bucketCount);
    std::free(table);
}

namespace {

// Appends to the element's bucket (which holds no equal one) and grows the table when it should; the stored
// element, which a growth moves, or null.
void* append(Table* table, Array* bucket, const void* element) {
    if (!ArrayAppend(bucket, element))
        return nullptr;
    ++table->count;
    // The limit must be passed, not just reached: with 4 per bucket and 8 buckets, the 33rd
    // element doubles them to 16.
    if (table->growAbove > 0 && table->count > table->growAbove * table->bucketCount) {
        doubleBuckets(table);
        // Doubling frees the bucket passed in, so the element is looked up afresh. This also works
        // when doubling failed and the old buckets came back.
        return TableLookup(table, element);
    }
    return ArrayNth(bucket, ArrayLength(bucket) - 1);
}

}  // namespace

int TableEnter(Table* table, const void* element) {
    if (!table || !element)
        return 0;
    Array* bucket = bucketOf(table, element);
    const int found = ArraySearch(bucket, element, table->compare, 0, 0);
    if (found >= 0) {
        // Takes the old element's slot, so the count stays the same.
        ArrayReplaceAt(bucket, element, found);
        return 1;
    }
    return append(table, bucket, element) ? 1 : 0;
}

void* TableFindOrEnter(Table* table, const void* element, int* added) {
    if (added)
        *added = 0;
    if (!table || !element)
        return nullptr;
    Array* bucket = bucketOf(table, element);
    // A failed search gives -1, which ArrayNth turns into null, so no separate test is needed.
    if (void* found = ArrayNth(bucket, ArraySearch(bucket, element, table->compare, 0, 0)))
        return found;
    void* stored = append(table, bucket, element);
    if (stored && added)
        *added = 1;
    return stored;
}

int TableRemove(Table* table, const void* element) {
    // A decision that always agrees makes this a plain delete.
    return TableRemoveIf(table, element, [](void*) { return 1; });
}

int TableRemoveIf(Table* table, const void* element, int (*decide)(void* stored)) {
    if (!table || !element)
        return 0;
    Array* bucket = bucketOf(table, element);
    const int found = ArraySearch(bucket, element, table->compare, 0, 0);
    // The callback sees the element in place and may refuse, which returns 0 just like no match.
    // It must not change the table, since the index found is used afterwards.
    if (found < 0 || !decide(ArrayNth(bucket, found)))
        return 0;
    ArrayDeleteAt(bucket, found);
    --table->count;
    return 1;
}

void* TableLookup(Table* table, const void* element) {
    if (!table || !element)
        return nullptr;
    Array* bucket = bucketOf(table, element);
    return ArrayNth(bucket, ArraySearch(bucket, element, table->compare, 0, 0));
}

int TableCount(const Table* table) { return table ? table->count : 0; }

void TableGrowAbove(Table* table, int elementsPerBucket) {
    // Negative limits count as 0. Nothing is rebuilt here; a new limit is first tested at the next
    // append.
    if (table)
        table->growAbove = elementsPerBucket > 0 ? elementsPerBucket : 0;
}

void TableMap(Table* table, void (*visit)(void* element, void* instance), void* instance) {
    if (!table || !visit)
        return;
    // The visitor gets the stored element itself. It must not enter or remove elements, nor change
    // what the hash or the comparison reads, or the element could no longer be found.
    for (int b = 0; b < table->bucketCount; ++b)
        for (int i = 0; i < ArrayLength(table->buckets[b]); ++i)
            visit(ArrayNth(table->buckets[b], i), instance);
}

unsigned int SBStringHashValue(const char* text) {
    std::uint32_t h = 0;
    // A null text hashes to 0, as an empty one does.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); c && *c; ++c) {
        // Folding by hand keeps the result independent of the locale: 'A' (65) becomes 97, while
        // byte 200 becomes -56.
        const std::int32_t folded =
            *c < 128 ? (*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c) : static_cast<std::int32_t>(*c) - 256;
        // Done in unsigned arithmetic, where wrapping is defined. The text "B" gives 98, which
        // SBStringHash places in bucket 8 of 10.
        h = h * static_cast<std::uint32_t>(-1664117991) + static_cast<std::uint32_t>(folded);
    }
    return h;
}

int SBStringHash(const char* text, int bucketCount) {
    if (!text || bucketCount <= 0)
        return 0;
    // The unsigned remainder cannot be negative, so the index stays within 0 to bucketCount - 1.
    return static_cast<int>(SBStringHashValue(text) % static_cast<std::uint32_t>(bucketCount));
}

}  // namespace quor::matchmaking
