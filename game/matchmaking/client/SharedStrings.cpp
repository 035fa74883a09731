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

int hashEntry(const void* element, int bucketCount) {
    return SBStringHash(static_cast<const SBRefString*>(element)->text, bucketCount);
}

int compareEntries(const void* a, const void* b) {
    return stricmp(static_cast<const SBRefString*>(a)->text, static_cast<const SBRefString*>(b)->text);
}

void freeEntry(void* element) { std::free(static_cast<SBRefString*>(element)->text); }

Table* sharedTable = nullptr;

SBRefString* entryOf(const char* text) {
    Table* table = SBRefStrHash();
    if (!table || !text)
        return nullptr;
    SBRefString probe{const_cast<char*>(text), 0};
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
    if (SBRefString* entry = entryOf(text)) {
        ++entry->count;
        return entry->text;
    }
    Table* table = SBRefStrHash();
    SBRefString fresh{goastrdup(text), 1};
    if (!table || !fresh.text)
        return nullptr;
    if (!TableEnter(table, &fresh)) {
        std::free(fresh.text);
        return nullptr;
    }
    return fresh.text;
}

void SBReleaseStr(void*, const char* text) {
    SBRefString* entry = entryOf(text);
    if (entry && --entry->count <= 0) {
        SBRefString probe{const_cast<char*>(text), 0};
        TableRemove(SBRefStrHash(), &probe);
    }
}

int SBRefStrCount(const char* text) {
    const SBRefString* entry = entryOf(text);
    return entry ? entry->count : 0;
}

}  // namespace quor::matchmaking
