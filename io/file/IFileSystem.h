#pragma once
// The file-system interface shared by the platform file system, the file manager and the archives: io's
// own, since its paths are text. Everything outside io opens files through the file manager (IFileManager)
// with paths confined where they came in (GamePath).
#include "core/IBase.h"
#include "io/api/FileTypes.h"

#include <string>
#include <vector>

namespace quor::tal2::io {

class IStream;

inline constexpr unsigned int IID_IFileSystem = 0x501611fe;
inline constexpr unsigned int IID_IDirectoryChangeNotifier = 0x472579fe;
inline constexpr unsigned int IID_IDirectoryChangeListener = 0xb4c1c2fc;

class IFileSystem : public IBase {
public:
    static constexpr unsigned int IID = IID_IFileSystem;

    // A seekable stream seen as IStream, with one reference for the caller; null on failure.
    virtual IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) = 0;
    virtual bool fileExists(const std::string& path) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    virtual bool moveFile(const std::string& from, const std::string& to) = 0;
    // Renames from over to in one step, whether to exists or not; false, both as they were, when it cannot.
    // Archives cannot.
    virtual bool replaceFile(const std::string&, const std::string&) { return false; }
    virtual bool copyFile(const std::string& from, const std::string& to, bool failIfExists) = 0;
    virtual bool readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) = 0;
    virtual bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) = 0;
    // Appends the entries to list; returns the list's size.
    virtual unsigned int findFiles(const std::string& directory, bool recursive, std::vector<FileInfo>& list) = 0;
    virtual bool getFileInfo(const std::string& path, FileInfo& info) = 0;
    virtual bool getFullFileName(std::string& name) = 0;
    virtual void update() = 0;

protected:
    ~IFileSystem() = default;
};

class IDirectoryChangeListener : public IBase {
public:
    static constexpr unsigned int IID = IID_IDirectoryChangeListener;

    virtual void onDirectoryChange(const std::string& directory, bool recursive, unsigned int changeMask) = 0;

protected:
    ~IDirectoryChangeListener() = default;
};

class IDirectoryChangeNotifier : public IBase {
public:
    static constexpr unsigned int IID = IID_IDirectoryChangeNotifier;

    virtual bool addListener(IDirectoryChangeListener* listener, const std::string& path, bool recursive,
                             unsigned int changeMask) = 0;
    virtual void removeListener(IDirectoryChangeListener* listener) = 0;

protected:
    ~IDirectoryChangeNotifier() = default;
};

}  // namespace quor::tal2::io
