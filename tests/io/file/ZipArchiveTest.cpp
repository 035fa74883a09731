/*
 * Checks reading zip archives from the packed bytes up to the opened entry. The fixture lays out a
 * small source tree, zip packs it into a string, and load writes that string to t.zip and opens it
 * through the handler and the disk file system. Tests of damage patch header fields or data in the
 * string between those two steps. Loads share the one file name, so each replaces the archive file
 * of the one before.
 */
#include "core/SmartItf.h"
#include "io/file/Win32FileSystem.h"
#include "io/file/ZipArchive.h"
#include "io/file/ZipArchiveHandler.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

using tarvos::test::readAll;
using tarvos::test::putU32;

// Long, regular text that deflate can shrink well: 9 lines of 2 bytes, 90 of 3, 900 of 4 and 2001
// of 5 make 13893 bytes.
std::string numbers() {
    std::string text;
    for (int i = 1; i <= 3000; ++i)
        text += std::to_string(i) + "\n";
    return text;
}

// Offsets of one entry's headers in a zip: its local header comes first, its central header last.
std::size_t localHeader(const std::string& zip, const std::string& name) { return zip.find(name) - 30; }
// A name follows 46 fixed bytes here and 30 in a local header, so stepping back from the match
// gives the header's start. The name must not also occur in stored file data or in the archive
// comment, or the search could stop there.
std::size_t centralHeader(const std::string& zip, const std::string& name) { return zip.rfind(name) - 46; }

struct ZipArchiveTest : ::testing::Test {
    ZipArchiveTest() {
        dir.write("src/maps/a.con", "run x/b.con\n");
        dir.write("src/maps/x/b.con", numbers());
        dir.write("src/textures/a.DDS", "dds");
        dir.write("src/empty.con", "");
    }
    // Writes the bytes as a zip file and opens it (null when refused).
    SmartPtr<ZipArchive> load(const std::string& bytes) {
        dir.write("t.zip", bytes);
        return SmartPtr<ZipArchive>(static_cast<ZipArchive*>(handler->open(dir.path().string() + "/t.zip", files, false)));
    }
    std::string zip(const std::string& options, const std::string& comment = "") {
        return tarvos::test::zipFolder(dir.path() / "src", options, comment);
    }
    // A missing entry gives a marker text, which keeps it apart from an empty entry that opens and
    // reads as "".
    static std::string openText(IArchive* archive, const std::string& path) {
        SmartPtr<IStream> stream(archive->open(path, FM_OPEN_EXISTING, FA_READ, 0));
        return stream ? readAll(stream) : "<null>";
    }

    tarvos::test::TempDir dir;
    SmartPtr<Win32FileSystem> files{new Win32FileSystem()};
    SmartPtr<ZipArchiveHandler> handler{new ZipArchiveHandler()};
};

TEST_F(ZipArchiveTest, ReadsWhatTheZipToolWrote) {
    for (const char* options : {"-0", "-9"}) {
        // The comment lies after the end record, so with ten characters in it the record is no
        // longer at the very end and has to be searched for.
        for (const char* comment : {"", "0123456789"}) {
            SCOPED_TRACE(std::string(options) + " comment " + comment);
            SmartPtr<ZipArchive> archive = load(zip(options, comment));
            ASSERT_TRUE(archive);
            EXPECT_EQ(archive->getEntries().size(), 4u);  // the directory entries are not kept
            EXPECT_EQ(openText(archive, "maps/a.con"), "run x/b.con\n");
            EXPECT_TRUE(openText(archive, "MAPS\\X\\B.con") == numbers());
            EXPECT_EQ(openText(archive, "Textures/A.dds"), "dds");
            EXPECT_EQ(openText(archive, "empty.con"), "");
            EXPECT_EQ(openText(archive, "maps/x"), "<null>");
            // Method 8 is deflate. One of the two entries is enough, since a packer may store a
            // file that compression would not make smaller.
            EXPECT_EQ(archive->getEntries()[0].method == 8 || archive->getEntries()[1].method == 8,
                      std::string(options) == "-9");
        }
    }
}

TEST_F(ZipArchiveTest, ListsAndDescribesEntries) {
    SmartPtr<ZipArchive> archive = load(zip("-9"));
    ASSERT_TRUE(archive);
    // Starts with one entry to show that findFiles replaces the list here, whereas the disk file
    // system appends to it.
    std::vector<FileInfo> list{FileInfo{}};
    EXPECT_EQ(archive->findFiles("maps", false, list), 1u);
    EXPECT_EQ(list[0].mName, "a.con");
    EXPECT_EQ(archive->findFiles("Maps\\", true, list), 2u);
    std::vector<std::string> names{list[0].mName, list[1].mName};
    std::sort(names.begin(), names.end());
    // Names are relative to the listed folder and keep the forward slash of the archive. Sorting
    // first leaves the order of the listing open.
    EXPECT_EQ(names, (std::vector<std::string>{"a.con", "x/b.con"}));
    EXPECT_EQ(archive->findFiles("", false, list), 1u);  // only empty.con lies at the top
    EXPECT_EQ(list[0].mName, "empty.con");
    EXPECT_EQ(archive->findFiles("", true, list), 4u);

    FileInfo info;
    info.mLastWriteTime = 5;
    ASSERT_TRUE(archive->getFileInfo("maps/X/b.con", info));
    // The full path comes back in the archive's own spelling, not in that of the query.
    EXPECT_EQ(info.mName, "maps/x/b.con");
    EXPECT_EQ(info.mSize, numbers().size());
    EXPECT_EQ(info.mLastWriteTime, 5u);  // times are left alone
    EXPECT_FALSE(archive->getFileInfo("maps/none", info));
}

TEST_F(ZipArchiveTest, OpenModesAndWholeFileReads) {
    SmartPtr<ZipArchive> archive = load(zip("-9"));
    ASSERT_TRUE(archive);
    // Opening or creating is accepted for reading because the entry exists. The modes that would
    // create a file, and write access, are refused in the loop below.
    SmartPtr<IStream> stream(archive->open("maps/a.con", FM_OPEN_OR_CREATE, FA_READ, 0));
    ASSERT_TRUE(stream);
    EXPECT_NE(stream->queryInterface(IID_IMemStream), nullptr);
    for (auto [mode, access] : {std::pair{FM_CREATE, FA_READ}, {FM_CREATE_NEW, FA_READ},
                                {FM_OPEN_EXISTING, FA_READ_WRITE}, {FM_OPEN_EXISTING, FA_WRITE}})
        EXPECT_EQ(archive->open("maps/a.con", mode, access, 0), nullptr);

    std::string buffer(12, '\0');
    unsigned int read = 7;
    // The entry has 12 bytes. Unlike the disk read, which fills a small buffer and succeeds, this
    // one fails and sets the count to 0.
    EXPECT_FALSE(archive->readFile("maps/a.con", buffer.data(), 11, read));  // one byte too small
    EXPECT_EQ(read, 0u);
    EXPECT_TRUE(archive->readFile("maps/a.con", buffer.data(), 12, read));
    EXPECT_EQ(read, 12u);
    EXPECT_EQ(buffer, "run x/b.con\n");

    EXPECT_FALSE(archive->deleteFile("maps/a.con"));
    EXPECT_FALSE(archive->moveFile("maps/a.con", "maps/b.con"));
    EXPECT_FALSE(archive->copyFile("maps/a.con", "maps/b.con", false));
    EXPECT_FALSE(archive->writeFile("maps/b.con", "b", 1, true));
    std::string name;
    EXPECT_FALSE(archive->getFullFileName(name));
    EXPECT_EQ(archive->getHandler(), handler.get());
    EXPECT_EQ(handler->getExtensions(), "ZIP PK3");
    EXPECT_FALSE(handler->canWrite());
}

TEST_F(ZipArchiveTest, FindsTheEndRecordOrOpensEmpty) {
    SmartPtr<ZipArchive> archive = load("no end record in here");
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->getEntries().empty());
    EXPECT_FALSE(handler->open(dir.path().string() + "/missing.zip", files, false));

    // Only directories (one of them named with a backslash): refused.
    std::filesystem::remove_all(dir.path() / "src");
    std::filesystem::create_directories(dir.path() / "src/maps/x");
    std::string dirs = zip("");
    // The name starts 46 bytes into the central header and its closing slash is character 6 of
    // maps/x/. The entry must still be taken for a directory.
    dirs[centralHeader(dirs, "maps/x/") + 46 + 6] = '\\';
    EXPECT_FALSE(load(dirs));
}

TEST_F(ZipArchiveTest, DamagedEntriesAreRefused) {
    std::string stored = zip("-0");
    std::string deflated = zip("-9");
    // File data follows the 30 fixed bytes and the ten characters of the name, as long as the
    // header carries no extra field.
    std::size_t data = localHeader(stored, "maps/a.con") + 30 + 10;
    std::string flipped = stored;
    // One changed bit turns the r into an s. All sizes still agree, so the checksum alone can
    // tell.
    flipped[data] ^= 1;
    std::string shortDeflate = deflated;  // the stream neither ends nor fills the output
    // In a central header the packed size is at offset 20, the unpacked size at 24 and the offset
    // of the local header at 42.
    std::size_t b = centralHeader(deflated, "maps/x/b.con");
    putU32(shortDeflate, b + 20, tarvos::test::getU32(deflated, b + 20) / 2);
    std::string huge = deflated;
    putU32(huge, b + 24, 0xfffffff0u);
    std::string beyond = stored;
    putU32(beyond, centralHeader(stored, "maps/a.con") + 42, 0x7fff0000u);
    // The strings are held by reference and have to outlive the table. A null error means that the
    // message is not checked; otherwise %s stands for the archive's path.
    struct Case {
        const char* what;
        const std::string& bytes;
        const char* name;
        const char* error;
    } cases[] = {
        {"CRC mismatch", flipped, "maps/a.con", "Zip archive %s: maps/a.con is damaged (CRC mismatch)"},
        {"deflate data cut short", shortDeflate, "maps/x/b.con", nullptr},
        {"size beyond what deflate can give", huge, "maps/x/b.con", "Zip archive %s: the sizes of maps/x/b.con do not fit the archive"},
        {"local header beyond the file", beyond, "maps/a.con", "Zip archive %s: the sizes of maps/a.con do not fit the archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmartPtr<ZipArchive> archive = load(c.bytes);
        // Damage to one entry does not stop the archive from opening; it shows when that entry is
        // opened.
        ASSERT_TRUE(archive);
        // Created after the load, so the comparison sees just the messages from opening the entry.
        tarvos::test::DebugCapture capture;
        EXPECT_EQ(openText(archive, c.name), "<null>");
        if (c.error) {
            std::string path = dir.path().string() + "/t.zip";
            char expected[512];
            std::snprintf(expected, sizeof(expected), c.error, path.c_str());
            EXPECT_EQ(capture.errors(), std::vector<std::string>{expected});
        }
        EXPECT_EQ(openText(archive, "textures/a.dds"), "dds");  // the other entries still read
    }
}

}  // namespace
}  // namespace quor::tal2::io
