// The service client's array, hash table, string hash and MD5 digests.
#include "game/matchmaking/client/Array.h"
#include "game/matchmaking/client/HashTable.h"
#include "game/matchmaking/client/Md5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quor::matchmaking {

namespace {

// Runs the containers with small element types whose free callbacks record what they are given, so
// a test can read what was freed and in which order. The array tests build with arrayOf and read
// back with contents; the table tests use Tagged with its own hash and compare. The recording
// vectors outlive a test, so one that checks them must clear them first. The string hash and MD5
// tests mostly compare with fixed values.
int compareInts(const void* a, const void* b) {
    const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

std::vector<int> freedInts;
void freeInt(void* element) { freedInts.push_back(*static_cast<int*>(element)); }

// The append gets the address of a loop variable, so this relies on the array copying the element.
// The caller must ArrayFree the result.
Array* arrayOf(const std::vector<int>& values, int step = 0, ArrayElementFreeFn elementFree = nullptr) {
    Array* array = ArrayNew(sizeof(int), step, elementFree);
    for (int value : values)
        ArrayAppend(array, &value);
    return array;
}

std::vector<int> contents(Array* array) {
    std::vector<int> values;
    for (int i = 0; i < ArrayLength(array); ++i)
        values.push_back(*static_cast<int*>(ArrayNth(array, i)));
    return values;
}

}  // namespace

TEST(ServiceArray, GrowsByItsStepAndKeepsTheOrder) {
    struct Case {
        int step, firstCapacity;
    };
    // Step 0 gives a default capacity of 8. With step 3 the third append fills the capacity of 3,
    // and the insert at the front takes it to 6, holding -1, 0, 1, 2.
    for (const Case& c : {Case{0, 8}, Case{3, 3}}) {
        Array* array = ArrayNew(sizeof(int), c.step, nullptr);
        EXPECT_EQ(ArrayCapacity(array), c.firstCapacity);
        for (int i = 0; i < c.firstCapacity; ++i)
            ArrayAppend(array, &i);
        EXPECT_EQ(ArrayCapacity(array), c.firstCapacity) << "full, not grown yet";
        const int front = -1;
        ASSERT_EQ(ArrayInsertAt(array, &front, 0), 1);
        EXPECT_EQ(ArrayCapacity(array), 2 * c.firstCapacity) << "an insert into a full array grows by one step";
        std::vector<int> expected{-1};
        for (int i = 0; i < c.firstCapacity; ++i)
            expected.push_back(i);
        EXPECT_EQ(contents(array), expected);
        ArrayFree(array);
    }
}

TEST(ServiceArray, SearchesLinearlyAndBinaryForTheLeftmostMatch) {
    EXPECT_EQ(ArraySearch(nullptr, &freedInts, compareInts, 0, 0), -1);
    Array* empty = arrayOf({});
    const int two = 2;
    EXPECT_EQ(ArraySearch(empty, &two, compareInts, 0, 1), -1);
    ArrayFree(empty);

    struct Case {
        std::vector<int> values;
        int key, from, sorted, found;
    };
    // Seven equal values catch a binary search that stops at its first hit, such as the middle
    // index 3, instead of going on to 0. With from 2, the match at index 1 is left out in both the
    // sorted and the linear case.
    const Case cases[] = {
        {{1, 2, 2, 2, 3}, 2, 0, 1, 1},
        {{2, 2, 2, 2, 2, 2, 2}, 2, 0, 1, 0},
        {{1, 1, 1, 2}, 2, 0, 1, 3},
        {{1, 2, 2, 2, 3}, 2, 2, 1, 2},  // counted from the array's start
        {{1, 3, 5}, 4, 0, 1, -1},
        {{5, 2, 7, 2}, 2, 2, 0, 3},
        {{5, 2, 7}, 9, 0, 0, -1},
    };
    for (const Case& c : cases) {
        Array* array = arrayOf(c.values);
        EXPECT_EQ(ArraySearch(array, &c.key, compareInts, c.from, c.sorted), c.found)
            << "key " << c.key << " from " << c.from << (c.sorted ? " sorted" : " linear");
        ArrayFree(array);
    }
}

TEST(ServiceArray, ClearKeepsTheBlockOrFreesLastFirst) {
    Array* plain = arrayOf({1, 2, 3}, 4);
    void* block = ArrayNth(plain, 0);
    ArrayClear(plain);
    EXPECT_EQ(ArrayLength(plain), 0);
    EXPECT_EQ(ArrayCapacity(plain), 4);
    const int nine = 9;
    ArrayAppend(plain, &nine);
    EXPECT_EQ(ArrayNth(plain, 0), block) << "the same block";
    ArrayFree(plain);

    freedInts.clear();
    Array* owning = arrayOf({1, 2, 3}, 0, freeInt);
    ArrayClear(owning);
    EXPECT_EQ(freedInts, (std::vector<int>{3, 2, 1}));
    freedInts.clear();
    const int values[] = {4, 5, 6};
    for (const int& v : values)
        ArrayAppend(owning, &v);
    const int seven = 7;
    // The array goes from 4, 5, 6 to 4, 7, 6 and then to 7, 6. The 4 leaves without the callback,
    // so a caller removing an element that owns something must release it itself.
    ArrayReplaceAt(owning, &seven, 1);
    ArrayRemoveAt(owning, 0);
    EXPECT_EQ(freedInts, (std::vector<int>{5})) << "replace frees the old element, remove frees nothing";
    ArrayFree(owning);
    EXPECT_EQ(freedInts, (std::vector<int>{5, 7, 6})) << "freeing the array frees in index order";
}

namespace {

// The key alone decides equality; the tag tells two elements with the same key apart.
struct Tagged {
    int key, tag;
};

// A negative key would give a negative remainder and so no valid bucket; the keys here start at 0.
int hashTagged(const void* element, int buckets) { return static_cast<const Tagged*>(element)->key % buckets; }
int compareTagged(const void* a, const void* b) {
    return static_cast<const Tagged*>(a)->key - static_cast<const Tagged*>(b)->key;
}
std::vector<int> freedTags;
void freeTagged(void* element) { freedTags.push_back(static_cast<Tagged*>(element)->tag); }

}  // namespace

TEST(ServiceTable, AnEqualElementReplacesAndFreesTheOldOne) {
    freedTags.clear();
    Table* table = TableNew2(sizeof(Tagged), 8, 4, hashTagged, compareTagged, freeTagged);
    // 3 and 11 both leave 3 when divided by 8 and share a bucket, so only the compare keeps other
    // from being replaced by again.
    const Tagged first{3, 100}, again{3, 200}, other{11, 300};
    TableEnter(table, &first);
    TableEnter(table, &other);
    TableEnter(table, &again);
    EXPECT_EQ(TableCount(table), 2);
    EXPECT_EQ(freedTags, (std::vector<int>{100}));
    const Tagged probe{3, 0};
    ASSERT_NE(TableLookup(table, &probe), nullptr);
    EXPECT_EQ(static_cast<Tagged*>(TableLookup(table, &probe))->tag, 200);
    EXPECT_EQ(TableRemove(table, &probe), 1);
    EXPECT_EQ(TableRemove(table, &probe), 0);
    EXPECT_EQ(TableLookup(table, &probe), nullptr);
    TableFree(table);
    // Unlike ArrayRemoveAt, TableRemove runs the free callback, hence 200 ahead of the 300 freed
    // with the table.
    EXPECT_EQ(freedTags, (std::vector<int>{100, 200, 300}));
}

TEST(ServiceTable, GrowingItsBucketsKeepsEveryElementFindable) {
    freedTags.clear();
    // The bucket depends on the bucket count: key 5 belongs in bucket 1 of 2 but in bucket 5 of 8,
    // so growing must place the elements anew or lookups would miss them.
    Table* table = TableNew2(sizeof(Tagged), 2, 4, hashTagged, compareTagged, freeTagged);
    TableGrowAbove(table, 4);
    for (int key = 0; key < 500; ++key) {
        const Tagged element{key, key};
        ASSERT_EQ(TableEnter(table, &element), 1);
    }
    EXPECT_TRUE(freedTags.empty()) << "growing moves elements, it frees none";
    EXPECT_EQ(TableCount(table), 500);
    for (int key = 0; key < 500; ++key) {
        const Tagged probe{key, -1};
        const Tagged* found = static_cast<Tagged*>(TableLookup(table, &probe));
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->tag, key);
    }
    TableFree(table);
    EXPECT_EQ(freedTags.size(), 500u);
}

TEST(ServiceStringHash, FoldsAsciiCaseAndTakesHighBytesAsSigned) {
    EXPECT_EQ(SBStringHash("ABC", 500), SBStringHash("abc", 500));
    EXPECT_EQ(SBStringHash("tarvosnet", 20), 2);
    // 0xE9 as -23: 2^32 - 23 leaves 273 by 1000 (as 233 it would be 233).
    EXPECT_EQ(SBStringHash("\xE9", 1000), 273);
    // The two bytes are 0x20 apart, just as 'A' and 'a' are, so folding them like ASCII letters
    // would make them equal.
    EXPECT_NE(SBStringHash("\xC9", 1000), SBStringHash("\xE9", 1000)) << "no case folding above 127";
}

TEST(ServiceDigest, MatchesTheRfcSuiteAndZeroesItsContext) {
    const std::string digits = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    struct Case {
        std::string input, digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {digits, "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        char text[34];
        // 32 hex digits and the closing zero take indexes 0 to 32; the x at 33 would show a write
        // past them.
        std::memset(text, 'x', sizeof text);
        MD5Digest(reinterpret_cast<const unsigned char*>(c.input.data()), static_cast<unsigned>(c.input.size()), text);
        EXPECT_EQ(std::string(text), c.digest) << '"' << c.input << '"';
        EXPECT_EQ(text[33], 'x') << "33 bytes written";
    }
    // Fed in pieces that straddle the 64-byte blocks.
    MD5Context context;
    MD5Init(&context);
    // The 80 bytes go in as eleven pieces of 7 and one of 3; the tenth holds bytes 63 to 69 and so
    // crosses the first block's end.
    for (std::size_t at = 0; at < digits.size(); at += 7)
        MD5Update(&context, reinterpret_cast<const unsigned char*>(digits.data()) + at,
            static_cast<unsigned>(std::min<std::size_t>(7, digits.size() - at)));
    unsigned char digest[16];
    MD5Final(digest, &context);
    char text[33];
    MD5Print(digest, text);
    EXPECT_EQ(std::string(text), "57edf4a22be3c955ac49da2e2107b67a");
    // MD5Final leaves the whole context zero, so another digest has to begin with MD5Init.
    const MD5Context zero{};
    EXPECT_EQ(std::memcmp(&context, &zero, sizeof context), 0);
}

}  // namespace quor::matchmaking
