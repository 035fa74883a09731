#pragma once
// The file manager (class "quor.tal2.io.FileManager.Standard", singleton "FileManager"): the path as
// given and then each mod path are tried in turn; below a directory with mounted archives those archives
// answer first (only those of the nearest mounted ancestor), then the base file system; below the loose
// level folder the base file system answers first. Outside io it is
// reached as IFileManager, by confined paths; io itself also reads engine paths through it as a text-path
// IFileSystem.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "io/file/IArchive.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int CID_FileManager = 0x9f94b3fc;

class FileManager : public RefCounted<IFileManager, IFileSystem> {
public:
    struct MergeDirectory {
        std::string mName;
        std::vector<IArchive*> mArchives;
    };

    FileManager();

    IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) override;
    IStream* open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags) override;
    bool fileExists(const std::string& path) override;
    bool fileExists(const GamePath& path) override;
    // Forwarded to the base file system as they are: no search path, no archives. Text that does not
    // confine (GamePath) is refused.
    bool deleteFile(const std::string& path) override;
    bool deleteFile(const GamePath& path) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool moveFile(const GamePath& from, const GamePath& to) override;
    bool replaceFile(const std::string& from, const std::string& to) override;
    bool replaceFile(const GamePath& from, const GamePath& to) override;
    bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
    bool copyFile(const GamePath& from, const GamePath& to, bool failIfExists) override;
    bool readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) override;
    bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) override;
    bool writeFile(const GamePath& path, const void* data, unsigned int size, bool overwrite) override;
    bool createDirectory(const GamePath& path) override;
    unsigned int findFiles(const std::string& directory, bool recursive, std::vector<FileInfo>& list) override;
    unsigned int findFiles(const GamePath& directory, bool recursive, std::vector<FileInfo>& list) override;
    // Answered by the archives only; a loose file has no information here.
    bool getFileInfo(const std::string& path, FileInfo& info) override;
    bool getFileInfo(const GamePath& path, FileInfo& info) override;
    bool getFullFileName(std::string& name) override;
    void update() override;

    void setBaseSystem(IFileSystem* fileSystem) override;
    IFileSystem* getBaseSystem() override;
    void addArchiveHandler(IArchiveHandler* handler) override;
    void removeArchiveHandler(IArchiveHandler* handler) override;
    bool addPathOverload(const std::string& directory, const std::string& replacement);
    bool addPathOverload(const GamePath& directory, const GamePath& replacement) override;
    bool removePathOverload(const std::string& directory, const std::string& replacement);
    bool removePathOverload(const GamePath& directory, const GamePath& replacement) override;
    bool addMergeDirectory(const std::string& directory, const std::string& subDirectory, const std::string& prefix);
    bool addMergeDirectory(const GamePath& directory, const GamePath& subDirectory,
                           const std::string& prefix) override;
    bool removeMergeDirectory(const std::string& name) override;
    // A new archive with one reference, not mounted; null when no handler opens it.
    IArchive* openArchive(const std::string& path, bool forWriting);
    bool addArchive(const std::string& directory, const std::string& file);
    bool addArchive(const GamePath& directory, const GamePath& file) override;
    void clearArchives() override;
    void setArchiveOnlyMode(bool on) override;
    void addPath(const std::string& path);
    void addPath(const GamePath& path) override;
    bool removePath(const GamePath& path) override;
    void setModPaths(const std::vector<std::string>& paths);
    void setModPaths(const std::vector<GamePath>& paths) override;
    void setLooseLevelFolder(const GamePath& folder) override;

    virtual ~FileManager();

    // Whether the stream the most recent open returned came from an archive.
    static bool mOpenArchive;

private:
    using Archives = std::vector<SmartPtr<IArchive>>;
    using ArchiveMap = std::map<std::string, Archives, NoCaseStringCompare>;

    // The archives of the nearest mounted ancestor of the directory of a look-up key; null when there are
    // none.
    const Archives* findArchives(const std::string& key) const;
    // The path as given, then each mod path + "/" + path.
    std::vector<std::string> candidates(const std::string& path) const;
    // For a path below the loose level folder, the first of its candidates the base file system has; else "".
    std::string looseFirst(const std::string& path) const;
    void updateArchiveExts();

    ArchiveMap mArchives;
    SmartPtr<IFileSystem> mBaseSystem;
    std::vector<SmartPtr<IArchiveHandler>> mArchiveHandlers;
    std::list<MergeDirectory> mMergeDirectories;
    std::multimap<std::string, std::string, NoCaseStringCompare> mPathOverloads;
    std::string mArchiveExts;
    std::vector<std::string> mModPaths;
    bool mArchiveOnlyMode = false;
    // The loose level folder's look-up key with its trailing '/'; empty for none.
    std::string mLooseLevelFolder;
};

// The global file manager as io's text-path file system, for io's own engine paths; null without one.
IFileSystem* managerFiles();

}  // namespace quor::tal2::io
