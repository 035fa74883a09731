/*
 * Reads a packed archive: loading opens the archive stream, reads the file table into a
 * case-insensitive map and checks each name against the mount base, and only then takes the
 * compression from the header. Look-ups are answered from that map, while file contents come from
 * one archive stream that all read streams share. Because they share it, closing is deferred until
 * the last counted read stream is gone, and a later request opens the stream again.
 */
#include "io/file/FlatArchive.h"

#include "core/Debug.h"
#include "io/api/ArchiveIds.h"
#include "io/file/ArchivePaths.h"
#include "io/file/BufferedStream.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/FlatLZOReadStream.h"
#include "io/file/FlatReadStream.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {

// A table entry is at least its name's length word and the entry itself.
constexpr unsigned int kMinTableEntrySize = 4 + kFlatEntrySize;
// A file table up to this size is read into memory at once and parsed there; a larger one (only a
// damaged table offset makes one) is parsed from the archive stream.
constexpr std::uint32_t kMaxTableInMemory = 32u << 20;

}  // namespace

FlatArchive::FlatArchive(FlatArchiveHandler* handler) : mHandler(addRefed(handler)) {}

// The archive stream goes first, then the file system, then the handler.
FlatArchive::~FlatArchive() = default;

// For "data/Archives/objects/crates_001.tpa" the base starts as
// "data/Archives/objects/crates_001", becomes "objects/crates_001" once the front is dropped, then
// "objects/crates" without the patch suffix, and "objects/crates/" is returned. A patch archive
// thus shares the mount base of the archive it patches.
std::string FlatArchive::mountBaseOf(const std::string& path) {
    std::string base = directoryOf(path) + extractFileNameWithoutExt(path);
    fixPathDelimiters(base, '/');
    // Delimiters are unified before this search, or a path with backslashes would not match. The
    // search is case-sensitive and takes the first match; the 9 below is the length of
    // "Archives/".
    std::size_t archives = base.find("Archives/");
    if (archives != std::string::npos)
        base.erase(0, archives + 9);
    cutPatchSuffix(base);
    return base + "/";
}

bool FlatArchive::open(const std::string& path, IFileSystem* fileSystem, bool create) {
    return load(path, fileSystem, create, false);
}

bool FlatArchive::openForInspection(const std::string& path, IFileSystem* fileSystem) {
    return load(path, fileSystem, false, true);
}

// The path and file system must be set before openArchiveStream, which uses both, and the mount
// base before loadFileList, which checks names against it. Creating is refused: with create set,
// nothing is opened.
bool FlatArchive::load(const std::string& path, IFileSystem* fileSystem, bool create, bool inspecting) {
    mPath = getFixPathDelimiters(path, '/');
    mMountBase = inspecting ? std::string() : mountBaseOf(path);
    mFileSystem.share(fileSystem);
    mCompression = FAC_NONE;
    if (create || !openArchiveStream() || !loadFileList(inspecting))
        return false;

    unsigned char header[kFlatHeaderSize];
    if (!mArchiveStream->seek(SEEK_ORIGIN_BEGIN, 0) || mArchiveStream->read(header, kFlatHeaderSize) != kFlatHeaderSize)
        return false;
    // Bytes 0 to 3 of the header hold the table offset, bytes 4 to 7 the compression, both
    // little-endian. The value is stored as found; open() turns away anything but FAC_NONE and
    // FAC_LZO.
    mCompression = static_cast<FACompression>(decodeLE<std::uint32_t>(header + 4));
    return true;
}

// Does nothing when the stream is already there, so callers may use it freely to reopen an archive
// that closeFile has closed.
bool FlatArchive::openArchiveStream() {
    if (mArchiveStream)
        return true;
    if (!mFileSystem)
        return false;
    SmartPtr<IStream> stream(
        mFileSystem->open(mPath, FM_OPEN_EXISTING, FA_READ, OPEN_FLAG_UNBUFFERED | OPEN_FLAG_MAPPED));
    // A stream that cannot seek is of no use here, since the table and each entry are reached by
    // offset; without INonlinearStream the archive counts as unreadable.
    if (stream)
        mArchiveStream.share(static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream)));
    if (!mArchiveStream) {
        // A missing archive is no fault (a mod lacks some of the table's); one that is there but unreadable is.
        if (mFileSystem->fileExists(mPath))
            debugError() << "Archive " << mPath << " cannot be read";
        return false;
    }
    mArchiveSize = mArchiveStream->getSize();
    return true;
}

bool FlatArchive::loadFileList(bool anyId) {
    unsigned char header[kFlatHeaderSize];
    if (!mArchiveStream->seek(SEEK_ORIGIN_BEGIN, 0) || mArchiveStream->read(header, kFlatHeaderSize) != kFlatHeaderSize) {
        debugError() << "Archive " << mPath << ": the header is shorter than " << kFlatHeaderSize << " bytes";
        return false;
    }
    mArchiveId = deriveArchiveId(header);
    // An archive with an unaccepted id is turned down without a message; inspection passes anyId
    // and goes on.
    if (!anyId && !isAcceptedArchiveId(mArchiveId))
        return false;

    std::uint32_t tableOffset = decodeLE<std::uint32_t>(header);
    if (mArchiveStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(tableOffset)) && tableOffset <= mArchiveSize) {
        // The table runs from its offset to the end of the file: 1,000,000 bytes with the table at
        // 999,000 give 1,000 bytes. The offset was compared with the size just above, so the
        // subtraction cannot wrap.
        std::uint32_t tableSize = mArchiveSize - tableOffset;
        SmartPtr<MemStream> table(tableSize <= kMaxTableInMemory ? new MemStream() : nullptr);
        if (table) {
            table->setSize(tableSize);
            // After a short read the table is emptied, so that readFileTable stops at the count
            // instead of parsing bytes that were never filled.
            if (tableSize && mArchiveStream->read(table->getPtr(), tableSize) != tableSize)
                table->setSize(0);
        }
        readFileTable(table ? static_cast<IStream*>(static_cast<IMemStream*>(table.get()))
                            : static_cast<IStream*>(mArchiveStream.get()));
    }

    // mountBaseOf ends its result with '/', so an empty base occurs only for inspection, where
    // names may lie anywhere.
    if (mMountBase.empty())
        return true;
    // A damaged or hostile archive could place files anywhere in the game's folders: it is not mounted.
    for (const auto& [name, entry] : mFileList) {
        if (!isBelowMountBase(name)) {
            debugError() << "Archive " << mPath << " refused: its entry " << name << " lies outside " << mMountBase;
            return false;
        }
    }
    return true;
}

// The table is a count, that many pairs of name and entry, then a second count and that many
// entries without names for deleted files. Entries read before a damaged one stay in the list, but
// the deleted ones are then not reached.
void FlatArchive::readFileTable(IStream* table) {
    std::uint32_t count = 0;
    if (!safeRead(table, count))
        return;
    // Names and entries are read one by one, so a damaged count allocates nothing in advance.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        File entry;
        if (table->getAvailableBytes() < kMinTableEntrySize || !safeRead(table, name) || !readEntry(table, entry)) {
            debugError() << "Archive " << mPath << ": file table damaged at entry " << i << " of " << count;
            return;
        }
        // Added in 64 bits because the sum can pass 2^32: offset 0xFFFFFFF0 with 0x20 stored bytes
        // would wrap to 0x10 in 32 bits and pass the test.
        if (std::uint64_t(entry.dataOffset) + entry.storedSize > mArchiveSize) {
            debugError() << "Archive " << mPath << ": the data of " << name << " lies beyond the end of the file";
            return;
        }
        // The end hint makes insertion cheap when the table is already in key order; other orders
        // still work. If a name comes twice, differing at most in case, the later entry replaces
        // the earlier one.
        mFileList.insert_or_assign(mFileList.end(), std::move(name), entry);
    }
    if (!safeRead(table, count))
        return;
    // Deleted files have no name left, but their data still takes up room in the archive, which is
    // why their entries are kept.
    for (std::uint32_t i = 0; i < count; ++i) {
        File entry;
        if (!readEntry(table, entry))
            return;
        mDeletedFiles.push_back(entry);
    }
}

// The mount base's closing '/' takes part in the comparison, so with base "objects/" the name
// "objects2/a" is rejected at its eighth character. A name without a directory is shorter than the
// base and fails at once.
bool FlatArchive::isBelowMountBase(const std::string& name) const {
    std::string directory = directoryOf(name);
    return directory.size() >= mMountBase.size() &&
           equalsIgnoreCase(directory, mMountBase, static_cast<int>(mMountBase.size()));
}

// The fields take 4 + 4 + 4 + 8 + 4 = 24 bytes, which is kFlatEntrySize. They are read one by one
// because the struct in memory may contain padding; writeEntry must keep the same order.
bool FlatArchive::readEntry(IStream* stream, File& entry) {
    return safeRead(stream, entry.storedSize) && safeRead(stream, entry.size) && safeRead(stream, entry.dataOffset) &&
           safeRead(stream, entry.time) && safeRead(stream, entry.reserved);
}

bool FlatArchive::writeEntry(IStream* stream, const File& entry) {
    return write(stream, entry.storedSize) == 4 && write(stream, entry.size) == 4 &&
           write(stream, entry.dataOffset) == 4 && write(stream, entry.time) == 8 && write(stream, entry.reserved) == 4;
}

const FlatArchive::File* FlatArchive::findEntry(const std::string& path) const {
    auto found = mFileList.find(path);
    return found == mFileList.end() ? nullptr : &found->second;
}

INonlinearStream* FlatArchive::getArchiveStream() {
    openArchiveStream();
    return mArchiveStream;
}

const unsigned char* FlatArchive::getArchiveBytes() {
    if (!openArchiveStream() || mArchiveStream->canWrite())
        return nullptr;
    auto* view = static_cast<IMemMapStream*>(mArchiveStream->queryInterface(IID_IMemMapStream));
    // A view shorter than the size the table was checked against is never handed out.
    return view && view->getSize() >= mArchiveSize ? view->getPtr() : nullptr;
}

void FlatArchive::addReadStream() {
    openArchiveStream();
    ++mReadStreamCount;
}

void FlatArchive::removeReadStream() {
    // The test for a positive count keeps an unmatched call from wrapping the unsigned counter.
    // With two streams open, closeFile only marks the close; the count goes 2, 1, 0 and the
    // archive stream is released at 0. A stream added in between delays the close but does not
    // cancel it.
    if (mReadStreamCount > 0 && --mReadStreamCount == 0 && mClosePending) {
        mArchiveStream.reset();
        mClosePending = false;
    }
}

void FlatArchive::closeFile() {
    if (mReadStreamCount == 0)
        mArchiveStream.reset();
    else
        mClosePending = true;
}

// The path must already be a look-up key, as findEntry does not normalise it. The flags have no
// effect here.
IStream* FlatArchive::open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) {
    if (mCompression != FAC_NONE && mCompression != FAC_LZO)
        return nullptr;
    if (mode == FM_CREATE) {
        debugError() << "Archive " << mPath << ": cannot create " << path << ", an archive is read-only";
        return nullptr;
    }
    const File* entry = findEntry(path);
    if (mode != FM_OPEN_EXISTING || !entry)
        return nullptr;
    if (mCompression == FAC_LZO) {
        if (access == FA_READ_WRITE) {
            debugError() << "Not supported: archive " << mPath << ": the compressed entry " << path
                         << " opens for reading only";
            return nullptr;
        }
        return static_cast<INonlinearStream*>(new FlatLZOReadStream(this, *entry, path));
    }
    // With the archive in memory, detach() passes the local reference on to the caller. Otherwise
    // a BufferedStream goes in front, so that small reads do not each go to the shared archive
    // stream.
    SmartPtr<FlatReadStream> stream(new FlatReadStream(this, *entry, path));
    if (getArchiveBytes())
        return static_cast<INonlinearStream*>(stream.detach());  // reads are copies from memory already
    auto* buffered = new BufferedStream();
    buffered->setStream(stream.get());
    return static_cast<INonlinearStream*>(buffered);
}

bool FlatArchive::fileExists(const std::string& path) { return findEntry(path) != nullptr; }

// Changes only the lists in memory; the archive file keeps its bytes. The entry moves to the
// deleted list so that its space still counts as taken.
bool FlatArchive::deleteFile(const std::string& path) {
    auto found = mFileList.find(path);
    if (found == mFileList.end())
        return false;
    mDeletedFiles.push_back(found->second);
    mFileList.erase(found);
    return true;
}

bool FlatArchive::moveFile(const std::string&, const std::string&) { return false; }

bool FlatArchive::copyFile(const std::string&, const std::string&, bool) { return false; }

// An unknown path returns false and leaves read untouched; an empty entry or a zero size also
// returns false, with read at 0.
bool FlatArchive::readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) {
    const File* entry = findEntry(path);
    if (!entry)
        return false;
    read = 0;
    INonlinearStream* stream = getArchiveStream();
    if (!stream || !stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(entry->dataOffset)))
        return false;
    if (mCompression == FAC_NONE) {
        // The smallest of the three sizes keeps the read inside both the buffer and the entry: a
        // buffer of 100 bytes for an entry of 40 receives 40.
        read = stream->read(buffer, std::min({size, entry->size, entry->storedSize}));
    } else if (mCompression == FAC_LZO) {
        SmartPtr<FlatLZOReadStream> lzoStream(new FlatLZOReadStream(this, *entry, path));
        read = lzoStream->read(buffer, size);
    }
    return read != 0;
}

// The prefix is matched as plain text, so a directory needs its closing '/'. With "objects/" and
// the entries "objects/a.x", "objects/sub/b.x" and "objects/sub/c.x", a plain search lists "a.x"
// and "sub", a recursive one "a.x", "sub/b.x" and "sub/c.x". A listed directory carries the size
// and times of the first entry found in it.
unsigned int FlatArchive::findFiles(const std::string& prefix, bool recursive, std::vector<FileInfo>& list) {
    list.clear();
    for (const auto& [name, entry] : mFileList) {
        if (name.size() < prefix.size() || !equalsIgnoreCase(name, prefix, static_cast<int>(prefix.size())))
            continue;
        FileInfo info;
        info.mName = name.substr(prefix.size());
        info.mSize = infoSize(entry);
        info.mCreationTime = info.mLastAccessTime = info.mLastWriteTime = entry.time;
        std::size_t slash = info.mName.find('/');
        if (!recursive && slash != std::string::npos) {
            info.mName.erase(slash);
            info.mIsDirectory = true;
            bool listed = std::any_of(list.begin(), list.end(), [&](const FileInfo& other) {
                return other.mIsDirectory && other.mName == info.mName;
            });
            if (listed)
                continue;
        }
        list.push_back(std::move(info));
    }
    return static_cast<unsigned int>(list.size());
}

// The name returned is the path as asked, whose case may differ from the stored one. The last
// access time is 0 here, whereas findFiles fills it with the entry's time.
bool FlatArchive::getFileInfo(const std::string& path, FileInfo& info) {
    const File* entry = findEntry(path);
    if (!entry)
        return false;
    info.mName = path;
    info.mIsDirectory = false;
    info.mSize = infoSize(*entry);
    info.mCreationTime = info.mLastWriteTime = entry->time;
    info.mLastAccessTime = 0;
    return true;
}

// For LZO the stored size covers the block table and packed blocks, so the uncompressed size is
// reported instead.
std::uint32_t FlatArchive::infoSize(const File& entry) const {
    return mCompression == FAC_LZO ? entry.size : entry.storedSize;
}

bool FlatArchive::getFullFileName(std::string& name) {
    name = mPath;
    return true;
}

void FlatArchive::update() {}

IArchiveHandler* FlatArchive::getHandler() { return mHandler; }

// Unlike findEntry, this accepts backslashes. The new time lives in memory only and is not written
// to the archive.
bool FlatArchive::setFileTime(const std::string& path, std::uint64_t time) {
    auto found = mFileList.find(getFixPathDelimiters(path, '/'));
    if (found == mFileList.end())
        return false;
    found->second.time = time;
    return true;
}

// Zero stands for an unknown path as well as for an archive without compression.
unsigned int FlatArchive::getCompressedSize(const std::string& path) {
    const File* entry = findEntry(path);
    return entry && mCompression != FAC_NONE ? entry->storedSize : 0;
}

}  // namespace quor::tal2::io
