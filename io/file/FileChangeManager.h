#pragma once
// The file change manager (class "quor.tal2.io.FileChangeManager.Standard"): watches the directories
// of registered files through the base file system's change notifier, waits until a reported directory
// has been quiet for the delay, then compares the times of its files and calls the listener of each
// one that changed. Disabled until a script enables it.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileChangeManager.h"
#include "io/file/IFileSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int CID_FileChangeManager = 0x336976ff;

class FileChangeManager : public RefCounted<IFileChangeManager, IDirectoryChangeListener> {
public:
    struct File {
        SmartPtr<IFileChangeListener> listener;
        std::string name;               // without its directory
        unsigned long userValue;
        std::uint64_t time;             // last write time at registration or at the last call
    };

    struct DirChange {
        std::string directory;
        float time;  // of the last report, in exact-time seconds
    };

    FileChangeManager();

    bool addListener(IFileChangeListener* listener, const std::string& path, unsigned long userValue) override;
    bool removeListener(IFileChangeListener* listener, const std::string& path) override;
    bool removeListener(IFileChangeListener* listener) override;
    void setEnable(bool enable) override;
    bool getEnable() override;
    void setDelayTime(float seconds) override;
    float getDelayTime() override;
    // Processes at most one directory whose delay has passed.
    void update() override;

    virtual ~FileChangeManager();

    // More than this many pending directories and reports are dropped.
    static constexpr std::size_t kMaxPendingChanges = 10;
    void onDirectoryChange(const std::string& directory, bool recursive, unsigned int changeMask) override;

    const std::vector<DirChange>& getPendingChanges() const { return mPendingChanges; }

private:
    // The key of a path's directory: its fixed form without the trailing '/'.
    static std::string directoryKey(const std::string& path);
    static std::uint64_t fileTime(const std::string& path);
    bool watchDirectory(const std::string& directory);
    void processDirectory(const std::string& directory);

    bool mInitialised = false;
    std::map<std::string, std::vector<File>, NoCaseStringCompare> mWatchedFiles;
    std::vector<std::string> mWatchedDirectories;
    bool mListenersChanged = false;
    std::vector<DirChange> mPendingChanges;
    float mDelayTime = 0.1f;
    bool mEnabled = false;
};

}  // namespace quor::tal2::io
