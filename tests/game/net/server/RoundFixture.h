#pragma once
// A started game server with a real score manager, the server as the current game and helpers for the
// rounds: game players of a team, ticks of the rules, both teams' tickets, and the events a connection got.
#include "tests/game/net/server/ServerFixture.h"

#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/ScoreManager.h"
#include "world/api/WorldPref.h"

namespace tarvos::test {

class RoundFixture : public ServerFixture {
protected:
    RoundFixture() {
        quor::tal2::WorldPref::mTickCount = 0;
        quor::tal2::WorldPref::mWorldTime = 0.0;
        server->init();
        start();
        setup.gameMode = quor::gw::GMServer;
    }
    ~RoundFixture() override {
        quor::tal2::WorldPref::mTickCount = 0;
        quor::tal2::WorldPref::mWorldTime = 0.0;
    }

    quor::gw::GWPlayer* addTeamPlayer(const std::string& name, int id, int team, bool alive = false) {
        quor::gw::GWPlayer* player = addPlayer(name, id, true, alive);
        player->setTeam(team);
        return player;
    }
    void ticks(int count, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < count; ++i)
            server->parts().rules.updateGameLogic(dt);
    }
    int tickets(unsigned int team) { return scores->getTeamScore(team)->getTickets(); }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    // The status events the connection got, in order.
    static std::vector<const quor::gw::GameStatusEvent*> statusEvents(const FakeGameEventManager& events) {
        std::vector<const quor::gw::GameStatusEvent*> found;
        for (const auto& event : events.added)
            if (auto* status = dynamic_cast<const quor::gw::GameStatusEvent*>(event.get()))
                found.push_back(status);
        return found;
    }

    quor::tal2::SmartPtr<quor::tal2::world::ScoreManager> scores{new quor::tal2::world::ScoreManager()};
    ScopedSlot<quor::tal2::world::IScoreManager*> scoreSlot{quor::tal2::world::scoreManager, scores.get()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, static_cast<quor::gw::IGame*>(server.get())};
};

}  // namespace tarvos::test
