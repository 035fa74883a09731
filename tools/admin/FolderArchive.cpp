#include "tools/admin/FolderArchive.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/LooseFiles.h"

#include <algorithm>
#include <optional>
#include <set>

namespace quor::tal2::tool {

namespace {

// Reads the stream to its end, but never more than limit bytes; data grows only with what really comes,
// so a size claimed by a damaged entry allocates nothing in advance.
void readWhole(io::IStream& in, std::vector<unsigned char>& data, std::uint64_t limit) {
    constexpr unsigned int kChunk = 65536;
    data.clear();
    while (data.size() < limit) {
        const std::size_t filled = data.size();
        const auto want = static_cast<unsigned int>(std::min<std::uint64_t>(kChunk, limit - filled));
        data.resize(filled + want);
        const unsigned int got = in.read(data.data() + filled, want);
        data.resize(filled + got);
        if (got == 0)
            break;
    }
}

// A file of the folder as packing reads it; false when it cannot be opened.
bool readLooseFile(const io::GamePath& path, std::vector<unsigned char>& data) {
    SmartPtr<io::IStream> in(io::openLooseFile(path));
    if (!in)
        return false;
    readWhole(*in, data, in->getAvailableBytes());
    return true;
}

// Where an archive entry is restored: a path relative to the game's folder that stays inside it.
std::optional<io::GamePath> restorePath(const std::string& entry) {
    const std::string fixed = getFixPathDelimiters(entry, '/');
    if (fixed.empty() || fixed[0] == '/' || fixed.find(':') != std::string::npos) {
        debugError() << "Not restored, the path is absolute: " << entry;
        return std::nullopt;
    }
    return io::GamePath::confine(fixed);  // reports a path that climbs out
}

bool writeRestoredFile(const io::GamePath& path, const std::vector<unsigned char>& data) {
    SmartPtr<io::IStream> out(io::fileManager->open(path, io::FM_CREATE, io::FA_WRITE, 0));
    const auto size = static_cast<unsigned int>(data.size());
    return out && (size == 0 || out->write(data.data(), size) == size);
}

}  // namespace

int addArchiveFiles(const std::string& folder, std::vector<std::string>& files, bool includeSubfolders) {
    std::vector<io::FileInfo> entries;
    if (const std::optional<io::GamePath> directory = io::GamePath::confine(folder))
        io::findLooseFiles(*directory, entries);
    for (const io::FileInfo& entry : entries) {
        if (!entry.mIsDirectory)
            files.push_back(folder + entry.mName);
        else if (includeSubfolders && !entry.mName.empty() && entry.mName[0] != '.')
            addArchiveFiles(folder + entry.mName + "/", files, true);
    }
    return static_cast<int>(files.size());
}

int saveFolderToArchive(const io::GamePath& folder, bool includeSubfolders, bool compressed) {
    std::string name = folder.str();
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    std::vector<std::string> paths;
    if (name.empty() || !io::fileManager || addArchiveFiles(name + "/", paths, includeSubfolders) == 0)
        return 0;

    const std::optional<io::GamePath> archivePath = io::GamePath::confine(name + ".tpa");
    SmartPtr<io::IStream> out(archivePath ? io::fileManager->open(*archivePath, io::FM_CREATE, io::FA_WRITE, 0) : nullptr);
    auto* stream = out ? static_cast<io::INonlinearStream*>(out->queryInterface(io::IID_INonlinearStream)) : nullptr;
    if (!stream) {
        debugError() << "Cannot create the archive " << name << ".tpa";
        return 0;
    }
    io::FlatArchivePacker packer(stream);
    packer.setCompression(compressed ? io::FAC_LZO : io::FAC_NONE);
    std::set<std::string, NoCaseStringCompare> packed;
    std::vector<unsigned char> data;  // one buffer for the whole run
    int count = 0;
    for (const std::string& path : paths) {
        const std::optional<io::GamePath> loose = io::GamePath::confine(path);
        if (packed.count(path) || !loose || !readLooseFile(*loose, data) || data.empty())
            continue;
        if (!packer.addFile(path, data.data(), static_cast<unsigned int>(data.size())))
            break;
        packed.insert(path);
        ++count;
    }
    if (!packer.finish()) {
        debugError() << "Cannot write the archive " << name << ".tpa";
        return 0;
    }
    return count;
}

int restoreFolderFromArchive(const io::GamePath& archiveName) {
    if (!io::fileManager)
        return 0;
    // Read as an inspection: any archive id, and entries anywhere, which are checked one by one below
    // rather than ending the program as a mounted archive would.
    SmartPtr<io::FlatArchive> archive = io::inspectArchive(archiveName);
    if (!archive) {
        debugError() << "Cannot read the archive " << archiveName.str();
        return 0;
    }
    std::vector<io::FileInfo> entries;
    archive->findFiles("", true, entries);
    std::vector<unsigned char> data;
    int count = 0;
    for (const io::FileInfo& entry : entries) {
        if (entry.mIsDirectory)
            continue;
        const std::optional<io::GamePath> target = restorePath(entry.mName);
        if (!target)
            continue;
        SmartPtr<io::IStream> in(archive->open(entry.mName, io::FM_OPEN_EXISTING, io::FA_READ, 0));
        if (in)
            readWhole(*in, data, entry.mSize);
        if (!in || data.size() != entry.mSize) {
            debugError() << "Not restored, it cannot be read in full: " << entry.mName;
            continue;
        }
        if (!writeRestoredFile(*target, data)) {
            debugError() << "Not restored, it cannot be written: " << entry.mName;
            continue;
        }
        ++count;
    }
    return count;
}

}  // namespace quor::tal2::tool
