/*
 * Pins down the string helpers: comparison and conversion that ignore or change ASCII case, path
 * splitting and cleaning, and printf-style formatting. The path helpers work on text alone, and
 * several accept both slash kinds. The set and fix forms edit their argument, while the get forms
 * return a new string.
 */
#include "core/StringHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace quor::tal2 {
namespace {

TEST(StringHelpers, CompareIgnoreCaseOrder) {
    // The order shows that letters fold to lower case: 'Z' becomes 'z' (0x7A) and sorts after '_'
    // (0x5F), where upper case (0x5A) would sort before it. "name\xE9" sorts before its own
    // prefix, as 0xE9 taken as a signed byte is -23, below the terminating 0.
    const struct {
        std::string a, b;
        int expected;
    } cases[] = {
        {"Abc", "aBC", 0}, {"Z", "_", 1}, {"a", "ab", -1}, {"name\xE9", "name", -1}, {"[", "a", -1},
        {"b", "A", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareIgnoreCase(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(equalsIgnoreCase(c.a, c.b), c.expected == 0);
    }
}

TEST(StringHelpers, CompareFirstNBytes) {
    EXPECT_EQ(compareIgnoreCase("abcX", "ABCY", 3), 0);
    EXPECT_EQ(compareIgnoreCase("abcX", "ABCY", 4), -1);
    // A count of 0 gives 1 even for equal strings, while equalsIgnoreCase gives true for it, so
    // the two disagree there.
    EXPECT_EQ(compareIgnoreCase("same", "same", 0), 1);
    EXPECT_TRUE(equalsIgnoreCase("abcX", "ABCY", 3));
    EXPECT_FALSE(equalsIgnoreCase("abcX", "ABCY", 4));
    EXPECT_TRUE(equalsIgnoreCase("x", "y", 0));
}

TEST(StringHelpers, NoCaseCompareGroupsKeysOfAnyCase) {
    std::multimap<std::string, int, NoCaseStringCompare> map;
    map.emplace("DebugTurnOn", 1);
    map.emplace("debugturnon", 2);
    map.emplace("Other", 3);
    EXPECT_EQ(map.count("DEBUGTURNON"), 2u);
}

TEST(StringHelpers, CaseConversionTouchesOnlyAsciiLetters) {
    std::string s = "aZ9_\xE9";
    setUpperCase(s);
    EXPECT_EQ(s, "AZ9_\xE9");
    setLowerCase(s);
    EXPECT_EQ(s, "az9_\xE9");
    EXPECT_EQ(getUpperCase("mIx"), "MIX");
    EXPECT_EQ(getLowerCase("mIx"), "mix");
}

TEST(StringHelpers, PathSplitting) {
    // extractFileExt takes what follows the last dot, even a dot in a directory name, hence
    // "old/readme". extractFileNameWithoutExt drops the directories first, so "a/b.c/d" gives "d".
    const struct {
        std::string (*helper)(const std::string&);
        std::string in, out;
    } cases[] = {
        {extractFileExt, "dir.old/readme", "old/readme"},
        {extractFileExt, "readme", ""},
        {extractFileExt, "a.tar.gz", "gz"},
        {extractFileName, "a\\b/c.txt", "c.txt"},
        {extractFileName, "c.txt", "c.txt"},
        {extractFileName, "dir/", ""},
        {extractFileNameWithoutExt, "a/b.c/d", "d"},
        {extractFileNameWithoutExt, "x/y.tar.gz", "y.tar"},
        {extractEverythingExceptExt, "a\\b.c\\d", "a/b"},
        {extractEverythingExceptExt, "a\\b\\c.con", "a/b/c"},
        {extractEverythingExceptExt, "a\\b", "a/b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.helper(c.in), c.out) << c.in;
    EXPECT_EQ(extractFilePath("a\\b/c.txt", '/'), "a\\b/");
    EXPECT_EQ(extractFilePath("a/b\\c.txt", '\\'), "a/b\\");
    EXPECT_EQ(extractFilePath("c.txt", '/'), "");
}

TEST(StringHelpers, PathFixing) {
    std::string empty;
    // An empty path stays empty; adding a delimiter would turn it into the root directory.
    EXPECT_EQ(fixPath(empty, '/'), "");
    std::string path = "a\\b";
    EXPECT_EQ(&fixPath(path, '/'), &path);
    EXPECT_EQ(path, "a/b/");
    EXPECT_EQ(getFixPath("a/b/", '/'), "a/b/");
    EXPECT_EQ(getFixPath("a/b/", '\\'), "a\\b\\");
    std::string mixed = "a\\b/c";
    EXPECT_EQ(fixPathDelimiters(mixed, ':'), "a:b:c");
    EXPECT_EQ(getFixPathDelimiters("x/y", '\\'), "x\\y");
}

TEST(StringHelpers, PathNormalising) {
    // A ".." removes the name before it only when a delimiter follows, so "x/../" becomes empty
    // but "a/.." stays. A leading ".." has nothing to remove and is kept, as is a "." part.
    struct Case {
        const char* in;
        char delimiter;
        const char* out;
    } cases[] = {
        {"a\\b\\..\\c", '/', "a/c"}, {"b/../c", '\\', "c"}, {"a//b///c", '/', "a/b/c"},
        {"/a/../b", '/', "/b"}, {"../x/./y", '/', "../x/./y"}, {"a/b/../../c/", '/', "c/"},
        {"x/../", '/', ""}, {"a/..", '/', "a/.."}, {"", '/', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizePath(c.in, c.delimiter), c.out) << c.in;
}

TEST(StringHelpers, FormatString) {
    EXPECT_EQ(formatString("%s-%03d", "id", 7), "id-007");
    // The result is 402 characters long, so a short fixed buffer would cut it.
    std::string longText(400, 'q');
    EXPECT_EQ(formatString("<%s>", longText.c_str()), "<" + longText + ">");
}

}  // namespace
}  // namespace quor::tal2
