/*
 * Runs Win32 file searches, their _find counterparts and the wildcard matcher. The search tests
 * work on a small folder tree written before each of them. The find helper drives a whole search,
 * from FindFirstFileA through FindNextFileA to FindClose, while the other tests call the functions
 * singly to check file data, error codes and the moment the list is fixed. MacWildcardMatch needs
 * no folder.
 */
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "tests/platform/TempFolderTest.h"

#include <string>
#include <vector>

namespace {

class FindFile : public InTempFolder {
protected:
    void SetUp() override {
        InTempFolder::SetUp();
        // Mixed case, the second dot in x.b.CON, the longer extension of c.conf and the leading
        // dot each give some pattern a name to accept or leave out.
        mDir.write("Levels/b.con", "bb");
        mDir.write("Levels/A.con", "a");
        mDir.write("Levels/c.conf", "c");
        mDir.write("Levels/x.b.CON", "x");
        mDir.write("Levels/.hidden.con", "h");
        mDir.write("Levels/Sub/inner.con", "i");
    }
    // Every name a search hands out, in order; empty when the first call fails.
    static std::vector<std::string> find(const char* filePattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(filePattern, &data);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            // FindFirstFileA has already filled data with the first match, so the name is stored
            // before the search moves on.
            names.push_back(data.cFileName);
        } while (FindNextFileA(search, &data));
        // Read straight after the failing FindNextFileA, before FindClose can change the value.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_EQ(FindClose(search), TRUE);
        return names;
    }
};

using Names = std::vector<std::string>;

// Names come sorted without regard to case, and the folder part of a pattern matches in any case.
// Only "*" yields the dot entries; "*.*" leaves them out yet keeps Sub, which has no dot. The
// hidden file is not found even by its full name.
TEST_F(FindFile, PatternsSelectTheFolderItems) {
    struct Case {
        const char* filePattern;
        Names names;
    } cases[] = {
        {"levels\\*", {".", "..", "A.con", "b.con", "c.conf", "Sub", "x.b.CON"}},
        {"Levels\\*.*", {"A.con", "b.con", "c.conf", "Sub", "x.b.CON"}},
        {"LEVELS\\*.con", {"A.con", "b.con", "x.b.CON"}},
        {"Levels\\?.CON", {"A.con", "b.con"}},
        {"Levels\\*.b.*", {"x.b.CON"}},
        {"Levels\\sub\\*.con", {"inner.con"}},
        {"Levels\\b.con", {"b.con"}},
        {"Levels\\SUB", {"Sub"}},
        {"Levels\\*.tga", {}},
        {"Levels\\.hidden.con", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.filePattern), c.names) << c.filePattern;
}

TEST_F(FindFile, FindDataCarriesAttributesSizesAndTimes) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA("Levels\\b.con", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(data.nFileSizeLow, 2u);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    std::uint64_t written = (std::uint64_t {data.ftLastWriteTime.dwHighDateTime} << 32) |
                            data.ftLastWriteTime.dwLowDateTime;
    EXPECT_GT(written, 116444736000000000ULL) << "after 1970";
    EXPECT_EQ(data.ftLastAccessTime.dwLowDateTime, data.ftLastWriteTime.dwLowDateTime);
    FindClose(search);

    // Without a wildcard the path finds the folder itself, not its contents.
    search = FindFirstFileA("levels\\sub", &data);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(data.nFileSizeLow, 0u);
    FindClose(search);
}

TEST_F(FindFile, FailuresAndTheirErrors) {
    WIN32_FIND_DATAA data;
    struct Case {
        const char* filePattern;
        DWORD error;
    } cases[] = {
        {"Missing\\*.con", ERROR_PATH_NOT_FOUND},
        {"Levels\\missing.con", ERROR_FILE_NOT_FOUND},
        {"Missing\\a.con", ERROR_PATH_NOT_FOUND},
        {"Levels\\*.tga", ERROR_NO_MORE_FILES},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an error left by the previous one cannot pass for this one's.
        SetLastError(0);
        EXPECT_EQ(FindFirstFileA(c.filePattern, &data), INVALID_HANDLE_VALUE) << c.filePattern;
        EXPECT_EQ(GetLastError(), c.error) << c.filePattern;
    }
    EXPECT_EQ(FindNextFileA(INVALID_HANDLE_VALUE, &data), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // The pattern does match files, so the refusal comes from the null data pointer.
    EXPECT_EQ(_findfirst("Levels\\*", nullptr), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(_findnext(-1, nullptr), -1);
    EXPECT_EQ(_findclose(-1), -1);
}

TEST_F(FindFile, TheListIsTakenWhenTheSearchStarts) {
    _finddata_t data;
    std::intptr_t search = _findfirst("Levels\\*.con", &data);
    ASSERT_NE(search, -1);
    EXPECT_STREQ(data.name, "A.con");
    EXPECT_EQ(data.size, 1u);
    // Later.con would sort between b.con and x.b.CON; its absence from rest shows that _findnext
    // does not look at the folder again.
    mDir.write("Levels/Later.con", "l");
    std::vector<std::string> rest;
    while (_findnext(search, &data) == 0) rest.push_back(data.name);
    EXPECT_EQ(rest, (Names {"b.con", "x.b.CON"}));
    EXPECT_EQ(_findclose(search), 0);
}

// "*.*" accepts a name without a dot, while "*.con" insists on its dot. A "?" takes exactly one
// character, so "a?c" refuses "ac", and a "*" may take none.
TEST(Wildcards, MatchWholeNames) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "noextension", true}, {"*", "", true},           {"*.con", "a.b.con", true},
        {"*.con", "a.conf", false},   {"a?c", "abc", true},      {"a?c", "ac", false},
        {"*b*", "abc", true},         {"a*", "b", false},        {"*.c*n", "x.coon", true},
        {"abc", "ab", false},         {"ab", "abc", false},      {"**.con", "x.con", true},
    };
    for (const Case& c : cases) EXPECT_EQ(MacWildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
