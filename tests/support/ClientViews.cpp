/*
 * Parses a client's output line by line into ClientView records, the first word of a line choosing
 * what the rest means. A "view" line opens a record, the lines after it fill that record through
 * one pointer, and "end" clears the pointer. Field lines outside a view and unknown words are
 * skipped.
 */
#include "tests/support/ClientViews.h"

#include "tests/support/DemoRootCopy.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tarvos::test {

namespace {

ClientView::Position positionOf(std::istringstream& words) {
    ClientView::Position at;
    words >> at.x >> at.y >> at.z;
    return at;
}

}  // namespace

ClientViews readClientViews(const std::string& text) {
    ClientViews all;
    ClientView* view = nullptr;
    for (const std::string& line : linesOf(text)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "view") {
            all.views.emplace_back();
            // Set anew for each view, since emplace_back may move the earlier records and leave an
            // old pointer dangling.
            view = &all.views.back();
        } else if (word == "end") {
            view = nullptr;
        } else if (word == "failed" || word == "dropped" || word == "no") {
            // Accepted outside a view too. The whole line is kept, and a later one replaces an
            // earlier one.
            all.failure = line;
        } else if (view && word == "player") {
            words >> view->player >> view->name;
        } else if (view && word == "respawn") {
            int seconds = 0;
            // A word that is no number leaves the optional empty, which keeps "no time shown"
            // apart from 0 seconds.
            if (words >> seconds)
                view->respawn = seconds;
        } else if (view && word == "players") {
            int id = 0;
            ClientView::Player player;
            std::string teamWord, aliveWord;
            int alive = 0;
            // The two label words are read only to step over them, and the name ends at the first
            // space. An id listed twice keeps its last line.
            words >> id >> teamWord >> player.team >> aliveWord >> alive >> player.name;
            player.alive = alive != 0;
            view->players[id] = player;
        } else if (view && word == "vehicle") {
            std::string id;
            words >> id;
            view->vehicle = id == "none" ? -1 : std::atoi(id.c_str());
        } else if (view && word == "soldier") {
            std::string name;
            words >> name;
            view->soldiers[name] = positionOf(words);
        } else if (view && word == "unscoped") {
            std::string name;
            words >> name;
            view->unscoped.insert(name);
        } else if (view && word == "ammo") {
            std::string rounds;
            words >> rounds;
            if (rounds != "none")
                view->ammo = std::atoi(rounds.c_str());
        } else if (view && word == "status") {
            words >> view->status;
        } else if (view && word == "actions") {
            words >> view->actions;
        } else if (view && word == "shots") {
            unsigned int templateId = 0;
            int count = 0;
            words >> templateId >> count;
            view->shots[templateId] = count;
        } else if (view && word == "traffic") {
            // "traffic up BYTES DATAGRAMS down BYTES DATAGRAMS lost DATAGRAMS"
            ClientView::Traffic traffic;
            std::string up, down, lost;
            // Stored only when all five numbers and the three labels fit. "traffic up 900 15 down
            // 4000 20 lost 2" gives 22 for serverDatagrams().
            if (words >> up >> traffic.upBytes >> traffic.upDatagrams >> down >> traffic.downBytes >>
                    traffic.downDatagrams >> lost >> traffic.downLost &&
                up == "up" && down == "down" && lost == "lost")
                view->traffic = traffic;
        }
    }
    return all;
}

std::optional<ClientView::Position> readPosition(const std::string& text) {
    ClientView::Position at;
    char slash1 = 0, slash2 = 0;
    std::istringstream words(text);
    // "1/2.5/3" gives x 1, y 2.5, z 3; "1/2" runs out of text and "1,2,3" has the wrong separator,
    // so both give none.
    if (!(words >> at.x >> slash1 >> at.y >> slash2 >> at.z) || slash1 != '/' || slash2 != '/')
        return std::nullopt;
    return at;
}

float distance(const ClientView::Position& a, const ClientView::Position& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace tarvos::test
