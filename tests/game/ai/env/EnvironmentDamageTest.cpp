// The damage a bot deals without a projectile (its simulated shots at reduced detail) goes to the game server
// in the bot's name: the server's damage entry takes the attacker's player id first and its team second, so
// that a kill is the bot's and friendly fire is judged by its side.
#include "game/ai/env/GWEnvironment.h"
#include "game/api/IGame.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/ai/env/EnvTest.h"

namespace tarvos::test {
namespace {

class EnvironmentDamage : public EnvTest {
protected:
    CallLog log;
    quor::tal2::SmartPtr<FakeGame> server{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, server.get()};
    quor::gw::ai::GWEnvironment environment;
    FakeBot attacker;
};

TEST_F(EnvironmentDamage, TheServerDealsItInTheAttackersNameAndSide) {
    attacker.playerId = 7;
    attacker.side = 2;
    environment.giveDamage(&record(place(Pos3(1.0f, 0.0f, 1.0f))), &attacker, 25.0f);
    // Attacker 7 of team 2, no damage type, at the origin, no kill detail, no kick-back, team kills counted.
    EXPECT_EQ(log, CallLog{"game.giveDamage null 25 7 2 -1 0/0/0 -1 0 1"});

    // Without an attacker or a target nobody is damaged.
    log.clear();
    environment.giveDamage(nullptr, &attacker, 25.0f);
    environment.giveDamage(&record(place(Pos3(1.0f, 0.0f, 1.0f))), nullptr, 25.0f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarvos::test
