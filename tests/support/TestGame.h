#pragma once
// A game of the game base alone, for tests that load levels or run the base's operations: what the game
// server and client supply does nothing, and the level path is the one the test gives. Header only: a test
// program that uses it links the game library.
#include "game/rules/Game.h"

#include <string>

namespace tarvos::test {

class TestGame : public quor::gw::Game {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int) override { return nullptr; }
    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        quor::tal2::world::IObject*, float, bool, bool) override {}
    std::string getGameLevelPath() override { return levelPath; }
    bool changePlayerName(const std::string&) override { return false; }
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(quor::gw::GWPlayer*, int) override {}

    std::string levelPath = "Levels/Test/";
};

}  // namespace tarvos::test
