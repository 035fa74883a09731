#include "game/matchmaking/client/SharedStrings.h"

#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/CRuntime.h"

#include <cstdlib>

namespace quor::matchmaking {

namespace {

constexpr int kBuckets = 500;
constexpr int kGrowthStep = 4;
// Texts per bucket above which the table doubles its buckets: a list of ten thousand servers would otherwise
// search buckets of hundreds.
constexpr int kPerBucket = 4;

// The same bucket as SBStringHash of the text.
int hashEntry(const void* element, int bucketCount) {
    return static_cast<int>(static_cast<const SBRefString*>(element)->hash % static_cast<unsigned int>(bucketCount));
}

// Texts equal but for letter case have equal hashes.
int compareEntries(const void* a, const void* b) {
    const SBRefString* first = static_cast<const SBRefString*>(a);
    const SBRefString* second = static_cast<const SBRefString*>(b);
    return first->hash != second->hash ? 1 : stricmp(first->text, second->text);
}

SBRefString probeOf(const char* text) { return SBRefString{const_cast<char*>(text), 0, SBStringHashValue(text)}; }

// An entry whose copy could not be made holds the caller's text and the count -1: that text is not freed.
constexpr int kBorrowed = -1;

void freeEntry(void* element) {
    SBRefString* entry = static_cast<SBRefString*>(element);
    if (entry->count != kBorrowed)
        std::free(entry->text);
}

Table* sharedTable = nullptr;

SBRefString* entryOf(const char* text) {
    Table* table = SBRefStrHash();
    if (!table || !text)
        return nullptr;
    SBRefString probe = probeOf(text);
    return static_cast<SBRefString*>(TableLookup(table, &probe));
}

}  // namespace

Table* SBRefStrHash() {
    if (!sharedTable) {
        sharedTable = TableNew2(sizeof(SBRefString), kBuckets, kGrowthStep, hashEntry, compareEntries, freeEntry);
        TableGrowAbove(sharedTable, kPerBucket);
    }
    return sharedTable;
}

const char* SBRefStr(void*, const char* text) {
    Table* table = SBRefStrHash();
    if (!table || !text)
        return nullptr;
    // Entered holding the caller's text until its copy is made: one search, and no copy of a text stored already.
    SBRefString probe = probeOf(text);
    int added = 0;
    SBRefString* entry = static_cast<SBRefString*>(TableFindOrEnter(table, &probe, &added));
    if (!entry)
        return nullptr;
    if (added) {
        if (char* copy = goastrdup(text)) {
            entry->text = copy;
        } else {
            entry->count = kBorrowed;
            TableRemove(table, &probe);
            return nullptr;
        }
    }
    ++entry->count;
    return entry->text;
}

void SBReleaseStr(void*, const char* text) {
    if (!text)
        return;
    SBRefString probe = probeOf(text);
    TableRemoveIf(SBRefStrHash(), &probe, [](void* stored) { return --static_cast<SBRefString*>(stored)->count <= 0 ? 1 : 0; });
}

int SBRefStrCount(const char* text) {
    const SBRefString* entry = entryOf(text);
    return entry ? entry->count : 0;
}

}  // namespace quor::matchmaking
