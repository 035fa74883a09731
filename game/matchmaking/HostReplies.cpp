/*
 * Turns the running game's state into key and text pairs in the server record that the lobby's
 * host matchmaking owns. Each callback receives the lobby as an untyped context, finds the record
 * through it and returns without writing when something it needs is absent. The basic, teams and
 * players replies add their keys one by one. The info and rules replies first build a fixed table,
 * whose null keys mark rows that do not apply, and hand it to one writer. The small helpers above
 * the callbacks settle the text formats, so both tables write numbers, percentages and switches
 * alike.
 */
#include "game/matchmaking/HostReplies.h"

#include "core/Debug.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/api/ServerData.h"
#include "game/matchmaking/LobbyHost.h"
#include "game/rules/LevelLoader.h"
#include "io/file/System.h"
#include "platform/mac/WinUser.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace quor::gw {

namespace replies {

using matchmaking::ServerData;

// The context must be a LobbyHost pointer, as the cast cannot check it; LobbyHost puts itself
// there when the callbacks carry no context. The result is null before the lobby has made its host
// matchmaking.
ServerData* record(void* context) {
    auto* lobby = static_cast<LobbyHost*>(context);
    matchmaking::HostMatchmaking* host = lobby ? lobby->getHostMatchmaking() : nullptr;
    return host ? &host->getServerData() : nullptr;
}

// The server is asked for anew on each call, so no pointer to it is kept between replies.
IGameServer* gameServer() { return game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr; }

// What the info and rules replies need: a game server, the record and the settings; null without one of them.
struct Served {
    ServerData* data;
    IGameServer* server;
    const ServerSettings* settings;
};
// Gives either all three pointers or none, so a caller needs to test data alone. Success also
// means that game and setup are not null, which the info and rules replies rely on when they use
// both directly.
Served served(void* context) {
    ServerData* data = record(context);
    IGameServer* server = gameServer();
    if (!game || !server || !data || !setup)
        return {nullptr, nullptr, nullptr};
    return {data, server, &setup->getServerSettings()};
}

std::string number(int value) { return std::to_string(value); }

std::string percent(int value) { return std::to_string(value) + '%'; }

std::string seconds(int value) { return std::to_string(value) + 's'; }

// The value that stands for no limit differs by setting, so the caller names it. With 0 as the
// marker, 0 gives "unlimited" and 20 gives "20"; the round count passes -1 instead, so 0 rounds
// stays "0".
std::string unlimitedOr(int value, int unlimited) { return value == unlimited ? "unlimited" : std::to_string(value); }

const char* onOff(bool on) { return on ? "on" : "off"; }

bool isHuman(tal2::world::IPlayer* player) { return player && !player->getIsAIPlayer(); }

// Counts the players that are not AI, under the same test as the players reply, so numplayers
// matches the entries listed there for the same player list. Without a player manager the count is
// 0.
int humanCount() {
    int count = 0;
    if (tal2::world::playerManager)
        for (tal2::world::IPlayer* player : tal2::world::playerManager->getPlayers())
            count += isHuman(player) ? 1 : 0;
    return count;
}

// The separator goes in only once there is text before it: "a" and "b" give "a, b", one name
// stands alone and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& mods) {
    std::string text;
    for (const std::string& mod : mods)
        text += (text.empty() ? "" : ", ") + mod;
    return text;
}

std::string unpureMods(const ServerSettings& s) {
    std::string text;
    for (const std::string& mod : s.unpureMods)
        text += (text.empty() ? "" : ", ") + mod;
    return text;
}

// Works on its own copy, so the caller's level name keeps its underscores: "old_mill" is reported
// as "old mill".
std::string withBlanks(std::string text) {
    for (char& c : text)
        if (c == '_')
            c = ' ';
    return text;
}

// Null marks a mode without a name here, which lets the info reply log it and send an empty
// gametype.
const char* gameTypeName(int mode) {
    switch (mode) {
    case GPM_CTF:
        return "ctf";
    case GPM_CQ:
        return "conquest";
    case GPM_TDM:
        return "tdm";
    case GPM_COOP:
        return "coop";
    case GPM_OBJECTIVEMODE:
        return "objectivemode";
    default:
        return nullptr;
    }
}

// Whether the server is full matters for status 1 alone; the other statuses give the same text
// either way.
const char* gameModeName(int status, bool full) {
    switch (status) {
    case 1:
        return full ? "closedplaying" : "openplaying";
    case 2:
        return "end";
    case 3:
        return "pre";
    case 4:
        return "pause";
    default:
        return "(unknown)";
    }
}

// A team's standing by the play mode: flag captures, tickets or total score; empty for another mode.
std::string standing(int mode, unsigned int team) {
    // A missing score manager and a missing team score both end in an empty string, so the key is
    // still sent, with no value.
    tal2::world::TeamScore* score = tal2::world::scoreManager ? tal2::world::scoreManager->getTeamScore(team) : nullptr;
    if (!score)
        return std::string();
    switch (mode) {
    case GPM_CTF:
        return number(score->total[tal2::world::TeamScore::Captures]);
    case GPM_CQ:
    case GPM_COOP:
    case GPM_OBJECTIVEMODE:
        return number(score->getTickets());
    case GPM_TDM:
        return number(score->totalScore);
    default:
        return std::string();
    }
}

// Rows with a null key are dropped, which is how a table of fixed size leaves out keys that do not
// apply. An empty value is still written. The strings are moved out, so a table can be written
// only once.
template <std::size_t N>
void write(ServerData& data, int keyType, std::array<std::pair<const char*, std::string>, N>& values) {
    for (auto& [key, value] : values)
        if (key)
            data.addData(keyType, key, std::move(value));
}

}  // namespace replies

// Each bound belongs to the band above it: 29.9 gives "2" and 30 gives "3".
const char* frameRateBand(float framesPerSecond) {
    if (framesPerSecond < 15.0f)
        return "1";
    if (framesPerSecond < 30.0f)
        return "2";
    if (framesPerSecond < 50.0f)
        return "3";
    return "4";
}

void gwBasicCallback(void* context, void*) {
    matchmaking::ServerData* data = replies::record(context);
    if (!game || !data)
        return;
    data->addData(matchmaking::KeyTypeBasic, "gamename", "tarvosnet");
    data->addData(matchmaking::KeyTypeBasic, "gamever", LevelLoader::getVersionNumber());
    data->addData(matchmaking::KeyTypeBasic, "location", replies::number(static_cast<int>(GetSystemDefaultLCID())));
    // Without a setup the key is still written, with empty text.
    data->addData(matchmaking::KeyTypeBasic, "language", setup ? setup->getLanguageStr() : std::string());
}

// The two sides have fixed names, so this reply needs the game and the record but no team data.
void gwTeamsCallback(void* context, void*) {
    matchmaking::ServerData* data = replies::record(context);
    if (!game || !data)
        return;
    data->addData(matchmaking::KeyTypeTeam, 0, "teamname", "axis");
    data->addData(matchmaking::KeyTypeTeam, 1, "teamname", "allied");
}

void gwPlayersCallback(void* context, void*) {
    matchmaking::ServerData* data = replies::record(context);
    if (!game || !data || !tal2::world::playerManager)
        return;
    // The index advances for human players only, so the entries stay without gaps: a human, an AI
    // and another human become entries 0 and 1.
    int index = 0;
    for (tal2::world::IPlayer* player : tal2::world::playerManager->getPlayers()) {
        if (!replies::isHuman(player))
            continue;
        // A player may have no game side; its numbers are then sent as 0, so every entry carries
        // the same six keys.
        IGWPlayer* side = player->getGamePlayer();
        const auto put = [&](const char* key, std::string value) {
            data->addData(matchmaking::KeyTypePlayer, index, key, std::move(value));
        };
        put("playername", player->getName());
        put("kills", replies::number(side ? side->getKills() : 0));
        put("deaths", replies::number(side ? side->getDeaths() : 0));
        put("score", replies::number(side ? side->getScore() : 0));
        put("ping", replies::number(side ? side->getPing() : 0));
        put("team", replies::number(side ? side->getTeam() : 0));
        ++index;
    }
}

void gwInfoCallback(void* context, void*) {
    using namespace replies;
    const Served serving = served(context);
    if (!serving.data)
        return;
    const ServerSettings& s = *serving.settings;
    IGameServer* server = serving.server;
    // The mode comes from the running game here, whereas the rules reply takes it from the server
    // settings.
    const int mode = game->getGamePlayMode();
    const char* type = gameTypeName(mode);
    if (!type)
        tal2::debugError() << "The game type is not defined and is not defult(=GPM_CQ).";
    // The count is taken once and used for both numplayers and gamemode, so the two agree within a
    // reply. Both texts come from the same conversion, so comparing them compares the numbers: 16
    // of 16 in status 1 gives "closedplaying".
    const std::string players = number(humanCount());
    const std::string maxPlayers = number(s.maxPlayers);
    // Read once, so the status band and averageFPS describe the same rate: 49.8 gives "3" and,
    // with the fraction cut off, "49".
    const float fps = replyFrameRate();
    // A limit of 0 means no limit, and both round time keys then send "-1". Otherwise the
    // remainder is the limit less the world time, cut to whole seconds: 1200 less 300.5 gives
    // "899".
    const auto timeLimit = static_cast<double>(game->getTimeLimit());
    const std::vector<std::string> mods = setup->getActiveMods();
    // The array size must be at least the number of rows, or it does not compile. Spare rows would
    // have null keys, which the writer skips.
    std::array<std::pair<const char*, std::string>, 23> values{{
        {"hostname", s.serverName},
        {"hostport", number(server->getPort())},
        {"mapname", withBlanks(setup->getCurrentLevel())},
        {"gametype", type ? type : ""},
        {"numplayers", players},
        {"maxplayers", maxPlayers},
        {"gamemode", gameModeName(game->getGameStatus(), players == maxPlayers)},
        {"password", server->getPassword().empty() ? "0" : "1"},
        {"dedicated", replyDedicated(s.serverDedicated)},
        {"status", frameRateBand(fps)},
        {"version", LevelLoader::getVersionNumber()},
        {"gameId", setup->getModId()},
        {"mapId", setup->getMapId()},
        {"averageFPS", number(static_cast<int>(fps))},
        {"tickets1", standing(mode, 1)},
        {"tickets2", standing(mode, 2)},
        {"roundTime", timeLimit == 0.0 ? "-1" : number(static_cast<int>(timeLimit))},
        {"roundTimeRemain",
            timeLimit == 0.0 ? "-1" : number(static_cast<int>(timeLimit - tal2::WorldPref::mWorldTime))},
        {"reservedslots", number(s.numReservedSlots)},
        {mods.size() > 1 ? "active_mods" : nullptr, ","},
        {"content_check", number(setup->getServerContentCheck())},
        {"unpure_mods", unpureMods(s)},
        // The browsers read it beside the others.
        {"official_stats", number(s.officialStatsReporting ? 1 : 0)},
    }};
    write(*serving.data, matchmaking::KeyTypeServer, values);
}

void gwRulesCallback(void* context, void*) {
    using namespace replies;
    const Served serving = served(context);
    if (!serving.data)
        return;
    const ServerSettings& s = *serving.settings;
    IGameServer* server = serving.server;
    const int mode = s.gamePlayMode;
    // These flags turn the keys of other modes into null, so the writer leaves them out. Objective
    // mode sets none of them and gets neither score_limit nor ticket_ratio.
    const bool scored = mode == GPM_CTF || mode == GPM_TDM;
    const bool ticketed = mode == GPM_CQ || mode == GPM_COOP;
    const bool coop = mode == GPM_COOP;
    // The kickback settings are fractions, scaled by 100 and cut to whole numbers, so 0.25 gives
    // "25%"; the friendly fire settings are used as percentages already. In the cpu row the comma
    // runs getInfo before the speed is read, and only the speed becomes the value.
    std::array<std::pair<const char*, std::string>, 31> values{{
        {"time_limit", unlimitedOr(s.gameTime, 0)},
        {scored ? "score_limit" : nullptr, unlimitedOr(s.scoreLimit, 0)},
        {"number_of_rounds", unlimitedOr(s.numberOfRounds, -1)},
        {"spawn_wave_time", seconds(s.spawnTime)},
        {"spawn_delay", seconds(static_cast<int>(server->getSpawnDelay()))},
        {"soldier_friendly_fire", percent(s.soldierFriendlyFire)},
        {"vehicle_friendly_fire", percent(s.vehicleFriendlyFire)},
        {"game_start_delay", seconds(s.gameStartDelay)},
        {ticketed ? "ticket_ratio" : nullptr, percent(s.ticketRatio)},
        {"allow_nose_cam", s.allowNoseCam ? "yes" : "no"},
        {"external_view", onOff(s.externalViews)},
        {"allied_team_ratio", number(s.alliedTeamRatio)},
        {"axis_team_ratio", number(s.axisTeamRatio)},
        {"bandwidth_choke_limit", number(s.bandwidthChokeLimit)},
        {"free_camera", onOff(s.freeCamera)},
        {"auto_balance_teams", onOff(s.autoBalanceTeams)},
        {"name_tag_distance", number(s.nameTagDistance)},
        {"name_tag_distance_scope", number(s.nameTagDistanceScope)},
        {"kickback", percent(static_cast<int>(100.0f * s.kickBack))},
        {"kickback_on_splash", percent(static_cast<int>(100.0f * s.kickBackOnSplash))},
        {"soldier_friendly_fire_on_splash", percent(s.soldierFriendlyFireOnSplash)},
        {"vehicle_friendly_fire_on_splash", percent(s.vehicleFriendlyFireOnSplash)},
        {"tk_mode", s.tkPunishMode ? "forgive" : "punish"},
        {"hit_indicator", onOff(s.hitIndication)},
        {"cpu", number((tal2::io::System::getInfo(), static_cast<int>(tal2::io::System::getCPUMHZ())))},
        {coop ? "bot_skill" : nullptr, percent(s.coopAiSkill)},
        {coop ? "cpu_given_to_ai" : nullptr, percent(s.coopCpu)},
        {"active_mods", joined(setup->getActiveMods())},
        {"content_check", number(setup->getServerContentCheck())},
        {"unpure_mods", unpureMods(s)},
        {nullptr, std::string()},
    }};
    write(*serving.data, matchmaking::KeyTypeRules, values);
}

// The order follows the fields of HostCallbacks, with info and players ahead of teams. The last
// entry is the null context, which LobbyHost replaces with itself.
matchmaking::HostCallbacks hostReplies() {
    return matchmaking::HostCallbacks{
        gwBasicCallback, gwInfoCallback, gwPlayersCallback, gwTeamsCallback, gwRulesCallback, nullptr};
}

}  // namespace quor::gw
