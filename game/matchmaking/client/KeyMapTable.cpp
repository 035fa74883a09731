/*
 * Holds one table of service keys with their display names and serves two uses from it. The
 * singleton turns the rows into a map for looking up a display name, while setServerKeysOrNone
 * walks the rows themselves to copy a listed server's values into its record. Walking the rows
 * matters, since a key may stand under several categories but has only one entry in the map. A new
 * key needs just a new row.
 */
#include "game/matchmaking/client/KeyMapTable.h"

#include "game/api/ServerData.h"
#include "game/matchmaking/client/ServerRecord.h"

#include <algorithm>
#include <cstring>

namespace quor::matchmaking {

namespace keymap {

// Kept at namespace scope because displayName returns a reference to it, which must outlive the
// call.
const std::string kInvalidKey = "invalid_key";
// A server's own count: a hostile one cannot make a record of millions of players.
constexpr int kMostListedPlayers = 256;

// The null row must stay last, as both loops over the table stop only there. Row order counts too
// where a service key is repeated.
constexpr KeyMapRow kTable[] = {
    {"info", "maxplayers", "maxplayers"}, {"info", "numplayers", "numplayers"}, {"info", "hostname", "hostname"},
    {"info", "mapname", "mapname"}, {"info", "gametype", "gametype"}, {"info", "ping", "ping"},
    {"info", "hostip", "hostip"}, {"info", "hostport", "hostport"}, {"info", "password", "password"},
    {"info", "dedicated", "dedicated"}, {"info", "status", "status"}, {"info", "version", "version"},
    {"info", "gameId", "gameId"}, {"info", "mapId", "mapId"}, {"info", "averageFPS", "averageFPS"},
    {"info", "tickets1", "tickets1"}, {"info", "tickets2", "tickets2"}, {"info", "roundTime", "roundTime"},
    {"info", "reservedslots", "reservedslots"}, {"info", "Content check", "content_check"},
    {"info", "Official stats", "official_stats"}, {"info", "Unpure mods", "unpure_mods"},
    {"info", "Active mods", "active_mods"},
    {"players", "playername", "playername"}, {"players", "kills", "kills"}, {"players", "ping", "ping"},
    {"players", "deaths", "deaths"}, {"players", "score", "score"},
    {"rules", "Version", "version"}, {"rules", "AI skill", "bot_skill"}, {"rules", "AI CPU", "cpu_given_to_ai"},
    {"rules", "CPU", "cpu"}, {"rules", "Number of rounds", "number_of_rounds"},
    {"rules", "Spawn wave time", "spawn_wave_time"}, {"rules", "Spawn delay", "spawn_delay"},
    {"rules", "Soldier FF", "soldier_friendly_fire"}, {"rules", "Vehicle FF", "vehicle_friendly_fire"},
    {"rules", "Game start delay", "game_start_delay"}, {"rules", "Ticket ratio", "ticket_ratio"},
    {"rules", "Allow nose cam", "allow_nose_cam"}, {"rules", "Allied team ratio", "allied_team_ratio"},
    {"rules", "Axis team ratio", "axis_team_ratio"}, {"rules", "Bandwidth choke", "bandwidth_choke_limit"},
    {"rules", "Free camera", "free_camera"}, {"rules", "Auto balance teams", "auto_balance_teams"},
    {"rules", "Name tag distance", "name_tag_distance"}, {"rules", "Name tag scope d.", "name_tag_distance_scope"},
    {"rules", "Kickback", "kickback"}, {"rules", "Kickback on splash", "kickback_on_splash"},
    {"rules", "Soldier splash FF", "soldier_friendly_fire_on_splash"},
    {"rules", "Vehicle splash FF", "vehicle_friendly_fire_on_splash"}, {"rules", "Game ID", "game_id"},
    {"rules", "TK mode", "tk_mode"}, {"rules", "Hit indicator", "hit_indicator"}, {"rules", "Time limit", "time_limit"},
    {"rules", "Score limit", "score_limit"}, {"rules", "Password", "password"}, {"rules", "Active mods", "active_mods"},
    {"rules", "Content check", "content_check"}, {"rules", "Dedicated", "dedicated"},
    {"rules", "Official stats", "official_stats"}, {"rules", "Unpure mods", "unpure_mods"},
    {nullptr, nullptr, nullptr},
};

}  // namespace keymap

KeyMapTable::KeyMapTable() {
    // A later row overwrites an earlier one with the same service key: "version" is first stored
    // as "version" from the info row, then as "Version" from the rules row, which is the name that
    // stays.
    for (const KeyMapRow* row = keymap::kTable; row->category; ++row)
        mNames[row->serviceKey] = row->displayName;
}

// Built on the first call and kept until the program ends, so references from displayName stay
// valid after the call.
KeyMapTable& KeyMapTable::getSingleton() {
    static KeyMapTable map;
    return map;
}

// Looks up by service key, not by display name: "bot_skill" gives "AI skill", while "AI skill"
// itself gives "invalid_key".
const std::string& KeyMapTable::displayName(const std::string& serviceKey) const {
    auto found = mNames.find(serviceKey);
    return found == mNames.end() ? keymap::kInvalidKey : found->second;
}

const KeyMapRow* KeyMapTable::getTranslationTable() { return keymap::kTable; }

// The map argument is not used, because the rows already carry the service keys that the browser
// entry is asked for.
void setServerKeysOrNone(KeyMapTable*, ServerData* record, void* browserEntry) {
    SBServer server = static_cast<SBServer>(browserEntry);
    if (!server || !record)
        return;
    for (const KeyMapRow* row = keymap::kTable; row->category; ++row) {
        if (std::strcmp(row->category, "players") == 0) {
            // The count comes from the server itself, so it is capped: 1000 is read as 256, and a
            // missing, zero or negative count copies no players. The loop runs once per row, so
            // one key is copied for every player before the next key starts.
            const int players = std::min(SBServerGetIntValueA(server, "numplayers", 0), keymap::kMostListedPlayers);
            for (int i = 0; i < players; ++i)
                record->addData(KeyTypePlayer, i, row->serviceKey,
                    SBServerGetPlayerStringValueA(server, i, row->serviceKey, "(NONE)"));
        } else {
            // A key listed under both info and rules, such as "version", is read from the same
            // browser value twice and stored under each key type.
            record->addData(std::strcmp(row->category, "rules") == 0 ? KeyTypeRules : KeyTypeServer, row->serviceKey,
                SBServerGetStringValueA(server, row->serviceKey, "(NONE)"));
        }
    }
}

}  // namespace quor::matchmaking
