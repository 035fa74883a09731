/*
 * These tests check how DOS paths become native ones: the drive goes, backslashes turn into
 * slashes, and resolve matches each element against the disk without regard to case. Folder
 * listings are cached, so changes on disk have to be reported: notePathCreated for a new name,
 * invalidatePathCache after a rename or removal, and noteFolderMade for a new folder while
 * rememberMadeFolders is on. The fixture builds a small tree in a temporary folder and compares
 * results with its real spelling.
 */
#include "platform/host/FileSystem.h"
#include "platform/host/Path.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using tarvos::host::NativePath;
using tarvos::host::Path;
using tarvos::host::resolve;

TEST(HostPath, DosFormLosesDriveAndBackslashes) {
    struct Case {
        const char* dos;
        const char* expected;
    } cases[] = {
        {"C:\\Data\\Levels\\a.con", "/Data/Levels/a.con"},
        {"Levels\\a.con", "Levels/a.con"},
        {"mods/Tarvos\\init.con", "mods/Tarvos/init.con"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Path::fromDos(c.dos).str(), c.expected) << c.dos;
}

class HostPathResolve : public testing::Test {
protected:
    // Data.con and data.con must be two files, so the tests need a file system that tells case
    // apart.
    void SetUp() override {
        mDir.write("Mods/Tarvos/Init.con", "a");
        mDir.write("Mods/Tarvos/Settings/Video.con", "b");
        mDir.write("Mods/Tarvos/Data.con", "exact upper");
        mDir.write("Mods/Tarvos/data.con", "exact lower");
    }
    // The path goes through fromDos, so callers may use either separator.
    NativePath resolveBelow(const char* relative) {
        return resolve(Path::fromDos((mDir.path().string() + "/" + relative).c_str()));
    }
    // Plain joining without a lookup, which makes this the expected side of the comparisons.
    std::string below(const char* relative) { return mDir.path().string() + "/" + relative; }

    tarvos::test::TempDir mDir;
};

TEST_F(HostPathResolve, EachElementIsMatchedWithoutCase) {
    EXPECT_EQ(resolveBelow("mods\\TARVOS\\init.CON").str(), below("Mods/Tarvos/Init.con"));
    EXPECT_EQ(resolveBelow("MODS/tarvos/settings/VIDEO.con").str(), below("Mods/Tarvos/Settings/Video.con"));
    EXPECT_EQ(resolveBelow("mods\\tarvos\\").str(), below("Mods/Tarvos/"));
}

TEST_F(HostPathResolve, ExactNameWinsAndCaseTwinsResolveAlike) {
    EXPECT_EQ(resolveBelow("Mods/Tarvos/data.con").str(), below("Mods/Tarvos/data.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/Data.con").str(), below("Mods/Tarvos/Data.con"));
    // DATA.CON matches neither twin exactly, so the first in byte order answers: 'D' (0x44) comes
    // before 'd' (0x64).
    EXPECT_EQ(resolveBelow("mods/tarvos/DATA.CON").str(), below("Mods/Tarvos/Data.con")) << "first in byte order";
}

TEST_F(HostPathResolve, MissingElementsStayAsGiven) {
    // "New" is not on the disk, so it and everything after it keep the case they were given, while
    // the elements before it are still corrected.
    EXPECT_EQ(resolveBelow("mods/tarvos/New/File.CON").str(), below("Mods/Tarvos/New/File.CON"));
    // Init.con is a file and is matched, but it has no entries to match "x" against.
    EXPECT_EQ(resolveBelow("mods/tarvos/init.con/x").str(), below("Mods/Tarvos/Init.con/x"));
}

TEST_F(HostPathResolve, RelativePathsResolveAgainstTheWorkingFolder) {
    // The working folder belongs to the whole process. It is put back at the end, before the
    // fixture removes the temporary folder.
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(mDir.path());
    // A relative path stays relative, and the ".." in the next one is kept rather than folded
    // away.
    EXPECT_EQ(resolve(Path::fromDos("MODS\\tarvos\\INIT.con")).str(), "Mods/Tarvos/Init.con");
    EXPECT_EQ(resolve(Path::fromDos("..\\" + mDir.path().filename().string() + "\\mods")).str(),
              "../" + mDir.path().filename().string() + "/Mods");
    std::filesystem::current_path(before);
}

TEST_F(HostPathResolve, ListingsFollowChangesOnceNoted) {
    // This lookup gets the folder listed, so the count taken next is the baseline that the noted
    // names must not raise.
    EXPECT_EQ(resolveBelow("mods/tarvos/NEW.con").str(), below("Mods/Tarvos/NEW.con"));
    std::uint64_t listed = tarvos::host::folderListingCount();
    mDir.write("Mods/Tarvos/new.con", "created");
    tarvos::host::notePathCreated(resolveBelow("Mods/Tarvos/new.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/NEW.con").str(), below("Mods/Tarvos/new.con"));
    // A created twin that sorts first answers for both, as if the folder had been listed again.
    mDir.write("Mods/Tarvos/DATA.con", "exact capitals");
    tarvos::host::notePathCreated(resolveBelow("Mods/Tarvos/DATA.con"));
    // 'A' (0x41) sorts before 'a' (0x61), so DATA.con now comes ahead of Data.con, which answered
    // for mixed case until then.
    EXPECT_EQ(resolveBelow("mods/tarvos/dAtA.con").str(), below("Mods/Tarvos/DATA.con"));
    EXPECT_EQ(tarvos::host::folderListingCount(), listed) << "created names join the cached listing";

    std::filesystem::rename(below("Mods/Tarvos/new.con"), below("Mods/Tarvos/moved.con"));
    // A rename also takes a name away, which notePathCreated cannot express. Dropping the listing
    // of the folder makes the old name vanish and the new one appear.
    tarvos::host::invalidatePathCache(resolveBelow("Mods/Tarvos/moved.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/NEW.con").str(), below("Mods/Tarvos/NEW.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/MOVED.con").str(), below("Mods/Tarvos/moved.con"));

    std::filesystem::remove(below("Mods/Tarvos/moved.con"));
    tarvos::host::invalidatePathCache();
    EXPECT_EQ(resolveBelow("Mods/Tarvos/MOVED.con").str(), below("Mods/Tarvos/MOVED.con"));
}

TEST_F(HostPathResolve, FoldersMadeDuringARunAnswerWithoutTheDisk) {
    using namespace tarvos::host;
    rememberMadeFolders(true);
    const NativePath made = resolveBelow("Mods/Tarvos/Made");
    ASSERT_EQ(makeDirectory(made), 0);
    // The folder has just been made and is known to be empty, so names in it can be called missing
    // without asking the disk. The note must follow a successful makeDirectory.
    noteFolderMade(made);
    EXPECT_TRUE(isKnownMissing(resolveBelow("Mods/Tarvos/Made/New.con")));
    EXPECT_FALSE(isKnownMissing(resolveBelow("Mods/Tarvos/Init.con"))) << "a folder found, not made";
    mDir.write("Mods/Tarvos/Made/New.con", "created");
    notePathCreated(resolveBelow("Mods/Tarvos/Made/New.con"));
    EXPECT_FALSE(isKnownMissing(resolveBelow("Mods/Tarvos/Made/NEW.CON")));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/Made/new.CON").str(), below("Mods/Tarvos/Made/New.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/Made/").str(), below("Mods/Tarvos/Made/"));
    // The run trusts what it made: a file put there behind its back is not seen until the run ends.
    mDir.write("Mods/Tarvos/Made/Other.con", "behind its back");
    // The name comes back as given, in lower case, because the remembered contents do not hold
    // Other.con.
    EXPECT_EQ(resolveBelow("Mods/Tarvos/Made/other.con").str(), below("Mods/Tarvos/Made/other.con"));
    // A folder made inside a made one is remembered too; a removal noted drops the memory of its folder.
    const NativePath inner = resolveBelow("Mods/Tarvos/Made/Inner");
    ASSERT_EQ(makeDirectory(inner), 0);
    noteFolderMade(inner);
    EXPECT_EQ(resolveBelow("Mods/Tarvos/made/inner").str(), below("Mods/Tarvos/Made/Inner"));
    EXPECT_TRUE(isKnownMissing(resolveBelow("Mods/Tarvos/Made/Inner/x.con")));
    // Once the memory of Made is dropped, the disk is read again and Other.con is found. What was
    // remembered of Inner below it goes too.
    invalidatePathCache(resolveBelow("Mods/Tarvos/Made/New.con"));
    EXPECT_EQ(resolveBelow("Mods/Tarvos/Made/other.con").str(), below("Mods/Tarvos/Made/Other.con"));
    EXPECT_FALSE(isKnownMissing(resolveBelow("Mods/Tarvos/Made/Inner/x.con")));
    // The memory ends with the run.
    const NativePath again = resolveBelow("Mods/Tarvos/Again");
    ASSERT_EQ(makeDirectory(again), 0);
    noteFolderMade(again);
    EXPECT_TRUE(isKnownMissing(resolveBelow("Mods/Tarvos/Again/x.con")));
    rememberMadeFolders(false);
    // The file still does not exist. False means that its absence is not known from memory, not
    // that the file is there.
    EXPECT_FALSE(isKnownMissing(resolveBelow("Mods/Tarvos/Again/x.con")));
}

TEST(HostNativePath, ParentAndName) {
    // Nothing on this path exists, so parent and name have to work from the text alone.
    NativePath file = resolve(Path::fromPosix("/no-such-folder/x/y.con"));
    EXPECT_EQ(file.parent().str(), "/no-such-folder/x");
    EXPECT_EQ(file.name(), "y.con");
    EXPECT_EQ(resolve(Path::fromPosix("y.con")).parent().str(), ".");
    EXPECT_EQ(resolve(Path::fromPosix("/y.con")).parent().str(), "/");
    // The parent of a bare name is ".", and a child of it drops the dot again, giving "z" rather
    // than "./z".
    EXPECT_EQ(resolve(Path::fromPosix("y.con")).parent().child("z").str(), "z");
}

}  // namespace
