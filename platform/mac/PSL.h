#pragma once
// The porting shell's own state and services (a namespace in place of the original's class of statics): the
// start of every program (command line, launch text, data folder, requirement checks, relaunch), resource
// strings and alerts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Shared by all programs: the process's limits. True on success; the limits read as 0 on failure.
int MaximizeOSXStackSize();
bool GetOSXOpenFileLimits(long long* soft, long long* hard);
bool SetOSXOpenFileLimit(long long soft);

namespace PSL {

// A command line or a launch text, with its terminator, fits in this many bytes; longer ones are refused.
inline constexpr std::size_t kCommandLineSize = 4096;

// The whole command line: the quoted path of the program, then (when there is any) a blank and the Win32 part.
extern char mAppCmdLine[2 * kCommandLineSize + 4];
// Where the Win32 part begins in mAppCmdLine: what WinMain receives.
extern char* mWinMainCmdLine;
// The text of the last launch event.
extern char mAECmdLine[kCommandLineSize];
// The first argument: the program as it was started.
extern char mAppExePath[kCommandLineSize];
// The folder that holds the program.
extern char mAppBundlePath[kCommandLineSize];
// The data folder's name beside the program, "Data"; its absolute path once GetHDInfo found it (the working
// folder from then on).
extern char mDataDirName[kCommandLineSize];
extern char mDataDirPath[kCommandLineSize];

// The game's display name, used in texts.
extern char mGameName[1024];
// The application's version text with its build number; empty: the program has none (a Linux program
// carries no bundle version).
extern char mAppVersWithBuildStr[128];
// The processor clock in MHz from the host's CPU information; 0 when unknown.
extern unsigned mGestaltCPUSpeed;
// The system version as the drawing code compares it (0x1039, a 10.3.9 system, on Linux): features it
// gates on a version below that are on.
extern unsigned mGestaltOSVersion;
// Physical memory, and physical memory and swap, in bytes; filled by CheckConfig.
extern std::uint64_t mPhysicalRAM;
extern std::uint64_t mLogicalRAM;

// The shell's start and end; calls after the first do nothing.
void EnterPSL();
void ExitPSL();
// A write to a closed socket or pipe fails instead of ending the process.
void IgnoreBrokenPipe();

// The program's own options come out of the arguments: "--data DIR" names the data folder and "--cmdline
// TEXT" gives the launch text. The other arguments, joined by single blanks, are the Win32 part. False, with
// a message on standard error, when an option lacks its value or the Win32 part does not fit.
bool BuildCommandLine(int argc, char** argv);
// "--help" or "-h" among the arguments (not as the value of --data or --cmdline): the usage text goes to
// standard output and the answer is true, so that the program ends before it starts anything.
bool PrintUsageWhenAsked(int argc, char** argv, const char* usage);

// The join password a relaunch hands the new program beside its launch text, never in its arguments: the
// environment's TARVOS_JOIN_PASSWORD, which BuildCommandLine takes out so that programs started later do not
// inherit it. TakeJoinPassword answers it once (empty afterwards); SetJoinPasswordForRelaunch puts one into the
// environment for the next RelaunchProcess.
inline constexpr const char* kJoinPasswordVariable = "TARVOS_JOIN_PASSWORD";
std::string TakeJoinPassword();
void SetJoinPasswordForRelaunch(const std::string& password);

// The launch text: the "--cmdline" option's, else the environment's TARVOS_LAUNCH_CMDLINE, which is removed
// so that programs started later do not inherit it. It goes through the launch event's handler into
// mAECmdLine and then into buffer (cut to size - 1 bytes). 0; kErrNoLaunchText when there is none;
// kErrCommandLineTooLong (with a message on standard error) when it does not fit.
inline constexpr int kErrNoLaunchText = -1701;
inline constexpr int kErrCommandLineTooLong = -1;
int WaitForCommandLine(unsigned long timeoutTicks, char* buffer, unsigned long size);
// The launch text after the Win32 part, one blank between them. False (reported) when the line would not fit.
bool AppendLaunchText(const char* text);
// The launch event's handler: its text becomes mAECmdLine. 0, or kErrCommandLineTooLong (reported).
int HandleOpenApplication(const std::string& text);

// The data folder: the "--data" option's, else the environment's TARVOS_DATA_DIR, else mDataDirName beside the
// program; made absolute and the working folder. A missing folder ends the program with a message that names
// the folder looked for and the ways to give one.
void GetHDInfo();
// The requirements: a processor below 500 MHz is reported and start-up goes on; under 1 MB free beside the
// data ends the program.
void CheckConfig();

// Starts the running program again in this process, with the data folder and then the arguments given as its
// arguments and the command line as its launch text. Returns only when that failed (reported).
void RelaunchProcess(const char* commandLine, const std::vector<std::string>& arguments = {});
// The running program's absolute path, which a command written for a shell can name; empty when it cannot be
// read.
std::string RunningProgramPath();
// True when a process of that id other than this one runs this program (a process of the same name).
bool ProcessRunsThisProgram(int processId);

// A four-character code ('TRVS') as the number the Mac gives it.
constexpr unsigned long FourCharCode(const char (&code)[5]) {
    return (static_cast<unsigned long>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<unsigned long>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<unsigned long>(static_cast<unsigned char>(code[2])) << 8) | static_cast<unsigned char>(code[3]);
}

// The table of file-name extensions (with their dot, compared without regard to case) and their creator and
// type codes. Registering an extension again replaces its codes; both codes 0 remove it. Unknown: 0 and 0.
void RegisterFilenameExtension(const char* extension, unsigned long creator, unsigned long type);
// The game's and the server program's document types: ".tga" pictures, and ".pid", ".con", ".dat" and ".db"
// files of the game's creator.
void RegisterDocumentTypes();
void MapExtensionToCreatorAndType(const char* extension, unsigned long* creator, unsigned long* type);

// The string tables searched, newest registered first: the shell's "PSLCore" from the start, the game's
// "TARVOS" once the game registers it. Unregistering removes the first equal name; an unknown one is ignored.
void RegisterStringFile(const char* table);
void UnregisterStringFile(const char* table);

// The text of a resource string key from the first table that has it, or the empty text for an unknown key.
std::string GetResString(const char* key);
// The same copied into buffer (always terminated, cut to size - 1 bytes); returns buffer.
char* GetResStringAsCString(const char* key, char* buffer, long size);
// The program's language name, the resource string "LANGUAGE", copied as GetResStringAsCString does. It
// follows the user's locale (LC_ALL, else LC_MESSAGES, else LANG): de German, fr French, it Italian,
// es Spanish, ja Japanese, ko Korean, zh Chinese, anything else English.
char* GetCurrentLanguageID(long size, char* buffer);

// The code of a language name, without regard to case: 1 English, 2 German, 3 French, 4 Japanese, any
// other 1.
int LanguageCode(const char* name);
// The code of the resource string "LANGUAGE"; read once.
int GetCurrentLanguage();

// The interface files (Nibs.h), newest registered first: kErrNoNibRegistered with no nib registered, else
// kErrNibItemNotFound when none holds the item. Menu bars are in none. A window is made in the open dialog
// screen (Dialogs.h), kErrNoDialogScreen without one.
using OSStatus = std::int32_t;
inline constexpr OSStatus kErrNoNibRegistered = -10962;
inline constexpr OSStatus kErrNibItemNotFound = -192;
inline constexpr OSStatus kErrNoDialogScreen = -5600;
void RegisterNib(void* nib);
void UnregisterNib(void* nib);
// window (a WindowRef) becomes null on failure.
OSStatus CreateWindowFromNib(const char* name, void** window);
OSStatus SetMenuBarFromNib(const char* name);

// The error alerts: the message is the printf-style resource string key + "_err" formatted with the
// arguments, the explanation is key + "_explain", both with the game name filled in. Shown inside the alert
// bracket (AlertBracket.h): over the main window in the game, on standard error without one and in the
// server. ErrorDie then ends the program with a failure status.
void ErrorAlert(const char* key, ...);
[[noreturn]] void ErrorDie(const char* key, ...);
// Whether alerts and message boxes wait for a button (true at start); a run nobody watches (a frame count)
// answers each with its default button at once, its texts on standard error as always.
void SetAlertsWait(bool wait);

// The game name in place of every "<<<kGameName>>>", and any token in place of another: in place, in a
// buffer of size bytes. The result is cut at min(size - 1, 1023) bytes, reported on standard error when that
// cuts. The forms without a size are for buffers of at least 1024 bytes. Each returns text.
inline constexpr std::size_t kFormatLimit = 1023;
char* FormatCStringWithGameName(char* text, long size);
char* FormatCStringWithGameName(char* text);
char* FormatCStringWithToken(char* text, long size, const char* token, const char* replacement);
char* FormatCStringWithToken(char* text, const char* token, const char* replacement);
// The same on a string, which is never cut.
std::string FormatStringWithGameName(std::string text);

}  // namespace PSL
