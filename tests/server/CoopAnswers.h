#pragma once
// What the bots-coop system test reads from the server: the remote console's answers of a sample of the
// bots, the XML event log's events that score or spawn, and the server's clock those carry.
#include "tests/support/ClientViews.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

using Place = ClientView::Position;

inline constexpr int kCoopBots = 8;
inline constexpr const char* kCoopRowNames[] = {"fill", "move", "strategy", "capture", "fight", "hear", "avoid-roam",
    "drive", "status", "client", "exit"};
inline constexpr std::size_t kCoopRowCount = std::size(kCoopRowNames);

// The remote console's answers parsed: "AI.getAllBots" ("<id> <name>" a line, in order), a position
// ("x/y" or "x/y/z"), and "game.listPlayers" ("Id:<id> - <name> is ..."), only its players that are AI bots.
std::vector<std::pair<unsigned int, std::string>> readAllBots(const std::string& text);
std::optional<Place> readPlace(const std::string& text);
std::map<int, std::string> readAIPlayers(const std::string& text);
// "AI.getBotBehaviourList" ("<id> <name>" a line) as ids to names.
std::map<int, std::string> readBehaviourNames(const std::string& text);
// The heard enemies of an "AI.getBotSenses" answer (the number after "H: "), 0 for any other text.
int readHeard(const std::string& senses);

// A box of the ground plane (x, z).
struct GroundBox {
    float minX = 0.0f, minZ = 0.0f, maxX = 0.0f, maxZ = 0.0f;
    bool contains(const Place& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};
// The console request for the middle area ("centre") and its box from the reply (its centre and top-left
// corner), none while the area is not there.
std::vector<std::string> middleAreaLines();
std::optional<GroundBox> readMiddleArea(const std::vector<std::string>& reply);

// One bot as a sample read it.
struct BotState {
    unsigned int id = 0;
    std::string name;
    int side = 0;
    bool alive = false;
    Place position;
    // None while the bot has no goal (the query answers 0/0/0).
    std::optional<Place> goal;
    int behaviour = -1;
    // Sound-emitting enemies in its hearing record.
    int heard = 0;
    // The AI's vehicle type of what it drives ("NoVehicle" on foot, "NoBot" when gone).
    std::string vehicle;
};

// What one look at the remote console saw, at a time of the server's clock.
struct BotSample {
    double time = 0.0;
    int count = 0;
    std::vector<BotState> bots;
    std::string strategy1;
    std::string strategy2;
    // AI players' ids to their names.
    std::map<int, std::string> aiPlayers;
};

// The first console request of a sample, then the per-bot one for the ids the first answered; the sample from
// both replies (one string per line), or none when a reply is short.
std::vector<std::string> sampleListLines();
std::vector<std::string> sampleBotLines(const std::vector<std::pair<unsigned int, std::string>>& bots);
std::optional<BotSample> readSample(double time, const std::vector<std::string>& listReply,
    const std::vector<std::string>& botReply);

// The event log's events the rows read, in the order written.
struct LogEvent {
    std::string name;  // scoreEvent, spawnEvent, reSpawnEvent, createPlayer, roundInit
    std::string scoreType;
    int player = -1;
    int victim = -1;
    // A new player's team and whether it is a bot (createPlayer); -1 where the event has none.
    int team = -1;
    int isAI = -1;
    // The teams' tickets (roundInit); -1 where the event has none.
    int tickets1 = -1;
    int tickets2 = -1;
};
struct EventLogRead {
    std::vector<LogEvent> events;
    // The latest timestamp (the server's clock), negative when the log has none.
    double latest = -1.0;
};
EventLogRead readEventLog(const std::string& xml);

// The server's clock: seconds since its start as the event log stamps them; between stamps it runs on with
// the wall clock from the last one read.
class ServerClock {
public:
    explicit ServerClock(double wallStart) : mAnchorWall(wallStart) {}
    void noteStamp(double serverTime, double wallNow);
    double now(double wallNow) const { return mAnchorServer + (wallNow - mAnchorWall); }

private:
    double mAnchorServer = 0.0;
    double mAnchorWall;
};

// The text without blanks and line ends around it; whether it begins with start.
std::string trimmed(const std::string& text);
inline bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace tarvos::test
