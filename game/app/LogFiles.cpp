#include "game/app/LogFiles.h"

#include "game/app/ProcessIdFile.h"
#include "io/api/IFileManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quor::gw {

using namespace quor::tal2;

namespace {

std::atomic<LogFiles*> activeFiles{nullptr};
// Set while this thread writes a record, so that a record the write reports is not written into the middle
// of it (nor waits for the lock this thread holds).
thread_local bool writingRecord = false;

}  // namespace

LogFiles::LogFiles(const SetupProcess& process, SetupStatusScreen& statusScreen)
    : mProcess(process), mStatusScreen(statusScreen) {
    activeFiles = this;
}

LogFiles::~LogFiles() {
    LogFiles* self = this;
    activeFiles.compare_exchange_strong(self, nullptr);
}

LogFiles* LogFiles::active() { return activeFiles; }

RepeatFilter::Verdict LogFiles::hearRecord(const std::string& key) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::lock_guard<std::mutex> lock(mRepeatsMutex);
    return mRepeats.hear(key, now);
}

bool LogFiles::openPureLog(const io::GamePath& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    return openPureLogLocked(path);
}

bool LogFiles::openPureLogLocked(const io::GamePath& path) {
    mPureLogFile.close();
    // A relaunch in place (a map change) goes on writing its run's log: five map changes must not push out the log
    // of the start or of a crashed run.
    if (relaunchedInPlace() && io::fileManager && io::fileManager->fileExists(path))
        return mPureLogFile.open(path, io::FM_OPEN_OR_CREATE, io::FA_WRITE) && mPureLogFile.seek(io::SEEK_ORIGIN_END, 0);
    // The runs before (a crashed one, perhaps, restarted more than once since) keep their logs: the admin reads
    // them after the restarts.
    const auto kept = [&](int run) {
        return run == 0 ? std::optional<io::GamePath>(path) : path.within("", "." + std::to_string(run));
    };
    if (io::fileManager && io::fileManager->fileExists(path)) {
        for (int run = kKeptLogs - 1; run >= 0; --run) {
            const std::optional<io::GamePath> from = kept(run), to = kept(run + 1);
            if (from && to && io::fileManager->fileExists(*from))
                io::fileManager->replaceFile(*from, *to);
        }
    }
    if (mPureLogFile.open(path, io::FM_CREATE_NEW, io::FA_WRITE))
        return true;
    // Still there (it could not be moved): written on at its end, never truncated.
    return mPureLogFile.open(path, io::FM_OPEN_OR_CREATE, io::FA_WRITE) && mPureLogFile.seek(io::SEEK_ORIGIN_END, 0);
}

void LogFiles::holdPureLog(const io::GamePath& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    mPureLogFile.close();
    mHeldPath = path;
    mHeld.clear();
}

bool LogFiles::openHeldPureLog() {
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mHeldPath)
        return true;
    const io::GamePath path = *std::exchange(mHeldPath, std::nullopt);
    const bool opened = openPureLogLocked(path);
    write(mPureLogFile, mHeld);
    mHeld.clear();
    return opened;
}

void LogFiles::addLogEntry(const std::string& text) { writeRecord(text, std::string()); }

void LogFiles::addPureLogEntry(const std::string& text) { writeRecord(std::string(), text); }

void LogFiles::writeRecord(const std::string& logEntry, const std::string& pureLogEntry) {
    if (writingRecord)
        return;
    writingRecord = true;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        write(mLogFile, logEntry);
        write(mPureLogFile, pureLogEntry);
    }
    writingRecord = false;
}

void LogFiles::write(io::File& file, const std::string& text) {
    if (&file == &mPureLogFile && mHeldPath) {
        mHeld.append(text, 0, std::min(text.size(), kHeldBytes - std::min(mHeld.size(), kHeldBytes)));
        return;
    }
    if (!text.empty() && file.isOpen())
        file.write(text);
}

}  // namespace quor::gw
