#pragma once
// What the row tests of the system tests feed their rows: a sample of eight bots, event-log snippets as the
// server writes them and a status screen of 24 rows.
#include "tests/server/CoopAnswers.h"

#include <string>
#include <vector>

namespace tarvos::test {

// Eight bots, 0-3 on side 1 at the first place, 4-7 on side 2 at the second, all alive; AI players 255 - id.
inline BotSample eightBots(double time, const Place& side1, const Place& side2) {
    BotSample sample;
    sample.time = time;
    sample.count = 8;
    sample.strategy1 = sample.strategy2 = "0";
    for (unsigned int id = 0; id < 8; ++id) {
        BotState bot;
        bot.id = id;
        bot.name = "Bot" + std::to_string(id);
        bot.side = id < 4 ? 1 : 2;
        bot.alive = true;
        bot.position = id < 4 ? side1 : side2;
        sample.bots.push_back(bot);
        sample.aiPlayers[255 - static_cast<int>(id)] = bot.name;
    }
    return sample;
}

inline std::string scoreEvent(const std::string& type, int player, int victim = -1) {
    std::string xml =
        "<gw:event name=\"scoreEvent\" timestamp=\"50.5\">\n"
        "    <gw:param type=\"int\" name=\"player_id\">" +
        std::to_string(player) + "</gw:param>\n    <gw:param type=\"string\" name=\"score_type\">" + type +
        "</gw:param>\n";
    if (victim >= 0)
        xml += "    <gw:param type=\"int\" name=\"victim_id\">" + std::to_string(victim) + "</gw:param>\n";
    return xml + "</gw:event>\n";
}

// A spawn, with the player's team when one is given.
inline std::string spawnEvent(int player, int team = -1) {
    std::string xml =
        "<gw:event name=\"spawnEvent\" timestamp=\"61\">\n    <gw:param type=\"int\" name=\"player_id\">" +
        std::to_string(player) + "</gw:param>\n";
    if (team >= 0)
        xml += "    <gw:param type=\"int\" name=\"team\">" + std::to_string(team) + "</gw:param>\n";
    return xml + "</gw:event>\n";
}

inline std::vector<std::string> screen(const std::string& mode, const std::string& players, const std::string& status,
    const std::string& score = std::string()) {
    std::vector<std::string> rows(24, std::string(80, ' '));
    const auto put = [&](int row, int column, const std::string& text) {
        rows[row].replace(column, text.size(), text);
    };
    put(3, 0, "IP:  Port: 40000 (LAN)");
    put(3, 41, "Map: demo");
    put(4, 0, mode);
    put(4, 21, "Mod: TARVOS");
    put(5, 0, players);
    put(5, 41, score);
    put(8, 41, "OS:0 SK:0 Util%:  3.00 " + status);
    return rows;
}

}  // namespace tarvos::test
