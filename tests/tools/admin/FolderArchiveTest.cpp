// Folder archives on a real disk: the working folder is a fresh temporary folder (the game's folder), read
// and written through a file manager over the disk.
#include "tools/admin/FolderArchive.h"

#include "io/file/FileManager.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/Win32FileSystem.h"
#include "tests/platform/TempFolderTest.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/ArchivedFiles.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"

#include <filesystem>
#include <map>

namespace quor::tal2::tool {
namespace {

namespace fs = std::filesystem;
using tarvos::test::ArchiveFile;

using tarvos::test::gamePath;

// Packs folders into .tpa files beside them, restores those files, and compares names, bytes and
// counts with what was on disk before. The fixture gives a file manager the disk and an archive
// handler and puts it in the io::fileManager slot for the length of a test. The checks read the
// disk directly through mDir and std::filesystem, so they do not lean on the manager that did the
// packing. Messages gathered by the capture show which entries were refused and why.
class FolderArchiveTest : public InTempFolder {
protected:
    FolderArchiveTest() {
        files->setBaseSystem(disk);
        files->addArchiveHandler(archives);
    }

    // The folder's files by path below the game's folder.
    std::map<std::string, std::string> folder(const std::string& name) const {
        // Keys are relative to the game's folder and use forward slashes, so they match the entry
        // names of an archive, such as objects/Tank/Tank.con. Folders without files leave no key,
        // so comparing two of these maps says nothing about empty folders. The iterator throws
        // when the folder does not exist.
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(mDir.path() / name))
            if (entry.is_regular_file())
                found[fs::relative(entry.path(), mDir.path()).generic_string()] =
                    mDir.read(fs::relative(entry.path(), mDir.path()).string());
        return found;
    }
    // The archive's entry names and contents.
    std::map<std::string, std::string> archived(const std::string& archive) const {
        return tarvos::test::archivedFiles(mDir.path() / archive);
    }
    // Six files, each with a purpose: large and small contents, nested folders, mixed case for the
    // listing order, an empty file and a hidden folder. Only four of them are ever packed, so the
    // counts in the tests change with this list.
    void writeTree() {
        mDir.write("objects/Tank/Tank.con", "ObjectTemplate.create PlayerControlObject Tank\n");
        mDir.write("objects/Tank/mesh/tank.bin", tarvos::test::noiseBytes(100000));
        mDir.write("objects/readme.txt", tarvos::test::textBytes(70000));
        mDir.write("objects/empty.txt", "");
        mDir.write("objects/Deep/a/b/c.txt", "deep");
        mDir.write("objects/.svn/entries", "hidden");
    }

    // The order of these members matters: fileSlot takes files.get() while it is built, so files
    // must come first, and in the reverse order of destruction the slot goes before the manager it
    // points to.
    SmartPtr<io::FileManager> files{new io::FileManager()};
    SmartPtr<io::Win32FileSystem> disk{new io::Win32FileSystem()};
    SmartPtr<io::FlatArchiveHandler> archives{new io::FlatArchiveHandler()};
    tarvos::test::ScopedSlot<io::IFileManager*> fileSlot{io::fileManager, files.get()};
    tarvos::test::DebugCapture capture;
};

TEST_F(FolderArchiveTest, FilesAreListedDepthFirstInListingOrder) {
    writeTree();
    std::vector<std::string> list{"before"};
    // The result is the size of the list afterwards, not the number of files added: "before" and
    // five new names give 6. The hidden folder's file is left out, while the empty file is still
    // listed and drops out only on saving. Files and folders are sorted together without regard to
    // case, which puts Deep before empty.txt and Tank last.
    EXPECT_EQ(addArchiveFiles("objects/", list, true), 6);
    EXPECT_EQ(list, (std::vector<std::string>{"before", "objects/Deep/a/b/c.txt", "objects/empty.txt",
                        "objects/readme.txt", "objects/Tank/mesh/tank.bin", "objects/Tank/Tank.con"}));
    list.clear();
    EXPECT_EQ(addArchiveFiles("objects/", list, false), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"objects/empty.txt", "objects/readme.txt"}));
    // The missing folder adds nothing, and 2 is what the list already held.
    EXPECT_EQ(addArchiveFiles("missing/", list, true), 2);
}

TEST_F(FolderArchiveTest, AFolderIsPackedAndRestoredByteForByte) {
    writeTree();
    // Taken before anything is packed. The archive lies beside objects, not in it, so it never
    // shows up in this map.
    const std::map<std::string, std::string> original = folder("objects");
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        // The empty file and the hidden folder stay out.
        ASSERT_EQ(saveFolderToArchive(gamePath("objects"), true, compressed), 4);
        std::map<std::string, std::string> inArchive = archived("objects.tpa");
        EXPECT_EQ(inArchive.size(), 4u);
        // With the count of four checked, every entry must also be a file of the original tree;
        // at() throws for a name the tree does not have.
        for (const auto& [name, data] : inArchive)
            EXPECT_EQ(data, original.at(name)) << name;
        EXPECT_EQ(io::inspectArchive((mDir.path() / "objects.tpa").string())->getCompression(),
            compressed ? io::FAC_LZO : io::FAC_NONE);

        // Restoring makes the missing folders and replaces what is there.
        fs::remove_all(mDir.path() / "objects");
        // This one file exists when restoring starts, so the 4 below counts a replaced file along
        // with three new ones.
        mDir.write("objects/readme.txt", "changed since");
        EXPECT_EQ(restoreFolderFromArchive(gamePath("objects.tpa")), 4);
        std::map<std::string, std::string> restored = folder("objects");
        std::map<std::string, std::string> expected = original;
        // These two were never packed, and the folder was deleted, so restoring cannot bring them
        // back.
        expected.erase("objects/empty.txt");
        expected.erase("objects/.svn/entries");
        EXPECT_EQ(restored, expected);
        // Puts the empty and the hidden file back, so the compressed round starts from the same
        // six files.
        writeTree();
    }
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(FolderArchiveTest, OnlyTheFolderItselfWithoutSubfolders) {
    writeTree();
    // Two files lie directly in objects, but empty.txt is not packed, which leaves 1.
    EXPECT_EQ(saveFolderToArchive(gamePath("objects/"), false, false), 1);  // a trailing separator is dropped
    EXPECT_EQ(archived("objects.tpa").size(), 1u);
    EXPECT_EQ(archived("objects.tpa").count("objects/readme.txt"), 1u);
}

TEST_F(FolderArchiveTest, NothingToPackMakesNoArchive) {
    // A folder holding nothing but another folder has no files to pack, and gives the same 0 as a
    // folder that does not exist.
    fs::create_directories(mDir.path() / "vacant/inner");
    EXPECT_EQ(saveFolderToArchive(gamePath("vacant"), true, false), 0);
    EXPECT_EQ(saveFolderToArchive(gamePath("missing"), true, true), 0);
    EXPECT_FALSE(exists("vacant.tpa"));
    EXPECT_FALSE(exists("missing.tpa"));
    EXPECT_EQ(restoreFolderFromArchive(gamePath("missing.tpa")), 0);
}

// Entries that would land outside the game's folder are refused one by one; so are entries that cannot be
// read in full or written, and only the files really written are counted.
TEST_F(FolderArchiveTest, RestoringWritesOnlyBelowTheGamesFolder) {
    const std::string escaped = "escaped-by-folder-restore.txt";
    // This path lies outside the temporary folder, so a file left there by an earlier run would
    // make the check below fail.
    fs::remove(mDir.path().parent_path() / escaped);
    mDir.write("objects/blocked", "a file where a folder would go");
    std::string bytes = tarvos::test::packArchive({
        {"objects/ok.txt", "ok"},
        {"objects/../../" + escaped, "out"},  // kept as ../<name>
        {"#absolute.txt", "root"},            // made absolute below
        {"C:/drive.txt", "drive"},
        {"temp:/t.txt", "temp"},
        {"objects/../inside.txt", "inside"},  // kept as inside.txt
        {"objects/blocked/x.txt", "cannot be written"},
    });
    // One character replaces one, so no length or position in the archive shifts.
    bytes.replace(bytes.find("#absolute.txt"), 1, "/");
    mDir.write("hostile.tpa", bytes);

    // Of seven entries, ok.txt and inside.txt are written. The second leaves objects but stays in
    // the game's folder, and that folder is the limit.
    EXPECT_EQ(restoreFolderFromArchive(gamePath("hostile.tpa")), 2);
    EXPECT_EQ(mDir.read("objects/ok.txt"), "ok");
    EXPECT_EQ(mDir.read("inside.txt"), "inside");
    EXPECT_FALSE(fs::exists(mDir.path().parent_path() / escaped));
    EXPECT_FALSE(fs::exists("/absolute.txt"));
    // Neither turning the drive into a folder name nor dropping it may produce a file.
    EXPECT_FALSE(exists("C/drive.txt"));
    EXPECT_FALSE(exists("drive.txt"));
    // The messages follow the sorted entry names, not the order in which they were packed above:
    // '.' and '/' sort before 'C', then come 'o' and 't'.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{
                                    "Path outside the game's folders refused: ../" + escaped,
                                    "Not restored, the path is absolute: /absolute.txt",
                                    "Not restored, the path is absolute: C:/drive.txt",
                                    "Not restored, it cannot be written: objects/blocked/x.txt",
                                    "Not restored, the path is absolute: temp:/t.txt",
                                }));
    EXPECT_EQ(mDir.read("objects/blocked"), "a file where a folder would go");

    // An entry claiming more bytes than its data holds.
    capture.clear();
    std::string damaged =
        tarvos::test::packArchive({{"objects/big.txt", tarvos::test::textBytes(40000)}}, {io::FAC_LZO});
    const std::uint32_t table = tarvos::test::getU32(damaged, 0);
    // The first four bytes of the archive give the table's position. The size to change lies 4 + 4
    // + 15 + 4 = 27 bytes into the table, 15 being the length of the name, so a longer name moves
    // it. The new value is just below 2^31 and still positive as a signed 32-bit number.
    tarvos::test::putU32(damaged, table + 4 + 4 + std::string("objects/big.txt").size() + 4, 0x7ffffff0u);
    mDir.write("damaged.tpa", damaged);
    EXPECT_EQ(restoreFolderFromArchive(gamePath("damaged.tpa")), 0);
    // A failed entry leaves no file behind, not even a partial one.
    EXPECT_FALSE(exists("objects/big.txt"));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Not restored, it cannot be read in full: objects/big.txt"});
}

}  // namespace
}  // namespace quor::tal2::tool
