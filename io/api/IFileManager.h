#pragma once
// The one file system every subsystem opens, tests and lists files through: a base file system with a
// search path of mod folders in front and archives mounted on directories. Files are named by paths confined
// where their text came in (GamePath); the text-path file systems under it (IFileSystem, the archives) are
// io's own.
#include "core/IBase.h"
#include "io/api/FileTypes.h"
#include "io/api/GamePath.h"

#include <string>
#include <vector>

namespace quor::tal2::io {

class IArchiveHandler;
class IFileSystem;
class IStream;

inline constexpr unsigned int IID_IFileManager = 0xcc0146fb;

class IFileManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IFileManager;

    // A seekable stream seen as IStream, with one reference for the caller; null on failure and for no path.
    virtual IStream* open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags) = 0;
    virtual bool fileExists(const GamePath& path) = 0;
    // Forwarded to the base file system as they are: no search path, no archives.
    virtual bool deleteFile(const GamePath& path) = 0;
    virtual bool moveFile(const GamePath& from, const GamePath& to) = 0;
    // Renames from over an existing to in one step (moveFile refuses an existing target).
    virtual bool replaceFile(const GamePath& from, const GamePath& to) = 0;
    virtual bool copyFile(const GamePath& from, const GamePath& to, bool failIfExists) = 0;
    // Makes the missing folders; false when the file exists and may not be overwritten.
    virtual bool writeFile(const GamePath& path, const void* data, unsigned int size, bool overwrite) = 0;
    // Makes the folder and the missing folders above it on the machine's own files; false without them.
    virtual bool createDirectory(const GamePath& path) = 0;
    // Appends the entries of the directory to list; returns the list's size.
    // Appends nothing for no path.
    virtual unsigned int findFiles(const GamePath& directory, bool recursive, std::vector<FileInfo>& list) = 0;
    // Answered by the archives only; a loose file has no information here.
    virtual bool getFileInfo(const GamePath& path, FileInfo& info) = 0;
    virtual void update() = 0;

    virtual void setBaseSystem(IFileSystem* fileSystem) = 0;
    // Without a reference.
    virtual IFileSystem* getBaseSystem() = 0;
    virtual void addArchiveHandler(IArchiveHandler* handler) = 0;
    virtual void removeArchiveHandler(IArchiveHandler* handler) = 0;
    virtual bool addPathOverload(const GamePath& directory, const GamePath& replacement) = 0;
    virtual bool removePathOverload(const GamePath& directory, const GamePath& replacement) = 0;
    virtual bool addMergeDirectory(const GamePath& directory, const GamePath& subDirectory,
                                   const std::string& prefix) = 0;
    virtual bool removeMergeDirectory(const std::string& name) = 0;
    // Opens directory + file and mounts it on the key named after the file.
    virtual bool addArchive(const GamePath& directory, const GamePath& file) = 0;
    virtual void clearArchives() = 0;
    // While on, opening an existing file never falls back to the base file system.
    virtual void setArchiveOnlyMode(bool on) = 0;
    // A folder searched after the path as given (a mod's or the level's).
    virtual void addPath(const GamePath& path) = 0;
    // Takes the folder added last with that path off the search again; false when it is not on it.
    virtual bool removePath(const GamePath& path) = 0;
    virtual void setModPaths(const std::vector<GamePath>& paths) = 0;
    // The running level's folder below the data root (no path: none): a file lying loose below it stands before
    // the same file in the archives mounted there, so that what the editors save there is what the level loads.
    // Archive-only mode still keeps every loose file out.
    virtual void setLooseLevelFolder(const GamePath& folder) = 0;

protected:
    ~IFileManager() = default;
};

extern IFileManager* fileManager;

}  // namespace quor::tal2::io
