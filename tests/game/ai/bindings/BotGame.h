#pragma once
// A game the AI's commands run in: the running engine with the game base on an AI level, the AI started by
// its own command (two sides, two behaviours, room for nine bots, a modifier set Standard) and two kinds of
// world object made from templates whose AI templates give them a unit part: a soldier ("demo_soldier",
// known as a soldier) and an aircraft ("demo_plane", known as air), each with a camera so that a player
// can get in. The test makes named game players in them; the bots are the real bot manager's. Header only.
#include "tests/support/GamePlayers.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestGame.h"

#include "game/ai/api/IBotManager.h"
#include "game/api/IGame.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

class BotGame : public ::testing::Test {
protected:
    BotGame() {
        game.setIsAiLevel(true);
        startAI();
        engine.expectSteps({
            {"ObjectTemplate.create Camera demo_camera", "demo_camera"},
            {"ObjectTemplate.create PlayerControlObject demo_soldier", "demo_soldier"},
            {"ObjectTemplate.aiTemplate soldierAI", ""},
            {"ObjectTemplate.addTemplate demo_camera", ""},
            {"ObjectTemplate.create PlayerControlObject demo_plane", "demo_plane"},
            {"ObjectTemplate.aiTemplate planeAI", ""},
            {"ObjectTemplate.addTemplate demo_camera", ""},
        });
    }
    // The AI's settings, its main object and the two AI templates (again after an AI.reset, which forgets them).
    void startAI() {
        engine.expectSteps({
            {"aiSettings.setNBehaviours 2", ""},
            {"aiSettings.setMaxNBots 9", ""},
            {"aiSettings.setNSides 2", ""},
            {"aiSettings.createBehaviourModifiers Standard", ""},
            {"AI.init 0", ""},
            {"AITemplatePlugIn.create Unit demo_unit", "AITemplatePlugIn 'demo_unit' successfully created"},
            {"AITemplate.create soldierAI", "AITemplate 'soldierAI' successfully created"},
            {"AITemplate.addPlugIn demo_unit", "Successfully added plugin demo_unit"},
            {"AITemplate.addType ITUnit", ""},
            {"AITemplate.addType ITSoldier", ""},
            {"AITemplate.create planeAI", "AITemplate 'planeAI' successfully created"},
            {"AITemplate.addPlugIn demo_unit", "Successfully added plugin demo_unit"},
            {"AITemplate.addType ITUnit", ""},
            {"AITemplate.addType ITAir", ""},
        });
    }
    // The AI goes first, then every player the test or its scripts made (the player manager does not own
    // them); the engine lets the objects go.
    ~BotGame() override {
        engine.run("AI.kill");
        releaseAllPlayers();
    }

    // A new object of the template at the position, under the name.
    quor::tal2::world::IObject* object(const std::string& templateName, const std::string& name, const char* at) {
        EXPECT_EQ(engine.run("Object.create " + templateName + " " + at).rfind("id", 0), 0u) << templateName;
        engine.run("Object.name " + name);
        return quor::tal2::world::objectManager ? quor::tal2::world::objectManager->getObjectFromNameHash(name)
                                                : nullptr;
    }
    // A game player spawned in a soldier of its own at the position (its default vehicle), the soldier
    // named after the player with "_soldier" appended.
    quor::gw::GWPlayer* soldier(const std::string& name, const char* at = "10/0/20") {
        return playerIn(name, object("demo_soldier", name + "_soldier", at));
    }
    // A soldier's player that sits in an aircraft of its own ("<name>_plane") at the position.
    quor::gw::GWPlayer* pilot(const std::string& name, const char* at = "30/100/40") {
        quor::gw::GWPlayer* player = soldier(name);
        quor::tal2::world::IObject* plane = object("demo_plane", name + "_plane", at);
        if (player && plane) {
            EXPECT_TRUE(player->setVehicle(plane, -1));
        }
        return player;
    }
    // The real bot manager's bot of the id.
    quor::gw::ai::Bot* bot(unsigned int id) {
        return quor::gw::ai::botManager ? quor::gw::ai::botManager->getBotFromId(id) : nullptr;
    }

    RunningEngine engine;
    TestGame game;
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
};

}  // namespace tarvos::test
