#pragma once
// The rows of a co-operative game that the bots-coop system test waits for, kept apart from the processes:
// fed with what the server's remote console answered (its bots sampled now and then, CoopAnswers.h), its XML
// event log, its status screen, the headless client's views and how the run ended, each row tracks what it
// has seen and passes (or can no longer pass) on its own. Positions are compared on the ground plane (x, z).
#include "tests/server/CoopAnswers.h"
#include "tests/server/RowBook.h"
#include "tests/support/ClientViews.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

// Where a team spawns: the control point holding its spawn group, its spawn points around it.
struct SpawnPlace {
    Place at;
    int team = 0;
};

class CoopRows {
public:
    using State = RowBook::State;
    // How far from its team's spawn place a bot may be first seen alive (its spawn points lie 15 m around it,
    // and samples come a moment late), how
    // far a bot must move in one life to count as moved, and the client's view of a soldier moving (more
    // than the least, less than a respawn's jump in one interval).
    static constexpr float kSpawnReach = 30.0f;
    static constexpr float kMoved = 0.5f;
    static constexpr float kClientMoveLeast = 1.0f;
    static constexpr float kClientMoveMost = 30.0f;
    // How far a bot must be seen from where it was first seen in a vehicle, still in it, to count as driving.
    static constexpr float kDriven = 100.0f;
    // SIGTERM to exit: the frame ends the loop, shutting down takes the rest.
    static constexpr double kExitSeconds = 5.0;

    void setSpawnPlaces(std::vector<SpawnPlace> points) { mSpawns = std::move(points); }
    void setMiddleArea(const GroundBox& box) { mMiddle = box; }
    bool knowsSpawnPlaces() const { return !mSpawns.empty(); }
    bool knowsMiddleArea() const { return mMiddle.has_value(); }
    // The behaviours' names by id (AI.getBotBehaviourList), for the active behaviours the samples read.
    void setBehaviourNames(std::map<int, std::string> names) { mBehaviourNames = std::move(names); }
    bool knowsBehaviourNames() const { return !mBehaviourNames.empty(); }

    void noteSample(const BotSample& sample);
    // A bot's active behaviour read between samples, at a time of the server's clock.
    void noteBehaviour(int behaviour, double time);
    // A vehicle the test dropped beside a bot, so that one comes at it.
    void noteVehicleDropped() { ++mVehiclesDropped; }
    // The whole event log as read now, at a time of the server's clock.
    void noteEventLog(const EventLogRead& log, double time);
    // The terminal's rows (80 columns each) at a time of the server's clock.
    void noteScreen(const std::vector<std::string>& rows, double time);
    void noteClientStarted() { mClientStarted = true; }
    bool clientStarted() const { return mClientStarted; }
    // The headless client's views, and the team it asked for.
    void noteClientViews(const ClientViews& views, int team, double time);
    // The server's exit status and the seconds from SIGTERM to its end; the client's output (its standard
    // output and error).
    void noteExit(int status, double seconds, const std::string& clientOutput, double time);

    State state(const std::string& row) const;
    // The rows passed since the last call, with the time each passed, in the rows' order.
    std::vector<std::pair<std::string, double>> takePassed();
    // Whether every row but exit has passed or failed.
    bool playDone() const;
    // "row: what it still lacks" for each row not passed, a line each.
    std::string unfinished() const;

private:
    struct Life {
        Place spawn;
        bool moved = false;
    };
    struct BotSeen {
        std::string name;
        int side = 0;
        bool sampled = false;
        bool everAlive = false;
        bool alive = false;
        bool everMoved = false;
        std::optional<Place> firstAlive;
        std::optional<Life> life;
        // Each time seen alive after being seen dead: the sample's time.
        std::vector<double> revivals;
        // Where it was first seen in the vehicle it is in, and which one; none on foot.
        std::optional<Place> boarded;
        std::string vehicle;
    };
    void pass(const std::string& name, double time) { mRows.pass(name, time); }
    void fail(const std::string& name, const std::string& why) { mRows.fail(name, why); }
    void checkFill(const BotSample& sample);
    void checkScores(double time);
    void checkDrive(BotSeen& bot, const BotState& state, double time);
    // The bot whose player has the id, null when it is none (or not known yet).
    const BotSeen* botOfPlayer(int playerId) const;
    bool nearOwnSpawn(const Place& at, int side) const;

    RowBook mRows{kCoopRowNames};
    std::vector<SpawnPlace> mSpawns;
    std::optional<GroundBox> mMiddle;
    std::map<unsigned int, BotSeen> mBots;
    std::map<int, std::string> mAIPlayers;
    std::map<int, std::string> mBehaviourNames;
    int mVehiclesDropped = 0;
    // The most any bot was seen from where it got into its vehicle, and in which one.
    float mFarthestDriven = 0.0f;
    std::string mFarthestVehicle;
    std::vector<unsigned int> mFullIds;
    bool mFullCount = false;
    std::array<bool, 3> mInMiddle{};
    std::array<bool, 3> mTeamMoved{};
    std::array<bool, 3> mStrategies{};
    EventLogRead mLog;
    // When each Kill of bots of two teams was first read: its index in the log and the time.
    std::map<std::size_t, double> mKillsSeen;
    bool mClientStarted = false;
    bool mClientOnTeam = false;
    bool mClientListed = false;
    std::size_t mClientMoved = 0;
    std::string mClientFailure;
};

}  // namespace tarvos::test
