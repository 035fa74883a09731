/*
 * Reads files out of a zip archive that lies on another file system, and offers them through the
 * same file system interface, read-only. Opening the archive finds the end record, walks the
 * central directory and keeps an Entry for each file; lookups then search that table by name.
 * Opening an entry checks its sizes and has readFile unpack it whole into a memory stream. The
 * reads share the position of mArchiveStream, so readFile seeks before it reads and calls must not
 * overlap.
 */
#include "io/file/ZipArchive.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "io/file/ZipArchiveHandler.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

namespace {

constexpr unsigned int kEndRecordSize = 22;
constexpr unsigned int kEndRecordSearchLimit = 65557;  // the record plus the longest comment
// The window is one end record longer than the step (1024 - 1002 = 22), so a record that crosses
// the edge of one window lies whole in its neighbour.
constexpr unsigned int kSearchWindow = 1024;
constexpr unsigned int kSearchStep = 1002;
// Both header sizes leave out the 4-byte signature that the zip format counts in: 46 bytes for a
// central header, 30 for a local one.
constexpr unsigned int kCentralHeaderSize = 42;
constexpr unsigned int kLocalHeaderSize = 26;
constexpr unsigned int kMaxNameLength = 1024;
constexpr unsigned int kInflateInputSize = 4192;
// Deflate turns one byte into at most 1032.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

const unsigned char kEndSignature[4] = {0x50, 0x4B, 0x05, 0x06};
const unsigned char kCentralSignature[4] = {0x50, 0x4B, 0x01, 0x02};

std::uint16_t u16(const unsigned char* bytes) { return decodeLE<std::uint16_t>(bytes); }
std::uint32_t u32(const unsigned char* bytes) { return decodeLE<std::uint32_t>(bytes); }

ZipArchive::Entry decodeCentralHeader(const unsigned char* h) {
    ZipArchive::Entry e;
    e.versionMadeBy = u16(h);
    e.versionNeeded = u16(h + 2);
    e.flags = u16(h + 4);
    e.method = u16(h + 6);
    e.time = u16(h + 8);
    e.date = u16(h + 10);
    e.crc32 = u32(h + 12);
    e.compressedSize = u32(h + 16);
    e.uncompressedSize = u32(h + 20);
    e.nameLength = u16(h + 24);
    e.extraLength = u16(h + 26);
    e.commentLength = u16(h + 28);
    e.diskStart = u16(h + 30);
    e.internalAttributes = u16(h + 32);
    e.externalAttributes = u32(h + 34);
    e.localHeaderOffset = u32(h + 38);
    return e;
}

}  // namespace

ZipArchive::ZipArchive(ZipArchiveHandler* handler) : mHandler(addRefed(handler)) {}

// The archive stream goes first, then the file system, then the handler.
ZipArchive::~ZipArchive() = default;

bool ZipArchive::open(const std::string& path, IFileSystem* fileSystem) {
    mPath = path;
    mFileSystem.share(fileSystem);
    SmartPtr<IStream> stream(mFileSystem ? mFileSystem->open(path, FM_OPEN_EXISTING, FA_READ, 0) : nullptr);
    if (!stream)
        return false;
    mArchiveStream.share(static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream)));
    if (!mArchiveStream)
        return false;
    return readDirectory();
}

// Searches backwards from the end, since a comment of variable length may follow the record. Gives
// its offset, -1 when there is none, or -2 when a seek fails; the signed 64-bit result holds these
// codes beside any 32-bit offset.
std::int64_t ZipArchive::findEndRecord(std::uint32_t size) {
    std::uint32_t lower = size > kEndRecordSearchLimit ? size - kEndRecordSearchLimit : 0;
    unsigned char window[kSearchWindow];
    for (std::uint32_t start = size; start > lower;) {
        start = start >= kSearchStep ? start - kSearchStep : 0;
        if (!mArchiveStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(start)))
            return -2;
        unsigned int got = mArchiveStream->read(window, kSearchWindow);
        if (got < kEndRecordSize)
            continue;
        // Going down finds the last signature first. A full window covers i from 1002 to 1; its
        // position 0 is index 1002 of the next lower window.
        for (unsigned int i = got - kEndRecordSize; i > 0; --i)
            if (std::memcmp(window + i, kEndSignature, 4) == 0)
                return std::int64_t(start) + i;
    }
    return -1;
}

bool ZipArchive::readDirectory() {
    if (!mArchiveStream->seek(SEEK_ORIGIN_END, 0))
        return false;
    mArchiveSize = mArchiveStream->getPosition();
    std::int64_t record = findEndRecord(mArchiveSize);
    if (record == -2)
        return false;
    if (record == -1)
        return true;  // not a zip archive: no entries

    unsigned char end[kEndRecordSize];
    if (!mArchiveStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(record)) ||
        mArchiveStream->read(end, kEndRecordSize) != kEndRecordSize)
        return false;
    std::uint32_t directory = u32(end + 16);
    if (directory > mArchiveSize || !mArchiveStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(directory)))
        return false;

    // Signatures steer the walk, not the entry count in the end record. The first four bytes that
    // are not a central signature, normally those of the end record, finish it.
    for (;;) {
        unsigned char signature[4];
        if (mArchiveStream->read(signature, 4) != 4 || std::memcmp(signature, kCentralSignature, 4) != 0)
            break;
        unsigned char header[kCentralHeaderSize];
        if (mArchiveStream->read(header, kCentralHeaderSize) != kCentralHeaderSize)
            return false;
        Entry entry = decodeCentralHeader(header);
        if (entry.nameLength > kMaxNameLength)
            return false;
        entry.name.resize(entry.nameLength);
        if (mArchiveStream->read(entry.name.data(), entry.nameLength) != entry.nameLength)
            return false;
        // The extra field and comment follow the name and must be passed to reach the next
        // signature. Both lengths are 16-bit, so the sum is at most 131070.
        unsigned int skip = unsigned(entry.extraLength) + entry.commentLength;
        if (skip && !mArchiveStream->seek(SEEK_ORIGIN_CURRENT, static_cast<int>(skip)))
            return false;
        // This test comes after the skip because a folder's record must be passed in the stream
        // even though it is not kept.
        if (!entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\'))
            continue;  // a directory
        fixPathDelimiters(entry.name, '/');
        mEntries.push_back(std::move(entry));
    }
    return !mEntries.empty();
}

// The search ignores case, and among duplicates the first in directory order wins. The pointer
// leads into mEntries and holds only while that vector is unchanged.
const ZipArchive::Entry* ZipArchive::findEntry(const std::string& path) const {
    std::string name = getFixPathDelimiters(path, '/');
    for (const Entry& entry : mEntries)
        if (equalsIgnoreCase(entry.name, name))
            return &entry;
    return nullptr;
}

// open reserves uncompressedSize bytes before it reads any data, so an impossible size has to be
// caught first. The sums are 64-bit and cannot wrap. With 10 compressed bytes, a deflated entry
// may claim up to 11 * 1032 = 11352 bytes, a stored one no more than 10.
bool ZipArchive::isPlausible(const Entry& entry) const {
    bool fits = std::uint64_t(entry.localHeaderOffset) + 4 + kLocalHeaderSize + entry.compressedSize <= mArchiveSize;
    if (entry.method == 0)
        fits = fits && entry.uncompressedSize <= entry.compressedSize;
    else if (entry.method == 8)
        fits = fits && entry.uncompressedSize <= (std::uint64_t(entry.compressedSize) + 1) * kMaxDeflateRatio;
    if (!fits)
        debugError() << "Zip archive " << mPath << ": the sizes of " << entry.name << " do not fit the archive";
    return fits;
}

bool ZipArchive::readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) {
    read = 0;
    const Entry* entry = findEntry(path);
    if (!entry || size < entry->uncompressedSize)
        return false;
    unsigned char local[4 + kLocalHeaderSize];
    if (!mArchiveStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(entry->localHeaderOffset)) ||
        mArchiveStream->read(local, sizeof(local)) != sizeof(local))
        return false;
    // The local header carries its own name and extra lengths, which may differ from the central
    // ones, so the start of the data is worked out from these. Offsets 26 and 28 include the
    // signature.
    unsigned int skip = unsigned(u16(local + 26)) + u16(local + 28);
    if (skip && !mArchiveStream->seek(SEEK_ORIGIN_CURRENT, static_cast<int>(skip)))
        return false;

    auto* bytes = static_cast<unsigned char*>(buffer);
    unsigned int count;
    if (entry->method == 0) {
        count = mArchiveStream->read(bytes, std::min(entry->compressedSize, size));
        if (count == 0)
            return false;
    } else if (entry->method == 8) {
        if (!inflateEntry(*entry, bytes))
            return false;
        count = entry->uncompressedSize;
    } else {
        return false;
    }
    // The count is compared first, so the CRC runs only over bytes that were filled. On failure
    // read stays 0, though buffer may already have been written to.
    if (count != entry->uncompressedSize ||
        ::crc32(0, bytes, entry->uncompressedSize) != entry->crc32) {
        debugError() << "Zip archive " << mPath << ": " << entry->name << " is damaged (CRC mismatch)";
        return false;
    }
    read = count;
    return true;
}

bool ZipArchive::inflateEntry(const Entry& entry, unsigned char* buffer) {
    z_stream z{};
    z.next_out = buffer;
    z.avail_out = entry.uncompressedSize;
    // Negative window bits select raw deflate, as zip entries carry no zlib header or trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    unsigned char input[kInflateInputSize];
    int result = Z_BUF_ERROR;
    // 10000 compressed bytes go through as 4192, 4192 and 1616, the last with Z_FINISH. Counting
    // down from compressedSize keeps the reads out of whatever follows the entry.
    for (std::uint32_t remaining = entry.compressedSize; remaining > 0;) {
        unsigned int piece = std::min<std::uint32_t>(remaining, kInflateInputSize);
        if (mArchiveStream->read(input, piece) != piece) {
            result = Z_DATA_ERROR;
            break;
        }
        remaining -= piece;
        z.next_in = input;
        z.avail_in = piece;
        result = inflate(&z, remaining > 0 ? Z_PARTIAL_FLUSH : Z_FINISH);
    }
    // The output must be full. Z_BUF_ERROR with no input left is accepted beside a proper stream
    // end, and readFile still checks the CRC. A short read has set Z_DATA_ERROR and fails here.
    bool complete = z.avail_out == 0 &&
                    (result == Z_STREAM_END || (result == Z_BUF_ERROR && z.avail_in == 0));
    inflateEnd(&z);
    return complete;
}

IStream* ZipArchive::open(const std::string& path, FileMode mode, FileAccess access, unsigned int) {
    if (mode == FM_CREATE || mode == FM_CREATE_NEW || access == FA_READ_WRITE || access == FA_WRITE)
        return nullptr;
    const Entry* entry = findEntry(path);
    if (!entry || (entry->method != 0 && entry->method != 8) || !isPlausible(*entry))
        return nullptr;
    SmartPtr<MemStream> stream(new MemStream());
    stream->setSize(entry->uncompressedSize);
    unsigned int read = 0;
    // The size is read back in case setSize did not reach it. An empty entry gives an empty stream
    // without calling readFile, which returns false for a stored entry that yields no bytes.
    if (entry->uncompressedSize > 0 &&
        (stream->getSize() != entry->uncompressedSize ||
         !readFile(path, stream->getPtr(), entry->uncompressedSize, read) || read != entry->uncompressedSize))
        return nullptr;
    return static_cast<IMemStream*>(stream.detach());
}

bool ZipArchive::fileExists(const std::string& path) { return findEntry(path) != nullptr; }

// The archive is opened with FA_READ, so this call and the three below change nothing and report
// failure.
bool ZipArchive::deleteFile(const std::string&) { return false; }

bool ZipArchive::moveFile(const std::string&, const std::string&) { return false; }

bool ZipArchive::copyFile(const std::string&, const std::string&, bool) { return false; }

bool ZipArchive::writeFile(const std::string&, const void*, unsigned int, bool) { return false; }

unsigned int ZipArchive::findFiles(const std::string& prefix, bool recursive, std::vector<FileInfo>& list) {
    list.clear();
    std::string directory = getFixPath(prefix, '/');
    for (const Entry& entry : mEntries) {
        FileInfo info;
        // With directory "maps/", the entry "maps/a/b.bin" is listed as "a/b.bin" when recursive;
        // otherwise its folder "maps/a/" differs and it is left out. "maps/c.bin" gives "c.bin"
        // both ways. Folders do not appear, since readDirectory keeps files only.
        if (recursive) {
            if (entry.name.size() < directory.size() ||
                !equalsIgnoreCase(entry.name, directory, static_cast<int>(directory.size())))
                continue;
            info.mName = entry.name.substr(directory.size());
        } else {
            std::size_t slash = entry.name.rfind('/');
            std::string entryDirectory = slash == std::string::npos ? std::string() : entry.name.substr(0, slash + 1);
            if (!equalsIgnoreCase(entryDirectory, directory))
                continue;
            info.mName = entry.name.substr(entryDirectory.size());
        }
        info.mSize = entry.uncompressedSize;
        list.push_back(std::move(info));
    }
    return static_cast<unsigned int>(list.size());
}

bool ZipArchive::getFileInfo(const std::string& path, FileInfo& info) {
    const Entry* entry = findEntry(path);
    if (!entry)
        return false;
    // This is the full path within the archive, while findFiles gives names relative to the
    // directory searched.
    info.mName = entry->name;
    info.mSize = entry->uncompressedSize;
    info.mIsDirectory = false;
    return true;
}

bool ZipArchive::getFullFileName(std::string&) { return false; }

void ZipArchive::update() {}

IArchiveHandler* ZipArchive::getHandler() { return mHandler; }

}  // namespace quor::tal2::io
