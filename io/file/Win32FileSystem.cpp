/*
 * Turns engine paths into backslash paths and passes them to Win32-style file calls. fixFileName
 * applies the folder mappings, and fixPath builds on it where a folder needs a trailing separator.
 * open chooses what kind of stream the caller gets, while readFile and writeFile do a whole
 * transfer in one call. findFiles walks folders and keeps a record of those it has entered. Change
 * listeners wait in mListeners and are called only from update, so the owner has to keep calling
 * it.
 */
#include "io/file/Win32FileSystem.h"

#include "core/LoadStat.h"
#include "core/StringHelpers.h"
#include "io/file/BufferedStream.h"
#include "io/file/Win32FileStream.h"
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <algorithm>
#include <map>
#include <set>

namespace quor::tal2::io {

namespace {

// Folders nested deeper than this are not listed.
constexpr std::size_t kMaxListingDepth = 64;
constexpr DWORD kFullNameBufferSize = 512;

std::uint64_t fileTime(const FILETIME& t) { return std::uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

FileInfo convertInfo(const WIN32_FIND_DATAA& data) {
    FileInfo info;
    info.mName = getFixPathDelimiters(data.cFileName, '/');
    info.mIsDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info.mSize = data.nFileSizeLow;
    info.mCreationTime = fileTime(data.ftCreationTime);
    info.mLastAccessTime = fileTime(data.ftLastAccessTime);
    info.mLastWriteTime = fileTime(data.ftLastWriteTime);
    return info;
}

// A mapped folder followed by the rest of the path, with a separator between them.
std::string mapRoot(const std::string& root, const std::string& rest) {
    if (root.empty() || root.back() == '\\' || root.back() == '/')
        return root + rest;
    return root + "\\" + rest;
}

}  // namespace

Win32FileSystem::Win32FileSystem() = default;

Win32FileSystem::~Win32FileSystem() = default;

std::string Win32FileSystem::fixFileName(const std::string& path) const {
    // Delimiters are unified first because the prefix tests below look only for a backslash:
    // "c:/data/a.bin" becomes "c:\data\a.bin" and then loses its first three characters.
    std::string fixed = getFixPathDelimiters(path, '\\');
    if (fixed.size() > 2 && fixed[1] == ':' && fixed[2] == '\\')
        return normalizePath(fixed.substr(3), '\\');  // a drive: relative to the game's folder
    // These prefixes have four letters, so the colon sits at index 4 and the rest starts at 6.
    // With mTempPath set to "cache", "temp:\a.bin" is joined to "cache\a.bin".
    if (fixed.size() > 5 && fixed[4] == ':' && fixed[5] == '\\') {
        std::string prefix = fixed.substr(0, 4);
        const std::string* root = equalsIgnoreCase(prefix, "temp")   ? &mTempPath
                                  : equalsIgnoreCase(prefix, "pers") ? &mPersistentPath
                                  : equalsIgnoreCase(prefix, "user") ? &mUserPath
                                                                     : nullptr;
        if (!root)
            return fixed;
        return normalizePath(mapRoot(*root, fixed.substr(6)), '\\');
    }
    return normalizePath(fixed, '\\');
}

std::string Win32FileSystem::fixPath(const std::string& path) const {
    std::string fixed = fixFileName(path);
    // findFilesBelow appends its search pattern and child names straight to this result, so the
    // trailing backslash has to be there.
    if (fixed.empty() || fixed.back() != '\\')
        fixed += '\\';
    return fixed;
}

void Win32FileSystem::createDirectory(const std::string& path) const {
    CreateDirectoryA(fixPath(path).c_str(), nullptr);  // makes the missing parents too
}

IStream* Win32FileSystem::open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) {
    SmartPtr<Win32FileStream> stream(new Win32FileStream(this));
    if (!stream->open(fixFileName(path), mode, access, flags))
        return nullptr;
    // Mapping is tried only for a synchronous read of an existing file. It is optional: when
    // mapView gives null, the same open stream goes on to the choices below.
    if ((flags & OPEN_FLAG_MAPPED) && mode == FM_OPEN_EXISTING && access == FA_READ && !(flags & OPEN_FLAG_ASYNC))
        if (IMemMapStream* mapped = stream->mapView())
            return mapped;
    // Writers, other open modes and asynchronous or unbuffered requests get the bare stream.
    // detach passes the local pointer's reference to the caller; without it the stream would be
    // released on return.
    if (mode != FM_OPEN_EXISTING || access != FA_READ || (flags & (OPEN_FLAG_ASYNC | OPEN_FLAG_UNBUFFERED)))
        return static_cast<INonlinearStream*>(stream.detach());
    auto* buffered = new BufferedStream();
    buffered->setStream(static_cast<INonlinearStream*>(stream.get()));
    return static_cast<INonlinearStream*>(buffered);
}

bool Win32FileSystem::fileExists(const std::string& path) {
    loadStat->setCurrentFile(path);
    return PSL::posix::access(fixFileName(path).c_str(), 0) == 0;
}

bool Win32FileSystem::deleteFile(const std::string& path) { return DeleteFileA(fixFileName(path).c_str()); }

bool Win32FileSystem::moveFile(const std::string& from, const std::string& to) {
    return MoveFileA(fixFileName(from).c_str(), fixFileName(to).c_str());
}

bool Win32FileSystem::replaceFile(const std::string& from, const std::string& to) {
    return PSL::posix::rename(fixFileName(from).c_str(), fixFileName(to).c_str()) == 0;
}

bool Win32FileSystem::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
    return CopyFileA(fixFileName(from).c_str(), fixFileName(to).c_str(), failIfExists ? TRUE : FALSE);
}

bool Win32FileSystem::readFile(const std::string& path, void* buffer, unsigned int size, unsigned int& read) {
    SmartPtr<Win32FileStream> stream(new Win32FileStream(this));
    bool opened = stream->open(fixFileName(path), FM_OPEN_EXISTING, FA_READ, 0);
    // The request is cut to the file's size: a 4096-byte buffer and a 100-byte file ask for 100.
    // After a failed open, read still gets a defined value of 0.
    read = opened ? stream->read(buffer, std::min(size, stream->getSize())) : 0;
    return opened;
}

bool Win32FileSystem::writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) {
    std::string fixed = fixFileName(path);
    // The folders have to exist before CreateFileA, which makes only the file itself. They stay
    // even when that call then fails, as CREATE_NEW does on an existing file.
    createDirectory(extractFilePath(fixed, '\\'));
    HANDLE file = CreateFileA(fixed.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              overwrite ? CREATE_ALWAYS : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, data, size, &written, nullptr);
    CloseHandle(file);
    return ok && written > 0;
}

namespace {

// True, and the folder noted as entered, when the listing may go into it: not too deep, its identity
// known, and not entered before in this listing (through another link, or up the path being listed).
bool enterFolder(const std::string& path, std::set<std::pair<std::uint64_t, std::uint64_t>>& entered,
    std::size_t depth) {
    std::pair<std::uint64_t, std::uint64_t> identity;
    // The order of the tests means a folder is noted only if it will be entered: one refused for
    // its depth stays unmarked and can still be reached by a shorter way. insert gives false when
    // the identity is already present.
    return depth < kMaxListingDepth && MacGetFileIdentity(path.c_str(), &identity.first, &identity.second) &&
           entered.insert(identity).second;
}

}  // namespace

// The identity (volume, index) of every folder the listing has entered, so that links which lead to one
// folder many ways list it once, and how deep the listing is now.
struct Win32FileSystem::Listing {
    std::set<std::pair<std::uint64_t, std::uint64_t>> entered;
    std::size_t depth = 0;
};

unsigned int Win32FileSystem::findFiles(const std::string& directory, bool recursive, std::vector<FileInfo>& list) {
    Listing listing;
    // The starting folder is noted too, so a link below it that leads back is not entered. Its own
    // listing runs even when enterFolder refuses it.
    if (recursive)
        listing.depth = enterFolder(fixPath(directory), listing.entered, 0) ? 1 : 0;
    // Results are appended, so the returned count includes entries that list held before the call.
    findFilesBelow(directory, recursive, list, listing);
    return static_cast<unsigned int>(list.size());
}

void Win32FileSystem::findFilesBelow(const std::string& directory, bool recursive, std::vector<FileInfo>& list,
    Listing& listing) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA((fixPath(directory) + "*.*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return;
    // Names that differ only in case count once: the first found stays.
    std::map<std::string, FileInfo, NoCaseStringCompare> found;
    do {
        // This also drops "." and "..", which would lead the recursion back. In a do loop,
        // continue jumps to the condition, so the search still moves on.
        if (data.cFileName[0] == '.')
            continue;
        FileInfo info = convertInfo(data);
        // A folder reached again through a link is listed as an entry, but not entered a second time.
        if (info.mIsDirectory && recursive &&
            enterFolder(fixPath(directory) + info.mName, listing.entered, listing.depth)) {
            // The folder's contents are gathered apart because their names are relative to it.
            // Each level adds its own name on the way back: "a.bin" becomes "maps\a.bin", then
            // "data\maps\a.bin" one level up.
            std::vector<FileInfo> nested;
            ++listing.depth;
            findFilesBelow(fixPath(directory) + info.mName, true, nested, listing);
            --listing.depth;
            for (FileInfo& entry : nested) {
                entry.mName = info.mName + "\\" + entry.mName;
                found.emplace(entry.mName, std::move(entry));
            }
        }
        found.emplace(info.mName, std::move(info));
    } while (FindNextFileA(search, &data));
    // The search stays open while subfolders are listed, so the depth limit also bounds how many
    // searches are open at once.
    FindClose(search);
    for (auto& [name, info] : found)
        list.push_back(std::move(info));
}

bool Win32FileSystem::getFileInfo(const std::string& path, FileInfo& info) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(fixFileName(path).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
        info.mName.clear();
        info.mIsDirectory = false;
        info.mCreationTime = info.mLastAccessTime = info.mLastWriteTime = 0;
        return false;
    }
    info = convertInfo(data);
    FindClose(search);
    return true;
}

bool Win32FileSystem::getFullFileName(std::string& name) {
    char buffer[kFullNameBufferSize];
    // On success the length leaves out the terminating null; when the buffer is too small, it is
    // the size needed. The longest result accepted is therefore 511 characters, and a failure
    // leaves name unchanged.
    DWORD length = GetFullPathNameA(name.c_str(), kFullNameBufferSize, buffer, nullptr);
    if (length == 0 || length >= kFullNameBufferSize)
        return false;
    name.assign(buffer, length);
    return true;
}

bool Win32FileSystem::addListener(IDirectoryChangeListener* listener, const std::string& path, bool recursive,
                                  unsigned int changeMask) {
    if (!listener)
        return false;
    std::string directory = fixPath(path);
    HANDLE handle = FindFirstChangeNotificationA(directory.c_str(), recursive ? TRUE : FALSE, changeMask);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // The path is stored as the caller gave it, because update hands it back to the listener; only
    // the notification uses the fixed form.
    mListeners.push_back({addRefed(listener), path, recursive, changeMask, handle});
    return true;
}

void Win32FileSystem::removeListener(IDirectoryChangeListener* listener) {
    // Only the first matching entry goes, so a listener registered for two folders needs two
    // calls.
    auto it = std::find_if(mListeners.begin(), mListeners.end(),
                           [&](const ListenerInfo& info) { return info.mListener == listener; });
    if (it == mListeners.end())
        return;
    // Let go of it once the list is consistent again.
    SmartPtr<IDirectoryChangeListener> removed = std::move(it->mListener);
    mListeners.erase(it);
}

void Win32FileSystem::update() {
    // By index: a listener may register or remove listeners while it is called. The copy holds the
    // listener, so one that removes itself lives until its call has returned.
    for (std::size_t i = 0; i < mListeners.size(); ++i) {
        ListenerInfo info = mListeners[i];
        if (WaitForSingleObject(info.mChangeHandle, 0) != WAIT_OBJECT_0)
            continue;
        info.mListener->onDirectoryChange(info.mPath, info.mRecursive, info.mChangeMask);
        // Arms the notification for later changes. The copy's handle is used because the listener
        // may have shifted or removed the entry at i.
        FindNextChangeNotification(info.mChangeHandle);
    }
}

}  // namespace quor::tal2::io
