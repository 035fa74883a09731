// The vehicle display and the votes as the game draws them (frames of 640 x 480 pixels cleared to a colour
// whose four bytes differ), with the real HUD manager over the HUD world and a small HUD page made in code: the
// vehicle's icon and its seat dots, the map-vote list with its vote button, and the vote message. Entering a
// two-seat jeep shows its icon and two dots, each at its centre what the frame's quad log says; the map-vote key
// opens the list, a click on a row and the button send one vote; a running vote's message shows and the
// vote-yes key answers it.
#include <memory>
#include <optional>

#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/Vehicle.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/MenuPixels.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::vyne::test {
// Named apart: a unity batch may hold the other pixel cases' constants too.
namespace vehicle_vote_pixels {
namespace {

using tal2::rend::Color32;
using tarvos::test::HudPage;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

const Color32 kClear{30, 60, 90, 120};
const Color32 kIcon{210, 120, 40, 250}, kLocalDot{30, 220, 90, 240}, kMateDot{90, 40, 230, 245};
constexpr float kIconX = 40, kIconY = 40, kIconWidth = 160, kIconHeight = 80;
constexpr float kListX = 260, kListY = 40, kListWidth = 500, kListHeight = 160, kRow = 20;
constexpr float kVoteX = 660, kVoteY = 260;

class VehicleVotePixels : public WidgetTest {
protected:
    VehicleVotePixels() {
        world.makeTemplate("Camera", "eye", {});
        world.makeTemplate("GWSoldier", "soldier", {"addTemplate eye"});
        pat = world.player("Pat", world.object("soldier", "Pat_soldier"));
        kim = world.player("Kim", world.object("soldier", "Kim_soldier"));
        if (pat && kim) {
            pat->setTeam(1);
            kim->setTeam(1);
            tal2::world::playerManager->setLocalHumanPlayer(pat);
        }
        world.makeTemplate("PlayerControlObject", "jeep_gunner", {"setPcoId 1", "vehicleIconPos 90/40"});
        world.makeTemplate("PlayerControlObject", "jeep",
            {"setPcoId 0", "vehicleIcon jeep.tga", "vehicleIconPos 30/20", "addTemplate jeep_gunner"});
        setupFake.mapList = {{"first_level", gw::GPM_CQ, "tarvos"}, {"second_level", gw::GPM_CTF, "tarvos"},
            {"third_level", gw::GPM_TDM, "tarvos"}};
        setupFake.installedMods = {"tarvos"};
        game->networked = true;
        root.multiplayer = true;
        pages.controlKeyNames = {{"c_PIVoteYes", L"F1"}, {"c_PIVoteNo", L"F2"}};
    }

    // The HUD published into the pixels' system and the page over its variables loaded.
    bool start() {
        pixels.emplace(640, 480, kClear);
        if (!pixels->started())
            return false;
        System& s = pixels->system();
        hud = std::make_unique<gw::menu::HudManager>();
        hud->init(&s);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        pixels->picture("jeep.tga", kIcon);
        pixels->picture("Icon_vehicledot_local.tga", kLocalDot);
        pixels->picture("Icon_vehicledot_friend.tga", kMateDot);
        pixels->picture("Icon_vehicledot_empty.tga", Color32(128, 128, 128, 255));
        pixels->picture("vote.tga", Color32(90, 200, 40, 255));
        pixels->solidFont("hud", 8);
        CodeMenu& menu = page.menu();
        auto* icon = menu.place(new GwVariablePictureNode(), kIconX, kIconY, kIconWidth, kIconHeight);
        icon->pictureName = menu.named("Vehicle/VehicleIcon", new StringData());
        icon->redraw = menu.named("Vehicle/RedrawVehicleIcon", new IntData());
        auto* seats = menu.named("Occupied/OccupiedData", new GwOccupiedVehicleData());
        // Each seat's dot where the jeep's templates place it on the icon.
        const std::pair<float, float> dots[] = {{30, 20}, {90, 40}};
        for (int seat = 0; seat < 2; ++seat) {
            auto* dot = menu.place(
                new GwOccupiedVehicleNode(), kIconX + dots[seat].first, kIconY + dots[seat].second, 16, 16);
            dot->seat = seat;
            dot->data = seats;
        }
        auto* list = menu.place(new GwNewListBoxNode(), kListX, kListY, kListWidth, kListHeight);
        list->border = false;
        list->rowHeight = kRow;
        list->font = menu.writer().fontHandle("hud.font");
        list->focusAction = call("ScoreboardMapVote/SelectMap");
        list->setData(menu.named("ScoreboardMapVote/MapList22", new GwListBoxData()));
        auto* vote = menu.place(new GwButtonNode(), kVoteX, kVoteY, 60, 40);
        vote->picture = menu.writer().pictureHandle("vote.tga");
        vote->action = call("ScoreboardMapVote/VoteMap");
        page.text({40, 400, 700, 120}, "Scoreboard/VoteMessageIngame", "hud.font");
        return pixels->load(menu);
    }
    Action* call(const char* path) {
        auto* action = new CallFunctionAction();
        action->function = page.menu().named(path, new Function());
        return action;
    }
    // One frame as the root menu paints it in game: the map-vote screen while it is open, then the menus.
    const std::vector<PaintedQuad>& frame() {
        hud->update(nullptr);
        if (hud->getShowMapVote())
            hud->getMapVoteInterface()->paintMapVoteInterface();
        return pixels->frame(0.1f);
    }
    // The first quad of the picture, its centre showing what the quad log says in the picture's colour.
    void expectPicture(const std::vector<PaintedQuad>& quads, const char* picture) {
        SCOPED_TRACE(picture);
        const PaintedQuad* found = nullptr;
        for (const PaintedQuad& q : quads)
            if (q.picture && q.handle != 0 && std::string(pixels->system().pictureName(q.handle)) == picture && !found)
                found = &q;
        ASSERT_NE(found, nullptr) << "not drawn";
        const std::array<int, 2> at = pixels->centre(*found);
        const Pixel shown = pixels->pixel(at[0], at[1]), expected = pixels->expected(at[0], at[1]);
        EXPECT_TRUE(nearPixel(shown, expected))
            << testing::PrintToString(shown) << " for " << testing::PrintToString(expected);
        EXPECT_NE(shown, (Pixel{kClear.red, kClear.green, kClear.blue, kClear.alpha}));
        shownColours.push_back(shown);
    }
    static int glyphsIn(const std::vector<PaintedQuad>& quads, float x0, float x1, float y0, float y1) {
        int count = 0;
        for (const PaintedQuad& q : quads) {
            const float x = q.data.vertices[0].x - CodeMenu::kLeft, y = q.data.vertices[0].y - CodeMenu::kTop;
            count += !q.picture && x >= x0 && x < x1 && y >= y0 && y < y1;
        }
        return count;
    }

    tarvos::test::HudWorld world;
    tarvos::test::CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, &root};
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, &pages};
    tarvos::test::FakeSetup setupFake;
    tarvos::test::ScopedSlot<gw::ISetup*> setupSlot{gw::setup, &setupFake};
    tal2::SmartPtr<tarvos::test::FakeGame> game{new tarvos::test::FakeGame(log)};
    tarvos::test::ScopedSlot<gw::IGame*> gameSlot{gw::game, game.get()};
    std::optional<tarvos::test::MenuPixels> pixels;
    HudPage page;
    std::unique_ptr<gw::menu::HudManager> hud;
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
    std::vector<Pixel> shownColours;
};

TEST_F(VehicleVotePixels, TheJeepsIconAndSeatsShowAndTheVotesAreCastAndAnswered) {
    ASSERT_TRUE(pat && kim);
    ASSERT_TRUE(start());
    tal2::world::IObject* jeep = world.object("jeep", "jeep1");
    ASSERT_NE(jeep, nullptr);
    auto* control = static_cast<tal2::world::IPlayerControlObject*>(
        jeep->queryInterface(tal2::world::IID_IPlayerControlObject));
    ASSERT_EQ(control->getPcos().size(), 2u);
    control->getPcos()[0]->enter(pat, false);
    control->getPcos()[1]->enter(kim, false);
    hud->getVehicleDisplay()->enterVehicle(jeep, true);
    frame();
    const std::vector<PaintedQuad>& quads = frame();
    expectPicture(quads, "jeep.tga");
    expectPicture(quads, "Icon_vehicledot_local.tga");
    expectPicture(quads, "Icon_vehicledot_friend.tga");
    ASSERT_EQ(shownColours.size(), 3u);
    EXPECT_NE(shownColours[0], shownColours[1]);
    EXPECT_NE(shownColours[1], shownColours[2]);

    // The map-vote key held, its pointer handed over: the list of the server's maps.
    hud->setShowMapVote(1, 1);
    hud->setShowMapVote(1, 2);
    frame();
    const std::vector<PaintedQuad>& listed = frame();
    EXPECT_GT(glyphsIn(listed, kListX, kListX + kListWidth, kListY, kListY + kListHeight), 0);
    ASSERT_EQ(hud->getMapVoteInterface()->getMapList()->getNumberOfRows(), 3);
    MenuDriver drive(pixels->system());
    drive.update(1.1f);
    drive.click(CodeMenu::kLeft + kListX + 100, CodeMenu::kTop + kListY + kRow * 1 + 30);
    drive.update(0.1f);
    EXPECT_EQ(hud->getMapVoteInterface()->getSelectedMap(), 1);
    log.clear();
    drive.click(CodeMenu::kLeft + kVoteX + 10, CodeMenu::kTop + kVoteY + 10);
    drive.update(0.1f);
    EXPECT_EQ(log, tarvos::test::CallLog{"game.voteMap 1"});

    // Another player's map vote: its message shows until the vote-yes key answers it.
    hud->setShowMapVote(1, 0);
    gw::VoteStruct vote;
    vote.voterId = kim->getId();
    vote.choice = 2;
    vote.firstCount = 1;
    vote.neededVotes = 2;
    vote.time = 30;
    hud->showVoteMessage(vote, nullptr);
    const std::vector<PaintedQuad>& message = frame();
    EXPECT_GT(glyphsIn(message, 40, 740, 400, 520), 0);
    gw::IVoteFeedback* votes = gw::hudManager->getVoteFeedback();
    ASSERT_TRUE(votes->isRunning());
    log.clear();
    votes->vote(0);  // what the vote-yes key does while a vote runs
    EXPECT_EQ(log, tarvos::test::CallLog{"game.voteMap 2"});
    EXPECT_FALSE(votes->isRunning());
    EXPECT_EQ(hud->getVoteFeedbackPage()->isShown(), false);
}

}  // namespace
}  // namespace vehicle_vote_pixels
}  // namespace quor::vyne::test
