/*
 * Builds archives front to back: room for the header, each file's data, the table, and last the
 * header itself, which needs the table's place. FlatArchivePacker remembers where the data ends
 * and which entry belongs to each name, so finish has to come after the last addFile. packFolder
 * and packFiles feed it from disk or from memory, with alignment and compression set before the
 * first file. inspectArchive and extractArchive go the other way and read through FlatArchive.
 */
#include "io/file/FlatArchivePacker.h"

#include "core/Debug.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/StreamHelpers.h"
#include "io/file/Win32FileSystem.h"
#include "platform/mac/Paths.h"

#include <set>
#include <vector>

namespace quor::tal2::io {

FlatArchivePacker::FlatArchivePacker(INonlinearStream* stream, std::uint32_t archiveId)
    : mStream(stream), mArchiveId(archiveId) {
    // Zero bytes keep the header's place, so the first file's data can begin at kFlatHeaderSize,
    // where mDataEnd starts. A failure here sets mFailed, and addFile and finish then return false
    // without writing.
    unsigned char placeholder[kFlatHeaderSize] = {};
    mFailed = !mStream->seek(SEEK_ORIGIN_BEGIN, 0) || mStream->write(placeholder, kFlatHeaderSize) != kFlatHeaderSize;
}

void FlatArchivePacker::setAlignment(unsigned int alignment) { mAlignment = FlatArchive::roundAlignment(alignment); }

// One value goes into the header for the whole archive and the entries record none, so set it
// before the first addFile and then leave it alone.
void FlatArchivePacker::setCompression(FACompression compression) { mCompression = compression; }

bool FlatArchivePacker::addFile(const std::string& name, const void* data, unsigned int size, std::uint64_t time) {
    FlatArchive::File entry;
    if (mFailed || !FlatArchive::writeFileData(mStream, mDataEnd, mAlignment, mCompression, data, size, entry)) {
        mFailed = true;
        return false;
    }
    entry.time = time;
    // Padding lies in front of dataOffset, so the end comes from the entry, not from adding
    // storedSize to the old end. From 100 with alignment 64, a file of 10 stored bytes lands at
    // 128 and the new end is 138.
    mDataEnd = entry.dataOffset + entry.storedSize;
    // A repeated name replaces the table entry alone; the earlier bytes stay in the archive with
    // no entry pointing to them.
    mFiles[lookupKey(name)] = entry;
    return true;
}

bool FlatArchivePacker::finish() {
    if (mFailed || !mStream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mDataEnd)))
        return false;
    // The table is the file count, a name and entry for each file, and the count of deleted
    // entries. Once written is false, && skips the remaining writes.
    bool written = write(mStream, static_cast<unsigned int>(mFiles.size())) == 4;
    for (const auto& [name, entry] : mFiles)
        written = written && write(mStream, name) == name.size() && FlatArchive::writeEntry(mStream, entry);
    written = written && write(mStream, 0u) == 4;  // no deleted entries

    // mDataEnd still marks the start of the table, since only addFile moves it. A run that ends
    // before this point leaves the zero placeholder as the header.
    unsigned char header[kFlatHeaderSize] = {};
    encodeLE<std::uint32_t>(mDataEnd, header);
    encodeLE<std::uint32_t>(mCompression, header + 4);
    stampArchiveId(header, mArchiveId);
    written = written && mStream->seek(SEEK_ORIGIN_BEGIN, 0) && mStream->write(header, kFlatHeaderSize) == kFlatHeaderSize;
    mFailed = !written;
    return written;
}

namespace {

SmartPtr<Win32FileSystem> hostFiles() { return SmartPtr<Win32FileSystem>(new Win32FileSystem()); }

// A name that stays inside the folder it is unpacked into.
bool isSafeName(const std::string& name) {
    std::string fixed = getFixPathDelimiters(name, '/');
    if (fixed.empty() || fixed[0] == '/' || fixed.find(':') != std::string::npos)
        return false;
    // The added slashes let a part at either end match like one in the middle: ".." becomes "/../"
    // and "a/../b" becomes "/a/../b/", while "a..b" passes. Empty parts, as in "a//b" or after a
    // trailing slash, are refused too.
    std::string padded = "/" + fixed + "/";
    return padded.find("/../") == std::string::npos && padded.find("/./") == std::string::npos &&
           padded.find("//") == std::string::npos;
}

}  // namespace

std::string archiveMountBase(const std::string& archivePath) { return FlatArchive::mountBaseOf(archivePath); }

bool packFolder(const std::string& folder, const std::string& archivePath, const PackOptions& options) {
    SmartPtr<Win32FileSystem> files = hostFiles();
    std::vector<FileInfo> list;
    // Listed before the archive is created, so that a new archive placed inside the folder is not
    // packed into itself.
    files->findFiles(folder, true, list);

    IStream* out = files->open(archivePath, FM_CREATE, FA_WRITE, 0);
    if (!out) {
        debugError() << "Cannot create " << archivePath;
        return false;
    }
    // The packer keeps a plain pointer to the stream, so this reference has to last until finish
    // is done.
    SmartPtr<IStream> holder(out);
    auto* stream = static_cast<INonlinearStream*>(out->queryInterface(IID_INonlinearStream));
    FlatArchivePacker packer(stream, options.archiveId);
    packer.setAlignment(options.alignment);
    packer.setCompression(options.compression);
    // A base that is set but empty packs the names without a prefix; only an unset one falls back
    // on the archive's path.
    std::string base = options.base ? *options.base : FlatArchive::mountBaseOf(archivePath);
    if (!base.empty())
        fixPath(base, '/');

    std::vector<unsigned char> data;
    for (const FileInfo& info : list) {
        if (info.mIsDirectory)
            continue;
        std::string relative = getFixPathDelimiters(info.mName, '/');
        data.resize(info.mSize);
        unsigned int read = 0;
        // A file that yields fewer bytes than the listing promised ends the run before finish, so
        // no table is written.
        if (!files->readFile(folder + "/" + relative, data.data(), info.mSize, read) || read != info.mSize) {
            debugError() << "Cannot read " << folder << "/" << relative;
            return false;
        }
        if (!packer.addFile(base + relative, data.data(), info.mSize, info.mLastWriteTime))
            return false;
    }
    if (!packer.finish()) {
        debugError() << "Cannot write " << archivePath;
        return false;
    }
    return true;
}

bool packFiles(const std::map<std::string, std::string>& files, const std::string& archivePath,
    const PackOptions& options) {
    SmartPtr<Win32FileSystem> host = hostFiles();
    host->createDirectory(extractFilePath(getFixPathDelimiters(archivePath, '/'), '/'));
    SmartPtr<IStream> out(host->open(archivePath, FM_CREATE, FA_WRITE, OPEN_FLAG_REPLACE));
    if (!out) {
        debugError() << "Cannot create " << archivePath;
        return false;
    }
    FlatArchivePacker packer(static_cast<INonlinearStream*>(out->queryInterface(IID_INonlinearStream)), options.archiveId);
    packer.setAlignment(options.alignment);
    packer.setCompression(options.compression);
    for (const auto& [name, bytes] : files) {
        if (!packer.addFile(name, bytes.data(), static_cast<unsigned int>(bytes.size())))
            return false;
    }
    if (!packer.finish()) {
        debugError() << "Cannot write " << archivePath;
        return false;
    }
    return true;
}

SmartPtr<FlatArchive> inspectArchive(const std::string& archivePath, IFileSystem* files) {
    SmartPtr<FlatArchiveHandler> handler(new FlatArchiveHandler());
    SmartPtr<IFileSystem> through;
    // The temporary from hostFiles lives to the end of this statement, long enough for share to
    // take its own reference.
    through.share(files ? files : static_cast<IFileSystem*>(hostFiles().get()));
    SmartPtr<FlatArchive> archive(new FlatArchive(handler));
    if (!archive->openForInspection(archivePath, through))
        archive.reset();
    return archive;
}

SmartPtr<FlatArchive> inspectArchive(const GamePath& archive) {
    IFileSystem* files = managerFiles();
    return files && !archive.empty() ? inspectArchive(archive.str(), files) : SmartPtr<FlatArchive>();
}

bool extractArchive(const std::string& archivePath, const std::string& folder) {
    SmartPtr<FlatArchive> archive = inspectArchive(archivePath);
    if (!archive) {
        debugError() << "Cannot read the archive " << archivePath;
        return false;
    }
    SmartPtr<Win32FileSystem> files = hostFiles();
    // This run is the only writer of the folders it makes: what it creates in them need not be looked up.
    MacMadeFolderRun run;
    bool complete = true;
    std::vector<unsigned char> data;
    std::set<std::string> madeFolders;  // each folder is made once, however many files it holds
    for (const auto& [name, entry] : archive->getFileList()) {
        if (!isSafeName(name)) {
            debugError() << "Not unpacked, the name leaves the folder: " << name;
            complete = false;
            continue;
        }
        SmartPtr<IStream> in(archive->open(name, FM_OPEN_EXISTING, FA_READ, 0));
        std::string target = folder + "/" + name;
        std::string targetFolder = extractFilePath(target, '/');
        if (madeFolders.insert(targetFolder).second)
            files->createDirectory(targetFolder);
        // Over an existing tree, as tar does: each file removed and made anew, never emptied in place.
        SmartPtr<IStream> out(files->open(target, FM_CREATE, FA_WRITE, OPEN_FLAG_REPLACE));
        // An entry that did not open gets size 0 here and is reported by the test below.
        unsigned int size = in ? in->getAvailableBytes() : 0;
        if (data.size() < size)
            data.resize(size);  // it only grows: a smaller file after a larger one fills nothing anew
        // An empty entry needs no write: creating the target is enough, and its read of 0 bytes
        // returns 0 as expected. A failure marks the result incomplete, but the loop goes on with
        // the other files.
        if (!in || !out || in->read(data.data(), size) != size || (size && out->write(data.data(), size) != size)) {
            debugError() << "Cannot unpack " << name;
            complete = false;
        }
    }
    return complete;
}

}  // namespace quor::tal2::io
