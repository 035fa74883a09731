#pragma once
// A packed archive (".tpa") opened read-only: a 156-byte header (file-table offset, compression, id),
// the stored data of each file (as it is, or as LZO1X blocks of 32 KiB behind a block table), then the
// file table. Every name lies below the archive's mount base, the directory named after the archive.
// Read streams share the one archive stream and keep the archive alive.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/ArchiveIds.h"
#include "io/api/IStream.h"
#include "io/file/IFlatArchive.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::io {

class FlatArchiveHandler;

inline constexpr unsigned int kFlatBlockSize = 32768;
inline constexpr unsigned char kFlatPaddingByte = 0xDE;
inline constexpr unsigned int kFlatEntrySize = 24;
inline constexpr unsigned int kFlatBlockEntrySize = 12;

// The largest a block of n bytes can grow under LZO1X (the library's documented worst case).
constexpr unsigned int lzoWorstCase(unsigned int n) { return n + n / 16 + 64 + 3; }

class FlatArchive : public RefCounted<IFlatArchive> {
public:
    struct File {
        std::uint32_t storedSize = 0;  // bytes of stored data, block table included
        std::uint32_t size = 0;        // uncompressed
        std::uint32_t dataOffset = 0;  // from the start of the archive file
        std::uint64_t time = 0;
        std::uint32_t reserved = 0;    // kept, never interpreted
    };

    struct LZOBlockEntry {
        std::uint32_t compressedSize = 0;
        std::uint32_t uncompressedSize = 0;
        std::uint32_t offset = 0;  // of the compressed bytes, from the end of the block table
    };

    // Compressor, decompressor and work-memory size of one LZO method (defined in FlatLZO.h).
    struct LZOAlgorithmInfo;
    enum LZOMethod { LZO_METHOD_1X_1 = 0, LZO_METHOD_1X_999 = 1, LZO_METHOD_COUNT };
    // Indexed by LZOMethod; an archive always packs and reads with LZO1X-999.
    static const LZOAlgorithmInfo* const m_lzoAlgorithmInfo;
    // Compressor work memory shared by every archive; grown on first packing.
    static std::vector<unsigned char> m_workMemory;

    explicit FlatArchive(FlatArchiveHandler* handler);

    IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) override;
    bool fileExists(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
    bool readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) override;
    // Packs the data at the end of the archive's data; false when the archive stream refuses it (the
    // stream of an opened archive is read-only, so nothing is recorded then).
    bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) override;
    // The prefix is taken as passed; without recursion each sub-directory is listed once.
    unsigned int findFiles(const std::string& prefix, bool recursive, std::vector<FileInfo>& list) override;
    bool getFileInfo(const std::string& path, FileInfo& info) override;
    bool getFullFileName(std::string& name) override;
    void update() override;
    IArchiveHandler* getHandler() override;

    bool setFileTime(const std::string& path, std::uint64_t time) override;
    void setAlignment(unsigned int alignment) override;
    void setCompression(FACompression compression) override;
    unsigned int getCompressedSize(const std::string& path) override;
    void closeFile() override;

    virtual ~FlatArchive();

    // Loads the archive at path through fileSystem. An archive with an entry outside the mount base is
    // refused (reported, naming the entry).
    bool open(const std::string& path, IFileSystem* fileSystem, bool create);
    // Loads an archive wherever it lies and whatever its id, without a mount base, for tools that list
    // or unpack it.
    bool openForInspection(const std::string& path, IFileSystem* fileSystem);

    const std::string& getMountBase() const { return mMountBase; }
    FACompression getCompression() const { return mCompression; }
    std::uint32_t getArchiveId() const { return mArchiveId; }
    const std::map<std::string, File, NoCaseStringCompare>& getFileList() const { return mFileList; }

    // For the read streams: the archive stream (reopened when closed, null when that fails) and the
    // archive file's size; each stream is counted from construction to destruction.
    INonlinearStream* getArchiveStream();
    // The archive file's bytes (getArchiveSize of them) when its stream is a read-only view of it, which
    // the read streams then use in place; null otherwise.
    const unsigned char* getArchiveBytes();
    std::uint32_t getArchiveSize() const { return mArchiveSize; }
    void addReadStream();
    void removeReadStream();

    // The directory an archive's entries lie below: objects.tpa and texture_001.tpa give objects/ and
    // texture/; everything up to "Archives/" is dropped.
    static std::string mountBaseOf(const std::string& path);
    // The power of two above alignment (2048 gives 4096); 0 stays 0, 2^31 and more stay as they are.
    static unsigned int roundAlignment(unsigned int alignment);

    static bool readEntry(IStream* stream, File& entry);
    static bool writeEntry(IStream* stream, const File& entry);
    // Writes one file's stored data at dataOffset (after alignment padding) and fills in the entry's
    // sizes and offset; false, with an Error record, when it cannot be written.
    static bool writeFileData(INonlinearStream* stream, std::uint32_t dataOffset, unsigned int alignment,
                              FACompression compression, const void* data, unsigned int size, File& entry);

private:
    // Inspecting: any archive id, no mount base.
    bool load(const std::string& path, IFileSystem* fileSystem, bool create, bool inspecting);
    bool openArchiveStream();
    bool loadFileList(bool anyId);
    // Reads the table entries until the first damaged one.
    void readFileTable(IStream* table);
    bool isBelowMountBase(const std::string& name) const;
    // By look-up key (lookupKey of io/file/ArchivePaths.h), taken as it is.
    const File* findEntry(const std::string& key) const;
    // Where the next packed file's data begins: after every stored file, deleted ones included.
    std::uint32_t dataEnd() const;
    std::uint32_t infoSize(const File& entry) const;

    SmartPtr<FlatArchiveHandler> mHandler;
    SmartPtr<IFileSystem> mFileSystem;
    SmartPtr<INonlinearStream> mArchiveStream;
    std::string mPath;
    std::string mMountBase;
    std::map<std::string, File, NoCaseStringCompare> mFileList;
    std::vector<File> mDeletedFiles;
    unsigned int mAlignment = 0;
    FACompression mCompression = FAC_NONE;
    std::uint32_t mArchiveId = 0;
    std::uint32_t mArchiveSize = 0;
    unsigned int mReadStreamCount = 0;
    bool mClosePending = false;
    LZOMethod mLZOMethod = LZO_METHOD_1X_999;
};

}  // namespace quor::tal2::io
