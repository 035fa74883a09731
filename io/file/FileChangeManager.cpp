#include "io/file/FileChangeManager.h"

#include "io/api/IFileManager.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/System.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {

// Changes of the last write time, as the notifier's change mask.
constexpr unsigned int kLastWriteChanges = 16;

}  // namespace

FileChangeManager::FileChangeManager() = default;

FileChangeManager::~FileChangeManager() {
    mWatchedFiles.clear();
    mListenersChanged = true;
}

std::string FileChangeManager::directoryKey(const std::string& path) {
    std::string key = fixedForm(directoryOf(path));
    if (!key.empty())
        key.pop_back();
    return key;
}

std::uint64_t FileChangeManager::fileTime(const std::string& path) {
    FileInfo info;
    IFileSystem* files = managerFiles();
    return files && files->getFileInfo(path, info) ? info.mLastWriteTime : 0;
}

bool FileChangeManager::watchDirectory(const std::string& directory) {
    for (const std::string& watched : mWatchedDirectories)
        if (equalsIgnoreCase(watched, directory))
            return true;
    IFileSystem* base = fileManager ? fileManager->getBaseSystem() : nullptr;
    auto* notifier =
        base ? static_cast<IDirectoryChangeNotifier*>(base->queryInterface(IID_IDirectoryChangeNotifier)) : nullptr;
    if (!notifier || !notifier->addListener(this, directory, false, kLastWriteChanges))
        return false;
    mWatchedDirectories.push_back(directory);
    return true;
}

bool FileChangeManager::addListener(IFileChangeListener* listener, const std::string& path, unsigned long userValue) {
    if (!mEnabled || !listener)
        return false;
    mInitialised = true;
    std::string directory = directoryKey(path);
    if (!watchDirectory(directory))
        return false;
    mWatchedFiles[directory].push_back(File{addRefed(listener), extractFileName(path), userValue, fileTime(path)});
    mListenersChanged = true;
    return true;
}

bool FileChangeManager::removeListener(IFileChangeListener* listener, const std::string& path) {
    auto found = mWatchedFiles.find(directoryKey(path));
    if (found == mWatchedFiles.end())
        return false;
    std::string name = extractFileName(path);
    std::vector<File>& files = found->second;
    auto removed = std::stable_partition(files.begin(), files.end(), [&](const File& file) {
        return file.listener != listener || (!path.empty() && !equalsIgnoreCase(file.name, name));
    });
    if (removed == files.end())
        return false;
    // Let go of them once the list is consistent again.
    std::vector<File> gone(std::make_move_iterator(removed), std::make_move_iterator(files.end()));
    files.erase(removed, files.end());
    mListenersChanged = true;
    return true;
}

bool FileChangeManager::removeListener(IFileChangeListener* listener) { return removeListener(listener, std::string()); }

void FileChangeManager::setEnable(bool enable) { mEnabled = enable; }

bool FileChangeManager::getEnable() { return mEnabled; }

void FileChangeManager::setDelayTime(float seconds) { mDelayTime = seconds; }

float FileChangeManager::getDelayTime() { return mDelayTime; }

void FileChangeManager::onDirectoryChange(const std::string& directory, bool, unsigned int) {
    if (mPendingChanges.size() > kMaxPendingChanges)
        return;
    auto now = static_cast<float>(System::getExactTime());
    for (DirChange& change : mPendingChanges) {
        if (equalsIgnoreCase(change.directory, directory)) {
            change.time = now;
            return;
        }
    }
    mPendingChanges.push_back(DirChange{directory, now});
}

void FileChangeManager::update() {
    if (!mEnabled)
        return;
    auto now = static_cast<float>(System::getExactTime());
    auto due = std::find_if(mPendingChanges.begin(), mPendingChanges.end(),
                            [&](const DirChange& change) { return change.time + mDelayTime < now; });
    if (due == mPendingChanges.end())
        return;
    // Taken off the list first: a listener may cause new reports.
    std::string directory = due->directory;
    mPendingChanges.erase(due);
    processDirectory(directory);
}

void FileChangeManager::processDirectory(const std::string& directory) {
    std::string key = fixedForm(directory);
    if (!key.empty())
        key.pop_back();
    // A listener that adds or removes registrations makes the scan start again.
    for (bool scan = true; scan;) {
        scan = false;
        mListenersChanged = false;
        auto found = mWatchedFiles.find(key);
        if (found == mWatchedFiles.end())
            return;
        for (std::size_t i = 0; i < found->second.size() && !scan; ++i) {
            File& file = found->second[i];
            std::string path = key + "/" + file.name;
            std::uint64_t time = fileTime(path);
            if (time == file.time)
                continue;
            file.time = time;
            // The listener may remove its own registration (and reference) while it is called.
            SmartPtr<IFileChangeListener> listener = file.listener;
            listener->onFileChange(path, file.userValue);
            scan = mListenersChanged;
        }
    }
}

}  // namespace quor::tal2::io
