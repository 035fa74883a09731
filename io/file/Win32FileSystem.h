#pragma once
// The engine's file system over the machine's own files (class "quor.tal2.io.FileSystem.Win32"), through
// the porting shell's Win32 file calls. Paths are brought to backslash form first: a drive prefix is
// dropped, "temp:\", "pers:\" and "user:\" stand for the folders set here, and the rest is normalised
// (normalizePath of core/StringHelpers.h). Plain reads come back wrapped in a buffered stream. It is also
// the directory-change notifier.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/file/IFileSystem.h"
#include "platform/mac/Win32Types.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int CID_Win32FileSystem = 0xc08658fb;

class Win32FileSystem : public RefCounted<IFileSystem, IDirectoryChangeNotifier> {
public:
    Win32FileSystem();

    IStream* open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) override;
    bool fileExists(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool replaceFile(const std::string& from, const std::string& to) override;
    bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
    // One read of at most size bytes; true whenever the file could be opened.
    bool readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) override;
    // Creates the folders on the way; true only when at least one byte was written.
    bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) override;
    // Entries in case-insensitive name order; dot-files are skipped, and nested names join with '\'.
    unsigned int findFiles(const std::string& directory, bool recursive, std::vector<FileInfo>& list) override;
    bool getFileInfo(const std::string& path, FileInfo& info) override;
    bool getFullFileName(std::string& name) override;
    // Calls the listeners of the directories that reported a change.
    void update() override;

    void setDefaultPath(const std::string& path) { mDefaultPath = path; }
    const std::string& getDefaultPath() const { return mDefaultPath; }
    void setTempPath(const std::string& path) { mTempPath = path; }
    const std::string& getTempPath() const { return mTempPath; }
    void setPersistentPath(const std::string& path) { mPersistentPath = path; }
    const std::string& getPersistentPath() const { return mPersistentPath; }
    void setUserPath(const std::string& path) { mUserPath = path; }
    const std::string& getUserPath() const { return mUserPath; }

    bool addListener(IDirectoryChangeListener* listener, const std::string& path, bool recursive,
                     unsigned int changeMask) override;
    void removeListener(IDirectoryChangeListener* listener) override;

    virtual ~Win32FileSystem();

    // The path in backslash form with the mappings above applied.
    std::string fixFileName(const std::string& path) const;
    // fixFileName with a trailing backslash; "" becomes "\".
    std::string fixPath(const std::string& path) const;
    // Creates every folder of the path (fixed with fixPath); failures are ignored.
    void createDirectory(const std::string& path) const;

private:
    struct ListenerInfo {
        SmartPtr<IDirectoryChangeListener> mListener;
        std::string mPath;
        bool mRecursive;
        unsigned int mChangeMask;
        HANDLE mChangeHandle;
    };

    // What a recursive listing remembers while it runs.
    struct Listing;
    void findFilesBelow(const std::string& directory, bool recursive, std::vector<FileInfo>& list, Listing& listing);

    std::string mDefaultPath;
    std::string mTempPath;
    std::string mPersistentPath;
    std::string mUserPath;
    std::vector<ListenerInfo> mListeners;
};

}  // namespace quor::tal2::io
