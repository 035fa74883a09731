#pragma once
// Win32 kernel calls of the porting shell: handles, events, waits, sleeping, time, threads and the few
// process and system queries the engine makes. Results are the Win32 ones (TRUE/FALSE, WAIT_* codes).
#include "platform/mac/Win32Types.h"

class ThreadHANDLE;

// Handles and waits.
BOOL CloseHandle(HANDLE handle);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// The one process-wide last-error value.
DWORD GetLastError();
void SetLastError(DWORD error);

// Sleeping really sleeps; INFINITE sleeps for ever. An alertable SleepEx runs the calling thread's finished
// I/O completion routines and then returns WAIT_IO_COMPLETION.
void Sleep(DWORD milliseconds);
DWORD SleepEx(DWORD milliseconds, BOOL alertable);

// Threads the engine starts (the network receive threads, the name resolver). The handle is signalled once
// the routine has returned, and the routine's result is then the exit code (STILL_ACTIVE before); closing
// the handle does not stop the thread. stackSize 0 keeps the host's default; a size the host refuses fails
// the call with ERROR_INVALID_PARAMETER, as do creation flags other than 0 and a null routine. The new
// thread is known to GetCurrentThread_Win32 before its routine runs, and CreateThread returns only then.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);

// Threads. MacIsMainThread is true on the recorded main thread, and on every thread before one is recorded.
void MacPrepareMainThread();
bool MacIsMainThread();
// True once MacPrepareMainThread has recorded the main thread: from then on a thread's answer never changes.
bool MacMainThreadRecorded();
ThreadHANDLE* GetCurrentThread_Win32();  // null for threads the shell does not know
DWORD GetCurrentThreadId();
void MacYield();
void MacYieldToOS();

// Time. The counter is monotonic; QueryPerformanceFrequency gives its ticks per second. It counts on the clock of
// UpTimeNanoseconds (Multiprocessing.h), so a counter value converts to a deadline for MPDelayUntilNanoseconds.
void InitMilliseconds();
DWORD GetTickCount();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void GetTimebase(void* out64);  // the raw 64-bit counter, in host byte order
double GetMacTimingPerformanceFrequency();
void GetLocalTime(SYSTEMTIME* time);

// Process and system calls.
BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, LPSECURITY_ATTRIBUTES attributes, DWORD size);
BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
HANDLE FindFirstChangeNotificationA(LPCSTR path, BOOL watchSubtree, DWORD filter);
BOOL FindNextChangeNotification(HANDLE handle);
DWORD GetCurrentProcessId();
HMODULE GetModuleHandleA(LPCSTR name);
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
BOOL GetVersionExA(OSVERSIONINFOA* version);
void GlobalMemoryStatus(MEMORYSTATUS* status);
LPVOID GlobalLock(HANDLE memory);
BOOL GlobalUnlock(HANDLE memory);
void OutputDebugStringA(LPCSTR text);
