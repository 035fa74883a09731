#pragma once
// The one file system every subsystem opens, tests and lists files through: a base file system with a
// search path of mod folders in front and archives mounted on directories.
#include "io/api/GamePath.h"
#include "io/api/IArchive.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IFileManager = 0xcc0146fb;

class IFileManager : public IFileSystem {
public:
    static constexpr unsigned int IID = IID_IFileManager;
    using BaseInterface = IFileSystem;

    // What scripts reach takes paths confined where they came in (GamePath). The forms with text that
    // delete, move, copy or write confine the text themselves; reading with text is for the engine's own
    // paths.
    using IFileSystem::copyFile;
    using IFileSystem::deleteFile;
    using IFileSystem::fileExists;
    using IFileSystem::moveFile;
    using IFileSystem::open;
    virtual IStream* open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags) = 0;
    virtual bool fileExists(const GamePath& path) = 0;
    virtual bool deleteFile(const GamePath& path) = 0;
    virtual bool moveFile(const GamePath& from, const GamePath& to) = 0;
    virtual bool copyFile(const GamePath& from, const GamePath& to, bool failIfExists) = 0;

    virtual void setBaseSystem(IFileSystem* fileSystem) = 0;
    // Without a reference.
    virtual IFileSystem* getBaseSystem() = 0;
    virtual void addArchiveHandler(IArchiveHandler* handler) = 0;
    virtual void removeArchiveHandler(IArchiveHandler* handler) = 0;
    virtual bool addPathOverload(const std::string& directory, const std::string& replacement) = 0;
    virtual bool removePathOverload(const std::string& directory, const std::string& replacement) = 0;
    virtual bool addMergeDirectory(const std::string& directory, const std::string& subDirectory,
                                   const std::string& prefix) = 0;
    virtual bool addMergeDirectory(const GamePath& directory, const GamePath& subDirectory,
                                   const std::string& prefix) = 0;
    virtual bool removeMergeDirectory(const std::string& name) = 0;
    // A new archive with one reference, not mounted; null when no handler opens it.
    virtual IArchive* openArchive(const std::string& path, bool forWriting) = 0;
    // Opens directory + file and mounts it on the key named after the file.
    virtual bool addArchive(const std::string& directory, const std::string& file) = 0;
    virtual void clearArchives() = 0;
    // While on, opening an existing file never falls back to the base file system.
    virtual void setArchiveOnlyMode(bool on) = 0;
    virtual void addPath(const std::string& path) = 0;
    virtual void setModPaths(const std::vector<std::string>& paths) = 0;

protected:
    ~IFileManager() = default;
};

extern IFileManager* fileManager;

}  // namespace quor::tal2::io
