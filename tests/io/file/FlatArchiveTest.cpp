/*
 * Packs archives in memory, writes them to a temporary folder and reads them back through
 * FlatArchiveHandler and FlatArchive. Most tests go through the fixture's load(), which picks a
 * mapped or an unmapped file system, and openText(), which turns an entry into a string. They
 * cover stored and LZO entries, stream movement, lookups, open modes, mount bases and accepted
 * archive ids. The damage tests overwrite single fields at computed offsets, so they depend on the
 * exact layout of the header, the file table and the block tables.
 */
#include "core/SmartItf.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/FlatLZOReadStream.h"
#include "io/file/MemStream.h"
#include "io/file/Win32FileSystem.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor::tal2::io {
namespace {

using tarvos::test::readAll;
using tarvos::test::ArchiveFile;
using tarvos::test::ArchiveOptions;
using tarvos::test::getU32;
using tarvos::test::noiseBytes;
using tarvos::test::packArchive;
using tarvos::test::textBytes;

// The platform file system without views of whole files: archives read through their stream.
struct UnmappedFileSystem : Win32FileSystem {
    IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) override {
        // Only the mapping flag is taken out; the other flags pass on, so the two file systems
        // differ in nothing else.
        return Win32FileSystem::open(path, mode, access, flags & ~OPEN_FLAG_MAPPED);
    }
};

// Archives written to a temporary folder and opened through the platform file system, which maps them
// unless mapped is cleared.
struct FlatArchiveTest : ::testing::Test {
    // Writes the bytes below the folder and opens them as an archive (null when refused).
    SmartPtr<FlatArchive> load(const std::string& relative, const std::string& bytes) {
        dir.write(relative, bytes);
        // The cast gives both branches a common type; the two smart pointers have none of their
        // own.
        IFileSystem* through = mapped ? static_cast<IFileSystem*>(files) : unmapped;
        auto* archive = static_cast<FlatArchive*>(handler->open(at(relative), through, false));
        // Guards the tests themselves: an archive that quietly took the other way of reading would
        // leave one of the two paths untested. A refused archive is let through here, for the
        // caller to judge.
        EXPECT_TRUE(!archive || (archive->getArchiveBytes() != nullptr) == mapped);
        return SmartPtr<FlatArchive>(archive);
    }
    std::string at(const std::string& relative) const { return dir.path().string() + "/" + relative; }
    // A failed open comes back as the text <null>, so that it can be told from an entry that opens
    // but is empty.
    std::string openText(IArchive* archive, const std::string& path, FileAccess access = FA_READ) {
        SmartPtr<IStream> stream(archive->open(path, FM_OPEN_EXISTING, access, 0));
        return stream ? readAll(stream) : "<null>";
    }

    // Declared first and so destroyed last, after the handler and the file systems that worked in
    // it.
    tarvos::test::TempDir dir;
    SmartPtr<Win32FileSystem> files{new Win32FileSystem()};
    SmartPtr<UnmappedFileSystem> unmapped{new UnmappedFileSystem()};
    SmartPtr<FlatArchiveHandler> handler{new FlatArchiveHandler()};
    // Read by load() at the time of the call, so a test must set it before loading.
    bool mapped = true;
};

// Covers no block, part of one, exactly two, and three with a short last one: 70000 is 2 * 32768 +
// 4464.
const std::vector<ArchiveFile> kContent = {
    {"objects/a.con", "run b.con\n"},
    {"objects/empty.con", ""},
    {"objects/v/b.con", textBytes(65536)},   // exactly two blocks
    {"objects/v/c.dat", noiseBytes(70000)},  // incompressible: blocks grow under LZO
};

TEST_F(FlatArchiveTest, RoundTripsStoredAndPackedFiles) {
    // The first element names the pair type and the braced ones after it convert to that type.
    for (auto [compression, view] : {std::pair{FAC_NONE, true}, {FAC_LZO, true}, {FAC_NONE, false}, {FAC_LZO, false}}) {
        SCOPED_TRACE(testing::Message() << "compression " << compression << ", mapped " << view);
        mapped = view;
        SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive(kContent, {compression}));
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->getMountBase(), "objects/");
        EXPECT_EQ(archive->getCompression(), compression);
        EXPECT_EQ(archive->getArchiveId(), kEngineArchiveId);
        for (const ArchiveFile& file : kContent) {
            EXPECT_EQ(openText(archive, file.name), file.data) << file.name;
            FileInfo info;
            ASSERT_TRUE(archive->getFileInfo(file.name, info));
            EXPECT_EQ(info.mSize, file.data.size());
            // Ten bytes more than the file holds, so the count must come from the entry's size and
            // not from the buffer's.
            std::string buffer(file.data.size() + 10, '\0');
            // A value readFile must overwrite even when it returns false: for the empty file, a
            // count left at 99 would make the substr below give ten zero bytes instead of nothing.
            unsigned int read = 99;
            // An empty file counts as a failed read here, although opening it as a stream works.
            EXPECT_EQ(archive->readFile(file.name, buffer.data(), unsigned(buffer.size()), read), !file.data.empty());
            EXPECT_EQ(buffer.substr(0, read), file.data);
        }
        const FlatArchive::File& empty = archive->getFileList().at("objects/empty.con");
        // A packed entry starts with a 4-byte block count, so even an empty one stores those 4
        // bytes; a stored one takes none.
        EXPECT_EQ(empty.storedSize, compression == FAC_LZO ? 4u : 0u);
        EXPECT_EQ(archive->getCompressedSize("objects/empty.con"), compression == FAC_LZO ? 4u : 0u);
    }
}

TEST_F(FlatArchiveTest, PackedFilesReadBlockByBlock) {
    std::string text = textBytes(65536);
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/b.con", text}}, {FAC_LZO}));
    ASSERT_TRUE(archive);
    SmartPtr<IStream> stream(archive->open("objects/b.con", FM_OPEN_EXISTING, FA_READ, 0));
    // Nothing is checked at run time: the cast holds only because the entry was packed with LZO,
    // which opens as this stream class.
    auto* lzo = static_cast<FlatLZOReadStream*>(static_cast<INonlinearStream*>(stream.get()));
    ASSERT_EQ(lzo->getBlockTable().size(), 2u);
    EXPECT_EQ(lzo->getBlockTable()[0].uncompressedSize, 32768u);
    EXPECT_EQ(lzo->getBlockTable()[1].uncompressedSize, 32768u);

    // 68 bytes from the first block, 32 from the second.
    ASSERT_TRUE(lzo->seek(SEEK_ORIGIN_BEGIN, 32700));
    std::string piece(100, '\0');
    EXPECT_EQ(lzo->read(piece.data(), 100), 100u);
    EXPECT_EQ(piece, text.substr(32700, 100));
    EXPECT_EQ(lzo->getPosition(), 32800u);
    EXPECT_EQ(lzo->write("x", 1), 0u);
    // From 32800 just 32736 bytes are left, so the skip fails, but it still moves the position to
    // the end, as the next check shows.
    EXPECT_FALSE(lzo->skip(40000));
    EXPECT_EQ(lzo->getAvailableBytes(), 0u);
}

TEST_F(FlatArchiveTest, SeekingWithinTheCurrentBlockDoesNotDecompressAgain) {
    // Mapped, the spoilt bytes are seen through the view; unmapped, they are read from the file.
    for (bool view : {true, false}) {
        SCOPED_TRACE(testing::Message() << "mapped " << view);
        mapped = view;
        // Incompressible and longer than what a stream reads ahead when it is made: the last block's
        // compressed bytes come from the file whenever it is decompressed.
        std::string data = noiseBytes(12 * 32768);
        SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/b.con", data}}, {FAC_LZO}));
        ASSERT_TRUE(archive);
        SmartPtr<IStream> stream(archive->open("objects/b.con", FM_OPEN_EXISTING, FA_READ, 0));
        auto* lzo = dynamic_cast<FlatLZOReadStream*>(stream.get());
        ASSERT_TRUE(lzo);
        ASSERT_EQ(lzo->getBlockTable().size(), 12u);
        const unsigned int last = 11 * 32768;
        std::string piece(10, '\0');
        // This read decompresses block 11 and leaves it in the stream, which is what the check
        // after the spoiling relies on.
        ASSERT_TRUE(lzo->seek(SEEK_ORIGIN_BEGIN, last));
        ASSERT_EQ(lzo->read(piece.data(), 10), 10u);

        // Spoil the last block's compressed bytes on disk: only a new decompression would see it.
        const FlatArchive::File& entry = archive->getFileList().begin()->second;
        // Opened for both reading and writing, which keeps the existing bytes; writing alone would
        // empty the archive.
        std::fstream file(at("Archives/objects.tpa"), std::ios::in | std::ios::out | std::ios::binary);
        // The entry's data begins with the 4-byte count and twelve table records of 12 bytes, 148
        // bytes in all; the block offsets count from there.
        file.seekp(entry.dataOffset + 4 + 12 * 12 + lzo->getBlockTable()[11].offset);
        file.write(std::string(64, '\xff').data(), 64);
        // Closing flushes the spoilt bytes to disk before the stream reads again.
        file.close();

        tarvos::test::DebugCapture capture;
        // Still inside block 11, so the bytes decompressed earlier must serve and the damage stays
        // unseen.
        ASSERT_TRUE(lzo->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(last + 100)));
        EXPECT_EQ(lzo->read(piece.data(), 10), 10u);
        EXPECT_EQ(piece, data.substr(last + 100, 10));
        // Position 40000 lies 7232 bytes into block 1. Reading it replaces the one block the
        // stream holds, so that going back to block 11 has to decompress it again.
        ASSERT_TRUE(lzo->seek(SEEK_ORIGIN_BEGIN, 40000));  // second block, intact
        EXPECT_EQ(lzo->read(piece.data(), 10), 10u);
        EXPECT_EQ(piece, data.substr(40000, 10));
        ASSERT_TRUE(lzo->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(last + 100)));  // back to the spoilt block
        // The damaged block yields no bytes at all, rather than some wrong ones, and leaves one
        // error naming the entry and the block.
        EXPECT_EQ(lzo->read(piece.data(), 10), 0u);
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"Archive entry objects/b.con: block 11 cannot be decompressed"});
    }
}

// Names are look-up keys, matched without regard to case but otherwise as given: the file manager makes
// the key of a path once (ArchiveMountTest) and the archive does not normalise it again.
TEST_F(FlatArchiveTest, LooksUpKeysWithoutCaseAndListsDirectories) {
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/a.con", "a"},
                                                                               {"objects/v/b.con", "b"},
                                                                               {"objects/v/c.con", "c"}}));
    ASSERT_TRUE(archive);
    for (const char* name : {"Objects/A.con", "OBJECTS/a.CON"})
        EXPECT_EQ(openText(archive, name), "a") << name;
    for (const char* name : {"objects//x/../a.con", "objects\\a.con", "/objects/a.con"})
        EXPECT_EQ(openText(archive, name), "<null>") << name;
    EXPECT_FALSE(archive->fileExists("objects/x.con"));
    // A folder exists only as part of the entries' names, so it is not found as a file.
    EXPECT_FALSE(archive->fileExists("objects/v"));

    // Starts with a leftover element, to show that findFiles replaces the list and does not add to
    // it.
    std::vector<FileInfo> list{FileInfo{}};
    // Without recursion the two files below v fold into a single directory entry.
    EXPECT_EQ(archive->findFiles("objects/", false, list), 2u);
    EXPECT_EQ(list[0].mName, "a.con");
    EXPECT_FALSE(list[0].mIsDirectory);
    EXPECT_EQ(list[1].mName, "v");
    EXPECT_TRUE(list[1].mIsDirectory);
    // With recursion only files are listed, without v itself, and their names are relative to the
    // folder asked for.
    EXPECT_EQ(archive->findFiles("OBJECTS/", true, list), 3u);
    EXPECT_EQ(list[2].mName, "v/c.con");
    EXPECT_EQ(archive->findFiles("", true, list), 3u);
    EXPECT_EQ(archive->findFiles("textures/", true, list), 0u);

    std::string name;
    EXPECT_TRUE(archive->getFullFileName(name));
    EXPECT_EQ(name, at("Archives/objects.tpa"));
    EXPECT_EQ(archive->getHandler(), handler.get());
}

TEST_F(FlatArchiveTest, OpenModesAndAccess) {
    for (FACompression compression : {FAC_NONE, FAC_LZO}) {
        SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/a.con", "a"}}, {compression}));
        ASSERT_TRUE(archive);
        tarvos::test::DebugCapture capture;
        // The entry exists, so it is the creating mode that is refused and not a missing name.
        EXPECT_EQ(archive->open("objects/a.con", FM_CREATE, FA_READ, 0), nullptr);
        EXPECT_THAT(capture.errors(), testing::ElementsAre(testing::EndsWith(
                                          "Archives/objects.tpa: cannot create objects/a.con, an archive is read-only")));
        EXPECT_EQ(archive->open("objects/a.con", FM_OPEN_OR_CREATE, FA_READ, 0), nullptr);
        EXPECT_EQ(archive->open("objects/a.con", FM_CREATE_NEW, FA_READ, 0), nullptr);
        EXPECT_EQ(archive->open("objects/b.con", FM_OPEN_EXISTING, FA_READ, 0), nullptr);
        // Asking for writing alone opens both kinds of entry, and the stream still reads.
        EXPECT_EQ(openText(archive, "objects/a.con", FA_WRITE), "a");
        // Drops the messages of the refused opens above, so that the next check sees only what the
        // read-write open reports.
        capture.clear();
        // Here the kinds part: a stored entry opens for reading and writing, a compressed one does
        // not.
        EXPECT_EQ(openText(archive, "objects/a.con", FA_READ_WRITE), compression == FAC_LZO ? "<null>" : "a");
        if (compression == FAC_LZO) {
            EXPECT_THAT(capture.errors(), testing::ElementsAre(testing::AllOf(testing::StartsWith("Not supported: "),
                                              testing::EndsWith("the compressed entry objects/a.con opens for reading only"))));
        }
        EXPECT_FALSE(archive->moveFile("objects/a.con", "objects/b.con"));
        EXPECT_FALSE(archive->copyFile("objects/a.con", "objects/b.con", false));
    }
    // The loop left a good archive at this path, so the last argument alone is what makes the open
    // fail.
    EXPECT_EQ(handler->open(at("Archives/objects.tpa"), files, true), nullptr);  // never created
    EXPECT_EQ(handler->open(at("Archives/missing.tpa"), files, false), nullptr);
    EXPECT_EQ(handler->getExtensions(), "TPA");
    EXPECT_FALSE(handler->canWrite());
}

TEST_F(FlatArchiveTest, StoredStreamsSeekSkipAndClone) {
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/x", "0123456789"}}));
    ASSERT_TRUE(archive);
    FlatReadStream stream(archive, archive->getFileList().at("objects/x"), "objects/x");
    stream.addRef();  // on the stack: never let release reach zero
    tarvos::test::DebugCapture capture;
    // The entry holds 10 bytes, so offset 11 is past its end.
    EXPECT_FALSE(stream.seek(SEEK_ORIGIN_BEGIN, 11));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Seek failed, origin: 0, offset: 11"});
    // Four before the end is position 6, so a read of 8 bytes gets just the 4 that remain.
    EXPECT_TRUE(stream.seek(SEEK_ORIGIN_END, -4));
    char bytes[8] = {};
    EXPECT_EQ(stream.read(bytes, 8), 4u);
    EXPECT_EQ(std::string(bytes, 4), "6789");
    EXPECT_TRUE(stream.seek(SEEK_ORIGIN_BEGIN, 0));
    EXPECT_TRUE(stream.skip(3));
    EXPECT_EQ(stream.getAvailableBytes(), 7u);
    EXPECT_EQ(stream.write("abc", 3), 0u);  // the archive file is open for reading only
    // Only 7 bytes are left. As with the packed stream, a skip too far fails and still ends at the
    // end, position 10.
    EXPECT_FALSE(stream.skip(8));
    EXPECT_EQ(stream.getPosition(), 10u);
    // The original stands at its end, yet the clone gives the whole text: it does not share the
    // position.
    SmartPtr<IStream> copy(stream.clone());
    EXPECT_EQ(readAll(copy), "0123456789");
}

TEST_F(FlatArchiveTest, ClosingWaitsForTheLastReadStream) {
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/a.con", "abc"}}));
    ASSERT_TRUE(archive);
    SmartPtr<IStream> stream(archive->open("objects/a.con", FM_OPEN_EXISTING, FA_READ, 0));
    // Only asks for the close; the living stream holds it back.
    archive->closeFile();
    EXPECT_EQ(readAll(stream), "abc");  // still open while a stream lives
    // Letting go of the last stream must come before the next open, so that it starts with no
    // stream left.
    stream.reset();
    EXPECT_EQ(openText(archive, "objects/a.con"), "abc");  // a new stream opens the file again
    archive->closeFile();
    char bytes[3];
    unsigned int read = 0;
    // readFile needs no stream from the caller and works after closeFile() too.
    EXPECT_TRUE(archive->readFile("objects/a.con", bytes, 3, read));
    EXPECT_EQ(read, 3u);
}

TEST_F(FlatArchiveTest, EditsTheTableInMemoryOnly) {
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/a.con", "abc"}}));
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->setFileTime("objects/a.con", 77));
    // The doubled slash makes this a different key, so no entry is found.
    EXPECT_FALSE(archive->setFileTime("objects//a.con", 77));  // delimiters only, no other normalising
    FileInfo info;
    ASSERT_TRUE(archive->getFileInfo("objects/a.con", info));
    EXPECT_EQ(info.mLastWriteTime, 77u);
    // The table has one time for an entry: it serves as both write and creation time, while the
    // access time stays 0.
    EXPECT_EQ(info.mCreationTime, 77u);
    EXPECT_EQ(info.mLastAccessTime, 0u);

    // The archive file is open for reading: nothing is packed and nothing recorded.
    tarvos::test::DebugCapture capture;
    EXPECT_FALSE(archive->writeFile("objects/new.con", "x", 1, true));
    EXPECT_FALSE(archive->fileExists("objects/new.con"));
    EXPECT_FALSE(capture.errors().empty());

    // Takes the entry out of the table, whatever the case of the letters, so a second delete finds
    // nothing.
    EXPECT_TRUE(archive->deleteFile("Objects/A.con"));
    EXPECT_FALSE(archive->deleteFile("objects/a.con"));
    EXPECT_FALSE(archive->fileExists("objects/a.con"));
}

TEST_F(FlatArchiveTest, AlignmentPadsToThePowerOfTwoAbove) {
    // The result is the next power of two strictly above the value, so 2048 gives 4096 and not
    // itself. Zero stays zero, and the top bit stays as it is because 32 bits hold no higher
    // power.
    EXPECT_EQ(FlatArchive::roundAlignment(0), 0u);
    EXPECT_EQ(FlatArchive::roundAlignment(1), 2u);
    EXPECT_EQ(FlatArchive::roundAlignment(3), 4u);
    EXPECT_EQ(FlatArchive::roundAlignment(2048), 4096u);
    EXPECT_EQ(FlatArchive::roundAlignment(0x80000000u), 0x80000000u);

    // The first file's data ends at 5000; with 2048 the next starts at 8192 after 3192 padding bytes.
    std::string first = textBytes(5000 - kFlatHeaderSize);
    SmartPtr<MemStream> out(new MemStream());
    FlatArchivePacker packer(out);
    ASSERT_TRUE(packer.addFile("objects/a", first.data(), unsigned(first.size())));
    // Rounded up to 4096, which is why the second file starts at 8192; true steps of 2048 would
    // put it at 6144. It is set after the first file, so only the second one is moved.
    packer.setAlignment(2048);
    ASSERT_TRUE(packer.addFile("objects/b", "second", 6));
    ASSERT_TRUE(packer.finish());
    // Taken after finish(), since the archive needs its table before the reader can load it.
    std::string bytes(reinterpret_cast<const char*>(out->getPtr()), out->getSize());
    EXPECT_TRUE(bytes.substr(5000, 3192) == std::string(3192, '\xDE'));
    EXPECT_EQ(bytes.substr(8192, 6), "second");
    SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->getFileList().at("objects/b").dataOffset, 8192u);
    EXPECT_TRUE(openText(archive, "objects/a") == first);
    EXPECT_EQ(openText(archive, "objects/b"), "second");
}

TEST_F(FlatArchiveTest, MountBaseFollowsTheArchiveName) {
    // The base is what follows the Archives folder, without the extension and with forward
    // slashes. A numeric ending such as _001 is dropped, so numbered archives share a base, while
    // map_x keeps its ending. The folder name is matched with its case: below archives the whole
    // path becomes the base.
    struct Case {
        const char* path;
        const char* base;
    } cases[] = {
        {"a/Archives/objects.tpa", "objects/"},   {"a/Archives/texture_001.tpa", "texture/"},
        {"a/Archives/sub/game.tpa", "sub/game/"}, {"a\\Archives\\map_x.tpa", "map_x/"},
        {"a/archives/x.tpa", "a/archives/x/"},     {"x.tpa", "x/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlatArchive::mountBaseOf(c.path), c.base) << c.path;
}

TEST_F(FlatArchiveTest, AcceptsOnlyKnownArchiveIds) {
    if (tarvos::test::kServerBuild)
        GTEST_SKIP() << "the server keeps its own set";
    // One of the game's own ids, which is still refused as long as no list offers it.
    std::string game = packArchive({{"objects/a", "a"}}, {FAC_NONE, 0, kGameArchiveIds[1]});
    tarvos::test::DebugCapture capture;
    EXPECT_FALSE(load("Archives/objects.tpa", game));
    EXPECT_FALSE(load("Archives/objects.tpa", packArchive({{"objects/a", "a"}}, {FAC_NONE, 0, 0x12345678})));
    EXPECT_TRUE(capture.records().empty());  // refused without a message

    tarvos::test::FakeArchiveIdList list({kGameArchiveIds[0], kGameArchiveIds[1], kGameArchiveIds[2]});
    // Declared outside the block so that it outlives the list: the id is checked while loading,
    // and the archive stays usable once the slot is restored.
    SmartPtr<FlatArchive> archive;
    {
        tarvos::test::ScopedSlot<IArchiveIdList*> listSlot(archiveIdList, &list);
        archive = load("Archives/objects.tpa", game);
    }
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->getArchiveId(), kGameArchiveIds[1]);
}

TEST_F(FlatArchiveTest, TheServerAcceptsItsOwnFixedSetOfArchiveIds) {
    if (!tarvos::test::kServerBuild)
        GTEST_SKIP() << "the game accepts its application's list";
    // The game's and both expansions' ids without any list; the application's list is never asked.
    struct OtherList : IArchiveIdList {
        // Offers the very id the last case expects to be refused; if the server asked this list,
        // that case would be accepted.
        int getArchiveIdCount() override { return 1; }
        int getArchiveId(int) override { return 0x12345678; }
    } list;
    archiveIdList = &list;
    tarvos::test::DebugCapture capture;
    const std::pair<std::uint32_t, bool> cases[] = {{kEngineArchiveId, true}, {kGameArchiveIds[0], true},
        {kGameArchiveIds[2], true}, {kXpackArchiveIds[0], true}, {kXpackArchiveIds[1], true}, {0x12345678, false}};
    for (auto [id, accepted] : cases) {
        SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", packArchive({{"objects/a", "a"}}, {FAC_NONE, 0, id}));
        EXPECT_EQ(static_cast<bool>(archive), accepted) << std::hex << id;
    }
    // The list is a local object, so the global pointer must be cleared before the test returns or
    // it would dangle.
    archiveIdList = nullptr;
    EXPECT_TRUE(capture.records().empty());
}

TEST_F(FlatArchiveTest, AShortHeaderIsOneError) {
    std::string bytes = packArchive({{"objects/a", "a"}});
    tarvos::test::DebugCapture capture;
    // One byte short of a full header, the closest case to the limit.
    EXPECT_FALSE(load("Archives/objects.tpa", bytes.substr(0, 155)));
    EXPECT_THAT(capture.errors(),
        testing::ElementsAre(testing::EndsWith("Archives/objects.tpa: the header is shorter than 156 bytes")));
}

TEST_F(FlatArchiveTest, AnArchiveThatIsThereButCannotBeReadIsNamedAndAMissingOneIsNot) {
    // A folder with the archive's name makes the path exist while opening it as a file fails.
    std::filesystem::create_directories(dir.path() / "Archives/level.tpa");  // there, but no file to read
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(handler->open(at("Archives/level.tpa"), files, false), nullptr);
    EXPECT_THAT(capture.errors(), testing::ElementsAre(testing::EndsWith("Archives/level.tpa cannot be read")));
    capture.clear();
    EXPECT_EQ(handler->open(at("Archives/none.tpa"), files, false), nullptr);
    EXPECT_TRUE(capture.records().empty()) << "a mod may lack an archive of the table";
}

TEST_F(FlatArchiveTest, DamagedTablesKeepWhatWasRead) {
    std::string bytes = packArchive({{"objects/a", "aa"}, {"objects/b", "bb"}, {"objects/c", "cc"}});
    // The first four bytes of the header hold the offset of the file table.
    std::uint32_t table = getU32(bytes, 0);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    std::string hugeCount = bytes;
    // The count is not trusted: reading ends where the bytes end, so the three real entries are
    // kept.
    tarvos::test::putU32(hugeCount, table, 0xfffffff0u);
    std::string hugeName = bytes;
    // Steps over the 4-byte count and the first entry: 4 bytes of name length, 9 of name and 24 of
    // fields, which puts the second entry at table + 41.
    tarvos::test::putU32(hugeName, table + 4 + 4 + 9 + 24, 0x7fffffffu);  // second name's length
    std::string farData = bytes;
    // 0x10000 is far beyond this small file. The first entry is dropped and reading stops there,
    // so the intact entries after it are lost as well.
    tarvos::test::putU32(farData, table + 4 + 4 + 9 + 8, 0x10000);  // first entry's data offset
    std::string noTable = bytes;
    tarvos::test::putU32(noTable, 0, static_cast<std::uint32_t>(bytes.size() + 1));
    // Reading keeps the entries before the first bad one. The truncated table is cut at table +
    // 46, which leaves the second entry its name length and one letter, so only objects/a
    // survives.
    const Case cases[] = {
        {"truncated table", bytes.substr(0, table + 4 + 4 + 9 + 24 + 5), {"objects/a"}},
        {"count beyond the file", hugeCount, {"objects/a", "objects/b", "objects/c"}},
        {"name length beyond the file", hugeName, {"objects/a"}},
        {"data beyond the file", farData, {}},
        {"table offset beyond the file", noTable, {}},
        {"data area only", bytes.substr(0, table), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", c.bytes);
        // Damage in the table does not refuse the archive; it loads with fewer entries or with
        // none.
        ASSERT_TRUE(archive);
        std::vector<std::string> names;
        for (const auto& [name, entry] : archive->getFileList())
            names.push_back(name);
        EXPECT_EQ(names, c.names);
        for (const std::string& name : names)
            EXPECT_EQ(openText(archive, name).size(), 2u);
    }
}

TEST_F(FlatArchiveTest, DamagedBlockTablesEndReadsShort) {
    // Packs into three blocks, of 32768, 32768 and 1000 bytes.
    std::string text = textBytes(65536 + 1000);
    std::string bytes = packArchive({{"objects/b", text}}, {FAC_LZO});
    std::uint32_t data = kFlatHeaderSize;
    // After the 4-byte count, each block has a 12-byte record: compressed size, uncompressed size
    // at +4 and offset at +8. So data + 4 + 12 + 4 is the second block's uncompressed size, and
    // 40000 exceeds the 32768 a block may hold. The huge count times 12 wraps to 0 in 32 bits, so
    // its check must not be done in that width. The last column is how much text comes before the
    // damaged block.
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        std::size_t readable;
    } cases[] = {
        {"huge block count", data, 0x40000000u, 0},
        {"second block too large", data + 4 + 12 + 4, 40000, 32768},
        {"second block beyond the data", data + 4 + 12 + 8, 0x7fffff00u, 32768},
        {"first block's compressed size", data + 4, 100, 0},
        {"last block shorter than said", data + 4 + 24 + 4, 999, 65536},
    };
    for (bool view : {true, false}) {
        mapped = view;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", mapped " << view);
            std::string damaged = bytes;
            tarvos::test::putU32(damaged, c.offset, c.value);
            SmartPtr<FlatArchive> archive = load("Archives/objects.tpa", damaged);
            // Block tables are not looked at while loading, so the damage only shows once the
            // entry is opened and read.
            ASSERT_TRUE(archive);
            tarvos::test::DebugCapture capture;
            std::string read = openText(archive, "objects/b");
            // The whole blocks before the damage come through and nothing of the bad one. With 0
            // readable the text is empty and not <null>: the entry opens but gives no bytes.
            EXPECT_EQ(read, text.substr(0, c.readable));
            EXPECT_FALSE(capture.errors().empty());
        }
    }
}

TEST_F(FlatArchiveTest, AnArchiveWithAnEntryOutsideItsMountBaseIsRefused) {
    // In the first case one stray entry refuses the whole archive, although objects/a is fine. In
    // the second the name begins with objects but not with objects/, so the slash has to be part
    // of the comparison.
    const struct {
        const char* entry;
        std::vector<ArchiveFile> files;
    } cases[] = {
        {"data/x", {{"objects/a", "a"}, {"data/x", "x"}}},
        {"objectsx/a", {{"objectsx/a", "a"}}},
    };
    for (const auto& c : cases) {
        tarvos::test::DebugCapture capture;
        EXPECT_FALSE(load("Archives/objects.tpa", packArchive(c.files))) << c.entry;
        EXPECT_EQ(capture.errors(),
            std::vector<std::string>{
                "Archive " + at("Archives/objects.tpa") + " refused: its entry " + c.entry + " lies outside objects/"});
    }
    // Tools look inside without a mount base.
    SmartPtr<FlatArchive> archive(new FlatArchive(handler));
    // Opens the file the last case left on disk, the same bytes that load() has just refused.
    EXPECT_TRUE(archive->openForInspection(at("Archives/objects.tpa"), files));
    EXPECT_TRUE(archive->fileExists("objectsx/a"));
}

}  // namespace
}  // namespace quor::tal2::io
