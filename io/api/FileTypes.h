#pragma once
// What opening and listing files takes and gives: the open modes, access and flags, and the record of a
// file's information.
#include <cstdint>
#include <string>

namespace quor::tal2::io {

// Any other value makes an open fail.
enum FileMode : int {
    FM_CREATE = 0,      // an existing file is truncated
    FM_CREATE_NEW = 1,  // fails when the file exists
    FM_OPEN_EXISTING = 2,
    FM_OPEN_OR_CREATE = 3,
};

enum FileAccess : int { FA_READ = 0, FA_READ_WRITE = 1, FA_WRITE = 2 };

// Open flags; other bits are ignored.
inline constexpr unsigned int OPEN_FLAG_ASYNC = 1;       // positioned transfers may run in the background
inline constexpr unsigned int OPEN_FLAG_UNBUFFERED = 2;  // never wrapped in a buffered stream
// Reading an existing file: may answer IMemMapStream over a read-only view of the whole file.
inline constexpr unsigned int OPEN_FLAG_MAPPED = 4;
// Files that hold passwords: the file, new or not, is readable and writable by its owner only.
inline constexpr unsigned int OPEN_FLAG_PRIVATE = 8;
// Creating over an existing file: it is removed and made anew rather than emptied, as an unpacker does (emptying
// a file written moments before waits for its blocks on some file systems; a reader that has it open keeps
// what it read).
inline constexpr unsigned int OPEN_FLAG_REPLACE = 16;

struct FileInfo {
    std::string mName;
    bool mIsDirectory = false;
    std::uint32_t mSize = 0;
    // 100-nanosecond units since 1601; only ever compared for equality.
    std::uint64_t mCreationTime = 0;
    std::uint64_t mLastAccessTime = 0;
    std::uint64_t mLastWriteTime = 0;
};

}  // namespace quor::tal2::io
