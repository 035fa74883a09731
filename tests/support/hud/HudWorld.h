#pragma once
// The world the HUD elements read: the running engine with the game base, templates made by console lines as
// a level's scripts make them, their objects made and named by console lines too, and players of the real
// player manager in them. Header only: a test
// program that uses it links the game library.
#include "tests/support/GamePlayers.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestGame.h"

#include "game/api/IGame.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/firearms/FireArms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

class HudWorld {
public:
    // A template of the kind ("FireArms", "HandFireArms", "GWSoldier" ...) with its settings lines, each
    // without the leading "ObjectTemplate.".
    void makeTemplate(const std::string& kind, const std::string& name, const std::vector<std::string>& lines) {
        EXPECT_EQ(engine.run("ObjectTemplate.create " + kind + " " + name), name);
        for (const std::string& line : lines)
            EXPECT_EQ(engine.run("ObjectTemplate." + line), "") << line;
    }
    // A new object of the template at the origin, under the name.
    quor::tal2::world::IObject* object(const std::string& templateName, const std::string& name) {
        EXPECT_EQ(engine.run("Object.create " + templateName + " 0/0/0").rfind("id", 0), 0u) << templateName;
        engine.run("Object.name " + name);
        return quor::tal2::world::objectManager ? quor::tal2::world::objectManager->getObjectFromNameHash(name)
                                                : nullptr;
    }
    int templateId(const std::string& name) {
        quor::tal2::world::IObjectTemplate* t = quor::tal2::world::objectTemplateManager
                                                    ? quor::tal2::world::objectTemplateManager->getTemplate(name)
                                                    : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? static_cast<int>(t->getId()) : -1;
    }
    quor::tal2::world::FireArms* fireArms(const std::string& templateName, const std::string& name) {
        quor::tal2::world::FireArms* weapon = quor::tal2::world::asFireArms(object(templateName, name));
        EXPECT_NE(weapon, nullptr) << templateName;
        return weapon;
    }

    // A game player of the real player manager, alive in the object (his soldier) as his own vehicle.
    quor::gw::GWPlayer* player(const std::string& name, quor::tal2::world::IObject* body) {
        return playerIn(name, body);
    }
    ~HudWorld() { releaseAllPlayers(); }

    RunningEngine engine;
    TestGame game;
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
};

}  // namespace tarvos::test
