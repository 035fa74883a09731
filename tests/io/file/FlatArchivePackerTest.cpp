/*
 * Packs folders and memory blocks into archives and unpacks archives into folders, checking the
 * results on disk or through inspectArchive. The folder tests work inside a temporary directory:
 * they write sources, run packFolder or extractArchive, then read back names, bytes and errors.
 * The last test drives FlatArchivePacker directly over a memory stream with a size limit, to see
 * how a failed write carries on to finish().
 */
#include "io/file/FlatArchivePacker.h"
#include "io/file/MemStream.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quor::tal2::io {
namespace {

// Keeps the order of the archive's own list, so the expected vectors below must be in that order
// too.
std::vector<std::string> names(FlatArchive* archive) {
    std::vector<std::string> result;
    for (const auto& [name, entry] : archive->getFileList())
        result.push_back(name);
    return result;
}

TEST(FlatArchivePackerTest, PacksAFolderBelowTheMountBase) {
    tarvos::test::TempDir dir;
    dir.write("src/a.con", "a");
    dir.write("src/v/B.con", "b");
    std::string src = dir.path().string() + "/src";
    std::string archivePath = dir.path().string() + "/Archives/objects.tpa";
    dir.file("Archives/objects.tpa");

    // With default options the names get a prefix from the archive's file name: objects.tpa gives
    // objects/, so src/a.con becomes objects/a.con.
    ASSERT_TRUE(packFolder(src, archivePath, {}));
    SmartPtr<FlatArchive> archive = inspectArchive(archivePath);
    ASSERT_TRUE(archive);
    EXPECT_EQ(names(archive), (std::vector<std::string>{"objects/a.con", "objects/v/B.con"}));
    EXPECT_NE(archive->getFileList().at("objects/a.con").time, 0u);  // the file's own time

    PackOptions options;
    // An empty base drops that prefix, so the entries carry just their paths below src.
    options.base = "";
    options.compression = FAC_LZO;
    options.archiveId = kXpackArchiveIds[0];
    ASSERT_TRUE(packFolder(src, archivePath, options));
    archive = inspectArchive(archivePath);
    ASSERT_TRUE(archive);
    EXPECT_EQ(names(archive), (std::vector<std::string>{"a.con", "v/B.con"}));
    EXPECT_EQ(archive->getArchiveId(), kXpackArchiveIds[0]);
    EXPECT_EQ(archive->getCompression(), FAC_LZO);

    tarvos::test::DebugCapture capture;
    // a.con is a file, so no folder of that name can be made to hold x.tpa.
    EXPECT_FALSE(packFolder(src, dir.path().string() + "/src/a.con/x.tpa", {}));
    // One byte of text is far too short to hold an archive header.
    EXPECT_FALSE(inspectArchive(src + "/a.con"));
}

TEST(FlatArchivePackerTest, UnpackingNeverLeavesTheFolder) {
    tarvos::test::TempDir dir;
    std::string bytes = tarvos::test::packArchive({{"ok/a.con", "a"},
                                                  {"../evil.con", "x"},
                                                  {"ok/../../evil2.con", "x"},
                                                  {"/abs.con", "x"},
                                                  {"C:\\drive.con", "x"},
                                                  {"temp:/t.con", "x"},
                                                  {"ok/e.con", ""}});
    dir.write("in.tpa", bytes);
    tarvos::test::DebugCapture capture;
    // The result is false because some entries are refused, yet the good ones are still written.
    // The target lies two folders down so that an escape would land in out/, where the test can
    // look for it.
    EXPECT_FALSE(extractArchive(dir.path().string() + "/in.tpa", dir.path().string() + "/out/deep"));
    EXPECT_EQ(dir.read("out/deep/ok/a.con"), "a");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out/deep/ok/e.con"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/evil.con"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/evil2.con"));
    EXPECT_EQ(dir.read("out/deep/abs.con"), "x");  // stored in its lookup form, abs.con
    // One error for each refused entry: the two that climb out with .., the drive path and the
    // temp: path.
    EXPECT_EQ(capture.errors().size(), 4u);
}

// Over a tree unpacked before, as tar does: each existing file is removed and made anew, never emptied in place
// (emptying a file written moments before waits for its blocks). A second name of the old file keeps its bytes.
TEST(FlatArchivePackerTest, UnpackingOverATreeReplacesEachFileRatherThanEmptyingIt) {
    tarvos::test::TempDir dir;
    dir.write("in.tpa", tarvos::test::packArchive({{"ok/a.con", "new"}, {"b.con", ""}}));
    dir.write("out/ok/a.con", "old and longer");
    dir.write("out/b.con", "old");
    std::filesystem::create_hard_link(dir.path() / "out/ok/a.con", dir.path() / "kept.con");
    ASSERT_TRUE(extractArchive(dir.path().string() + "/in.tpa", dir.path().string() + "/out"));
    EXPECT_EQ(dir.read("out/ok/a.con"), "new");
    EXPECT_EQ(dir.read("out/b.con"), "");
    EXPECT_EQ(dir.read("kept.con"), "old and longer");
}

TEST(FlatArchivePackerTest, AStreamThatRefusesWritesFailsThePacking) {
    tarvos::test::DebugCapture capture;
    SmartPtr<MemStream> full(new MemStream());
    // The data starts after a 156-byte header, so x/a ends at 159 and fits, while the 100 bytes of
    // x/b would reach 259.
    full->setSizeLimit(200);
    FlatArchivePacker packer(full);
    EXPECT_TRUE(packer.addFile("x/a", "abc", 3));
    std::string big(100, 'b');
    EXPECT_FALSE(packer.addFile("x/b", big.data(), 100));
    // A single byte is refused too: after one failed write the packer stays failed, and finish()
    // reports it.
    EXPECT_FALSE(packer.addFile("x/c", "c", 1));
    EXPECT_FALSE(packer.finish());
    EXPECT_FALSE(capture.errors().empty());
}

}  // namespace
}  // namespace quor::tal2::io
