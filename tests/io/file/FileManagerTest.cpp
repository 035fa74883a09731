/*
 * Checks how a path is resolved across mounted archives, mod paths and the base file system, and
 * what is refused on the way. An archive is mounted under a key made from its name, and a lookup
 * asks the archives of the nearest mounted directory before the disk. The fixture puts a file
 * manager over a fake disk and a fake archive handler, both of which record their calls, so many
 * tests check which places were asked and in what order. Later tests cover listing, merged level
 * folders, overloads, confined paths and reading through File.
 */
#include "core/LoadStat.h"
#include "io/file/ArchivePaths.h"
#include "io/file/File.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/StreamText.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

using tarvos::test::readAll;
using tarvos::test::FakeArchive;
using tarvos::test::FakeArchiveHandler;
using tarvos::test::gamePath;

// A file manager over a fake base file system with a fake archive handler for ".tpa".
struct FileManagerTest : ::testing::Test {
    FileManagerTest() {
        fm->setBaseSystem(disk);
        fm->addArchiveHandler(&handler);
    }

    // Opens with mode 2 and returns the content, or "<null>".
    std::string openText(const std::string& path) {
        // "<null>" stands for a failed open, so a test can tell it from a file that is empty.
        SmartPtr<IStream> stream(fm->open(path, FM_OPEN_EXISTING, FA_READ, 0));
        if (!stream)
            return "<null>";
        std::string text = readAll(stream);
        stream.reset();
        return text;
    }

    FakeArchiveHandler handler{"tpa"};  // outlives the file manager that holds it
    SmartPtr<FileManager> fm{new FileManager()};
    SmartPtr<FakeArchive> disk{new FakeArchive()};
};

TEST_F(FileManagerTest, PathForms) {
    // The last separator stays in the result, so a file name can be appended directly.
    EXPECT_EQ(directoryOf("a/b\\c.con"), "a/b/");
    EXPECT_EQ(directoryOf("c.con"), "");
    EXPECT_EQ(fixedForm("a\\b"), "a/b/");
    // An empty path gets no slash, as "/" would be a different path.
    EXPECT_EQ(fixedForm(""), "");
    // Lookup keys drop leading slashes and resolve "..". In "a/../../x/" the first ".." cancels
    // "a", while the second has nothing left to cancel and stays, which gives "../x/".
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"objects//x/../", "objects/"}, {"/a/b/", "a/b/"}, {"a/b/../../c/", "c/"},
                 {"../x/", "../x/"},             {"a/../../x/", "../x/"}, {"/", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(lookupKey(c.in), c.out) << c.in;
}

TEST_F(FileManagerTest, ArchiveServesFilesBelowItsMountKey) {
    FakeArchive* objects = handler.prepare("data/objects.tpa");
    objects->add("objects/a.con", "from archive");
    disk->add("objects/a.con", "loose");
    disk->add("objects/b.con", "loose b");
    // The directory passed here only locates the archive. The mount key is "objects" and not
    // "data/objects", as the paths opened below show.
    ASSERT_TRUE(fm->addArchive("data", "objects.tpa"));
    EXPECT_EQ(handler.mOpened, std::vector<std::string>{"data/objects.tpa"});

    // The path is matched without regard to case, and the archive's copy wins over the loose file
    // of the same name.
    EXPECT_EQ(openText("Objects/A.con"), "from archive");
    // The flag tells whether the latest open was served by an archive; it turns false again with
    // the next loose file.
    EXPECT_TRUE(FileManager::mOpenArchive);
    EXPECT_EQ(openText("objects/b.con"), "loose b");  // the archive lacks it: the base system answers
    EXPECT_FALSE(FileManager::mOpenArchive);
    EXPECT_FALSE(fm->fileExists("objects/b.con"));  // yet a loose file below a mount is not reported
    EXPECT_TRUE(fm->fileExists("objects/a.con"));

    fm->setArchiveOnlyMode(true);
    // The loose file that was found before is hidden now, because opening an existing file no
    // longer falls back to the disk.
    EXPECT_EQ(openText("objects/b.con"), "<null>");
    disk->add("other/c.con", "c");
    EXPECT_EQ(openText("other/c.con"), "<null>");
    EXPECT_TRUE(fm->fileExists("other/c.con"));  // existence checks ignore archive-only mode
    SmartPtr<IStream> created(fm->open("other/new.con", FM_CREATE, FA_WRITE, 0));  // other modes still reach the disk
    EXPECT_NE(created, nullptr);
}

TEST_F(FileManagerTest, CreatingNeverReachesAnArchive) {
    FakeArchive* objects = handler.prepare("objects.tpa");
    objects->add("objects/a.con", "x");
    ASSERT_TRUE(fm->addArchive("", "objects.tpa"));
    // The archive holds a file of this very name, yet creating one goes to the disk without asking
    // the archive.
    SmartPtr<IStream> stream(fm->open("objects/a.con", FM_CREATE, FA_WRITE, 0));
    ASSERT_NE(stream, nullptr);
    stream.reset();
    EXPECT_TRUE(objects->mCalls.empty());
    EXPECT_TRUE(disk->has("objects/a.con"));
}

TEST_F(FileManagerTest, OnlyTheNearestMountedAncestorIsAsked) {
    handler.prepare("levels.tpa")->add("levels/harbour/a.con", "levels");
    // This archive stays empty on purpose: it hides the file that "levels.tpa" holds for the same
    // directory.
    FakeArchive* harbour = handler.prepare("levels/harbour.tpa");
    ASSERT_TRUE(fm->addArchive("", "levels.tpa"));
    ASSERT_TRUE(fm->addArchive("", "levels/harbour.tpa"));
    // No archive is mounted on "levels/harbour/sub", so the search climbs to "levels/harbour" and
    // stops there. It does not go on to "levels".
    EXPECT_EQ(openText("levels/harbour/sub/a.con"), "<null>");
    EXPECT_EQ(openText("levels/harbour/a.con"), "<null>");
    EXPECT_EQ(harbour->mCalls.back(), "open levels/harbour/a.con");
    EXPECT_FALSE(fm->fileExists("levels/harbour/a.con"));
    // Here "levels" itself is the nearest mounted directory, and its archive has no such file.
    EXPECT_EQ(openText("levels/other/a.con"), "<null>");

    // A directory that reduces to nothing in lookup form has no archives.
    disk->add("/x.con", "root");
    EXPECT_EQ(openText("/x.con"), "root");
}

TEST_F(FileManagerTest, PatchArchiveIsAddedFirstAndWins) {
    handler.prepare("texture_001.tpa")->add("texture/t.dds", "patched");
    FakeArchive* base = handler.prepare("texture.tpa");
    base->add("texture/t.dds", "original");
    base->add("texture/u.dds", "only base");
    // The "_001" is left out of the key, so both archives are mounted on "texture". They are asked
    // in the order they were added, so a patch must be added before the archive it patches.
    ASSERT_TRUE(fm->addArchive("", "texture_001.tpa"));
    ASSERT_TRUE(fm->addArchive("", "texture.tpa"));
    EXPECT_EQ(openText("texture/t.dds"), "patched");
    // When the patch lacks the file, the next archive on the same key is asked.
    EXPECT_EQ(openText("texture/u.dds"), "only base");

    handler.prepare("map_x.tpa")->add("map_x/a", "a");  // no digit after '_': its own key
    ASSERT_TRUE(fm->addArchive("", "map_x.tpa"));
    EXPECT_EQ(openText("map_x/a"), "a");
}

TEST_F(FileManagerTest, AddArchiveNeedsAKnownExtensionAndAnArchive) {
    // An archive exists under this name, but no handler takes the extension. In the next line "tp"
    // is only the start of "tpa" and does not match either.
    handler.prepare("a.gz");
    EXPECT_FALSE(fm->addArchive("", "a.gz"));
    EXPECT_FALSE(fm->addArchive("", "a.tp"));
    // The extension is known this time, but the handler has no archive to give.
    EXPECT_FALSE(fm->addArchive("", "missing.tpa"));
    EXPECT_EQ(fm->openArchive("missing.tpa", false), nullptr);

    // One handler can name several extensions, separated by spaces and compared without regard to
    // case, so "b.PK3" is accepted through "pk3".
    FakeArchiveHandler zip{"ZIP pk3"};
    zip.prepare("b.PK3");
    fm->addArchiveHandler(&zip);
    EXPECT_TRUE(fm->addArchive("", "b.PK3"));
    fm->removeArchiveHandler(&zip);
    EXPECT_FALSE(fm->addArchive("", "b.PK3"));
    // The local handler is destroyed before the fixture's file manager, so the archive it supplied
    // is unmounted first.
    fm->clearArchives();
}

TEST_F(FileManagerTest, SearchPathTriesModPathsInOrder) {
    fm->addPath("m1");
    fm->addPath("m2");
    disk->add("m2/x.con", "m2");
    // The plain name is tried first, then the mod paths in the order they were added.
    EXPECT_EQ(openText("x.con"), "m2");
    EXPECT_EQ(disk->mCalls, (std::vector<std::string>{"open x.con", "open m1/x.con", "open m2/x.con"}));
    disk->mCalls.clear();
    // An empty name fails at once and is not combined with any mod path.
    EXPECT_EQ(openText(""), "<null>");
    EXPECT_FALSE(fm->fileExists(""));
    EXPECT_TRUE(disk->mCalls.empty());
    EXPECT_TRUE(fm->fileExists("x.con"));

    // The new list replaces both paths added before, so "m2/x.con" is no longer reached.
    fm->setModPaths({"m3"});
    EXPECT_EQ(openText("x.con"), "<null>");
}

TEST_F(FileManagerTest, AFileIsMadeOnlyWhereItIsNamedNeverBelowAModPath) {
    fm->addPath("m1");
    disk->add("x.con", "there");
    // FM_CREATE_NEW fails because "x.con" already exists. Even so there is a single open call, so
    // a failed creation does not move on to "m1".
    for (const FileMode mode : {FM_CREATE_NEW, FM_CREATE, FM_OPEN_OR_CREATE}) {
        SCOPED_TRACE(int(mode));
        disk->mCalls.clear();
        SmartPtr<IStream> made(fm->open("x.con", mode, FA_WRITE, 0));
        EXPECT_EQ(made != nullptr, mode != FM_CREATE_NEW);
        EXPECT_EQ(disk->mCalls, std::vector<std::string>{"open x.con"});
        EXPECT_FALSE(disk->has("m1/x.con"));
    }
}

TEST_F(FileManagerTest, ExistenceChecksAndCurrentFileFeedTheLoadStatistics) {
    // The statistics are global, so they are reset here and again at the end, together with the
    // callback, to keep other tests unaffected.
    loadStat->resetLoadStats();
    loadStat->mLoadCallback = [] {};
    fm->fileExists("a.con");
    std::vector<FileInfo> list;
    fm->findFiles("dir", false, list);
    // One check comes from fileExists() and one from findFiles(). The search does not change the
    // current file, which is still "a.con".
    EXPECT_EQ(loadStat->mFileExistChecks, 2u);
    EXPECT_EQ(loadStat->mCurrentFile, "a.con");
    openText("b.con");
    EXPECT_EQ(loadStat->mCurrentFile, "b.con");
    loadStat->mLoadCallback = nullptr;
    loadStat->resetLoadStats();
}

TEST_F(FileManagerTest, FindFilesAsksMatchingArchivesOrTheBaseSystem) {
    std::vector<FileInfo> list;
    EXPECT_EQ(fm->findFiles("", false, list), 0u);
    disk->add("dir/a.con", "");
    disk->add("dir/b.con", "");
    EXPECT_EQ(fm->findFiles("dir", false, list), 2u);

    FakeArchive* empty = handler.prepare("dir.tpa");
    ASSERT_TRUE(fm->addArchive("", "dir.tpa"));
    EXPECT_EQ(fm->findFiles("dir", false, list), 0u);  // a key matched: the base system is not asked
    // "dir" matches in both directions, so its archive is asked twice.
    EXPECT_EQ(empty->mCalls, (std::vector<std::string>{"find dir/", "find dir/"}));

    FakeArchive* sub = handler.prepare("dir/sub.tpa");
    sub->add("dir/sub/x.con", "");
    sub->add("dir/sub/deeper/y.con", "");
    ASSERT_TRUE(fm->addArchive("", "dir/sub.tpa"));
    EXPECT_EQ(fm->findFiles("dir/", false, list), 1u);  // the key "dir/sub" extends the directory
    // The archive holds files at two depths below "dir/sub", but a search that is not recursive
    // reports only the folder itself, once. The list is reused, so this also shows that entries of
    // the earlier searches do not survive.
    EXPECT_EQ(list[0].mName, "sub");
    EXPECT_TRUE(list[0].mIsDirectory);
    EXPECT_EQ(fm->findFiles("dir/sub", true, list), 2u);
}

TEST_F(FileManagerTest, FileInfoComesFromArchivesOnly) {
    disk->add("loose/a.con", "abc");
    FileInfo info;
    // The file exists on the disk, but its information is not reported because no archive holds
    // it.
    EXPECT_FALSE(fm->getFileInfo("loose/a.con", info));
    handler.prepare("packed.tpa")->add("packed/a.con", "abcd");
    ASSERT_TRUE(fm->addArchive("", "packed.tpa"));
    ASSERT_TRUE(fm->getFileInfo("Packed/a.con", info));
    // The name is returned as the caller wrote it and not in the form stored in the archive.
    EXPECT_EQ(info.mName, "Packed/a.con");
    EXPECT_EQ(info.mSize, 4u);
    EXPECT_EQ(info.mLastWriteTime, 1234u);
}

TEST_F(FileManagerTest, MergeDirectoryMountsEveryLevelArchive) {
    handler.prepare("mods/bf/archives/levels/harbour.tpa")->add("levels/harbour/init.con", "harbour");
    handler.prepare("mods/bf/archives/levels/desert_001.tpa")->add("levels/desert/init.con", "desert");
    // Each archive is set up twice: the disk entry lets the folder listing find it, and the
    // handler supplies its content when it is opened.
    disk->add("mods/bf/archives/levels/harbour.tpa", "");
    disk->add("mods/bf/archives/levels/desert_001.tpa", "");
    disk->add("mods/bf/archives/levels/readme.txt", "");
    // Every listed file with a known extension is mounted under "levels/", so "readme.txt" is
    // passed over and "desert_001.tpa" serves "levels/desert".
    EXPECT_TRUE(fm->addMergeDirectory("mods/bf/archives", "levels/", ""));
    EXPECT_EQ(openText("levels/harbour/init.con"), "harbour");
    EXPECT_EQ(openText("levels/desert/init.con"), "desert");
    EXPECT_FALSE(fm->removeMergeDirectory("mods/bf/archives"));

    fm->clearArchives();
    // The last argument limits the mount to one level. It is compared without regard to case or
    // the patch number, so "Desert" picks "desert_001.tpa".
    EXPECT_TRUE(fm->addMergeDirectory("mods/bf/archives", "levels/", "Desert"));
    EXPECT_EQ(openText("levels/harbour/init.con"), "<null>");
    EXPECT_EQ(openText("levels/desert/init.con"), "desert");
}

TEST_F(FileManagerTest, PathOverloadsAreStoredAndRemoved) {
    EXPECT_TRUE(fm->addPathOverload("/", "x"));
    // Both halves must match: "/" is known, but not together with "y". The next line succeeds
    // because "" and "/" reduce to the same key, as do "x" and "X/".
    EXPECT_FALSE(fm->removePathOverload("/", "y"));
    EXPECT_TRUE(fm->removePathOverload("", "X/"));
    EXPECT_FALSE(fm->removePathOverload("/", "x"));
}

// What the other subsystems reach through the interface takes confined paths; no path lists and finds nothing.
TEST_F(FileManagerTest, ConfinedPathsListDescribeOverloadAndSearch) {
    // Calls through the interface use the overloads that take confined paths, so the tests below
    // cover what other subsystems can reach.
    IFileManager& files = *fm;
    disk->add("dir/a.con", "");
    std::vector<FileInfo> list;
    EXPECT_EQ(files.findFiles(gamePath("Dir\\"), false, list), 1u);
    // A path that was never set is not taken for the root folder; it lists nothing.
    EXPECT_EQ(files.findFiles(GamePath(), false, list), 0u);

    handler.prepare("packed.tpa")->add("packed/a.con", "abcd");
    ASSERT_TRUE(fm->addArchive("", "packed.tpa"));
    FileInfo info;
    ASSERT_TRUE(files.getFileInfo(gamePath("Packed/a.con"), info));
    EXPECT_EQ(info.mSize, 4u);
    EXPECT_FALSE(files.getFileInfo(GamePath(), info));

    EXPECT_TRUE(files.addPathOverload(gamePath("levels"), gamePath("mods/x/levels")));
    EXPECT_TRUE(files.removePathOverload(gamePath("levels/"), gamePath("Mods\\X\\levels")));
    EXPECT_FALSE(files.removePathOverload(gamePath("levels"), gamePath("mods/x/levels")));

    fm->addPath("m1");
    disk->add("m2/x.con", "m2");
    files.setModPaths({gamePath("m2")});
    EXPECT_EQ(openText("x.con"), "m2");
    disk->mCalls.clear();
    // An empty list is valid and leaves no mod path at all.
    files.setModPaths({});
    EXPECT_EQ(openText("x.con"), "<null>");
    EXPECT_EQ(disk->mCalls, std::vector<std::string>{"open x.con"}) << "the mod paths were replaced, not added to";

    // A folder added twice is searched until each of its additions is taken away again.
    files.addPath(gamePath("m2"));
    files.addPath(gamePath("m1"));
    files.addPath(gamePath("m2"));
    EXPECT_TRUE(files.removePath(gamePath("m2")));
    EXPECT_EQ(openText("x.con"), "m2");
    EXPECT_TRUE(files.removePath(gamePath("m2")));
    EXPECT_FALSE(files.removePath(gamePath("m2")));
    // An unset path matches no entry, so the removal reports false.
    EXPECT_FALSE(files.removePath(GamePath()));
    disk->mCalls.clear();
    EXPECT_EQ(openText("x.con"), "<null>");
    EXPECT_EQ(disk->mCalls, (std::vector<std::string>{"open x.con", "open m1/x.con"}));
}

TEST_F(FileManagerTest, ForwardedOperationsGoToTheBaseSystem) {
    disk->add("a", "");
    EXPECT_TRUE(fm->deleteFile("a"));
    // The sources do not exist, yet the calls are passed on; whether they succeed is left to the
    // base system.
    fm->moveFile("b", "c");
    fm->copyFile("d", "e", true);
    fm->update();
    EXPECT_EQ(disk->mCalls, (std::vector<std::string>{"delete a", "move b c", "copy d e 1", "update"}));
    EXPECT_EQ(fm->getBaseSystem(), disk);
    // Without a base system these operations fail or do nothing, and update() can still be called.
    fm->setBaseSystem(nullptr);
    EXPECT_FALSE(fm->deleteFile("a"));
    EXPECT_EQ(openText("a"), "<null>");
    fm->update();
}

TEST_F(FileManagerTest, ChangesOutsideTheGameFoldersAreRefused) {
    tarvos::test::DebugCapture capture;
    EXPECT_FALSE(fm->deleteFile("/etc/passwd"));
    // One bad path is enough to refuse the call, even if the other one is acceptable.
    EXPECT_FALSE(fm->moveFile("a", "../b"));
    EXPECT_FALSE(fm->copyFile("/etc/shadow", "b", false));
    // A ".." directly after the "temp:/" prefix would climb out of that place, so it is refused as
    // well.
    EXPECT_FALSE(fm->writeFile("temp:/../x", "x", 1, true));
    // An unset path is refused without a log entry, which is why five refusals leave only four
    // errors.
    EXPECT_FALSE(fm->deleteFile(GamePath()));
    EXPECT_TRUE(disk->mCalls.empty());
    EXPECT_EQ(capture.errors().size(), 4u);
    // Text that confines reaches the base system in its normalised form.
    fm->moveFile("x\\y/../a", "b");
    EXPECT_EQ(disk->mCalls, std::vector<std::string>{"move x/a b"});
}

TEST_F(FileManagerTest, FileReadsThroughTheGlobalManager) {
    // The first four bytes are the number 42 in little endian. The literal is split because
    // "\x00a" would be read as one hex escape that swallows the letter, and the length is given
    // because the text contains zero bytes.
    disk->add("t.txt", std::string("\x2A\x00\x00\x00" "a\n\nb", 8));
    // File has no manager parameter and opens through this global pointer.
    tarvos::test::ScopedSlot<IFileManager*> fileSlot(fileManager, fm);
    File file;
    ASSERT_TRUE(file.open(tarvos::test::gamePath("t.txt"), FM_OPEN_EXISTING, FA_READ));
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.getSize(), 8u);
    unsigned int value = 0;
    EXPECT_TRUE(file.read(value));
    EXPECT_EQ(value, 42u);
    std::string line;
    EXPECT_TRUE(file.read(line, '\n'));
    EXPECT_EQ(line, "a");
    // This reads the empty line between the two breaks. The answer is false and the text keeps its
    // old value, yet the line is consumed, so false does not always mean the end of the file.
    EXPECT_FALSE(file.read(line, '\n'));
    EXPECT_EQ(line, "a");
    // The last line has no break after it and is still delivered at the end of the file.
    EXPECT_TRUE(file.read(line, '\n'));
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(file.read(line, '\n'));
    EXPECT_FALSE(file.read(value));
    file.close();
    // A closed file refuses reads in the same way as one that is at its end.
    EXPECT_FALSE(file.read(value));
    EXPECT_FALSE(file.open(tarvos::test::gamePath("missing"), FM_OPEN_EXISTING, FA_READ));
    EXPECT_FALSE(file.open(GamePath(), FM_OPEN_EXISTING, FA_READ));
}

}  // namespace
}  // namespace quor::tal2::io
