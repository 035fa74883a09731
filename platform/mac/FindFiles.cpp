/*
 * Serves two folder-search interfaces from one implementation: the FindFirstFileA group converts
 * handles and records and leaves the work to the _findfirst group. A search starts by turning the
 * DOS pattern into a host path, then either filters a folder's listing or looks up one item. The
 * results live in a heap-allocated list whose address is the search handle, so a successful start
 * must be paired with one close, after which the handle is dead. Failures are reported through the
 * last error as well as the return value.
 */
#include "platform/host/FileSystem.h"
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using tarvos::host::NativePath;

namespace {

struct FileEntry {
    unsigned attributes = 0;
    std::time_t creationTime = 0;
    std::time_t modificationTime = 0;
    std::uint64_t size = 0;
    std::string name;
};

// A search: the whole folder is read when it starts; the entries are handed out one by one.
struct FileEntryList {
    std::vector<FileEntry> entries;
    // Index of the entry the next _findnext call hands out; equal to entries.size() once the
    // search is used up.
    std::size_t next = 0;
};

// Folds ASCII letters only; bytes of multi-byte characters pass unchanged, so names differing in
// the case of an accented letter stay different.
std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

FileEntry makeEntry(std::string name, const tarvos::host::FileStatus& status) {
    FileEntry entry;
    entry.attributes = (status.directory ? FILE_ATTRIBUTE_DIRECTORY : 0) |
                       (status.readOnly ? FILE_ATTRIBUTE_READONLY : 0);
    entry.creationTime = static_cast<std::time_t>(status.creationTime);
    entry.modificationTime = static_cast<std::time_t>(status.modificationTime);
    entry.size = status.size;
    // At most 255 bytes are kept, which with the terminator fits the 260-byte name field of the
    // find records.
    entry.name = name.substr(0, 255);
    return entry;
}

// Valid only for a value _findfirst returned and _findclose has not yet taken; callers rule out 0
// and -1 first.
FileEntryList* asList(std::intptr_t search) {
    return reinterpret_cast<FileEntryList*>(search);
}

// Fills entries for a pattern in the last element; false (with the last error) when the folder is missing.
bool searchFolder(const std::string& filePattern, std::vector<FileEntry>& entries) {
    std::string::size_type slash = filePattern.rfind('/');
    std::string folderText = slash == std::string::npos ? "./" : filePattern.substr(0, slash + 1);
    std::string pattern = lowerAscii(filePattern.substr(slash == std::string::npos ? 0 : slash + 1));
    NativePath folder = tarvos::host::resolve(tarvos::host::Path::fromPosix(folderText));
    tarvos::host::FileStatus folderStatus;
    if (tarvos::host::fileStatus(folder, folderStatus) != 0 || !folderStatus.directory) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // The two dot entries come from here alone, because the loop below skips every name that
    // starts with a dot. Both carry the status of the searched folder itself.
    if (pattern == "*" || pattern == "?") {
        entries.push_back(makeEntry(".", folderStatus));
        entries.push_back(makeEntry("..", folderStatus));
    }
    std::vector<std::string> names;
    tarvos::host::listDirectory(folder, names);
    // Listed in name order without regard to case, so that results do not depend on the file system.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string lowerA = lowerAscii(a);
        std::string lowerB = lowerAscii(b);
        // Names equal but for case fall back to byte order, so "README" comes before "readme" and
        // the order is the same on every run.
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    for (const std::string& name : names) {
        if (name.front() == '.' || !MacWildcardMatch(pattern.c_str(), lowerAscii(name).c_str())) continue;
        tarvos::host::FileStatus status;
        // An item whose status cannot be read, for instance because it vanished after the listing,
        // is left out and the search goes on.
        if (tarvos::host::fileStatus(folder.child(name), status) == 0) entries.push_back(makeEntry(name, status));
    }
    return true;
}

// The one item a filePattern without wildcards names.
bool searchItem(const std::string& filePattern, std::vector<FileEntry>& entries) {
    NativePath item = tarvos::host::resolve(tarvos::host::Path::fromPosix(filePattern));
    tarvos::host::FileStatus status;
    if (tarvos::host::fileStatus(item, status) != 0) {
        // Tells a missing item from a missing folder, as callers may react differently to the two
        // errors.
        tarvos::host::FileStatus folder;
        bool folderThere = tarvos::host::fileStatus(item.parent(), folder) == 0 && folder.directory;
        SetLastError(folderThere ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
        return false;
    }
    std::string name = item.name();
    // A dot name is found but not listed: the result is true with no entries, which _findfirst
    // reports as ERROR_NO_MORE_FILES.
    if (!name.empty() && name.front() != '.') entries.push_back(makeEntry(name, status));
    return true;
}

void copyName(const std::string& name, char (&out)[MAX_PATH]) {
    std::size_t length = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::memcpy(out, name.data(), length);
    out[length] = '\0';
}

void fillFindData(const _finddata_t& found, WIN32_FIND_DATAA* data) {
    std::memset(data, 0, sizeof *data);
    data->dwFileAttributes = found.attrib;
    TimetToFileTime(found.time_create, &data->ftCreationTime);
    TimetToFileTime(found.time_access, &data->ftLastAccessTime);
    TimetToFileTime(found.time_write, &data->ftLastWriteTime);
    data->nFileSizeLow = found.size;
    copyName(found.name, data->cFileName);
}

}  // namespace

// The whole name must match, and case is not folded here. "*.*" takes the DOS meaning of every
// name, so "makefile" matches although it has no dot.
bool MacWildcardMatch(const char* pattern, const char* name) {
    if (std::strcmp(pattern, "*.*") == 0) return true;
    // Greedy walk that returns to the last '*' when a literal fails.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' || *pattern == *name) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            // Lets the last '*' swallow one more character and tries again. With "*ab" and "aab",
            // the first 'a' matches, 'b' fails on the second 'a', and the retry from there matches
            // "ab".
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    // The name is used up here, so only trailing stars may be left: "ab*" matches "ab", but "ab?"
    // does not.
    return *pattern == '\0';
}

std::intptr_t _findfirst(const char* filePattern, _finddata_t* data) {
    if (!data || !filePattern) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    std::string path = tarvos::host::Path::fromDos(filePattern).str();
    bool wildcards = path.find_first_of("*?") != std::string::npos;
    auto* list = new FileEntryList;
    if (!(wildcards ? searchFolder(path, list->entries) : searchItem(path, list->entries))) {
        delete list;
        return -1;
    }
    // A folder that exists but holds no match is a failed start too, so a handle that is returned
    // always has a first entry.
    if (list->entries.empty()) {
        delete list;
        SetLastError(ERROR_NO_MORE_FILES);
        return -1;
    }
    auto search = reinterpret_cast<std::intptr_t>(list);
    // Cannot fail, since data is not null and the list has an entry; it also moves the index on,
    // so the caller's first _findnext yields the second entry.
    _findnext(search, data);
    return search;
}

int _findnext(std::intptr_t search, _finddata_t* data) {
    if (search == 0 || search == -1 || !data) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return -1;
    }
    FileEntryList* list = asList(search);
    if (list->next >= list->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return -1;
    }
    const FileEntry& entry = list->entries[list->next++];
    std::memset(data, 0, sizeof *data);
    data->attrib = entry.attributes;
    data->time_create = entry.creationTime;
    // The host status used here supplies no access time, so the modification time stands in for
    // it.
    data->time_access = entry.modificationTime;
    data->time_write = entry.modificationTime;
    data->size = static_cast<std::uint32_t>(entry.size);
    copyName(entry.name, data->name);
    SetLastError(ERROR_SUCCESS);
    return 0;
}

int _findclose(std::intptr_t search) {
    if (search == 0 || search == -1) return -1;
    delete asList(search);
    return 0;
}

HANDLE FindFirstFileA(LPCSTR filePattern, WIN32_FIND_DATAA* data) {
    // Left uninitialised because it is read only after _findfirst has succeeded and filled it.
    _finddata_t found;
    std::intptr_t search = _findfirst(filePattern, &found);
    if (search == -1) return INVALID_HANDLE_VALUE;
    if (data) fillFindData(found, data);
    return reinterpret_cast<HANDLE>(search);
}

BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data) {
    if (search == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    _finddata_t found;
    if (_findnext(reinterpret_cast<std::intptr_t>(search), &found) != 0) return FALSE;
    if (data) fillFindData(found, data);
    return TRUE;
}

BOOL FindClose(HANDLE search) {
    // A null handle passes the first test, but _findclose refuses 0, so it ends in
    // ERROR_INVALID_HANDLE as well.
    if (search != INVALID_HANDLE_VALUE && _findclose(reinterpret_cast<std::intptr_t>(search)) == 0) return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}
