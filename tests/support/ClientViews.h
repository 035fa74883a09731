#pragma once
// The views a headless client writes (tests/programs/HeadlessScript.h), read back for the tests that run it.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

// One view a headless client wrote (HeadlessScript.h).
struct ClientView {
    struct Player {
        int team = 0;
        bool alive = false;
        std::string name;
    };
    struct Position {
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };
    int player = -1;
    std::string name;
    // The seconds to the own player's next spawn, as his HUD shows them.
    std::optional<int> respawn;
    std::map<int, Player> players;
    int vehicle = -1;
    std::map<std::string, Position> soldiers;
    // Other players' soldiers out of the client's scope: the server sends nothing of them.
    std::set<std::string> unscoped;
    std::optional<int> ammo;
    std::string status;
    std::size_t actions = 0;
    std::map<unsigned int, int> shots;
    // The transport's data datagrams and their bytes a second, each way. The server sent what arrived and
    // what was lost on the way.
    struct Traffic {
        float upBytes = 0.0f, upDatagrams = 0.0f;
        float downBytes = 0.0f, downDatagrams = 0.0f, downLost = 0.0f;
        float serverDatagrams() const { return downDatagrams + downLost; }
    };
    std::optional<Traffic> traffic;
};

// The views of a client's output file in order, and the line that ended its play early ("failed ...",
// "dropped"), if any.
struct ClientViews {
    std::vector<ClientView> views;
    std::string failure;
};
ClientViews readClientViews(const std::string& text);

// A position as Object.absolutePosition prints it ("x/y/z"); none for any other text.
std::optional<ClientView::Position> readPosition(const std::string& text);
float distance(const ClientView::Position& a, const ClientView::Position& b);

}  // namespace tarvos::test
