/*
 * Runs the disk file system against real files in a temporary folder, from path clean-up and open
 * modes to mapped views, background transfers, listings and change listeners. Files are often
 * prepared or checked through dir or std::filesystem, so the system's answers are held against the
 * disk and not just against its own cache. Opened streams go into a SmartPtr and are reset before
 * the same file is reopened or its bytes are compared. The load counters are global, so the test
 * that reads them resets them before and after.
 */
#include "core/LoadStat.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileStream.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/RefCount.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

namespace quor::tal2::io {
namespace {

using tarvos::test::readAll;

namespace fs = std::filesystem;

struct Win32FileSystemTest : ::testing::Test {
    // The temporary folder's path joined with a relative one, in the given separator style.
    std::string at(const std::string& relative) const { return dir.path().string() + "/" + relative; }

    // Declared before system, so the folder is still there while the file system is destroyed.
    tarvos::test::TempDir dir;
    SmartPtr<Win32FileSystem> system{new Win32FileSystem()};
};

TEST_F(Win32FileSystemTest, FixesPathsToBackslashForm) {
    // One folder is set without a closing separator and the other with one; both must join the
    // rest of the name with a single backslash.
    system->setTempPath("/var/t");
    system->setPersistentPath("p\\");
    // A known prefix is replaced or dropped, separators become backslashes, doubled ones collapse
    // and a folder followed by .. cancels out. So pers:/a/../b becomes p\b. A .. with no folder
    // before it stays: in a\b\..\..\..\c two of the three cancel a and b, leaving ..\c. The
    // unknown prefix abcd: is kept.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\data\\x.con", "data\\x.con"}, {"temp:\\log.txt", "\\var\\t\\log.txt"},
        {"TEMP:\\log.txt", "\\var\\t\\log.txt"}, {"pers:/a/../b", "p\\b"},
        {"user:\\x", "x"},                    {"abcd:\\x", "abcd:\\x"},
        {"a\\\\b\\..\\c", "a\\c"},           {"a/b/../c", "a\\c"},
        {"b\\..\\c", "c"},                   {"\\..\\x", "\\..\\x"},
        {"a\\b\\..\\..\\..\\c", "..\\c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(system->fixFileName(c.in), c.out) << c.in;
    // Unlike fixFileName, fixPath closes its result with a separator, even for an empty path.
    EXPECT_EQ(system->fixPath(""), "\\");
    EXPECT_EQ(system->fixPath("a/b"), "a\\b\\");
}

TEST_F(Win32FileSystemTest, OpenModesAndAccess) {
    std::string path = at("f.txt");
    // Values outside the known modes and accesses are turned down before the disk is touched,
    // which the exists check below confirms: even FM_CREATE leaves no file behind.
    EXPECT_EQ(system->open(path, FileMode(4), FA_WRITE, 0), nullptr);
    EXPECT_EQ(system->open(path, FM_CREATE, FileAccess(3), 0), nullptr);
    EXPECT_EQ(system->open(path, FM_OPEN_EXISTING, FA_READ, 0), nullptr);
    EXPECT_FALSE(fs::exists(path));

    SmartPtr<IStream> created(system->open(path, FM_CREATE_NEW, FA_WRITE, 0));
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->canRead());
    EXPECT_EQ(created->write("hello", 5), 5u);
    unsigned char byte;
    EXPECT_EQ(created->read(&byte, 1), 0u);
    created.reset();
    // FM_CREATE_NEW insists on a name that is not taken yet, so the second attempt fails.
    EXPECT_EQ(system->open(path, FM_CREATE_NEW, FA_WRITE, 0), nullptr);

    SmartPtr<IStream> plain(system->open(path, FM_OPEN_EXISTING, FA_READ, 0));
    ASSERT_NE(plain, nullptr);
    // A plain read-only open comes wrapped in a buffering stream. The loop below shows the two
    // ways to get the bare file stream: asking for it by flag, or opening for writing as well.
    EXPECT_NE(plain->queryInterface(IID_IBufferedStream), nullptr);
    EXPECT_EQ(readAll(plain), "hello");
    plain.reset();
    for (auto [access, flags] : {std::pair{FA_READ, OPEN_FLAG_UNBUFFERED}, {FA_READ_WRITE, 0u}}) {
        SmartPtr<IStream> direct(system->open(path, FM_OPEN_EXISTING, access, flags));
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(direct->queryInterface(IID_IBufferedStream), nullptr);
        // The read-write pass puts J over the h of hello, which is why the next read gives Jello.
        // The read-only pass must report 0 bytes written and leave the file alone.
        EXPECT_EQ(direct->write("J", 1), access == FA_READ_WRITE ? 1u : 0u);
    }

    SmartPtr<IStream> either(system->open(path, FM_OPEN_OR_CREATE, FA_READ_WRITE, 0));
    ASSERT_NE(either, nullptr);
    EXPECT_EQ(readAll(either), "Jello");
    either.reset();
    // FM_CREATE empties a file that exists, whereas FM_OPEN_OR_CREATE above kept its contents.
    SmartPtr<IStream> truncated(system->open(path, FM_CREATE, FA_READ_WRITE, 0));
    ASSERT_NE(truncated, nullptr);
    EXPECT_EQ(static_cast<INonlinearStream*>(truncated->queryInterface(IID_INonlinearStream))->getSize(), 0u);
}

TEST_F(Win32FileSystemTest, MappedOpensGiveAReadOnlyViewOfTheWholeFile) {
    dir.write("f.bin", "0123456789");
    dir.write("empty.bin", "");
    SmartPtr<IStream> stream(system->open(at("f.bin"), FM_OPEN_EXISTING, FA_READ, OPEN_FLAG_MAPPED));
    ASSERT_NE(stream, nullptr);
    auto* view = static_cast<IMemMapStream*>(stream->queryInterface(IID_IMemMapStream));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view->getPtr()), view->getSize()), "0123456789");
    EXPECT_FALSE(view->canWrite());
    EXPECT_EQ(view->write("x", 1), 0u);
    EXPECT_TRUE(view->seek(SEEK_ORIGIN_END, -3));
    // Offset 11 is past the ten bytes. The failed seek leaves the position at 10 - 3 = 7, so the
    // following read still gives 789.
    EXPECT_FALSE(view->seek(SEEK_ORIGIN_BEGIN, 11));
    EXPECT_EQ(readAll(view), "789");
    EXPECT_FALSE(view->skip(1));
    // The clone starts at the beginning, although the stream it was made from stands at the end.
    SmartPtr<IStream> copy(view->clone());
    stream.reset();  // the view lives on with its last stream
    EXPECT_EQ(readAll(copy), "0123456789");

    // No view: written or empty files, or background transfers; they open as they would without the flag.
    struct Case {
        const char* file;
        FileAccess access;
        unsigned int flags;
    } cases[] = {{"f.bin", FA_READ_WRITE, OPEN_FLAG_MAPPED},
        {"empty.bin", FA_READ, OPEN_FLAG_MAPPED},
        {"f.bin", FA_READ, OPEN_FLAG_MAPPED | OPEN_FLAG_ASYNC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SmartPtr<IStream> plain(system->open(at(c.file), FM_OPEN_EXISTING, c.access, c.flags));
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->queryInterface(IID_IMemMapStream), nullptr);
    }
    EXPECT_EQ(system->open(at("missing.bin"), FM_OPEN_EXISTING, FA_READ, OPEN_FLAG_MAPPED), nullptr);
}

TEST_F(Win32FileSystemTest, CreatingMakesTheFoldersOnTheWay) {
    // Neither new nor dir exists yet; opening for creation makes both. writeFile below does the
    // same for its path.
    SmartPtr<IStream> stream(system->open(at("new\\dir\\f.txt"), FM_CREATE, FA_WRITE, 0));
    ASSERT_NE(stream, nullptr);
    stream.reset();
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "new/dir/f.txt"));
    EXPECT_TRUE(system->writeFile(at("w/x/y.bin"), "abc", 3, false));
    EXPECT_EQ(dir.read("w/x/y.bin"), "abc");
}

TEST_F(Win32FileSystemTest, NamesResolveWithoutRegardToCaseAndTheCacheFollowsChanges) {
    // The mixed case is what is on disk; the lookups that follow spell folders and file
    // differently and must still reach it.
    dir.write("Data/Levels/Map.CON", "map");
    SmartPtr<IStream> stream(system->open(at("data\\LEVELS\\map.con"), FM_OPEN_EXISTING, FA_READ, 0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readAll(stream), "map");
    stream.reset();
    EXPECT_TRUE(system->fileExists(at("DATA/levels/MAP.con")));

    // Created, moved and deleted entries are seen at once in any case.
    ASSERT_TRUE(system->writeFile(at("data/levels/New.con"), "n", 1, false));
    EXPECT_TRUE(system->fileExists(at("Data/Levels/NEW.CON")));
    // Both ends of a move have to be updated in the cache: the old name must stop resolving and
    // the new one must start to.
    ASSERT_TRUE(system->moveFile(at("data/levels/new.con"), at("DATA/Levels/Moved.con")));
    EXPECT_FALSE(system->fileExists(at("data/levels/new.con")));
    EXPECT_TRUE(system->fileExists(at("data/levels/moved.CON")));
    ASSERT_TRUE(system->copyFile(at("data/levels/moved.con"), at("data/levels/copy.con"), true));
    // The last argument forbids replacing a file. COPY.con counts as taken because copy.con
    // exists, so the check has to ignore case too.
    EXPECT_FALSE(system->copyFile(at("data/levels/moved.con"), at("data/levels/COPY.con"), true));
    EXPECT_TRUE(system->deleteFile(at("data/LEVELS/MOVED.con")));
    EXPECT_FALSE(system->fileExists(at("data/levels/moved.con")));
    EXPECT_FALSE(system->deleteFile(at("data/levels/moved.con")));
}

TEST_F(Win32FileSystemTest, WholeFileReadsAndWrites) {
    dir.write("empty", "");
    char buffer[8];
    // Starts at a value no read here gives, so the 0 below must have been stored by the call. An
    // empty file is a success with 0 bytes, a missing one a failure.
    unsigned int read = 99;
    EXPECT_TRUE(system->readFile(at("empty"), buffer, 8, read));
    EXPECT_EQ(read, 0u);
    EXPECT_FALSE(system->readFile(at("missing"), buffer, 8, read));

    EXPECT_FALSE(system->writeFile(at("zero"), "", 0, true));  // created, but nothing written
    EXPECT_TRUE(fs::exists(dir.path() / "zero"));
    EXPECT_TRUE(system->writeFile(at("data"), "0123456789", 10, false));
    // With false as the last argument an existing file is not overwritten, so the ten digits are
    // still there for the read below.
    EXPECT_FALSE(system->writeFile(at("data"), "x", 1, false));
    // A buffer smaller than the file is filled and counts as success: 8 of the 10 bytes arrive.
    EXPECT_TRUE(system->readFile(at("data"), buffer, 8, read));
    EXPECT_EQ(read, 8u);
    EXPECT_EQ(std::string(buffer, 8), "01234567");
}

TEST_F(Win32FileSystemTest, StreamPositionsCloneAndStatistics) {
    std::string data(1000, '\0');
    std::iota(data.begin(), data.end(), 0);
    dir.write("d.bin", data);
    // The counters are shared by the whole process, so they are set to zero before the opens and
    // reads that are counted.
    loadStat->resetLoadStats();
    // Without a buffer in between, the byte counter follows the sizes actually read and can be
    // checked exactly.
    SmartPtr<IStream> stream(system->open(at("d.bin"), FM_OPEN_EXISTING, FA_READ, OPEN_FLAG_UNBUFFERED));
    ASSERT_NE(stream, nullptr);
    auto* s = static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream));
    EXPECT_TRUE(s->skip(100));
    EXPECT_EQ(s->getPosition(), 100u);
    EXPECT_EQ(s->getAvailableBytes(), 900u);
    // 100 - 101 would be -1, so the seek is refused.
    EXPECT_FALSE(s->seek(SEEK_ORIGIN_CURRENT, -101));
    EXPECT_TRUE(s->seek(SEEK_ORIGIN_END, -1));
    unsigned char last[4];
    // Four bytes are asked for at position 999 of 1000, so one arrives.
    EXPECT_EQ(s->read(last, 4), 1u);
    EXPECT_EQ(s->read(last, 4), 0u);  // at the end

    // Cloning opens the file a second time and starts at byte 0, not at the end where this stream
    // stands.
    SmartPtr<IStream> copy(s->clone());
    ASSERT_NE(copy, nullptr);
    unsigned char first;
    EXPECT_EQ(copy->read(&first, 1), 1u);
    EXPECT_EQ(first, 0);
    copy.reset();
    // Two opens are the original and its clone; two bytes are the last one read through the
    // original and the first one through the clone.
    EXPECT_EQ(loadStat->mFileOpens, 2u);
    EXPECT_EQ(loadStat->mBytesRead, 2u);
    stream.reset();
    loadStat->resetLoadStats();

    fs::remove(dir.path() / "d.bin");
    // Read access is enough for FM_OPEN_OR_CREATE to make the missing file.
    SmartPtr<IStream> gone(system->open(at("d.bin"), FM_OPEN_OR_CREATE, FA_READ, 0));
    ASSERT_NE(gone, nullptr);
    fs::remove(dir.path() / "d.bin");
    // The file cannot be opened again: no clone that reads nothing.
    EXPECT_EQ(gone->clone(), nullptr);
}

TEST_F(Win32FileSystemTest, PositionedTransfersLargeOnesInTheBackground) {
    std::string data(2000, 'a');
    std::iota(data.begin(), data.end(), 0);
    dir.write("d.bin", data);
    SmartPtr<IStream> stream(system->open(at("d.bin"), FM_OPEN_EXISTING, FA_READ_WRITE, OPEN_FLAG_ASYNC));
    ASSERT_NE(stream, nullptr);
    auto* async = static_cast<IAsyncStream*>(stream->queryInterface(IID_IAsyncStream));
    ASSERT_NE(async, nullptr);
    // One byte above 500, the largest size this test sees completed at once; 501 is the smallest
    // it expects to go to the background. The buffer must outlive the transfers that fill it.
    std::vector<unsigned char> buffer(501);

    // The arguments are buffer, file offset and size. Byte i of the file holds i modulo 256, so a
    // read at offset 10 begins with 10.
    SmartPtr<IAsyncResult> small(async->beginRead(buffer.data(), 10, 500));
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->isCompleted());
    EXPECT_FALSE(small->wait(0));  // a synchronous result
    EXPECT_EQ(async->endRead(small), 500u);
    EXPECT_EQ(buffer[0], 10);
    small.reset();
    // Positioned transfers carry their own offset and leave the stream's position alone.
    EXPECT_EQ(static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream))->getPosition(), 0u);

    SmartPtr<IAsyncResult> large(async->beginRead(buffer.data(), 1000, 501));
    ASSERT_NE(large, nullptr);
    // Ending the transfer waits for it, so the buffer may be looked at from here on. Its first
    // byte is 1000 - 3 * 256 = 232.
    EXPECT_EQ(async->endRead(large), 501u);
    EXPECT_TRUE(large->isCompleted());
    EXPECT_EQ(buffer[0], static_cast<unsigned char>(1000));
    large.reset();

    // Three bytes at 1998 in a file of 2000 replace the last two and make it one byte longer.
    SmartPtr<IAsyncResult> write(async->beginWrite("xyz", 1998, 3));
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(async->endWrite(write), 3u);
    write.reset();
    // Released before it was ended: the transfer is still waited for.
    async->beginRead(buffer.data(), 0, 501)->release();
    // A transfer of no bytes yields no result object, so callers have to check for null before
    // ending it.
    EXPECT_EQ(async->beginRead(buffer.data(), 0, 0), nullptr);
    stream.reset();
    EXPECT_EQ(dir.read("d.bin").substr(1998), "xyz");

    SmartPtr<IStream> reader(system->open(at("d.bin"), FM_OPEN_EXISTING, FA_READ, OPEN_FLAG_ASYNC));
    auto* readOnly = static_cast<IAsyncStream*>(reader->queryInterface(IID_IAsyncStream));
    EXPECT_EQ(readOnly->beginWrite("x", 0, 1), nullptr);
    EXPECT_EQ(readOnly->beginRead(buffer.data(), 5000, 10), nullptr);  // past the end: nothing read
}

TEST_F(Win32FileSystemTest, ListingsSkipDotFilesAndJoinNestedNames) {
    dir.write("list/b.txt", "bb");
    dir.write("list/.hidden", "");
    dir.write("list/sub/c.txt", "");
    // The returned number is the length of the whole list: the entry already there plus b.txt and
    // sub makes 3. The dot file is left out.
    std::vector<FileInfo> list(1);  // entries already in the list stay in front
    EXPECT_EQ(system->findFiles(at("list"), false, list), 3u);
    EXPECT_EQ(list[1].mName, "b.txt");
    EXPECT_EQ(list[1].mSize, 2u);
    EXPECT_EQ(list[2].mName, "sub");
    EXPECT_TRUE(list[2].mIsDirectory);

    // A closing slash on the folder must make no difference. A sub-folder comes before its
    // contents, whose names are relative to the listed folder and joined with a backslash.
    for (const char* folder : {"list/", "list"}) {
        list.clear();
        EXPECT_EQ(system->findFiles(at(folder), true, list), 3u) << folder;
        EXPECT_EQ(list[1].mName, "sub");
        EXPECT_EQ(list[2].mName, "sub\\c.txt");
    }
    // A missing folder adds nothing, so the 3 entries of the last pass are counted again.
    EXPECT_EQ(system->findFiles(at("nothing"), false, list), 3u);

    // Names that differ only in case are listed once.
    dir.write("twins/A.txt", "");
    // Two separate files need a disk that tells case apart. Since lookups ignore case, listing
    // both would show a name that cannot be reached on its own.
    dir.write("twins/a.txt", "");
    list.clear();
    EXPECT_EQ(system->findFiles(at("twins"), false, list), 1u);
}

TEST_F(Win32FileSystemTest, RecursiveListingsDoNotEnterAFolderAgainThroughALink) {
    dir.write("loop/f.txt", "f");
    dir.write("loop/sub/g.txt", "g");
    dir.write("other/h.txt", "h");
    // Two links to the folder itself would list its file 2^64 times; one up from a sub-folder loops too.
    fs::create_directory_symlink(".", dir.file("loop/self1"));
    fs::create_directory_symlink(".", dir.file("loop/self2"));
    fs::create_directory_symlink("..", dir.file("loop/sub/up"));
    // A link to a folder outside the path being listed is followed.
    fs::create_directory_symlink("../other", dir.file("loop/side"));
    std::vector<FileInfo> list;
    system->findFiles(at("loop"), true, list);
    std::vector<std::string> names;
    for (const FileInfo& info : list)
        names.push_back(info.mName);
    // The looping links appear as entries but nothing below them does. The comparison also fixes
    // the order, by name within a folder with each folder's contents right after it.
    EXPECT_EQ(names,
        (std::vector<std::string>{"f.txt", "self1", "self2", "side", "side\\h.txt", "sub", "sub\\g.txt", "sub\\up"}));
}

// Links that do not loop but reach one folder many ways: each folder of the chain holds a file and two
// links to the next, which would list the last folder 2^13 times. Each folder is entered once.
TEST_F(Win32FileSystemTest, RecursiveListingsEnterEachFolderOnceHoweverManyLinksLeadThere) {
    // The last folder is n13, thirteen links away from n0, with two choices at each step.
    constexpr int kFolders = 14;
    for (int i = 0; i < kFolders; ++i) {
        const std::string folder = "chain/n" + std::to_string(i);
        dir.write(folder + "/f.txt", "f");
        // The last folder gets no links, which ends the chain. Link targets are relative to the
        // folder that holds the link, hence the ../ in front.
        if (i + 1 < kFolders)
            for (const char* link : {"x", "y"})
                fs::create_directory_symlink("../n" + std::to_string(i + 1), dir.file(folder + "/" + link));
    }
    std::vector<FileInfo> list;
    // Both links of a folder are listed but just one is entered, so the total is 3 * 13 + 1 = 40
    // entries.
    system->findFiles(at("chain/n0"), true, list);
    // A file and two links in every folder but the last, which holds its file only; each file once, at the
    // depth of its folder (through whichever link the listing met first).
    EXPECT_EQ(list.size(), std::size_t(3 * (kFolders - 1) + 1));
    // The number of backslashes in a name is the folder's depth: x\x\f.txt has two and lies in n2.
    // One file per depth means no folder was skipped or entered twice; a depth beyond 13 would
    // make at() throw.
    std::vector<int> filesAtDepth(kFolders);
    for (const FileInfo& info : list)
        if (info.mName.ends_with("f.txt"))
            ++filesAtDepth.at(std::count(info.mName.begin(), info.mName.end(), '\\'));
    EXPECT_EQ(filesAtDepth, std::vector<int>(kFolders, 1));
}

TEST_F(Win32FileSystemTest, FileInfoAndFullNames) {
    dir.write("i/info.txt", "1234");
    FileInfo info;
    // The name comes back as it is spelled on disk, not as it was asked for.
    ASSERT_TRUE(system->getFileInfo(at("i/INFO.txt"), info));
    EXPECT_EQ(info.mName, "info.txt");
    EXPECT_EQ(info.mSize, 4u);
    EXPECT_NE(info.mLastWriteTime, 0u);
    // A failed query still changes the struct: name and write time are cleared, so a caller cannot
    // count on its old contents.
    EXPECT_FALSE(system->getFileInfo(at("i/none.txt"), info));
    EXPECT_EQ(info.mName, "");
    EXPECT_EQ(info.mLastWriteTime, 0u);
    EXPECT_EQ(info.mSize, 4u);  // left as it was

    std::string name = "x.con";
    ASSERT_TRUE(system->getFullFileName(name));
    EXPECT_EQ(name, getFixPathDelimiters(fs::current_path().string(), '\\') + "\\x.con");
    // A name that is too long is refused and the string stays as it was, so a failure leaves no
    // half-built path.
    std::string longName(600, 'n');
    EXPECT_FALSE(system->getFullFileName(longName));
    EXPECT_EQ(longName.size(), 600u);
}

// Records each call as the folder and its mask, so that both the number of calls and their
// arguments can be compared at once.
struct FolderListener : RefCounted<IDirectoryChangeListener> {
    void onDirectoryChange(const std::string& directory, bool, unsigned int mask) override {
        calls.push_back(directory + " " + std::to_string(mask));
    }
    std::vector<std::string> calls;
};

TEST_F(Win32FileSystemTest, ListenersAreCalledAtEveryUpdate) {
    // Lives on the stack while the notifier holds a counted reference to it. It has to be removed
    // before the test ends, since the fixture's file system outlives this local.
    FolderListener listener;
    auto* notifier = static_cast<IDirectoryChangeNotifier*>(system->queryInterface(IID_IDirectoryChangeNotifier));
    ASSERT_NE(notifier, nullptr);
    EXPECT_TRUE(notifier->addListener(&listener, "textures", false, 16));
    EXPECT_EQ(tarvos::test::refCount(&listener), 2);
    // Nothing has changed in the folder, yet each update makes a call: listeners are polled, not
    // told of real changes.
    system->update();
    system->update();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"textures 16", "textures 16"}));
    notifier->removeListener(&listener);
    EXPECT_EQ(tarvos::test::refCount(&listener), 1);
    system->update();
    EXPECT_EQ(listener.calls.size(), 2u);
}

TEST_F(Win32FileSystemTest, FileManagerOverTheDiskSearchesModFolders) {
    dir.write("Mods/Extra/Objects/Tank.con", "tank");
    SmartPtr<FileManager> manager(new FileManager());
    manager->setBaseSystem(system);
    manager->addPath(at("mods/extra"));
    // The name is relative to the added folder, and its case matches neither the folder nor the
    // file on disk, so the manager's search and the disk lookup have to work together.
    SmartPtr<IStream> stream(manager->open("objects\\tank.CON", FM_OPEN_EXISTING, FA_READ, 0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readAll(stream), "tank");
    stream.reset();
    EXPECT_TRUE(manager->fileExists("OBJECTS/tank.con"));
}

}  // namespace
}  // namespace quor::tal2::io
