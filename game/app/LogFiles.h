#pragma once
// The application's log files and the switches of its debug callback. The pure log takes the texts of Log
// records and the messages of assertions and errors (the server program opens it at start-up); the log file
// would take every other record's line, but no program opens it. Records may end on any thread: the
// writes of one record happen under one lock, so lines never interleave.
#include "core/RepeatFilter.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace quor::gw {

class SetupProcess;
class SetupStatusScreen;

class LogFiles {
public:
    // The process ends through the one and the error boxes show over the other (DebugCallback).
    LogFiles(const SetupProcess& process, SetupStatusScreen& statusScreen);
    ~LogFiles();
    LogFiles(const LogFiles&) = delete;
    LogFiles& operator=(const LogFiles&) = delete;

    // The application's log files while they live (the debug callback's); null before and after.
    static LogFiles* active();
    const SetupProcess& process() const { return mProcess; }
    SetupStatusScreen& statusScreen() { return mStatusScreen; }

    // Created anew; the logs of the runs before are kept as "<path>.1" (the last) to "<path>.5" (the oldest kept),
    // or, when the log cannot be moved, it is written on at its end. A server relaunched in place writes on at the
    // end of its run's log. False when it cannot be opened.
    bool openPureLog(const quor::tal2::io::GamePath& path);
    // The pure log's records wait in memory (up to kHeldBytes) and no file is touched until openHeldPureLog: a
    // start that is refused (another server on the data folder, its port in use) leaves every log alone.
    void holdPureLog(const quor::tal2::io::GamePath& path);
    // Opens the held log (openPureLog) with what waited first; true when nothing is held.
    bool openHeldPureLog();
    static constexpr std::size_t kHeldBytes = 1 << 20;
    // Logs of earlier runs kept beside the current one.
    static constexpr int kKeptLogs = 5;
    // Writes to a file that is not open are skipped.
    void addLogEntry(const std::string& text);
    void addPureLogEntry(const std::string& text);
    void renameAndReOpenPureLog(const std::string&) {}
    // One record's entries, together (an empty one is not written). A record that a write itself reports
    // on the same thread is not written again.
    void writeRecord(const std::string& logEntry, const std::string& pureLogEntry);

    // Drops Debug, Info, Warning and Log records.
    void setDebugCallbackDisabled(bool disabled) { mDebugCallbackDisabled = disabled; }
    bool getDebugCallbackDisabled() const { return mDebugCallbackDisabled; }
    // Assertions and errors end the program instead of showing a message box.
    void setDoNotDisplayErrorWindow(bool on) { mDoNotDisplayErrorWindow = on; }
    bool getDoNotDisplayErrorWindow() const { return mDoNotDisplayErrorWindow; }
    // Kept for the console; nothing reads it.
    void setDebugOutputOnlyToFile(bool on) { mDebugOutputOnlyToFile = on; }
    bool getDebugOutputOnlyToFile() const { return mDebugOutputOnlyToFile; }

    // The same record (its type, place and text as the key) again within this time of the last is a repeat.
    static constexpr double kRepeatQuietSeconds = 10.0;
    // What the debug callback does with a record of this key now: pass it, note its first held-back repeat, or
    // drop it (RepeatFilter, on the steady clock).
    quor::tal2::RepeatFilter::Verdict hearRecord(const std::string& key);

private:
    // Under the lock.
    bool openPureLogLocked(const quor::tal2::io::GamePath& path);
    void write(quor::tal2::io::File& file, const std::string& text);

    const SetupProcess& mProcess;
    SetupStatusScreen& mStatusScreen;
    std::mutex mMutex;
    quor::tal2::io::File mLogFile;
    quor::tal2::io::File mPureLogFile;
    std::optional<quor::tal2::io::GamePath> mHeldPath;
    std::string mHeld;
    std::atomic<bool> mDebugCallbackDisabled{false};
    std::atomic<bool> mDoNotDisplayErrorWindow{false};
    std::atomic<bool> mDebugOutputOnlyToFile{false};
    std::mutex mRepeatsMutex;
    quor::tal2::RepeatFilter mRepeats{kRepeatQuietSeconds};
};

}  // namespace quor::gw
