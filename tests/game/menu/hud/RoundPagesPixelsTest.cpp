// The briefing and debriefing pages over the HUD world, drawn as the game draws its menus (the Direct3D 8
// renderer on the emulated device): the info screen asked for and closed with Enter into the spawn screen, and
// at the end of a two-team game the debriefing's heading, statistics rows and player rows, whose place icons
// show at their centres what the frame's quad log says.
#include <optional>

#include "game/menu/hud/BriefingMenu.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "tests/game/menu/hud/RoundPages.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/menu/MenuPixels.h"

namespace quor::vyne::test {
namespace {

using tal2::rend::Color32;
using tarvos::test::HudPage;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

class RoundPagesPixels : public WidgetTest {
protected:
    RoundPagesPixels() {
        auto* pat = world.player("Pat", nullptr);
        auto* kim = world.player("Kim", nullptr);
        if (pat && kim) {
            pat->setTeam(2);
            pat->setRoundCounter(gw::GWPlayer::kScore, 12);
            kim->setTeam(1);
            kim->setRoundCounter(gw::GWPlayer::kScore, 7);
            tal2::world::playerManager->setLocalHumanPlayer(pat);
        }
        pixels.emplace();
    }

    // Both pages published, a page of the heading, the statistics list and the player list loaded.
    bool start() {
        System& s = pixels->system();
        for (gw::menu::IMenuObject* page : std::initializer_list<gw::menu::IMenuObject*>{&briefing, &debriefing}) {
            page->init(&s);
            EXPECT_TRUE(page->registerMenuData());
            EXPECT_TRUE(page->registerMenuFunctions());
        }
        pixels->picture("ToolTip/1_16x16.tga", first);
        pixels->picture("ToolTip/2_16x16.tga", second);
        for (const char* name : {"allied_flag.tga", "axis_flag.tga", "Debriefing/medals/allied_XL_gold_32x32.tga",
                 "Debriefing/medals/axis_XL_silver_32x32.tga"})
            pixels->picture(name, Color32(40, 60, 80, 255));
        pixels->solidFont("round", 6);
        page.text({20, 20, 700, 30}, "Debriefing/DebriefingHeading", "round.font");
        list(20, 80, "Debriefing/DebriefingStatisticsList");
        list(20, 300, "Debriefing/DebriefingList");
        return pixels->load(page.menu());
    }
    void list(float x, float y, const char* data) {
        CodeMenu& menu = page.menu();
        auto* node = menu.place(new GwNewListBoxNode(), x, y, 700, 200);
        node->border = false;
        node->font = menu.writer().fontHandle("round.font");
        node->setData(menu.named(data, new GwListBoxData()));
    }
    static std::string glyphs(const std::vector<PaintedQuad>& quads) {
        std::string text;
        for (const PaintedQuad& q : quads)
            if (!q.picture)
                text += char(q.handle);
        return text;
    }
    // The centre pixel of the picture's first quad shows what the quad log says, in the picture's colour.
    void expectIcon(const std::vector<PaintedQuad>& quads, const char* name, Color32 colour) {
        SCOPED_TRACE(name);
        const int handle = pixels->system().pictureHandle(name);
        for (const PaintedQuad& q : quads) {
            if (!q.picture || q.handle != handle)
                continue;
            const float cx = (q.data.vertices[0].x + q.data.vertices[2].x) / 2 - CodeMenu::kLeft;
            const float cy = (q.data.vertices[0].y + q.data.vertices[2].y) / 2 - CodeMenu::kTop;
            const int x = pixels->column(cx), y = pixels->row(cy);
            const Pixel found = pixels->pixel(x, y);
            EXPECT_TRUE(nearPixel(found, pixels->expected(x, y)))
                << testing::PrintToString(found) << " for " << testing::PrintToString(pixels->expected(x, y));
            EXPECT_TRUE(
                nearPixel(Pixel{found[0], found[1], found[2], 0}, Pixel{colour.red, colour.green, colour.blue, 0}))
                << testing::PrintToString(found);
            return;
        }
        ADD_FAILURE() << "not painted";
    }

    tarvos::test::HudWorld world;
    RoundPageServices services;
    std::optional<tarvos::test::MenuPixels> pixels;
    HudPage page;
    gw::menu::BriefingMenu briefing{services.reach, services.hud};
    gw::menu::DebriefingMenu debriefing{services.reach, services.hud};
    const Color32 first{230, 180, 40, 255}, second{70, 140, 210, 255};
};

TEST_F(RoundPagesPixels, TheInfoScreenLeadsIntoTheSpawnScreenAndTheEndedGameIsDrawn) {
    ASSERT_TRUE(pixels->started());
    ASSERT_TRUE(start());
    services.menu.startingGame = 3;
    services.served.scoreLimit = 5;
    services.setup.gamePlayMode = gw::GPM_CTF;
    services.served.gamePlayMode = gw::GPM_CTF;
    briefing.activateInfoMenu();
    EXPECT_EQ(services.menus.loadState, 5);
    services.menus.loadState = 4;  // the menu files open it
    ASSERT_TRUE(briefing.isInfoMenuActive());
    services.log.clear();
    briefing.deActivateInfoMenu();  // Enter
    EXPECT_EQ(services.menus.loadState, 3);
    EXPECT_EQ(services.log, (tarvos::test::CallLog{"hud.activateSpawnMenu 1"}));

    services.scores.victoryType = 2;
    services.menu.startingGame = 0;  // a skirmish: statistics, and the local player's row
    debriefing.debriefing(2);
    debriefing.handleDebriefing(0.1f, 1.0f);
    const std::string drawn = glyphs(pixels->frame(0.01f));
    EXPECT_EQ(drawn.rfind("DEBRIEFING_MAJOR_VICTORY", 0), 0u) << drawn;
    // The lists paint column by column.
    EXPECT_NE(drawn.find("DEBRIEFING_BULLETS_FIREDDEBRIEFING_BULLETS_HITDEBRIEFING_HIT_RATIO"), std::string::npos)
        << drawn;
    EXPECT_NE(drawn.find("000%0"), std::string::npos) << "fired, hit, ratio and vehicles: " << drawn;
    EXPECT_NE(drawn.find("Pat1200"), std::string::npos) << "name, score, kills, deaths: " << drawn;

    services.menu.startingGame = 3;  // hosted: both players, ranked
    debriefing.handleDebriefing(0.1f, 1.0f);
    const std::vector<PaintedQuad>& quads = pixels->frame(0.01f);
    EXPECT_NE(glyphs(quads).find("PatKim127000000"), std::string::npos) << "names, scores, kills, deaths, pings";
    expectIcon(quads, "ToolTip/1_16x16.tga", first);
    expectIcon(quads, "ToolTip/2_16x16.tga", second);
}

}  // namespace
}  // namespace quor::vyne::test
