/*
 * Judges the rows of the co-operative game from what a run observes: samples of the bots, the
 * event log, the server's screen, a client's views and the server's end. The samples build up a
 * record of each bot, and most other checks lean on it: kills are traced to bots by player name,
 * and the client must list the bots of the last full sample. Much of the evidence is kept between
 * calls, so the parts of a row may be seen at different times. Passed rows are handed out by
 * takePassed, and unfinished tells what the others still lack.
 */
#include "tests/server/CoopRows.h"

#include "tests/support/DemoRootCopy.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarvos::test {

namespace {

// Shared by the screen check and the report, so both speak of the same text.
constexpr const char* kModeWord = "GPM: COOP";

// Distance in x and z alone: from 0/10/0 to 3/50/4 it is 5, so a fall or a climb is no movement.
float ground(const Place& a, const Place& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

CoopRows::State CoopRows::state(const std::string& name) const { return mRows.state(name); }

// False for every place while no spawn places are known, which is why checkFill returns before
// asking in that case.
bool CoopRows::nearOwnSpawn(const Place& at, int side) const {
    return std::any_of(mSpawns.begin(), mSpawns.end(),
        [&](const SpawnPlace& point) { return point.team == side && ground(point.at, at) <= kSpawnReach; });
}

// The order matters: the bots' records are brought up to date first, then checkFill settles the
// ids of the full set, and only then are the rows judged that range over those ids.
void CoopRows::noteSample(const BotSample& sample) {
    // Names are added and not removed, so a log event of a player who has since left the list can
    // still be matched.
    for (const auto& [id, name] : sample.aiPlayers)
        mAIPlayers[id] = name;
    for (const BotState& state : sample.bots) {
        BotSeen& bot = mBots[state.id];
        // Read before the flags below change. A bot alive in its very first sample has no revival;
        // one sampled dead, alive at 8, dead, and alive at 30 has revivals at 8 and 30.
        const bool sampledDead = bot.sampled && !bot.alive;
        bot.sampled = true;
        bot.name = state.name;
        bot.side = state.side;
        // Only the change to alive starts a life. The first place alive is set once, since
        // checkFill compares it with the team's spawn points, while the start of the life is set
        // anew at each spawn.
        if (state.alive && !bot.alive) {
            if (!bot.everAlive)
                bot.firstAlive = state.position;
            if (sampledDead)
                bot.revivals.push_back(sample.time);
            bot.everAlive = true;
            bot.life = Life{state.position};
        } else if (!state.alive) {
            // Without a life the movement checks below skip the bot, so the position of a dead one
            // counts for nothing.
            bot.life.reset();
        }
        // Set after the checks above, which need the value of the previous sample.
        bot.alive = state.alive;
        if (bot.life && ground(state.position, bot.life->spawn) > kMoved)
            bot.everMoved = true;
        // One bot is enough for its team: over 30 m from its spawn and more than 20 m nearer its
        // present goal than the spawn is. With the goal 100 m from the spawn, a bot 40 m out and
        // 75 m from the goal has gained 25 m and counts; at 85 m from the goal it would not. The
        // test of the side also keeps the index to 1 or 2.
        if (bot.life && state.goal && (state.side == 1 || state.side == 2) &&
            ground(state.position, bot.life->spawn) > 30.0f &&
            ground(bot.life->spawn, *state.goal) - ground(state.position, *state.goal) > 20.0f)
            mTeamMoved[static_cast<std::size_t>(state.side)] = true;
        // The mark stays when the bot leaves the area, so the two teams need not be there in the
        // same sample.
        if (state.alive && mMiddle && mMiddle->contains(state.position) && (state.side == 1 || state.side == 2))
            mInMiddle[static_cast<std::size_t>(state.side)] = true;
        checkDrive(bot, state, sample.time);
    }
    checkFill(sample);
    // The full count is required first, because all_of over an empty list is true and would pass a
    // row with no bots.
    const auto allOf = [this](auto&& condition) {
        return mFullCount &&
               std::all_of(mFullIds.begin(), mFullIds.end(), [&](unsigned int id) { return condition(mBots[id]); });
    };
    if (allOf([](const BotSeen& bot) { return bot.everMoved; }) && mTeamMoved[1] && mTeamMoved[2])
        pass("move", sample.time);
    // A strategy's name is a single word: "attackMiddle" counts, while an empty answer, "0" or a
    // sentence does not.
    const auto named = [](const std::string& answer) {
        return !answer.empty() && answer != "0" && answer.find(' ') == std::string::npos;
    };
    mStrategies[1] = mStrategies[1] || named(sample.strategy1);
    mStrategies[2] = mStrategies[2] || named(sample.strategy2);
    if (mStrategies[1] && mStrategies[2] && mInMiddle[1] && mInMiddle[2])
        pass("strategy", sample.time);
    for (const BotState& state : sample.bots) {
        if (state.heard > 0)
            pass("hear", sample.time);
        noteBehaviour(state.behaviour, sample.time);
    }
    // A revival noted above can complete a kill read earlier, so the last log is judged again
    // after each sample.
    checkScores(sample.time);
}

// Measures the straight distance from where the bot was first sampled in its vehicle, not the
// length of the way driven.
void CoopRows::checkDrive(BotSeen& bot, const BotState& state, double time) {
    const bool inVehicle =
        state.alive && !state.vehicle.empty() && state.vehicle != "NoVehicle" && state.vehicle != "NoBot";
    // Getting out or changing to another type ends the ride; without the reset, ground covered on
    // foot between two vehicles would count as driven.
    if (!inVehicle || state.vehicle != bot.vehicle) {
        bot.boarded.reset();
        bot.vehicle = inVehicle ? state.vehicle : std::string();
    }
    if (!inVehicle)
        return;
    if (!bot.boarded)
        bot.boarded = state.position;
    const float driven = ground(state.position, *bot.boarded);
    // Kept over all bots for unfinished, which tells how near the row came.
    if (driven > mFarthestDriven) {
        mFarthestDriven = driven;
        mFarthestVehicle = state.vehicle;
    }
    if (driven > kDriven)
        pass("drive", time);
}

// Goes by the name, not the number, so nothing passes while the list of names is empty or lacks
// the number.
void CoopRows::noteBehaviour(int behaviour, double time) {
    const auto name = mBehaviourNames.find(behaviour);
    if (name != mBehaviourNames.end() && (name->second == "Avoid" || name->second == "Roam"))
        pass("avoid-roam", time);
}

void CoopRows::checkFill(const BotSample& sample) {
    const auto onSide = [&](int side) {
        return std::count_if(sample.bots.begin(), sample.bots.end(), [&](const BotState& b) { return b.side == side; });
    };
    // The server's own count and the bots sampled must both be eight. Each full sample replaces
    // the ids, and a later sample with fewer bots leaves the last full set in place.
    if (sample.count == kCoopBots && sample.bots.size() == kCoopBots && onSide(1) == 4 && onSide(2) == 4) {
        mFullCount = true;
        mFullIds.clear();
        for (const BotState& bot : sample.bots)
            mFullIds.push_back(bot.id);
    }
    // The row waits while the spawn places are unknown. The first places alive stay in the bots'
    // records, so they are still judged once the spawn places are there.
    if (mSpawns.empty())
        return;
    for (const auto& [id, bot] : mBots)
        if (bot.firstAlive && !nearOwnSpawn(*bot.firstAlive, bot.side)) {
            std::ostringstream why;
            why << "bot " << id << " (side " << bot.side << ") first alive at " << bot.firstAlive->x << "/"
                << bot.firstAlive->z << ", not at its team's spawn points";
            fail("fill", why.str());
        }
    // Asks whether each bot was ever alive, so the eight need not be alive at the same moment.
    if (mFullCount &&
        std::all_of(mFullIds.begin(), mFullIds.end(), [this](unsigned int id) { return mBots[id].everAlive; }))
        pass("fill", sample.time);
}

// The log's player ids and the AI's bot ids are different numbers, and the name is what joins
// them: player 255 named "Bot0" leads to bot 0. Null for a player not known as an AI bot and for a
// name no sample has shown.
const CoopRows::BotSeen* CoopRows::botOfPlayer(int playerId) const {
    const auto player = mAIPlayers.find(playerId);
    if (player == mAIPlayers.end())
        return nullptr;
    for (const auto& [id, bot] : mBots)
        if (bot.name == player->second)
            return &bot;
    return nullptr;
}

// Replaces the whole log kept, so each call must bring it from its start: checkScores tells kills
// apart by their index in it.
void CoopRows::noteEventLog(const EventLogRead& log, double time) {
    mLog = log;
    checkScores(time);
}

void CoopRows::checkScores(double time) {
    for (std::size_t i = 0; i < mLog.events.size(); ++i) {
        const LogEvent& event = mLog.events[i];
        if (event.name != "scoreEvent")
            continue;
        const BotSeen* scorer = botOfPlayer(event.player);
        if (event.scoreType == "Attack" && scorer)
            pass("capture", time);
        const BotSeen* victim = botOfPlayer(event.victim);
        // Sides 1 and 2, one each.
        if (event.scoreType != "Kill" || !scorer || !victim || scorer->side * victim->side != 2)
            continue;
        // emplace keeps the time of the first look at this kill, however often the log is judged
        // again. For a kill first seen at 40, a revival sampled at 38 is an earlier one and does
        // not count, but one at 55 does.
        const double seen = mKillsSeen.emplace(i, time).first->second;
        // The first of two proofs that the victim came back: a later event in the log other than a
        // score that carries its id, such as a spawnEvent. The samples give the other, so either
        // source is enough.
        const bool respawned = std::any_of(mLog.events.begin() + static_cast<std::ptrdiff_t>(i) + 1, mLog.events.end(),
            [&](const LogEvent& later) { return later.name != "scoreEvent" && later.player == event.victim; });
        const bool revived =
            std::any_of(victim->revivals.begin(), victim->revivals.end(), [&](double t) { return t > seen; });
        if (respawned || revived)
            pass("fight", time);
    }
}

void CoopRows::noteScreen(const std::vector<std::string>& rows, double time) {
    // Row 8 is read below, so nine rows are needed. Once the client has started, the count of
    // players may rise and the screen is no longer judged.
    if (rows.size() < 9 || mClientStarted)
        return;
    // The right half of the screen begins at character 41; a shorter row gives an empty text,
    // where substr past the end would throw.
    const auto column41 = [](const std::string& text) { return text.size() > 41 ? text.substr(41) : std::string(); };
    // The blank after the mode and the map keeps a longer name with the same beginning from
    // matching.
    const bool shown = startsWith(rows[4], std::string(kModeWord) + " ") &&
                       startsWith(column41(rows[3]), "Map: demo ") && trimmed(rows[8]).ends_with(" [playing]") &&
                       startsWith(rows[5], "Players: 0/");
    if (shown)
        pass("status", time);
    else if (state("status") == State::Passed && startsWith(rows[5], "Players: ") &&
             !startsWith(rows[5], "Players: 0/")) {
        // Bots are no players of the count: once shown, it stays 0 until the client joins.
        mRows.overturn("status", "the screen counted players before the client joined: " + trimmed(rows[5]));
    }
}

// Team, list and movement must all hold within one call, unlike the marks the samples leave.
void CoopRows::noteClientViews(const ClientViews& views, int team, double time) {
    bool onTeam = false;
    std::vector<std::string> names;
    for (const ClientView& view : views.views) {
        const auto own = view.players.find(view.player);
        onTeam = onTeam || (own != view.players.end() && own->second.team == team);
        // Names are pooled over all the views, so no single view has to list every bot.
        for (const auto& [id, player] : view.players)
            names.push_back(player.name);
    }
    const bool listed = mFullCount && std::all_of(mFullIds.begin(), mFullIds.end(), [&](unsigned int id) {
        return std::find(names.begin(), names.end(), mBots[id].name) != names.end();
    });
    // A soldier is named after its player: the longest bot name it begins with.
    const auto botOfSoldier = [this](const std::string& soldier) {
        // With bots "Bot 1" and "Bot 12", a soldier whose name starts with "Bot 12" begins with
        // both names and belongs to the longer one.
        std::string best;
        for (const auto& [id, bot] : mBots)
            if (!bot.name.empty() && startsWith(soldier, bot.name) && bot.name.size() > best.size())
                best = bot.name;
        return best;
    };
    std::vector<std::string> moved;
    // Each view is compared with the one before it, so fewer than two views show no movement.
    for (std::size_t i = 1; i < views.views.size(); ++i)
        for (const auto& [soldier, at] : views.views[i].soldiers) {
            const auto before = views.views[i - 1].soldiers.find(soldier);
            const std::string bot = botOfSoldier(soldier);
            if (before == views.views[i - 1].soldiers.end() || bot.empty())
                continue;
            const float d = ground(before->second, at);
            // A step must lie between the two bounds: a smaller one is no movement, and a jump
            // such as a far respawn gives is too large. A bot counts once, however many steps it
            // takes.
            if (d > kClientMoveLeast && d < kClientMoveMost &&
                std::find(moved.begin(), moved.end(), bot) == moved.end())
                moved.push_back(bot);
        }
    // Each call overwrites these, so the report describes the last views given.
    mClientMoved = moved.size();
    mClientOnTeam = onTeam;
    mClientListed = listed;
    mClientFailure = views.failure;
    if (onTeam && listed && moved.size() >= 2)
        pass("client", time);
}

// Collects every fault before it decides, so the note of a failed row names them all.
void CoopRows::noteExit(int status, double seconds, const std::string& clientOutput, double time) {
    std::ostringstream why;
    if (status != 0)
        why << "the server ended with status " << status << "; ";
    if (seconds > kExitSeconds)
        why << "the server took " << seconds << " s to end after SIGTERM; ";
    if (!mClientStarted)
        why << "no client ran; ";
    // A line needs both "ERROR: " and "Sanitizer", so the client's other error lines do not count;
    // "runtime error:" alone is enough, as the undefined behaviour sanitizer prints it. The first
    // such line is reported.
    for (const std::string& line : linesOf(clientOutput))
        if ((line.find("ERROR: ") != std::string::npos && line.find("Sanitizer") != std::string::npos) ||
            line.find("runtime error:") != std::string::npos) {
            why << "the client's sanitizer report: " << line << "; ";
            break;
        }
    if (why.str().empty())
        pass("exit", time);
    else
        fail("exit", why.str());
}

std::vector<std::pair<std::string, double>> CoopRows::takePassed() { return mRows.takePassed(); }

// The exit row is left out because noteExit judges it from the status of a server that has already
// ended.
bool CoopRows::playDone() const { return mRows.endedBut("exit"); }

// Gives one line for each row that has not passed: the note of a failed one, or else the evidence
// gathered so far.
std::string CoopRows::unfinished() const {
    std::ostringstream text;
    const auto bool01 = [](bool b) { return b ? "yes" : "no"; };
    for (const RowBook::Row& r : mRows.rows()) {
        if (r.state == State::Passed)
            continue;
        text << r.name << ": ";
        if (r.state == State::Failed) {
            text << "failed: " << r.note << "\n";
            continue;
        }
        const std::string& name = r.name;
        // The rows are told apart by name and the last branch serves "exit", so a new row needs a
        // branch of its own or it prints that text.
        if (name == "fill")
            text << mSpawns.size() << " spawn places known, 8 bots four a side seen " << bool01(mFullCount)
                 << ", bots ever alive "
                 << std::count_if(mBots.begin(), mBots.end(), [](const auto& b) { return b.second.everAlive; });
        else if (name == "move")
            text << "bots moved "
                 << std::count_if(mBots.begin(), mBots.end(), [](const auto& b) { return b.second.everMoved; })
                 << ", far and nearer the goal: team 1 " << bool01(mTeamMoved[1]) << ", team 2 "
                 << bool01(mTeamMoved[2]);
        else if (name == "strategy")
            text << "strategies " << bool01(mStrategies[1]) << "/" << bool01(mStrategies[2]) << ", middle area known "
                 << bool01(mMiddle.has_value()) << ", in it: team 1 " << bool01(mInMiddle[1]) << ", team 2 "
                 << bool01(mInMiddle[2]);
        else if (name == "capture")
            text << "no Attack score of a bot in the event log";
        else if (name == "fight")
            text << (mKillsSeen.empty() ? "no Kill between bots of the two teams"
                                        : "the killed bot was not seen alive again");
        else if (name == "hear")
            text << "no bot's hearing record held an enemy (the H of AI.getBotSenses)";
        else if (name == "avoid-roam")
            text << "no bot sampled in Avoid or Roam (behaviour names known " << bool01(!mBehaviourNames.empty())
                 << ", vehicles dropped beside bots " << mVehiclesDropped << ")";
        else if (name == "drive")
            text << "no bot seen in a vehicle more than " << kDriven << " m from where it got in (farthest "
                 << mFarthestDriven << " m" << (mFarthestVehicle.empty() ? "" : " in " + mFarthestVehicle) << ")";
        else if (name == "status")
            text << "the screen did not show \"" << kModeWord << "\", \"Map: demo\", \"[playing]\", \"Players: 0/\"";
        else if (name == "client")
            text << (mClientStarted ? "" : "not started; ") << "on its team " << bool01(mClientOnTeam)
                 << ", lists the bots " << bool01(mClientListed) << ", bot soldiers seen moving " << mClientMoved
                 << (mClientFailure.empty() ? "" : ", " + mClientFailure);
        else
            text << "the run was not ended";
        text << "\n";
    }
    return text.str();
}

}  // namespace tarvos::test
