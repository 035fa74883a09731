#include "core/StringHash.h"

#include <gtest/gtest.h>

namespace quor::tal2 {
namespace {

TEST(StringHash, HashFoldsCaseButKeysCompareExactly) {
    EXPECT_EQ(StringHash::hash("Menu"), StringHash::hash("MENU"));
    EXPECT_EQ(StringHash::hash(""), 0u);
    // One byte 'A' (65): h = 0 | ((65 << 16) >> 14) = 260, then h += h >> 16.
    EXPECT_EQ(StringHash::hash("A"), 260u);
    EXPECT_NE(StringHash::hash("ab"), StringHash::hash("ba"));

    StringHash table;
    EXPECT_TRUE(table.insert("Menu", "1"));
    EXPECT_TRUE(table.insert("MENU", "2"));
    ASSERT_NE(table.find("Menu"), nullptr);
    EXPECT_EQ(*table.find("Menu"), "1");
    EXPECT_EQ(*table.find("MENU"), "2");
    EXPECT_EQ(table.find("menu"), nullptr);
}

TEST(StringHash, HighBytesHashAsSignedValues) {
    // 0xE9 widens to 0xFFFFFFE9: h = 0 | ((0xFFFFFFE9 << 16) >> 14) = 0x3FFA4, then h += h >> 16.
    EXPECT_EQ(StringHash::hash("\xE9"), 0x3FFA4u + 0x3u);
}

TEST(StringHash, InsertKeepsFirstValueRemoveAndClear) {
    StringHash table;
    EXPECT_TRUE(table.insert("a", "first"));
    EXPECT_FALSE(table.insert("a", "second"));
    EXPECT_EQ(*table.find("a"), "first");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_FALSE(table.remove("missing"));
    EXPECT_TRUE(table.remove("a"));
    EXPECT_FALSE(table.contains("a"));

    // Many keys share buckets: removing from the middle of a chain keeps the rest.
    for (int i = 0; i < 10000; ++i)
        table.insert("key" + std::to_string(i), std::to_string(i));
    EXPECT_EQ(table.size(), 10000u);
    for (int i = 0; i < 10000; i += 2)
        EXPECT_TRUE(table.remove("key" + std::to_string(i)));
    for (int i = 1; i < 10000; i += 2)
        ASSERT_EQ(*table.find("key" + std::to_string(i)), std::to_string(i));
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_FALSE(table.contains("key1"));
}

}  // namespace
}  // namespace quor::tal2
