/*
 * Runs the Win32 file calls and their PSL::posix counterparts in a temporary folder: copying,
 * moving, deleting, making folders, full paths and identities. Paths go in with backslashes or in
 * another case and must lead to the entry as it is spelled on disk. Lookups use cached folder
 * listings, so what one call makes, moves or deletes has to be seen by the next, whichever family
 * it belongs to. The fixture's exists tells cases apart and so shows which spelling is really
 * there.
 */
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"
#include "tests/platform/TempFolderTest.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using FileOps = InTempFolder;

TEST_F(FileOps, CopyReplacesOrRefusesAnExistingTarget) {
    mDir.write("Objects/Tank.con", "tank");
    mDir.write("Objects/Jeep.con", "jeep");

    EXPECT_EQ(CopyFileA("objects\\tank.con", "Objects\\Copy.con", TRUE), TRUE);
    EXPECT_EQ(mDir.read("Objects/Copy.con"), "tank");

    SetLastError(0);
    // JEEP.con matches Jeep.con regardless of case, so the target counts as existing and is left
    // alone.
    EXPECT_EQ(CopyFileA("objects\\tank.con", "objects\\JEEP.con", TRUE), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(mDir.read("Objects/Jeep.con"), "jeep");

    EXPECT_EQ(CopyFileA("objects\\tank.con", "objects\\JEEP.con", FALSE), TRUE);
    EXPECT_EQ(mDir.read("Objects/Jeep.con"), "tank") << "the existing name is replaced";
}

TEST_F(FileOps, CopyFailures) {
    mDir.write("a.con", "a");
    std::filesystem::create_directories(mDir.path() / "Folder");
    // In the fourth row both names lead to one file, and emptying the target would destroy the
    // source, so the copy is refused. A folder at either end is refused with the same code, while
    // a missing target folder is reported like a missing file.
    struct Case {
        const char* from;
        const char* to;
        BOOL failIfExists;
        DWORD error;
    } cases[] = {
        {"missing.con", "b.con", FALSE, ERROR_FILE_NOT_FOUND},
        {"Folder", "b.con", FALSE, ERROR_ACCESS_DENIED},
        {"a.con", "folder", FALSE, ERROR_ACCESS_DENIED},
        {"a.con", "A.CON", FALSE, ERROR_ACCESS_DENIED},
        {"a.con", "NoFolder\\b.con", FALSE, ERROR_FILE_NOT_FOUND},
        {nullptr, "b.con", FALSE, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the code checked is this call's own.
        SetLastError(0);
        EXPECT_EQ(CopyFileA(c.from, c.to, c.failIfExists), FALSE) << (c.from ? c.from : "null") << " to " << c.to;
        EXPECT_EQ(GetLastError(), c.error) << (c.from ? c.from : "null") << " to " << c.to;
    }
    EXPECT_EQ(mDir.read("a.con"), "a") << "copying a file onto itself keeps it";
}

TEST_F(FileOps, MoveRenamesAndNeverReplaces) {
    mDir.write("Levels/Old.con", "level");
    mDir.write("Levels/Taken.con", "taken");
    std::filesystem::create_directories(mDir.path() / "Archive");

    EXPECT_EQ(MoveFileA("levels\\OLD.con", "Levels\\New.con"), TRUE);
    EXPECT_FALSE(exists("Levels/Old.con"));
    EXPECT_EQ(mDir.read("Levels/New.con"), "level");

    EXPECT_EQ(MoveFileA("Levels\\new.con", "archive\\Moved.con"), TRUE) << "into another folder";
    EXPECT_EQ(mDir.read("Archive/Moved.con"), "level");

    // The move has no flag for replacing: a name already taken, here in another case, makes it
    // fail.
    EXPECT_EQ(MoveFileA("Archive\\Moved.con", "levels\\taken.CON"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(mDir.read("Levels/Taken.con"), "taken");
    EXPECT_EQ(MoveFileA("Archive\\gone.con", "Levels\\x.con"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileOps, DeleteRemovesOnlyWhatIsThere) {
    mDir.write("Logs/Run.log", "x");
    EXPECT_EQ(DeleteFileA("logs\\run.LOG"), TRUE);
    EXPECT_FALSE(exists("Logs/Run.log"));
    EXPECT_EQ(DeleteFileA("logs\\run.LOG"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileOps, CaseMatchingSeesFilesMadeThroughTheseCalls) {
    // The miss comes first so that the folder has been searched before the file exists. The open
    // after the creation must not answer from that older view.
    HANDLE probe = CreateFileA("SAVE.con", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(probe, INVALID_HANDLE_VALUE);
    HANDLE created = CreateFileA("save.con", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    CloseHandle(created);
    probe = CreateFileA("SAVE.con", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(probe, INVALID_HANDLE_VALUE) << "the created file is found under another case";
    CloseHandle(probe);

    EXPECT_EQ(MoveFileA("SAVE.CON", "Other.con"), TRUE);
    // The old name has to vanish from lookups just as the new one has to appear.
    EXPECT_EQ(CreateFileA("SAVE.con", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CopyFileA("OTHER.CON", "Third.con", TRUE), TRUE);
    EXPECT_EQ(DeleteFileA("third.CON"), TRUE);
    // The posix calls must see what the Win32 calls above deleted and moved.
    EXPECT_EQ(PSL::posix::access("THIRD.con", 0), -1);
    EXPECT_EQ(PSL::posix::access("other.CON", 0), 0);
}

TEST_F(FileOps, MadeEntriesJoinTheCachedListing) {
    mDir.write("Levels/Base.con", "base");
    // Brings Levels into the cache before the count is taken, so its listing is not charged to the
    // loop.
    EXPECT_EQ(PSL::posix::access("levels\\BASE.con", 0), 0);
    std::uint64_t listed = tarvos::host::folderListingCount();
    struct Case {
        const char* make;
        bool folder;
        const char* lookUp;
        const char* found;
    } cases[] = {
        {"Levels\\Map.con", false, "LEVELS\\map.CON", "Levels/Map.con"},
        {"levels\\Sub", true, "Levels\\SUB\\", "Levels/Sub/"},
        {"LEVELS\\sub\\Deep\\Inner", true, "levels\\sub\\deep\\INNER", "Levels/Sub/Deep/Inner"},
        {"Levels\\Sub\\Deep\\Last.con", false, "levels\\SUB\\deep\\last.con", "Levels/Sub/Deep/Last.con"},
    };
    // The rows build on each other and must stay in order: the second makes Sub, the third Deep
    // and Inner inside it, and the fourth puts a file into Deep.
    for (const Case& c : cases) {
        if (c.folder) {
            EXPECT_EQ(CreateDirectoryA(c.make, nullptr), TRUE) << c.make;
        } else {
            HANDLE made = CreateFileA(c.make, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
            ASSERT_NE(made, INVALID_HANDLE_VALUE) << c.make;
            CloseHandle(made);
        }
        // The result has forward slashes and the case on disk, and a trailing backslash survives
        // as a slash.
        EXPECT_EQ(DOS2POSIXPath(c.lookUp).str(), c.found) << c.make;
    }
    // Only the folders made here were new to the cache; the ones that gained entries were not listed again.
    EXPECT_LE(tarvos::host::folderListingCount(), listed + 2);
    EXPECT_FALSE(exists("levels")) << "made below the existing folder, in its own case";
}

TEST_F(FileOps, CreateDirectoryMakesMissingParents) {
    std::filesystem::create_directories(mDir.path() / "Mods");
    EXPECT_EQ(CreateDirectoryA("mods\\New\\Settings", nullptr), TRUE);
    EXPECT_TRUE(std::filesystem::is_directory(mDir.path() / "Mods/New/Settings"));
    EXPECT_FALSE(exists("mods")) << "the existing folder is used under its own case";
    EXPECT_EQ(CreateDirectoryA("MODS\\new", nullptr), TRUE) << "an existing folder counts as success";
    // The empty path and the root have nothing to make and count as success.
    EXPECT_EQ(CreateDirectoryA("", nullptr), TRUE);
    EXPECT_EQ(CreateDirectoryA("/", nullptr), TRUE);

    mDir.write("File", "x");
    // A file stands where the parent folder would have to be, so the path cannot be completed.
    EXPECT_EQ(CreateDirectoryA("File\\Sub", nullptr), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileOps, RemoveDirectoryErrors) {
    mDir.write("Full/a.txt", "x");
    std::filesystem::create_directories(mDir.path() / "Empty");
    EXPECT_EQ(RemoveDirectoryA(nullptr), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // The three refusals have different codes: path not found for null, invalid parameter for a
    // file, access denied for a folder that still holds something.
    EXPECT_EQ(RemoveDirectoryA("Full\\a.txt"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RemoveDirectoryA("full"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RemoveDirectoryA("EMPTY"), TRUE);
    // Success resets the last error, so the code of the refusal before it does not linger.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_FALSE(exists("Empty"));
}

TEST_F(FileOps, FullPathNameAndTheBufferRule) {
    std::string folder = std::filesystem::current_path().string();
    // The expected text is built with backslashes because the calls answer in Win32 form.
    for (char& c : folder) c = c == '/' ? '\\' : c;
    std::string full = folder + "\\Levels\\a.con";

    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    auto length = static_cast<DWORD>(full.size());
    // Without room for the terminator the call returns the size it needs, length + 1. On success
    // it returns the length without the terminator, so a result above the capacity means that
    // nothing was copied.
    EXPECT_EQ(GetFullPathNameA("Levels\\a.con", length, buffer, nullptr), length + 1);
    EXPECT_EQ(buffer[0], 'x') << "a buffer without room for the terminator stays untouched";
    char* filePart = nullptr;
    EXPECT_EQ(GetFullPathNameA("Levels\\a.con", length + 1, buffer, &filePart), length);
    EXPECT_EQ(std::string(buffer), full);
    EXPECT_STREQ(filePart, "a.con");

    // The same rule applies here: 3 bytes are too few and the needed size comes back.
    EXPECT_EQ(GetCurrentDirectoryA(3, buffer), folder.size() + 1);
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), folder.size());
    EXPECT_EQ(std::string(buffer), folder);
}

TEST_F(FileOps, PosixCallsTakeWin32Paths) {
    EXPECT_EQ(PSL::posix::mkdir("Cache", 0777), 0);
    // The folder exists as Cache, and the match ignores case, so a second one differing only in
    // case is refused.
    EXPECT_EQ(PSL::posix::mkdir("cache", 0777), -1);
    EXPECT_EQ(errno, EEXIST);
    std::FILE* file = PSL::posix::fopen("CACHE\\Index.dat", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("idx", file);
    std::fclose(file);
    EXPECT_EQ(mDir.read("Cache/Index.dat"), "idx");

    EXPECT_EQ(PSL::posix::rename("cache\\INDEX.dat", "Cache\\Moved.dat"), 0);
    EXPECT_EQ(PSL::posix::access("cache\\moved.DAT", 0), 0);
    EXPECT_EQ(PSL::posix::unlink("cache"), -1) << "unlink removes no folder";
    EXPECT_EQ(PSL::posix::remove("cache\\moved.dat"), 0);
    EXPECT_EQ(PSL::posix::access("Cache\\Moved.dat", 0), -1);
    EXPECT_EQ(errno, ENOENT);
    // The working directory belongs to the whole process, and relative paths after this would
    // start in Cache, so the step comes last.
    EXPECT_EQ(PSL::posix::chdir("CACHE"), 0);
    EXPECT_EQ(std::filesystem::current_path(), mDir.path() / "Cache");
}

TEST_F(FileOps, IdentitiesTellWhenTwoPathsNameOneFolder) {
    mDir.write("Data/a.txt", "a");
    mDir.write("Other/b.txt", "b");
    // The link's target is relative and is resolved from the folder the link is in.
    std::filesystem::create_directory_symlink("Data", mDir.path() / "Link");
    auto identity = [](const char* path) {
        std::uint64_t volume = 0, index = 0;
        EXPECT_TRUE(MacGetFileIdentity(path, &volume, &index)) << path;
        // Volume and index are compared together, because an index identifies a file only within
        // its volume.
        return std::make_pair(volume, index);
    };
    EXPECT_EQ(identity("Data"), identity("link\\"));
    EXPECT_EQ(identity("DATA\\a.txt"), identity("Link\\a.txt"));
    EXPECT_NE(identity("Data"), identity("Other"));
    // With null outputs the failure has to be reported without writing through them.
    EXPECT_FALSE(MacGetFileIdentity("Missing", nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// FILETIME counts units of 100 ns from 1601. Second 0 of Unix time therefore becomes the large
// offset checked first, and one second more adds 10,000,000 units.
TEST(FileTimes, UnixSecondsBecomeWin32Units) {
    FILETIME time {};
    TimetToFileTime(0, &time);
    // The high half is widened to 64 bits before the shift; shifting the 32-bit value by 32 would
    // be undefined.
    EXPECT_EQ((std::uint64_t {time.dwHighDateTime} << 32) | time.dwLowDateTime, 116444736000000000ULL);
    TimetToFileTime(1, &time);
    EXPECT_EQ((std::uint64_t {time.dwHighDateTime} << 32) | time.dwLowDateTime, 116444736010000000ULL);
}

}  // namespace
