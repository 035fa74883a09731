#pragma once
// Writes packed archives: the header, each file's data (stored or LZO-packed, optionally aligned) and
// the file table, in the layout the reader expects. Also packs a whole folder and unpacks an archive,
// for the tpa-pack tool and the project's own content.
#include "core/SmartItf.h"
#include "io/api/ArchiveIds.h"
#include "io/api/GamePath.h"
#include "io/file/FlatArchive.h"

#include <map>
#include <optional>
#include <string>

namespace quor::tal2::io {

class FlatArchivePacker {
public:
    // Packs into stream, which must be writable, seekable and empty; the header is completed by finish.
    explicit FlatArchivePacker(INonlinearStream* stream, std::uint32_t archiveId = kEngineArchiveId);

    // Rounded as the archive rounds it: the power of two above alignment.
    void setAlignment(unsigned int alignment);
    void setCompression(FACompression compression);
    // Appends one file; name is its path in the archive, with '/' delimiters, below the mount base. A
    // later file of the same name replaces the earlier one in the table.
    bool addFile(const std::string& name, const void* data, unsigned int size, std::uint64_t time = 0);
    // Writes the file table and the header; false when any write failed.
    bool finish();

private:
    INonlinearStream* mStream;
    std::uint32_t mArchiveId;
    unsigned int mAlignment = 0;
    FACompression mCompression = FAC_NONE;
    std::uint32_t mDataEnd = kFlatHeaderSize;
    std::map<std::string, FlatArchive::File, NoCaseStringCompare> mFiles;
    bool mFailed = false;
};

struct PackOptions {
    FACompression compression = FAC_NONE;
    unsigned int alignment = 0;
    std::uint32_t archiveId = kEngineArchiveId;
    // Prefix of every name; unset: the archive's mount base (objects/ for .../Archives/objects.tpa).
    std::optional<std::string> base;
};

// The folder an archive's files must lie below, from the archive's path ("objects/" for
// ".../Archives/objects.tpa"; see FlatArchive::mountBaseOf).
std::string archiveMountBase(const std::string& archivePath);

// Packs every file below folder (recursively, in name order) into a new archive at archivePath.
bool packFolder(const std::string& folder, const std::string& archivePath, const PackOptions& options);
// Packs the files (full name in the archive, the mount base included, to bytes) into a new archive at
// archivePath, in name order and with no file times, so that the same files always give the same bytes;
// the options' base is not used.
bool packFiles(const std::map<std::string, std::string>& files, const std::string& archivePath,
    const PackOptions& options);

// Opens an archive wherever it lies and whatever its id, without the mount-base check, through files (the
// host's file system when null); null when it cannot be read.
SmartPtr<FlatArchive> inspectArchive(const std::string& archivePath, IFileSystem* files = nullptr);
// The same through the file manager, for an archive a script names.
SmartPtr<FlatArchive> inspectArchive(const GamePath& archive);

// Writes every file of the archive below folder. Names that would leave the folder (absolute, with a
// drive or "..") are reported and skipped; false when any file was skipped or could not be written.
bool extractArchive(const std::string& archivePath, const std::string& folder);

}  // namespace quor::tal2::io
