// Real packed archives mounted by the file manager over the platform file system.
#include "core/SmartItf.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/api/IStream.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

using tarvos::test::packArchive;

// Packs small archives into a temporary directory, mounts them through a file manager over the
// real disk and checks which copy of a file is read. Copies of the same path hold different text,
// so the text openText() returns tells which one won, and "<null>" means that the open failed. The
// tests vary the order of mounting, archive-only mode and the loose level folder.
// FileManager::mOpenArchive is static and tells whether the latest open was served by an archive,
// so it is checked straight after the open it concerns.
struct ArchiveMountTest : ::testing::Test {
    ArchiveMountTest() {
        fm->setBaseSystem(disk);
        fm->addArchiveHandler(handler);
        // Both archives hold x/a.con with different text, while x/b.con is only in x.tpa; the
        // tests tell the archives apart by this.
        dir.write("mods/tarvos/Archives/x_001.tpa", packArchive({{"x/a.con", "patched"}}));
        dir.write("mods/tarvos/Archives/x.tpa",
                  packArchive({{"x/a.con", "original"}, {"x/b.con", "only in base"}}, {FAC_LZO}));
        dir.write("mods/tarvos/Archives/levels/harbour.tpa", packArchive({{"levels/harbour/init.con", "level"}}));
        dir.write("x/loose.con", "loose");
        fm->addPath(dir.path().string());
    }

    std::string archives() const { return dir.path().string() + "/mods/tarvos/Archives"; }
    // A failed open gives "<null>" rather than an empty string, so a missing file cannot pass for
    // an empty one.
    std::string openText(const std::string& path) {
        SmartPtr<IStream> stream(fm->open(path, FM_OPEN_EXISTING, FA_READ, 0));
        return stream ? tarvos::test::readAll(stream) : "<null>";
    }

    // Declared first and therefore destroyed last, after the manager and the handlers have been
    // released.
    tarvos::test::TempDir dir;
    SmartPtr<FileManager> fm{new FileManager()};
    SmartPtr<Win32FileSystem> disk{new Win32FileSystem()};
    SmartPtr<FlatArchiveHandler> handler{new FlatArchiveHandler()};
};

TEST_F(ArchiveMountTest, PatchArchiveAddedFirstWins) {
    ASSERT_TRUE(fm->addArchive(archives(), "x_001.tpa"));
    ASSERT_TRUE(fm->addArchive(archives(), "x.tpa"));
    EXPECT_EQ(openText("x/a.con"), "patched");
    EXPECT_TRUE(FileManager::mOpenArchive);
    // The manager asks its archives with the path's look-up key.
    for (const char* path : {"X\\B.CON", "/x/b.con", "x//v/../b.con"})
        EXPECT_EQ(openText(path), "only in base") << path;
    EXPECT_TRUE(fm->fileExists("x/b.con"));
    EXPECT_TRUE(fm->fileExists("x\\v\\..\\b.con"));
    FileInfo info;
    ASSERT_TRUE(fm->getFileInfo("/x//b.con", info));
    // The unpacked size: "only in base" has 12 characters, though x.tpa is packed with FAC_LZO.
    EXPECT_EQ(info.mSize, 12u);
    // The name comes back as it was asked for, not in its look-up form.
    EXPECT_EQ(info.mName, "/x//b.con");

    std::vector<FileInfo> list;
    EXPECT_EQ(fm->findFiles("x", false, list), 2u);  // a.con once, though both archives hold it

    // The same two archives in the opposite order: the one added first wins, whatever the file
    // names are.
    fm->clearArchives();
    ASSERT_TRUE(fm->addArchive(archives(), "x.tpa"));
    ASSERT_TRUE(fm->addArchive(archives(), "x_001.tpa"));
    EXPECT_EQ(openText("x/a.con"), "original");
}

TEST_F(ArchiveMountTest, ArchiveOnlyModeIgnoresLooseFiles) {
    ASSERT_TRUE(fm->addArchive(archives(), "x.tpa"));
    EXPECT_EQ(openText("x/loose.con"), "loose");  // found below the mod path on disk
    EXPECT_FALSE(FileManager::mOpenArchive);
    // Loose files disappear from view at once, without mounting anything again.
    fm->setArchiveOnlyMode(true);
    EXPECT_EQ(openText("x/loose.con"), "<null>");
    EXPECT_EQ(openText("x/b.con"), "only in base");
}

TEST_F(ArchiveMountTest, LevelArchivesMountOnTheirOwnDirectory) {
    ASSERT_TRUE(fm->addMergeDirectory(archives(), "levels/", ""));
    EXPECT_EQ(openText("levels/harbour/init.con"), "level");
    EXPECT_FALSE(fm->addArchive(archives(), "missing.tpa"));
    // Unlike missing.tpa this file exists, but its content is no archive, and mounting it fails
    // just the same.
    dir.write("mods/tarvos/Archives/bad.tpa", "not an archive");
    EXPECT_FALSE(fm->addArchive(archives(), "bad.tpa"));
}

// The running level's folder: a file lying loose below it (here below the mod path) is read before the same file
// of the level's archive, and is reported there; other folders, archive-only mode and a cleared folder keep the
// archive first.
TEST_F(ArchiveMountTest, LooseFilesOfTheLevelFolderStandBeforeItsArchive) {
    dir.write("levels/harbour/init.con", "edited");
    dir.write("x/a.con", "loose a");
    ASSERT_TRUE(fm->addMergeDirectory(archives(), "levels/", ""));
    ASSERT_TRUE(fm->addArchive(archives(), "x.tpa"));
    // The loose copy is already on disk, yet the archive wins as long as no level folder is set.
    EXPECT_EQ(openText("levels/harbour/init.con"), "level");
    EXPECT_FALSE(fm->fileExists("levels/harbour/edited.con"));

    // Given with capitals and a backslash, it must still match levels/harbour in the look-ups
    // below.
    fm->setLooseLevelFolder(*GamePath::confine("Levels\\Harbour"));
    // Written after the folder was set, so the manager has to look at the disk when asked and not
    // rely on an earlier listing.
    dir.write("levels/harbour/edited.con", "new");
    EXPECT_EQ(openText("LEVELS/harbour/init.con"), "edited");
    EXPECT_FALSE(FileManager::mOpenArchive);
    EXPECT_TRUE(fm->fileExists("levels/harbour/edited.con"));
    EXPECT_EQ(openText("x/a.con"), "original") << "outside the level's folder the archive stays first";

    // Archive-only mode outranks the level folder, which stays set meanwhile.
    fm->setArchiveOnlyMode(true);
    EXPECT_EQ(openText("levels/harbour/init.con"), "level");
    // Switched off before the folder is cleared, so that the last check shows the effect of
    // clearing alone.
    fm->setArchiveOnlyMode(false);
    fm->setLooseLevelFolder(GamePath());
    EXPECT_EQ(openText("levels/harbour/init.con"), "level");
}

TEST_F(ArchiveMountTest, AnArchiveReachingOutsideItsFolderIsLeftOutAndTheOthersMount) {
    // One entry lies inside levels/wharf/ and one outside it; the single stray entry is enough to
    // refuse the archive.
    dir.write("mods/tarvos/Archives/levels/wharf.tpa",
        packArchive({{"levels/wharf/init.con", "wharf"}, {"objects/a.con", "hijacked"}}));
    dir.write("mods/tarvos/Archives/levels/zoo.tpa", packArchive({{"levels/zoo/init.con", "zoo"}}));
    tarvos::test::DebugCapture capture;
    ASSERT_TRUE(fm->addMergeDirectory(archives(), "levels/", ""));
    EXPECT_EQ(capture.errors().size(), 1u);
    // at() throws on an empty list, so a missing error fails the test instead of reading past the
    // end.
    EXPECT_NE(capture.errors().at(0).find("wharf.tpa refused: its entry objects/a.con lies outside levels/wharf/"),
        std::string::npos);
    EXPECT_EQ(openText("levels/harbour/init.con"), "level");
    EXPECT_EQ(openText("levels/zoo/init.con"), "zoo");
    // The entry that lay in the right folder is gone too: the archive is refused whole, not entry
    // by entry.
    EXPECT_EQ(openText("levels/wharf/init.con"), "<null>");
    EXPECT_EQ(openText("objects/a.con"), "<null>");
}

}  // namespace
}  // namespace quor::tal2::io
