/*
 * Turns what a test run observes into passed or failed rows kept in a RowBook, the rows being
 * chosen from the mode's rules at construction. Each note function takes in one kind of
 * observation and keeps what later ones need. The score row joins several sources: spawn events
 * give teams, samples tell which players are bots, and the screen gives tickets. So both the
 * screen and the event log lead to checkScore, which goes through the last stored log again. The
 * hold row likewise needs a capture from the log and the middle area before samples count.
 */
#include "tests/server/ModeRows.h"

#include "tests/support/DemoRootCopy.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tarvos::test {

namespace {

// The settings' line that no command reads, which the console refuses in two lines.
constexpr const char* kSettingsError = "Error mods/TARVOS/Settings/ServerSettings.con";

std::string column41(const std::string& text) { return text.size() > 41 ? text.substr(41) : std::string(); }

// "Tickets: Axis <n>, Allies <m>": the smaller, or -1 when the text is not that.
int lowerTickets(const std::string& text) {
    int axis = -1, allies = -1;
    char tail = 0;
    // "Tickets: Axis 120, Allies 95" gives 95. Two converted numbers are enough, so text after the
    // second one changes nothing.
    if (std::sscanf(text.c_str(), "Tickets: Axis %d, Allies %d%c", &axis, &allies, &tail) < 2)
        return -1;
    return std::min(axis, allies);
}

// The rows of a mode: start only with tickets, hold only where the crossing changes hands.
std::vector<std::string> rowNames(const ModeRules& rules) {
    std::vector<std::string> names;
    // A mode with startTickets 0 and no hold gets clean, status, score and exit, in this order.
    for (const char* name : {"clean", "status", "start", "score", "hold", "exit"})
        if (!(std::string(name) == "start" && rules.startTickets == 0) && !(std::string(name) == "hold" && !rules.hold))
            names.emplace_back(name);
    return names;
}

}  // namespace

ModeRows::ModeRows(const ModeRules& rules) : mRules(rules), mRows(rowNames(rules)) {}

void ModeRows::noteConsole(const std::string& output, bool started) {
    // The output is the whole console so far, so the errors are gathered afresh on each call.
    mErrors.clear();
    for (const std::string& line : linesOf(output))
        if (startsWith(line, "Error") && !startsWith(line, kSettingsError))
            mErrors.push_back(line);
    // An error fails the row even before the scripts have ended; without one the row stays open
    // until started is true.
    if (!mErrors.empty())
        fail("clean", "the console printed \"" + mErrors.front() + "\"");
    else if (started)
        pass("clean", 0.0);
}

void ModeRows::noteScreen(const std::vector<std::string>& rows, double time) {
    if (rows.size() < 9)
        return;
    // The space after the mode's word keeps a longer word with the same beginning from matching.
    // Row 8 is trimmed first because ends_with would otherwise meet the padding.
    if (startsWith(rows[4], std::string("GPM: ") + mRules.screenWord + " ") &&
        startsWith(column41(rows[3]), "Map: demo ") && trimmed(rows[8]).ends_with(" [playing]"))
        pass("status", time);
    const int tickets = lowerTickets(trimmed(column41(rows[5])));
    // Tickets count only once the status row has passed, which this same screen may just have
    // done. The first value replaces -1 outright, since a minimum with -1 would stay at -1.
    if (tickets >= 0 && state("status") == State::Passed)
        mLowestTickets = mLowestTickets < 0 ? tickets : std::min(mLowestTickets, tickets);
    checkScore(time);
}

int ModeRows::botTeam(int player) const {
    const auto team = mTeams.find(player);
    // Both sources must know the player: a bot that was sampled but has no spawn event read yet
    // still gives 0, and its score events count at a later pass over the log.
    return mBots.count(player) && team != mTeams.end() ? team->second : 0;
}

void ModeRows::noteEventLog(const EventLogRead& log, double time) {
    mLog = log;
    for (const LogEvent& event : log.events) {
        if ((event.name == "spawnEvent" || event.name == "reSpawnEvent") && event.team > 0)
            mTeams[event.player] = event.team;
        if (event.name == "roundInit" && mRules.startTickets != 0) {
            if (event.tickets1 == mRules.startTickets && event.tickets2 == mRules.startTickets)
                pass("start", time);
            else
                fail("start", "the round started with " + std::to_string(event.tickets1) + " and " +
                                  std::to_string(event.tickets2) + " tickets, the mode script states " +
                                  std::to_string(mRules.startTickets));
        }
    }
    // The side that took the crossing last holds it from when its capture was first read.
    int holder = 0;
    for (const LogEvent& event : log.events)
        if (event.name == "scoreEvent" && event.scoreType == "Attack" && botTeam(event.player) > 0)
            holder = botTeam(event.player);
    // The log is read from its start each time, so only a change of side restarts the clock; a
    // repeated capture by the holder leaves mHeldSince alone.
    if (holder != mHolder) {
        mHolder = holder;
        mHeldSince = time;
    }
    checkScore(time);
}

void ModeRows::checkScore(double time) {
    bool kills[3] = {false, false, false};
    for (const LogEvent& event : mLog.events) {
        if (event.name != "scoreEvent")
            continue;
        const int team = botTeam(event.player);
        if (team == 0)
            continue;
        switch (mRules.score) {
        case ModeScore::Capture:
            if (event.scoreType == "Attack" && mCaptureSeen < 0.0)
                mCaptureSeen = time;
            break;
        case ModeScore::Kills:
            // 3 - team is the other side, 2 for 1 and 1 for 2. A team kill does not match, nor
            // does a victim not known as a bot, whose team is 0.
            if (event.scoreType == "Kill" && botTeam(event.victim) == 3 - team)
                kills[team] = true;
            break;
        case ModeScore::FlagCapture:
            if (event.scoreType == "FlagCapture")
                pass("score", time);
            break;
        case ModeScore::Objective:
            // The attackers' objective completed, or the crossing it stands in taken by them.
            if ((event.scoreType == "Objective" || event.scoreType == "Attack") && team == mRules.attackers)
                pass("score", time);
            break;
        }
    }
    if (kills[1] && kills[2])
        pass("score", time);
    // The capture and the ticket loss may be noticed in either order. With 150 tickets at the
    // start, a lowest value of 149 is enough.
    if (mCaptureSeen >= 0.0 && mLowestTickets >= 0 && mLowestTickets < mRules.startTickets)
        pass("score", time);
}

void ModeRows::noteSample(const BotSample& sample) {
    for (const auto& [id, name] : sample.aiPlayers)
        mBots[id] = true;
    const double since = mLastSample < 0.0 ? 0.0 : sample.time - mLastSample;
    // Set before the early return below, so time spent unheld or settling is not added to the
    // first sample that counts.
    mLastSample = sample.time;
    if (!mRules.hold || mHolder == 0 || !mMiddle || sample.time < mHeldSince + kHoldSettle)
        return;
    int ordered = 0, inMiddle = 0;
    for (const BotState& bot : sample.bots)
        if (bot.side == mHolder && bot.alive && bot.goal) {
            ++ordered;
            inMiddle += mMiddle->contains(*bot.goal) ? 1 : 0;
        }
    // Without an ordered bot there is no share to take: the sample adds no time and the division
    // below is avoided.
    if (ordered == 0)
        return;
    // Each sample is weighted by the time since the one before: 3 of 4 ordered bots inside after 2
    // s adds 1.5 here and 2 to mHoldTime. Neither sum is reset when the crossing changes hands, so
    // the average covers both sides' holding.
    mHoldShare += since * inMiddle / ordered;
    mHoldTime += since;
    if (mHoldTime < kHoldSampled)
        return;
    const double share = mHoldShare / mHoldTime;
    if (share >= 0.5) {
        pass("hold", sample.time);
        return;
    }
    std::ostringstream why;
    why << "over " << mHoldTime << " s of holding the crossing, on average " << share
        << " of the holding side's bots were ordered into it";
    fail("hold", why.str());
}

void ModeRows::noteExit(int status, double seconds, double time) {
    std::ostringstream why;
    if (status != 0)
        why << "the server ended with status " << status << "; ";
    // Ending in exactly kExitSeconds still passes, and a bad status and a slow end are both
    // reported.
    if (seconds > kExitSeconds)
        why << "the server took " << seconds << " s to end after SIGTERM; ";
    if (why.str().empty())
        pass("exit", time);
    else
        fail("exit", why.str());
}

std::string ModeRows::unfinished() const {
    std::ostringstream text;
    for (const RowBook::Row& row : mRows.rows()) {
        if (row.state == State::Passed)
            continue;
        text << row.name << ": ";
        if (row.state == State::Failed) {
            text << "failed: " << row.note << "\n";
            continue;
        }
        // From here the row is still open, so the text tells which of its inputs have arrived.
        if (row.name == "clean")
            text << "the start-up scripts were not seen to end";
        else if (row.name == "status")
            text << "the screen did not show \"GPM: " << mRules.screenWord << "\", \"Map: demo\", \"[playing]\"";
        else if (row.name == "start")
            text << "no roundInit in the event log";
        else if (row.name == "score")
            text << "bots known " << mBots.size() << ", their teams known " << mTeams.size()
                 << (mRules.score == ModeScore::Capture
                            ? ", capture seen " + std::string(mCaptureSeen >= 0.0 ? "yes" : "no") +
                                  ", lowest tickets on the screen " + std::to_string(mLowestTickets)
                            : std::string());
        else if (row.name == "hold")
            text << "holding side " << mHolder << ", middle area known " << (mMiddle ? "yes" : "no")
                 << ", holding sampled " << mHoldTime << " s";
        else
            text << "the run was not ended";
        text << "\n";
    }
    return text.str();
}

}  // namespace tarvos::test
