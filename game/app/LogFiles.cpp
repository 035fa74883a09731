#include "game/app/LogFiles.h"

#include "io/api/IFileManager.h"

#include <chrono>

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
    mPureLogFile.close();
    // The run before (crashed, perhaps) keeps its log: the admin reads it after the restart.
    const std::optional<io::GamePath> previous = path.within("", ".1");
    if (io::fileManager && previous && io::fileManager->fileExists(path))
        io::fileManager->replaceFile(path, *previous);
    if (mPureLogFile.open(path, io::FM_CREATE_NEW, io::FA_WRITE))
        return true;
    // Still there (it could not be moved): written on at its end, never truncated.
    return mPureLogFile.open(path, io::FM_OPEN_OR_CREATE, io::FA_WRITE) && mPureLogFile.seek(io::SEEK_ORIGIN_END, 0);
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
    if (!text.empty() && file.isOpen())
        file.write(text);
}

}  // namespace quor::gw
