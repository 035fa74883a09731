#include "io/file/FileManager.h"

#include "core/Debug.h"
#include "core/LoadStat.h"
#include "io/api/IStream.h"
#include "io/file/ArchivePaths.h"
#include "io/file/Win32FileSystem.h"

#include <algorithm>

namespace quor::tal2::io {

bool FileManager::mOpenArchive = false;

namespace {

// The one loose file that is still found below a directory with mounted archives.
const char kLooseIconName[] = "menu_icon_mac_player_16x16";

// Whether the blank-separated list holds the extension as one of its entries (ignoring case).
bool hasExtension(const std::string& extensionList, const std::string& extension) {
    std::string list = getUpperCase(extensionList) + " ";
    for (std::size_t start = 0, blank; (blank = list.find(' ', start)) != std::string::npos; start = blank + 1)
        if (blank > start && list.compare(start, blank - start, extension) == 0)
            return true;
    return false;
}

std::string overloadForm(const std::string& directory) {
    std::string fixed = fixedForm(directory);
    return fixed == "/" ? std::string() : fixed;
}

}  // namespace

FileManager::FileManager() = default;

// The archives go first; then the handlers, then the base file system.
FileManager::~FileManager() { clearArchives(); }

std::vector<std::string> FileManager::candidates(const std::string& path) const {
    std::vector<std::string> result{path};
    for (const std::string& mod : mModPaths)
        result.push_back(mod + "/" + path);
    return result;
}

std::string FileManager::looseFirst(const std::string& path) const {
    if (mLooseLevelFolder.empty() || mArchiveOnlyMode || !mBaseSystem)
        return std::string();
    const std::string key = lookupKey(path);
    if (key.size() <= mLooseLevelFolder.size() ||
        !equalsIgnoreCase(key, mLooseLevelFolder, static_cast<int>(mLooseLevelFolder.size())))
        return std::string();
    for (const std::string& candidate : candidates(path))
        if (!candidate.empty() && mBaseSystem->fileExists(candidate))
            return candidate;
    return std::string();
}

void FileManager::setLooseLevelFolder(const GamePath& folder) {
    mLooseLevelFolder = folder.empty() ? std::string() : lookupKey(fixedForm(folder.str()));
}

const FileManager::Archives* FileManager::findArchives(const std::string& key) const {
    std::size_t slash = key.rfind('/');
    if (slash == std::string::npos)
        return nullptr;
    std::string directory = key.substr(0, slash);
    for (;;) {
        auto found = mArchives.find(directory);
        if (found != mArchives.end()) {
            if (found->second.empty())
                debugError() << "archives empty: nothing is mounted on " << found->first << "/";
            return &found->second;
        }
        slash = directory.rfind('/');
        if (slash == std::string::npos)
            return nullptr;
        directory.erase(slash);
    }
}

IStream* FileManager::open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) {
    // Only reading searches the mod paths: a file is made where it is named, and a refused creation (a name
    // already taken) must not make one below a mod path instead.
    const std::vector<std::string> searched = mode == FM_OPEN_EXISTING ? candidates(path) : std::vector{path};
    if (const std::string loose = mode == FM_OPEN_EXISTING ? looseFirst(path) : std::string(); !loose.empty()) {
        mOpenArchive = false;
        loadStat->setCurrentFile(loose);
        if (IStream* stream = mBaseSystem->open(loose, mode, access, flags))
            return stream;
    }
    for (const std::string& candidate : searched) {
        mOpenArchive = false;
        if (candidate.empty())
            return nullptr;
        loadStat->setCurrentFile(candidate);
        if (mode == FM_OPEN_EXISTING) {
            const std::string key = lookupKey(candidate);
            if (const Archives* archives = findArchives(key)) {
                for (IArchive* archive : *archives) {
                    if (IStream* stream = archive->open(key, mode, access, flags)) {
                        mOpenArchive = true;
                        return stream;
                    }
                }
            }
            if (mArchiveOnlyMode)
                continue;
        }
        if (mBaseSystem)
            if (IStream* stream = mBaseSystem->open(candidate, mode, access, flags))
                return stream;
    }
    return nullptr;
}

bool FileManager::fileExists(const std::string& path) {
    if (!looseFirst(path).empty())
        return true;
    for (const std::string& candidate : candidates(path)) {
        if (candidate.empty())
            return false;
        loadStat->setCurrentFile(candidate);
        ++loadStat->mFileExistChecks;
        const std::string key = lookupKey(candidate);
        if (const Archives* archives = findArchives(key)) {
            for (IArchive* archive : *archives)
                if (archive->fileExists(key))
                    return true;
            if (candidate.find(kLooseIconName) != std::string::npos && mBaseSystem &&
                mBaseSystem->fileExists(candidate))
                return true;
        } else if (mBaseSystem && mBaseSystem->fileExists(candidate)) {
            return true;
        }
    }
    return false;
}

IStream* FileManager::open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags) {
    return open(path.str(), mode, access, flags);
}

bool FileManager::fileExists(const GamePath& path) { return fileExists(path.str()); }

bool FileManager::deleteFile(const std::string& path) {
    std::optional<GamePath> confined = GamePath::confine(path);
    return confined && deleteFile(*confined);
}

bool FileManager::deleteFile(const GamePath& path) {
    return !path.empty() && mBaseSystem && mBaseSystem->deleteFile(path.str());
}

bool FileManager::moveFile(const std::string& from, const std::string& to) {
    std::optional<GamePath> source = GamePath::confine(from);
    std::optional<GamePath> target = source ? GamePath::confine(to) : std::nullopt;
    return target && moveFile(*source, *target);
}

bool FileManager::moveFile(const GamePath& from, const GamePath& to) {
    return !from.empty() && !to.empty() && mBaseSystem && mBaseSystem->moveFile(from.str(), to.str());
}

bool FileManager::replaceFile(const std::string& from, const std::string& to) {
    std::optional<GamePath> source = GamePath::confine(from);
    std::optional<GamePath> target = source ? GamePath::confine(to) : std::nullopt;
    return target && replaceFile(*source, *target);
}

bool FileManager::replaceFile(const GamePath& from, const GamePath& to) {
    return !from.empty() && !to.empty() && mBaseSystem && mBaseSystem->replaceFile(from.str(), to.str());
}

bool FileManager::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
    std::optional<GamePath> source = GamePath::confine(from);
    std::optional<GamePath> target = source ? GamePath::confine(to) : std::nullopt;
    return target && copyFile(*source, *target, failIfExists);
}

bool FileManager::copyFile(const GamePath& from, const GamePath& to, bool failIfExists) {
    return !from.empty() && !to.empty() && mBaseSystem && mBaseSystem->copyFile(from.str(), to.str(), failIfExists);
}

bool FileManager::readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) {
    return mBaseSystem && mBaseSystem->readFile(path, buffer, size, read);
}

bool FileManager::writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) {
    std::optional<GamePath> confined = GamePath::confine(path);
    return confined && writeFile(*confined, data, size, overwrite);
}

bool FileManager::writeFile(const GamePath& path, const void* data, unsigned int size, bool overwrite) {
    return !path.empty() && mBaseSystem && mBaseSystem->writeFile(path.str(), data, size, overwrite);
}

bool FileManager::createDirectory(const GamePath& path) {
    auto* disk = dynamic_cast<Win32FileSystem*>(mBaseSystem.get());
    if (!disk || path.empty())
        return false;
    disk->createDirectory(path.str());
    return true;
}

bool FileManager::getFullFileName(std::string& name) { return mBaseSystem && mBaseSystem->getFullFileName(name); }

void FileManager::update() {
    if (mBaseSystem)
        mBaseSystem->update();
}

unsigned int FileManager::findFiles(const std::string& directory, bool recursive, std::vector<FileInfo>& list) {
    if (directory.empty())
        return 0;
    list.clear();
    std::string fixed = fixedForm(directory);
    ++loadStat->mFileExistChecks;

    // Keys match as plain character prefixes of the directory as given, in both directions.
    std::vector<const Archives*> collected;
    for (const auto& [key, archives] : mArchives)
        if (key.size() <= directory.size() && equalsIgnoreCase(key, directory, static_cast<int>(key.size())))
            collected.push_back(&archives);
    for (const auto& [key, archives] : mArchives)
        if (key.size() >= directory.size() && equalsIgnoreCase(key, directory, static_cast<int>(directory.size())))
            collected.push_back(&archives);

    for (const Archives* archives : collected) {
        for (IArchive* archive : *archives) {
            std::vector<FileInfo> scratch;
            archive->findFiles(fixed, recursive, scratch);
            for (FileInfo& info : scratch) {
                bool known = std::any_of(list.begin(), list.end(),
                                         [&](const FileInfo& other) { return other.mName == info.mName; });
                if (!known)
                    list.push_back(std::move(info));
            }
        }
    }
    if (list.empty() && collected.empty() && mBaseSystem)
        mBaseSystem->findFiles(fixed, recursive, list);
    return static_cast<unsigned int>(list.size());
}

unsigned int FileManager::findFiles(const GamePath& directory, bool recursive, std::vector<FileInfo>& list) {
    return findFiles(directory.str(), recursive, list);
}

bool FileManager::getFileInfo(const GamePath& path, FileInfo& info) {
    return !path.empty() && getFileInfo(path.str(), info);
}

bool FileManager::getFileInfo(const std::string& path, FileInfo& info) {
    loadStat->setCurrentFile(path);
    const std::string key = lookupKey(path);
    const Archives* archives = findArchives(key);
    if (!archives)
        return false;
    for (IArchive* archive : *archives) {
        if (archive->getFileInfo(key, info)) {
            info.mName = path;
            return true;
        }
    }
    return false;
}

void FileManager::setBaseSystem(IFileSystem* fileSystem) { mBaseSystem.share(fileSystem); }

IFileSystem* FileManager::getBaseSystem() { return mBaseSystem; }

void FileManager::addArchiveHandler(IArchiveHandler* handler) {
    if (!handler)
        return;
    mArchiveHandlers.push_back(addRefed(handler));
    updateArchiveExts();
}

void FileManager::removeArchiveHandler(IArchiveHandler* handler) {
    auto it = std::find(mArchiveHandlers.begin(), mArchiveHandlers.end(), handler);
    if (it != mArchiveHandlers.end())
        mArchiveHandlers.erase(it);
    updateArchiveExts();
}

void FileManager::updateArchiveExts() {
    mArchiveExts.clear();
    for (IArchiveHandler* handler : mArchiveHandlers)
        mArchiveExts += handler->getExtensions() + " ";
    setUpperCase(mArchiveExts);
}

bool FileManager::addPathOverload(const std::string& directory, const std::string& replacement) {
    mPathOverloads.emplace(overloadForm(directory), overloadForm(replacement));
    return true;
}

bool FileManager::addPathOverload(const GamePath& directory, const GamePath& replacement) {
    return addPathOverload(directory.str(), replacement.str());
}

bool FileManager::removePathOverload(const GamePath& directory, const GamePath& replacement) {
    return removePathOverload(directory.str(), replacement.str());
}

bool FileManager::removePathOverload(const std::string& directory, const std::string& replacement) {
    std::string key = overloadForm(directory);
    std::string value = overloadForm(replacement);
    auto [first, last] = mPathOverloads.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (equalsIgnoreCase(it->second, value)) {
            mPathOverloads.erase(it);
            return true;
        }
    }
    return false;
}

bool FileManager::addMergeDirectory(const std::string& directory, const std::string& subDirectory,
                                    const std::string& prefix) {
    if (!mBaseSystem)
        return true;
    std::string fixed = fixedForm(directory);
    std::vector<FileInfo> files;
    mBaseSystem->findFiles(fixed + subDirectory, true, files);
    std::string base = getLowerCase(prefix) + ".tpa";
    std::string patch = getLowerCase(prefix) + "_00";
    for (const FileInfo& file : files) {
        if (!prefix.empty()) {
            std::string name = getLowerCase(file.mName);
            if (name.compare(0, base.size(), base) != 0 && name.compare(0, patch.size(), patch) != 0)
                continue;
        }
        addArchive(fixed, subDirectory + file.mName);
    }
    return true;
}

bool FileManager::addMergeDirectory(const GamePath& directory, const GamePath& subDirectory,
                                    const std::string& prefix) {
    return addMergeDirectory(directory.str(), subDirectory.str(), prefix);
}

bool FileManager::removeMergeDirectory(const std::string& name) {
    auto it = std::find_if(mMergeDirectories.begin(), mMergeDirectories.end(),
                           [&](const MergeDirectory& m) { return equalsIgnoreCase(m.mName, name); });
    if (it == mMergeDirectories.end())
        return false;
    mMergeDirectories.erase(it);
    return true;
}

IArchive* FileManager::openArchive(const std::string& path, bool forWriting) {
    std::string extension = getUpperCase(extractFileExt(path));
    for (IArchiveHandler* handler : mArchiveHandlers) {
        if (!hasExtension(handler->getExtensions(), extension))
            continue;
        if (IArchive* archive = handler->open(path, mBaseSystem, forWriting))
            return archive;
    }
    return nullptr;
}

bool FileManager::addArchive(const GamePath& directory, const GamePath& file) {
    return !file.empty() && addArchive(directory.str(), file.str());
}

bool FileManager::addArchive(const std::string& directory, const std::string& file) {
    std::string fixed = fixedForm(directory);
    std::string extension = getUpperCase(extractFileExt(file));
    if (extension.size() < 3 || mArchiveExts.find(extension) == std::string::npos)
        return false;
    IArchive* archive = openArchive(fixed + file, false);
    if (!archive)
        return false;
    std::string key = fixedForm(directoryOf(file) + extractFileNameWithoutExt(file));
    if (!key.empty())
        key.pop_back();
    cutPatchSuffix(key);
    mArchives[key].emplace_back(archive);
    return true;
}

void FileManager::clearArchives() { mArchives.clear(); }

void FileManager::setArchiveOnlyMode(bool on) { mArchiveOnlyMode = on; }

void FileManager::addPath(const std::string& path) { mModPaths.push_back(path); }

void FileManager::addPath(const GamePath& path) {
    if (!path.empty())
        addPath(path.str());
}

bool FileManager::removePath(const GamePath& path) {
    const auto last = std::find(mModPaths.rbegin(), mModPaths.rend(), path.str());
    if (path.empty() || last == mModPaths.rend())
        return false;
    mModPaths.erase(std::next(last).base());
    return true;
}

IFileSystem* managerFiles() {
    return fileManager ? static_cast<IFileSystem*>(fileManager->queryInterface(IID_IFileSystem)) : nullptr;
}

void FileManager::setModPaths(const std::vector<std::string>& paths) {
    if (&paths != &mModPaths)
        mModPaths = paths;
}

void FileManager::setModPaths(const std::vector<GamePath>& paths) {
    mModPaths.clear();
    for (const GamePath& path : paths)
        addPath(path);
}

}  // namespace quor::tal2::io
