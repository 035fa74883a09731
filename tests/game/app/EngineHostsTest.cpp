// The game's answers to what the engine libraries import: each comes from the application or the current game
// as it is asked (a neutral answer without them), the armour gives the damage, the ghosts reach only a game
// server, and the slots hold the hosts while they are installed.
#include "game/app/EngineHosts.h"

#include "game/api/GameTemplateKinds.h"
#include "game/api/IArmor.h"
#include "io/api/INetworkManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/BuildVariant.h"
#include "tests/world/object/WorldTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvos::test {
namespace {

using quor::gw::EngineHosts;

// Only the values are prepared here: neither fake is in its global slot until a test puts it
// there, so the same fixture serves the cases with and without an application or a game. The
// values differ from the neutral answers, so a host that ignored its source would be noticed.
class EngineHostsTest : public WorldTest {
protected:
    EngineHostsTest() {
        setup.mipFilter = 1;
        setup.mipMapBias = -0.5f;
        setup.language = "German";
        setup.intensityScale = 2.5f;
        game->levelPath = "Levels/Harbour/";
    }

    // Declared before the game, which is constructed with it; members are initialised in the order
    // they are declared.
    CallLog log;
    FakeSetup setup;
    SmartPtr<FakeGame> game{new FakeGame(log)};
    // Declared last, so it is destroyed first, while the log, the application and the game still
    // exist.
    EngineHosts hosts;
};

TEST_F(EngineHostsTest, EachAnswerComesFromTheApplicationOrTheGameAsItIsAsked) {
    struct Case {
        const char* what;
        bool withSetup, withGame;
        unsigned int mipFilter;
        float mipMapBias;
        const char* language;
        const char* level;
        float intensity;
        bool quits;
    };
    const Case cases[] = {
        {"both", true, true, 1, -0.5f, "German", "Levels/Harbour/", 2.5f, true},
        {"neither: linear, no bias, no language or level, the templates' intensity", false, false, 2, 0.0f, "", "",
            1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row's quit request sets this flag, which would otherwise still be true when
        // the second row expects false.
        setup.quit = false;
        ScopedSlot<quor::gw::ISetup*> setupSlot(quor::gw::setup, c.withSetup ? &setup : nullptr);
        ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, c.withGame ? game.get() : nullptr);
        // The hosts object is asked through the interface each library sees. The mip filter and
        // the level path are each checked through two of them, which must agree.
        rend::IRenderHost& render = hosts;
        geom::IGeomHost& geometry = hosts;
        fx::IFxHost& effects = hosts;
        tool::IToolHost& tools = hosts;
        menu::IMenuHost& menus = hosts;
        EXPECT_EQ(render.getMipFilter(), c.mipFilter);
        EXPECT_EQ(geometry.getMipFilter(), c.mipFilter);
        EXPECT_EQ(geometry.getMipMapBias(), c.mipMapBias);
        EXPECT_EQ(menus.getLanguage(), c.language);
        EXPECT_EQ(geometry.getLevelPath(), c.level);
        EXPECT_EQ(tools.getLevelPath(), c.level);
        EXPECT_EQ(effects.getIntensityScale(), c.intensity);
        // The same in both rows: the rate and the template class depend on neither the application
        // nor the game.
        EXPECT_EQ(effects.getSimulationRate(), 30.0f);
        EXPECT_EQ(tools.getSpawnPointTemplateClass(), quor::gw::CID_GWSpawnPointTemplate);
        // In the second row the application's slot is null, so the request must pass without
        // effect and leave the fake's flag alone.
        render.requestQuit();
        EXPECT_EQ(setup.quit, c.quits);
    }
}

TEST_F(EngineHostsTest, TheGameMakesTheSpawnEffects) {
    const IObjectTemplate* effect = makeTemplate("smoke");
    IObject* made = makeObject(effect);
    // Returns the same object whatever it is given; the log checks that the template, position and
    // rotation arrive unchanged.
    game->makeSpawned = [&](const IObjectTemplate*, const Pos3&, const Vec3&) { return made; };
    fx::IFxHost& effects = hosts;
    {
        ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, game.get());
        EXPECT_EQ(effects.spawnEffect(effect, Pos3(1, 2, 3), Vec3(0, 90, 0)), made);
    }
    EXPECT_EQ(log, CallLog{"game.spawnObject smoke 1/2/3 0/90/0"});
    // With the slot empty the same call must give null, not reach the game used before.
    ScopedSlot<quor::gw::IGame*> noGame(quor::gw::game, nullptr);
    EXPECT_EQ(effects.spawnEffect(effect, Pos3(1, 2, 3), Vec3(0, 90, 0)), nullptr);
}

TEST_F(EngineHostsTest, TheBotsTemplateFilesComeFromEachManagerThereIsInTurn) {
    FakeAITemplates ai;
    ai.usedFiles = {"ai/tank.ai", ""};
    FakeAITemplatePlugIns plugIns;
    plugIns.usedFiles = {"ai/plugins.ai"};
    FakeWeaponTemplates weapons;
    weapons.usedFiles = {"ai/rifle.ai"};
    ScopedSlot<quor::gw::ai::AITemplateManager*> aiSlot(quor::gw::ai::aiTemplateManager, &ai);
    ScopedSlot<quor::gw::ai::AITemplatePlugInManager*> plugInSlot(quor::gw::ai::aiTemplatePlugInManager, &plugIns);
    // A missing manager in the middle of the sequence: it is skipped and the weapon templates
    // after it are still asked.
    ScopedSlot<quor::gw::ai::KitTemplateManager*> noKits(quor::gw::ai::kitTemplateManager, nullptr);
    ScopedSlot<quor::gw::ai::WeaponTemplateManager*> weaponSlot(quor::gw::ai::weaponTemplateManager, &weapons);
    // Starts with an entry of its own to show that the files are appended and the caller's list is
    // not cleared.
    std::vector<std::string> files{"kept"};
    static_cast<tool::IToolHost&>(hosts).getBotTemplateFiles(files);
    EXPECT_EQ(files, (std::vector<std::string>{"kept", "ai/tank.ai", "", "ai/plugins.ai", "ai/rifle.ai"}));
}

TEST_F(EngineHostsTest, TheDamageIsTheShareOfHitPointsTheArmourLost) {
    DamageEffectMap noEffects;
    SmartPtr<FakeArmor> armor(new FakeArmor(noEffects, log));
    armor->setMaxHitPoints(200.0f);
    armor->setHitPoints(50.0f);
    PlayerObject* armoured = makeObject();
    PlayerObject* bare = makeObject();
    armoured->setComponent(IID_IArmor, static_cast<IArmor*>(armor.get()));
    fx::IFxHost& effects = hosts;
    // 50 of 200 points are left, so 1 - 50/200 = 0.75 is lost. An object without armour gives no
    // value, which is different from a damage of zero.
    EXPECT_EQ(effects.getDamage(armoured), std::optional<float>(0.75f));
    EXPECT_EQ(effects.getDamage(bare), std::nullopt);
    EXPECT_EQ(effects.getDamage(nullptr), std::nullopt);
    // Takes the armour off the object while the test's own reference still keeps it alive.
    armoured->setComponent(IID_IArmor, nullptr);
}

TEST_F(EngineHostsTest, OnlyAGameServerHearsOfTheGhosts) {
    io::NetworkableDescriptor descriptor;
    descriptor.mNetworkId = 513;
    io::INetworkHost& network = hosts;
    // Sends one of each ghost notice, so the server, the client and the missing game all get the
    // same three calls.
    const auto tell = [&] {
        network.addStaticGhost(&descriptor);
        network.addScopableGhost(&descriptor);
        network.removeGhost(&descriptor);
    };
    {
        ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, game.get());
        tell();
        EXPECT_EQ(log, (CallLog{"game.addStaticGhost 513", "game.addScopableGhost 513", "game.removeGhost 513"}));
        // Emptied once here, so the last check covers both the client's game and the missing game:
        // neither may add an entry.
        log.clear();
        game->isServer = false;  // a client's game
        tell();
    }
    tell();  // no game
    EXPECT_EQ(log, CallLog{});
}

TEST_F(EngineHostsTest, TheSlotsHoldTheHostsWhileInstalledAndALaterHostKeepsThem) {
    hosts.install(true);
    EXPECT_EQ(geom::geomHost, &hosts);
    EXPECT_EQ(fx::fxHost, &hosts);
    EXPECT_EQ(tool::toolHost, &hosts);
    EXPECT_EQ(io::networkHost, &hosts);
    // The server has no renderer and no menus.
    EXPECT_EQ(rend::renderHost, kServerBuild ? nullptr : &hosts);
    EXPECT_EQ(menu::menuHost, kServerBuild ? nullptr : &hosts);
    {
        EngineHosts later;
        later.install(true);
        // Uninstalling clears only slots that still hold the host being removed. The later host
        // has replaced this one, so its entries must survive.
        hosts.install(false);
        EXPECT_EQ(fx::fxHost, &later);
    }
    // The slots become empty when the later host is destroyed; they do not go back to the earlier
    // one.
    EXPECT_EQ(fx::fxHost, nullptr) << "a host empties the slots it holds as it goes";
    EXPECT_EQ(geom::geomHost, nullptr);
    EXPECT_EQ(rend::renderHost, nullptr);
}

}  // namespace
}  // namespace tarvos::test
