// Replacing a file whole: the new text goes beside the old file and over it only once all of it is there;
// a failure anywhere leaves the old file as it was and no part file behind.
#include "io/file/FileManager.h"
#include "io/file/FileReplace.h"
#include "io/file/Win32FileSystem.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quor::tal2::io {
namespace {

namespace fs = std::filesystem;

GamePath at(const std::string& text) { return *GamePath::confine(text); }

struct FileReplace : ::testing::Test {
    FileReplace() { fs::current_path(dir.path()); }
    ~FileReplace() override { fs::current_path(previous); }

    fs::path previous = fs::current_path();
    tarvos::test::TempDir dir;
    SmartPtr<FileManager> files{new FileManager()};
    tarvos::test::ScopedSlot<IFileManager*> filesSlot{fileManager, files.get()};
};

TEST_F(FileReplace, TheNewTextReplacesTheOldFileInMissingFoldersToo) {
    SmartPtr<Win32FileSystem> disk{new Win32FileSystem()};
    files->setBaseSystem(disk.get());
    dir.write("level/AI/areas.con", "rem old and longer than the new\n");
    ASSERT_TRUE(writeFileReplacing(at("level/AI/areas.con"), "rem new\n"));
    EXPECT_EQ(dir.read("level/AI/areas.con"), "rem new\n");
    ASSERT_TRUE(writeFileReplacing(at("other/deep/file.con"), "made\n"));
    EXPECT_EQ(dir.read("other/deep/file.con"), "made\n");
    for (const char* part : {"level/AI/areas.con.part", "other/deep/file.con.part"})
        EXPECT_FALSE(fs::exists(dir.path() / part)) << part;
    EXPECT_FALSE(writeFileReplacing(GamePath(), "x"));
}

TEST_F(FileReplace, AFullDiskOrAFailedRenameLeavesTheOldFileAndNoPart) {
    SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    files->setBaseSystem(disk.get());
    disk->add("areas.con", "rem old\n");
    tarvos::test::DebugCapture capture;

    disk->writeLimit = 4;
    EXPECT_FALSE(writeFileReplacing(at("areas.con"), "rem a longer new text\n"));
    // This file system cannot rename at all.
    disk->writeLimit = 0;
    EXPECT_FALSE(writeFileReplacing(at("areas.con"), "rem new\n"));
    EXPECT_EQ(disk->content("areas.con"), "rem old\n");
    EXPECT_FALSE(disk->has("areas.con.part"));
    EXPECT_EQ(capture.errors().size(), 2u);
}

}  // namespace
}  // namespace quor::tal2::io
