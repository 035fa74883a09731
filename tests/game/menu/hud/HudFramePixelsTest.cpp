// The HUD's frame with the HUD manager and its real elements over a two-team HUD world, drawn as the game draws
// its menus (frames of 128 x 64 pixels), by frame time: alive with a rifle, death and the spawn screen 5 s later,
// spawning with the interface tool tip, the score-board key held and released, and the round's end with the
// debriefing and the board 6 s later. Each gauge is read 2 pixels either side of its fill's edge and compared
// with what the frame's quad log says.
#include <memory>
#include <optional>

#include "game/api/GameStatus.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/GaugePixels.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/MenuPixels.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::vyne::test {
namespace {

using tal2::rend::Color32;
using tarvos::test::HudPage;

constexpr float kBarX = 100, kBarWidth = 504, kBarHeight = 60;
constexpr float kBarAmmoY = 60, kBarHealthY = 160, kBarAliveY = 260, kBarBoardY = 360;
constexpr float kFrameSeconds = 0.1f;

class HudFramePixels : public WidgetTest {
protected:
    HudFramePixels() {
        root.startingGame = 2;
        if (tal2::world::GWSoldier* soldier = tarvos::test::makeRiflemen(world, pat, kim)) {
            armor->values["setMaxHitPoints"] = 100.0f;
            armor->values["setHitPoints"] = 35.0f;
            soldier->setComponent(tal2::world::IID_IArmor, armor.get());
        }
        root.localPlayer = pat;
        world.game.setGameStatus(gw::GSPlaying);
        pages.radioToolTip = false;
        pixels.emplace();
    }
    ~HudFramePixels() override {
        if (pat && pat->getDefaultVehicle())
            pat->getDefaultVehicle()->setComponent(tal2::world::IID_IArmor, nullptr);
    }

    // The HUD published into the pixels' system and the page over its variables loaded.
    bool start() {
        System& s = pixels->system();
        hud = std::make_unique<gw::menu::HudManager>(reach);
        hud->init(&s);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        reach.hud = hud.get();
        lines.emplace(s, root, reach, voice, ignore);
        hudFrame.emplace(s, root, reach, *hud, *lines, voice);
        pixels->picture("bar.tga", Color32(255, 255, 255, 255));
        s.registerData(new FloatData(1, "One"), "Hud");
        const HudPage::Colour back{0.1f, 0.3f, 0.5f, 1};
        page.fill({kBarX, kBarAmmoY, kBarWidth, kBarHeight}, "Ammo/PrimaryAmmo", "Ammo/MaxPrimaryAmmo", "bar.tga",
            back, {0.8f, 0.4f, 0.2f, 1});
        page.fill({kBarX, kBarHealthY, kBarWidth, kBarHeight}, "Soldier/SoldierHitPoints",
            "Soldier/SoldierMaxHitPoints", "bar.tga", back, {0.2f, 0.9f, 0.35f, 1});
        page.fill({kBarX, kBarAliveY, kBarWidth, kBarHeight}, "Kit/IsAlive", "Hud/One", "bar.tga", back,
            {0.95f, 0.75f, 0.1f, 1});
        page.fill({kBarX, kBarBoardY, kBarWidth, kBarHeight}, "Scoreboard/SpawnScoreBoard", "Hud/One", "bar.tga",
            back, {0.7f, 0.2f, 0.8f, 1});
        return pixels->load(page.menu());
    }
    // Frames of the HUD and the menu for that many seconds.
    void run(float seconds) {
        for (float t = 0; t < seconds - 0.001f; t += kFrameSeconds) {
            hudFrame->updateHud(kFrameSeconds, 1, pat, tal2::Vec3(0, 0, 1));
            pixels->frame(kFrameSeconds);
        }
    }
    void expectGauge(float y, float share, const char* what) {
        SCOPED_TRACE(what);
        tarvos::test::expectGaugeFill(*pixels, kBarX, kBarWidth, y, kBarHeight, share);
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    tarvos::test::CallLog& log = fakes.log;
    tarvos::test::FakeGwMenu& root = fakes.root;
    tarvos::test::FakeMenuPages& pages = fakes.pages;
    gw::menu::HudReach& reach = fakes.reach;
    tal2::world::DamageEffectMap effects;
    tal2::SmartPtr<tarvos::test::FakeArmor> armor{new tarvos::test::FakeArmor(effects, log)};
    std::optional<tarvos::test::MenuPixels> pixels;
    HudPage page;
    std::unique_ptr<gw::menu::HudManager> hud;
    gw::IgnoreList ignore;
    gw::RootMenuSound voice{root, reach};
    std::optional<gw::MessageLines> lines;
    std::optional<gw::HudFrame> hudFrame;
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
};

TEST_F(HudFramePixels, TheHudFollowsThePlayerThroughDeathSpawningTheBoardAndTheRoundsEnd) {
    ASSERT_TRUE(pixels->started());
    ASSERT_TRUE(pat && kim);
    ASSERT_TRUE(start());
    gw::menu::SpawnInterface& spawn = *hud->getSpawnInterface();

    run(kFrameSeconds);
    expectGauge(kBarAmmoY, 1.0f, "a full magazine");
    expectGauge(kBarHealthY, 0.35f, "the armour's hit points");
    expectGauge(kBarAliveY, 1.0f, "alive");
    expectGauge(kBarBoardY, 0.0f, "no board");

    pat->setIsAlive(false);
    pat->setRespawnTime(10.0f);
    run(kFrameSeconds);
    expectGauge(kBarAliveY, 0.0f, "dead");
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    run(4.8f);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    run(0.4f);
    EXPECT_TRUE(spawn.isSpawnMenuShown()) << "the spawn screen 5 s after death";

    pat->setIsAlive(true);
    pages.radioToolTip = true;
    pages.toolTip = true;
    run(kFrameSeconds);
    expectGauge(kBarAliveY, 1.0f, "spawned");
    EXPECT_TRUE(hud->getToolTipManager()->isShown()) << "the interface tool tip";

    hud->setShowScoreboard(1, 1);
    run(kFrameSeconds);
    expectGauge(kBarBoardY, 1.0f, "the board's key held");
    hud->setShowScoreboard(1, 0);
    run(kFrameSeconds);
    expectGauge(kBarBoardY, 0.0f, "released");

    root.multiplayer = true;
    world.game.setGameStatus(gw::GSEndGame);
    run(kFrameSeconds);
    EXPECT_EQ(root.menuMode, 3) << "the debriefing";
    expectGauge(kBarBoardY, 0.0f, "the debriefing first");
    run(6.0f);
    expectGauge(kBarBoardY, 1.0f, "the board 6 s later");
}

}  // namespace
}  // namespace quor::vyne::test
