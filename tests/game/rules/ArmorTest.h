#pragma once
// An armour on a hull in the running engine: the hull (a simple object of a vehicle or soldier template)
// records the template messages it receives; the game is the fake server (or a client) with the damage,
// destruction and explosions it is asked for in one log; a flat fake terrain whose water level the test
// sets; a player manager with the hitter, player 5 of team 1.
#include "game/rules/Armor.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/RunningEngine.h"
#include "tests/world/object/TestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2::world;

// Records the messages it gets and otherwise behaves as a simple object.
template <class Base>
class Recording : public Base {
public:
    using Base::Base;
    void handleMessage(TemplateMessage message, IPlayer* player) override {
        messages.push_back(static_cast<int>(message));
        Base::handleMessage(message, player);
    }
    std::vector<int> messages;
};

using Hull = Recording<SimpleObject>;
using SwimmingSoldier = Recording<FakeSoldier>;

class ArmorTest : public ::testing::Test {
protected:
    ArmorTest();
    ~ArmorTest() override;

    // An armour that shows the effects, on a new object of the template (vehicle by default).
    template <class O = Hull>
    O& makeOwner(SimpleObjectTemplate& ownerTemplate) {
        IObject* object = ownerTemplate.createObject();
        object->init();
        owner = object;
        armor.reset(static_cast<Armor*>(Armor::createWithEffects(effects)));
        armor->init(object);
        return static_cast<O&>(*object);
    }
    Hull& makeHull() { return makeOwner<Hull>(*tank); }
    // Hit points and critical damage as the template sets them.
    void configure(float hitPoints, float critical) {
        armor->setMaxHitPoints(hitPoints);
        armor->setHitPoints(hitPoints);
        armor->setCriticalDamage(critical);
    }
    // An effect level of templates made by that name (one position each).
    void addEffectLevel(int level, const std::vector<std::string>& names);
    // The template names of the hull's children, in child order.
    std::vector<std::string> childNames() const;
    // Runs the lines (creation lines print the name made).
    void runLines(std::initializer_list<const char*> lines);
    // The lines the game, armours and menus logged since the last call.
    std::vector<std::string> takeLog();

    RunningEngine engine;
    CallLog log;
    FakeGame game{log};
    FakeTerrain terrain;
    FakePlayerManager players;
    SmartPtr<TeamPlayer> hitter{new TeamPlayer("hitter", 5, 1)};
    SmartPtr<SimpleObjectTemplate> tank{new TemplateOf<Hull, CID_SimpleObjectTemplate>("tank")};
    SmartPtr<SimpleObjectTemplate> soldier{new TemplateOf<SwimmingSoldier, CID_GWSoldierTemplate>("soldier")};
    DamageEffectMap effects;
    IObject* owner = nullptr;
    SmartPtr<Armor> armor;

private:
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &game};
    ScopedSlot<quor::tal2::geom::ITerrain*> mTerrainSlot{quor::tal2::geom::terrainBase, &terrain};
    ScopedSlot<IPlayerManager*> mPlayerSlot{playerManager, &players};
};

}  // namespace tarvos::test
