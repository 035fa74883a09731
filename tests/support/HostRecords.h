#pragma once
// Hosted games' records of a few shapes, filled once (the game's callbacks then fill nothing): the query answer's
// byte test pins what each gives on the wire, and the answer's benchmark times the 32-player one.
#include "game/api/ServerData.h"

#include <initializer_list>
#include <string>

namespace tarvos::test::hostrecords {

namespace mm = quor::matchmaking;

struct Row {
    int type;
    int index;
    std::string key, value;
};

inline void fill(mm::ServerData& record, std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        record.addData(row.type, row.index, row.key, row.value);
}

// One player and one team.
inline void onePlayer(mm::ServerData& record) {
    fill(record, {{mm::KeyTypeBasic, 0, "hostname", "Den"}, {mm::KeyTypeBasic, 0, "gamename", "tarvosnet"},
                     {mm::KeyTypeBasic, 0, "numplayers", "1"}, {mm::KeyTypeServer, 0, "password", "0"},
                     {mm::KeyTypeRules, 0, "timelimit", "20"}, {mm::KeyTypePlayer, 0, "playername", "Able"},
                     {mm::KeyTypePlayer, 0, "kills", "2"}, {mm::KeyTypeTeam, 1, "team_t", "Axis"}});
}

// A full 32-player conquest game: its answer takes three packets.
inline void thirtyTwoPlayers(mm::ServerData& record) {
    const char* basic[][2] = {{"hostname", "Benchmark host"}, {"gamename", "tarvosnet"}, {"gamever", "1.6"},
        {"mapname", "Crossing"}, {"gametype", "conquest"}, {"numplayers", "32"}, {"maxplayers", "32"}};
    for (const auto& pair : basic)
        record.addData(mm::KeyTypeBasic, pair[0], pair[1]);
    for (int i = 0; i < 12; ++i)
        record.addData(mm::KeyTypeRules, "rule_" + std::to_string(i), std::to_string(i * 7));
    for (int p = 0; p < 32; ++p) {
        record.addData(mm::KeyTypePlayer, p, "playername", "Player number " + std::to_string(p));
        for (const char* key : {"deaths", "kills", "ping", "score", "team"})
            record.addData(mm::KeyTypePlayer, p, key, std::to_string(p % 9 + 1));
    }
    record.addData(mm::KeyTypeTeam, 0, "team_t", "Allies");
    record.addData(mm::KeyTypeTeam, 1, "team_t", "Axis");
}

// Every section over a packet: info and rules of long and short values, 64 players of names of many lengths.
inline void crowded(mm::ServerData& record) {
    record.addData(mm::KeyTypeBasic, "hostname", "Crowded");
    for (int i = 0; i < 40; ++i)
        record.addData(mm::KeyTypeServer, "info" + std::to_string(i), std::string(5 + i * 7 % 61, 'i'));
    for (int i = 0; i < 30; ++i)
        record.addData(mm::KeyTypeRules, "rule" + std::to_string(i), std::string(i % 5 == 4 ? 600 : 3 + i, 'r'));
    for (int p = 0; p < 64; ++p) {
        record.addData(mm::KeyTypePlayer, p, "playername", std::string(4 + p * 13 % 37, static_cast<char>('a' + p % 26)));
        record.addData(mm::KeyTypePlayer, p, "score", std::to_string(p * 37 % 101));
        record.addData(mm::KeyTypePlayer, p, "ping", std::to_string(20 + p));
    }
    for (int t = 1; t <= 2; ++t)
        record.addData(mm::KeyTypeTeam, t, "team_t", t == 1 ? "Allies" : "Axis");
}

// Basic and teams only: info, rules and players empty.
inline void sparse(mm::ServerData& record) {
    record.addData(mm::KeyTypeBasic, "hostname", "Sparse");
    record.addData(mm::KeyTypeTeam, 0, "team_t", "Allies");
    record.addData(mm::KeyTypeTeam, 1, "team_t", "Axis");
}

// Values a format string, a terminal or a parser could trip over: per-cent signs, tabs, quotes, high bytes, empty
// values, a backslash inside a value, a value of 1,000 characters and a player name no chunk can hold.
inline void odd(mm::ServerData& record) {
    fill(record, {{mm::KeyTypeBasic, 0, "hostname", "100%s %n \"quoted\" 'x'"}, {mm::KeyTypeBasic, 0, "mapname", ""},
                     {mm::KeyTypeBasic, 0, "gamever", "tab\there;semi"},
                     {mm::KeyTypeServer, 0, "motd", "Zo\xeb \xff\x01\x7f end"}, {mm::KeyTypeServer, 0, "split", "a\\b"},
                     {mm::KeyTypeRules, 0, "long", std::string(1000, 'L')},
                     {mm::KeyTypeRules, 0, "longer", std::string(1010, 'M')}, {mm::KeyTypeRules, 0, "after", "1"},
                     {mm::KeyTypePlayer, 0, "playername", "{braces}"},
                     {mm::KeyTypePlayer, 1, "playername", std::string(2000, 'n')},
                     {mm::KeyTypePlayer, 1, "score", "5"}, {mm::KeyTypePlayer, 2, "playername", ""}});
}

}  // namespace tarvos::test::hostrecords
