#pragma once
// The rows of one game mode hosted with bots that the modes system test waits for, kept apart from the
// processes. Fed with the server's console as a run with its output in a file printed it, its status screen,
// its XML event log, samples of its bots (CoopAnswers.h) and how it ended, each row passes (or can no longer
// pass) on its own:
//   clean   no console line of an error but the settings' one unread line (the level's, the mode's and the
//           bots' scripts all run)
//   status  the screen shows the mode ("GPM: <word>"), the map and the round playing
//   start   the round starts with the tickets the mode script states (modes with tickets)
//   score   the mode's own scoring: conquest and co-operative a capture by a bot, and then a team's tickets
//           below the start on the screen; team deathmatch kills by bots of both teams; capture the flag a
//           flag capture by a bot; objective mode a bot of the attackers completing their objective or
//           taking the crossing it stands in
//   hold    after a capture the holding side keeps at least half of its bots ordered into the crossing
//   exit    SIGTERM ends the server soon with status 0
// Positions are compared on the ground plane (x, z).
#include "tests/server/CoopAnswers.h"
#include "tests/server/RowBook.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

enum class ModeScore { Capture, Kills, FlagCapture, Objective };

// What a mode's run checks.
struct ModeRules {
    const char* screenWord;  // after "GPM: "
    ModeScore score;
    // Both teams' tickets when the round starts; 0: the mode has none to check.
    int startTickets = 0;
    // The attackers' team of objective mode.
    int attackers = 0;
    bool hold = false;
};

class ModeRows {
public:
    using State = RowBook::State;
    // Sampled time of a side holding the crossing after which the hold row decides, and the time after a
    // capture the side's strategic AI has to give its orders first.
    static constexpr double kHoldSampled = 40.0;
    static constexpr double kHoldSettle = 10.0;
    static constexpr double kExitSeconds = 5.0;

    explicit ModeRows(const ModeRules& rules);

    // The console as the program printed it so far; whether the start-up scripts have all run is the caller's.
    void noteConsole(const std::string& output, bool started);
    // The terminal's rows (80 columns each) at a time of the server's clock.
    void noteScreen(const std::vector<std::string>& rows, double time);
    // The whole event log as read now, at a time of the server's clock.
    void noteEventLog(const EventLogRead& log, double time);
    void setMiddleArea(const GroundBox& box) { mMiddle = box; }
    bool knowsMiddleArea() const { return mMiddle.has_value(); }
    void noteSample(const BotSample& sample);
    void noteExit(int status, double seconds, double time);

    State state(const std::string& row) const { return mRows.state(row); }
    // The rows passed since the last call, with the time each passed, in the rows' order.
    std::vector<std::pair<std::string, double>> takePassed() { return mRows.takePassed(); }
    // Whether every row but exit has passed or failed.
    bool playDone() const { return mRows.endedBut("exit"); }
    // "row: what it still lacks" for each row not passed, a line each.
    std::string unfinished() const;

private:
    void pass(const std::string& name, double time) { mRows.pass(name, time); }
    void fail(const std::string& name, const std::string& why) { mRows.fail(name, why); }
    void checkScore(double time);
    // The team of a bot's player (its spawns name it), 0 when it is not a bot known to be on one.
    int botTeam(int player) const;

    ModeRules mRules;
    RowBook mRows;
    EventLogRead mLog;
    std::map<int, int> mTeams;
    std::map<int, bool> mBots;
    std::vector<std::string> mErrors;
    // The screen's tickets of teams 1 and 2 at their lowest; -1 until shown.
    int mLowestTickets = -1;
    double mCaptureSeen = -1.0;
    std::optional<GroundBox> mMiddle;
    // The side holding the crossing since its latest capture, and when it took it.
    int mHolder = 0;
    double mHeldSince = 0.0;
    double mLastSample = -1.0;
    double mHoldTime = 0.0;
    double mHoldShare = 0.0;
};

}  // namespace tarvos::test
