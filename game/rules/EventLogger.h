#pragma once
// EventLogger: the server's XML event log, one document per run of the world holding its rounds (the
// server settings at the start, the statistics at the end) and its events. Written plain, or as one zlib
// stream of the same bytes; a compressed log is flushed at every round's end, so a crash loses at most
// the open round. A failed write or deflate is reported once and ends the log.
#include "game/api/IEventLogger.h"
#include "io/file/File.h"

#include <memory>
#include <string>

struct z_stream_s;

namespace quor::gw {

class EventLogger final : public IEventLogger {
public:
    // zlib's allocation hook for the deflate stream; null: zlib's own.
    using ZlibAlloc = void* (*)(void* opaque, unsigned int items, unsigned int size);
    static ZlibAlloc zlibAlloc;

    // Compresses when the setup's server settings say so.
    EventLogger();
    explicit EventLogger(bool compress);
    ~EventLogger();
    EventLogger(const EventLogger&) = delete;
    EventLogger& operator=(const EventLogger&) = delete;

    // Creates the file, which must not exist yet: a log is never truncated. False when a file is already
    // open, when compression cannot be initialised (reported, nothing opened) or when the file exists or
    // cannot be made.
    bool openFile(const quor::tal2::io::GamePath& path);
    // Ends an open round and the root, finishes the compressed stream and releases the file.
    void closeFile();
    bool isOpen() const { return mFile.isOpen(); }
    bool getCompress() const { return mCompress; }

    // The declaration and the root start tag; the root end tag (ending an open round first).
    void beginLog();
    void endLog();

    void beginRound() override;
    void endRound() override;
    void beginEvent(const std::string& name, quor::tal2::world::IPlayer* player) override;
    void addEventParam(const std::string& name, const std::string& text) override;
    void addEventParam(const std::string& name, int value) override;
    void addEventParam(const std::string& name, const quor::tal2::Vec3& value) override;
    void endEvent() override;
    void logRoundStats(quor::tal2::world::IPlayerManager* players) override;

private:
    // Writes one piece of text; with flush, the compressed stream is synced to the file afterwards.
    void write(const std::string& text, bool flush = false);
    bool deflateAndWrite(int flushMode);
    bool writeFile(const unsigned char* data, unsigned int size);
    // Reports the failure once and drops the file without writing more.
    void stop(const char* what);
    void endDeflate();

    quor::tal2::io::File mFile;
    std::unique_ptr<z_stream_s> mDeflate;
    std::unique_ptr<unsigned char[]> mBuffer;
    std::string mPath;
    bool mCompress = false;
    bool mDeflateReady = false;
    bool mRoundOpen = false;
    bool mLogOpen = false;
};

// The local time, as the log's name takes it.
struct LogTime {
    int year, month, day, hour, minute;
    int second = 0;
};
LogTime localLogTime();

// The log's name for the server port at the local time: "Logs/ev_<port>-YYYYMMDD_hhmm" with ".zxml" when
// compressed, else ".xml", below the mod's folder. Later attempts, for a name that is taken, add the
// seconds ("_hhmmss", attempt 1), then a counter ("_hhmmss_<attempt>", from 2).
std::string eventLogPath(const std::string& modPath, int port, bool compress, const LogTime& time, int attempt = 0);

// The setup's opening sequence when the server logs events: a logger on a new log file below the folder
// (the mod's, or the server's overlay folder), under the first name of the attempts that no file has, its
// log begun. Null, with "Couldn't open event log <path>" on the log channel, when the file cannot be had.
std::unique_ptr<EventLogger> openEventLog(const std::string& folder, LogTime (*now)() = &localLogTime);

// The game server's score event: "score_type" by kind ("(unknown)" beyond the kinds), "victim_id" only
// with a victim, and "weapon", the name of the template with the id or "(none)".
void logScoreEvent(IEventLogger& log, quor::tal2::world::IPlayer* player, int kind, quor::tal2::world::IPlayer* victim,
    unsigned int weaponTemplateId);
// "roundInit" and "restartMap": both teams' tickets.
void logTicketEvent(IEventLogger& log, const std::string& name);

}  // namespace quor::gw
