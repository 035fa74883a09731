#pragma once
// A bot manager over fake bots and a fake world: settings for four bots of two behaviours, the AI clock
// (its update clock stepped by the test), an AI main object with a noting strategic AI per side, and game
// players in vehicles that the test makes.
#include "game/ai/manager/BotManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotManagerParts.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class ManagerFixture : public ::testing::Test {
protected:
    using BotManager = quor::gw::ai::BotManager;

    ManagerFixture() {
        settings.maxNBots = 4;
        settings.nBehaviours = 2;
        main->sais[0] = &sai1;
        main->sais[1] = &sai2;
        manager = std::make_unique<BotManager>(maker, world);
        log.clear();
    }
    ~ManagerFixture() override { manager.reset(); }

    // A game player of the team with that id, seated in a vehicle of its own.
    FakeBotGamePlayer& player(int id, int team = 1) {
        players.emplace_back(std::make_unique<FakeBotGamePlayer>("p" + std::to_string(id), id, team));
        seats.emplace_back(new FakeManagedSeat());
        players.back()->setVehicle(seats.back().get());
        return *players.back();
    }
    FakeManagedBot& bot(unsigned int index) { return *static_cast<FakeManagedBot*>(manager->getBot(index)); }
    // A bot added for a new player of the side, its equipment a record at the position.
    FakeManagedBot& addedBot(int playerId, int side = 1, quor::tal2::Pos3 at = quor::tal2::Pos3(0.0f, 0.0f, 0.0f)) {
        const unsigned int handle = world.place(at);
        EXPECT_TRUE(manager->addBot(&player(playerId, side), side, nullptr, nullptr, nullptr));
        FakeManagedBot& made = bot(static_cast<unsigned int>(manager->getBotCount() - 1));
        made.equipment = handle;
        return made;
    }
    std::vector<unsigned int> list(const std::list<unsigned int>& from) { return {from.begin(), from.end()}; }

    std::vector<std::string> log;
    FakeAITimer timer;
    FakeAISettingsReader settings;
    FakeManagerWorld world;
    FakeBotMaker maker{log};
    quor::tal2::SmartPtr<FakeManagerAIMain> main{new FakeManagerAIMain()};
    NotingSAI sai1{1, log}, sai2{2, log};
    std::vector<quor::tal2::SmartPtr<FakeManagedSeat>> seats;
    std::deque<std::unique_ptr<FakeBotGamePlayer>> players;

private:
    ScopedSlot<quor::gw::ai::IAITimer*> mTimer{quor::gw::ai::aiTimer, &timer};
    ScopedSlot<quor::gw::ai::IAISettings*> mSettings{quor::gw::ai::aiSettings, &settings};
    ScopedSlot<quor::gw::ai::IAIMain*> mMain{quor::gw::ai::aiMain, main.get()};
    ScopedSlot<quor::gw::ai::IBotManager*> mSlot{quor::gw::ai::botManager, nullptr};
    ScopedSlot<quor::gw::ai::IBotManagerModifier*> mModifierSlot{quor::gw::ai::botManagerModifier, nullptr};

protected:
    std::unique_ptr<BotManager> manager;
};

}  // namespace tarvos::test
