#pragma once
// Win32 file handles over host files, overlapped (background) reads and writes, whole-file operations and
// folder searches.
#include "platform/mac/Win32Types.h"

#include <cstdint>
#include <ctime>

// Read at most, write or both (GENERIC_READ, GENERIC_WRITE); dispositions CREATE_NEW to TRUNCATE_EXISTING;
// FILE_FLAG_OVERLAPPED makes reads and writes run in the background; FILE_FLAG_OWNER_ONLY gives the file mode
// 0600; FILE_FLAG_REPLACE_EXISTING makes CREATE_ALWAYS remove an existing file and create it anew. INVALID_HANDLE_VALUE
// on failure.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD bytesRead, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID data, DWORD count, LPDWORD bytesWritten, LPOVERLAPPED overlapped);
// Background transfers at the OVERLAPPED's offset. Without a routine: FALSE with ERROR_IO_PENDING, and the
// OVERLAPPED's event is set when the transfer ends. With a routine: TRUE, and the routine runs inside an
// alertable wait of the calling thread.
BOOL ReadFileEx(HANDLE file, LPVOID buffer, DWORD count, LPOVERLAPPED overlapped,
                LPOVERLAPPED_COMPLETION_ROUTINE routine);
BOOL WriteFileEx(HANDLE file, LPCVOID data, DWORD count, LPOVERLAPPED overlapped,
                 LPOVERLAPPED_COMPLETION_ROUTINE routine);
BOOL GetOverlappedResult(HANDLE file, LPOVERLAPPED overlapped, LPDWORD bytesTransferred, BOOL wait);
BOOL HasOverlappedIoCompleted(const OVERLAPPED* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
// A read-only view of a file's first size bytes (what CreateFileMapping with PAGE_READONLY and
// MapViewOfFile with FILE_MAP_READ give): null when it cannot be made. The view outlives the handle until
// UnmapViewOfFile.
LPCVOID MacMapViewOfFile(HANDLE file, DWORD size);
BOOL UnmapViewOfFile(LPCVOID view);

BOOL DeleteFileA(LPCSTR path);
BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
BOOL MoveFileA(LPCSTR from, LPCSTR to);
// The file's whole new content: written to a temporary file beside it and renamed over it, so that a failed
// write leaves the old file whole; the missing folders are made. With ownerOnly the file gets mode 0600. FALSE
// (the last error set) when it cannot be written.
BOOL MacReplaceFileContent(LPCSTR path, LPCVOID data, DWORD size, BOOL ownerOnly);

// The Win32 error of a failed transfer: disk full ERROR_HANDLE_DISK_FULL, anything else ERROR_GEN_FAILURE.
DWORD MacFileErrorToWinError(int error);

// Folder search. Patterns use '*' and '?' in the last element and match without regard to case.
struct _finddata_t {
    unsigned attrib;
    std::time_t time_create;
    std::time_t time_access;
    std::time_t time_write;
    std::uint32_t size;
    char name[260];
};
std::intptr_t _findfirst(const char* filePattern, _finddata_t* data);
int _findnext(std::intptr_t search, _finddata_t* data);
int _findclose(std::intptr_t search);
HANDLE FindFirstFileA(LPCSTR filePattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);

// The search patterns' matcher (both texts in lower case).
bool MacWildcardMatch(const char* pattern, const char* name);
