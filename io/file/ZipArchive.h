#pragma once
// A zip archive opened read-only (ZIP and PK3): the central directory is read once, entries are found
// by name without regard to case, and each opened file is inflated whole into a memory stream. Only
// the storage methods stored (0) and deflated (8) are read; the stored CRC is checked.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IStream.h"
#include "io/file/IArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::io {

class ZipArchiveHandler;

class ZipArchive : public RefCounted<IArchive> {
public:
    // A file of the central directory: its name ('/' delimiters) and the 42 header bytes' fields.
    struct Entry {
        std::string name;
        std::uint16_t versionMadeBy = 0;
        std::uint16_t versionNeeded = 0;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint16_t time = 0;
        std::uint16_t date = 0;
        std::uint32_t crc32 = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t uncompressedSize = 0;
        std::uint16_t nameLength = 0;
        std::uint16_t extraLength = 0;
        std::uint16_t commentLength = 0;
        std::uint16_t diskStart = 0;
        std::uint16_t internalAttributes = 0;
        std::uint32_t externalAttributes = 0;
        std::uint32_t localHeaderOffset = 0;
    };

    explicit ZipArchive(ZipArchiveHandler* handler);

    // Mode 2 or 3 with read access: a memory stream holding the whole file; null otherwise.
    IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) override;
    bool fileExists(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
    // Needs a buffer of at least the uncompressed size; false for damaged data or a CRC mismatch.
    bool readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) override;
    bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) override;
    unsigned int findFiles(const std::string& prefix, bool recursive, std::vector<FileInfo>& list) override;
    bool getFileInfo(const std::string& path, FileInfo& info) override;
    bool getFullFileName(std::string& name) override;
    void update() override;
    IArchiveHandler* getHandler() override;

    virtual ~ZipArchive();

    // Opens the archive file through fileSystem and reads its central directory.
    bool open(const std::string& path, IFileSystem* fileSystem);

    const std::vector<Entry>& getEntries() const { return mEntries; }

private:
    bool readDirectory();
    // The position of the last end-of-central-directory record, -1 when there is none, -2 on failure.
    std::int64_t findEndRecord(std::uint32_t size);
    const Entry* findEntry(const std::string& path) const;
    // Whether the entry's sizes fit the archive file (checked before anything is allocated for it).
    bool isPlausible(const Entry& entry) const;
    bool inflateEntry(const Entry& entry, unsigned char* buffer);

    SmartPtr<ZipArchiveHandler> mHandler;
    SmartPtr<IFileSystem> mFileSystem;
    SmartPtr<INonlinearStream> mArchiveStream;
    std::uint32_t mArchiveSize = 0;
    std::string mPath;
    std::vector<Entry> mEntries;
};

}  // namespace quor::tal2::io
