// The vehicle display, the weapon selector and the votes on the demo's in-game menu, with the real HUD manager
// over the HUD world: entering a two-seat jeep shows its icon and two seat dots, each at its centre what the
// frame's quad log says; the map-vote key opens the list, a click on a row and on the vote button send one vote;
// another player's vote shows its message until the vote-yes key answers it; the selector shows an icon per item
// and no box for the slots without one; in the gunner's seat the panel's ammunition bar counts his gun's rounds.
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/Vehicle.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/hud/Weapon.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/game/menu/hud/InGameMenuFixture.h"
#include "tests/support/menu/MenuDriver.h"
#include "tools/demo/DemoHudBuilder.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::vyne::test {
namespace {

using tarvos::test::Pixel;

class InGameVehicleVote : public in_game::InGameMenu {
protected:
    InGameVehicleVote()
        : InGameMenu({{"FireArms jeep_mg", {"magSize 50", "numOfMag 3"}},
              {"PlayerControlObject jeep_gunner", {"setPcoId 1", "vehicleIconPos 90/40", "addTemplate jeep_mg"}},
              {"PlayerControlObject jeep",
                  {"setPcoId 0", "vehicleIcon Vehicle/Icon_willy.tga", "vehicleIconPos 30/20", "addTemplate jeep_gunner"}}}) {
        fakes.setupFake.mapList = {{"first_level", gw::GPM_CQ, "tarvos"}, {"second_level", gw::GPM_CTF, "tarvos"},
            {"third_level", gw::GPM_TDM, "tarvos"}};
        fakes.setupFake.installedMods = {"tarvos"};
        fakes.pages.controlKeyNames = {{"c_PIVoteYes", L"F1"}, {"c_PIVoteNo", L"F2"}};
        game->networked = true;
        game->setGameStatus(gw::GSPlaying);
        root.multiplayer = true;
    }

    // A frame as the root paints it in game: the HUD's update, the map-vote screen while it is open, the menus.
    const std::vector<PaintedQuad>& frame() {
        run(kHudStep);
        if (published->hud->getShowMapVote())
            published->hud->getMapVoteInterface()->paintMapVoteInterface();
        return pixels->frame(kHudStep);
    }
    const PaintedQuad* firstOf(const std::vector<PaintedQuad>& quads, const char* picture) {
        for (const PaintedQuad& q : quads)
            if (q.picture && q.handle != 0 && std::string(pixels->system().pictureName(q.handle)) == picture)
                return &q;
        return nullptr;
    }
    // The picture's first quad shows at its centre what the quad log says, not the clear colour.
    Pixel expectPicture(const std::vector<PaintedQuad>& quads, const char* picture) {
        SCOPED_TRACE(picture);
        const PaintedQuad* found = firstOf(quads, picture);
        EXPECT_NE(found, nullptr) << "not drawn";
        if (!found)
            return {};
        const std::array<int, 2> at = pixels->centre(*found);
        const Pixel shown = pixels->pixel(at[0], at[1]), expected = pixels->expected(at[0], at[1]);
        EXPECT_TRUE(tarvos::test::nearPixel(shown, expected))
            << testing::PrintToString(shown) << " for " << testing::PrintToString(expected);
        return shown;
    }
    // Where a point of the pages' 800 x 600 space lies for the pointer, by the quad the vote button painted.
    std::array<float, 2> pointer(const PaintedQuad& button, float x, float y) {
        const tal2::tool::HudRect& r = tal2::tool::kHudVoteMapButton;
        const float scale = (button.data.vertices[2].x - button.data.vertices[0].x) / r.width;
        return {button.data.vertices[0].x + (x - r.x) * scale, button.data.vertices[0].y + (y - r.y) * scale};
    }
    int glyphsIn(const std::vector<PaintedQuad>& quads, const PaintedQuad& panel) {
        int count = 0;
        for (const PaintedQuad& q : quads) {
            const auto [x, y] = pixels->centre(q);
            count += !q.picture && pixels->covers(panel, x, y);
        }
        return count;
    }

    static constexpr float kHudStep = in_game::kHudStep;
    tal2::SmartPtr<tarvos::test::FakeGame> game{new tarvos::test::FakeGame(fakes.log)};
    tarvos::test::ScopedSlot<gw::IGame*> gameSlot{gw::game, game.get()};
};

TEST_F(InGameVehicleVote, TheJeepsIconAndSeatsShowAndTheVotesAreCastAndAnswered) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(pat && kim);
    ASSERT_TRUE(load());
    kim->setTeam(pat->getTeam());
    tal2::world::IObject* jeep = world.object("jeep", "jeep1");
    ASSERT_NE(jeep, nullptr);
    auto* control = static_cast<tal2::world::IPlayerControlObject*>(
        jeep->queryInterface(tal2::world::IID_IPlayerControlObject));
    ASSERT_EQ(control->getPcos().size(), 2u);
    control->getPcos()[0]->enter(pat, false);
    control->getPcos()[1]->enter(kim, false);
    published->hud->getVehicleDisplay()->enterVehicle(jeep, true);
    frame();
    const std::vector<PaintedQuad> quads = frame();
    const Pixel shown[] = {expectPicture(quads, "Vehicle/Icon_willy.tga"),
        expectPicture(quads, "Icon_vehicledot_local.tga"), expectPicture(quads, "Icon_vehicledot_friend.tga")};
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_EQ(firstOf(quads, "Icon_vehicledot_empty.tga"), nullptr) << "only two seats";

    // The map-vote key held, its pointer handed over: the list of the server's maps.
    published->hud->setShowMapVote(1, 1);
    published->hud->setShowMapVote(1, 2);
    frame();
    const std::vector<PaintedQuad> listed = frame();
    ASSERT_EQ(published->hud->getMapVoteInterface()->getMapList()->getNumberOfRows(), 3);
    const PaintedQuad* button = firstOf(listed, "hk.tga");
    ASSERT_NE(button, nullptr) << "no vote button";
    const tal2::tool::HudRect& list = tal2::tool::kHudMapVoteList;
    // The rows start a row below the list's top: the second row's middle.
    const auto row = pointer(*button, list.x + 100, list.y + tal2::tool::kHudMapVoteRow * 2.5f);
    const auto vote = pointer(*button, tal2::tool::kHudVoteMapButton.x + 10, tal2::tool::kHudVoteMapButton.y + 10);
    MenuDriver drive(pixels->system());
    drive.update(1.1f);
    drive.click(row[0], row[1]);
    drive.update(kHudStep);
    EXPECT_EQ(published->hud->getMapVoteInterface()->getSelectedMap(), 1);
    fakes.log.clear();
    drive.click(vote[0], vote[1]);
    drive.update(kHudStep);
    EXPECT_EQ(fakes.log, tarvos::test::CallLog{"game.voteMap 1"});

    // Another player's map vote: its message shows until the vote-yes key answers it.
    published->hud->setShowMapVote(1, 0);
    gw::VoteStruct running;
    running.voterId = kim->getId();
    running.choice = 2;
    running.firstCount = 1;
    running.neededVotes = 2;
    running.time = 30;
    published->hud->showVoteMessage(running, nullptr);
    const std::vector<PaintedQuad> message = frame();
    // The message's panel, painted last.
    const PaintedQuad* panel = nullptr;
    for (const PaintedQuad& q : message)
        if (q.picture && q.handle && std::string(pixels->system().pictureName(q.handle)) == "Ammobar_soldier_panel_64x64.tga")
            panel = &q;
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(glyphsIn(message, *panel), 0) << "no vote message";
    gw::IVoteFeedback* votes = published->hud->getVoteFeedback();
    ASSERT_TRUE(votes->isRunning());
    fakes.log.clear();
    votes->vote(0);  // what the vote-yes key does while a vote runs
    EXPECT_EQ(fakes.log, tarvos::test::CallLog{"game.voteMap 2"});
    EXPECT_FALSE(votes->isRunning());
    EXPECT_FALSE(published->hud->getVoteFeedbackPage()->isShown());
}

// The gunner's seat holds a gun of three magazines of 50: its rounds, all of them, fill the vehicle panel's
// ammunition bar.
TEST_F(InGameVehicleVote, InTheGunnersSeatThePanelsAmmunitionBarCountsHisGunsRounds) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(load());
    tal2::world::IObject* jeep = world.object("jeep", "jeep1");
    ASSERT_NE(jeep, nullptr);
    auto* control = static_cast<tal2::world::IPlayerControlObject*>(
        jeep->queryInterface(tal2::world::IID_IPlayerControlObject));
    control->getPcos()[1]->enter(pat, false);
    auto* seat = dynamic_cast<tal2::world::IObject*>(control->getPcos()[1]);
    ASSERT_NE(seat, nullptr);
    published->hud->getVehicleDisplay()->enterVehicle(seat, true);
    published->hud->getVehicleDisplay()->update(seat);  // what the frame of a player in the seat runs
    const std::vector<PaintedQuad> quads = frame();
    const auto number = [&](const char* path) {
        auto* data = classCast<Data>(pixels->system().findNamedObject(path));
        EXPECT_NE(data, nullptr) << path;
        return data ? data->value(pixels->system()) : -1.0f;
    };
    EXPECT_EQ(number("Ammo/PrimaryAmmo"), 150.0f);
    EXPECT_EQ(number("Ammo/MaxPrimaryAmmo"), 150.0f);
    // The vehicle panel's bar, at the left (the soldier's ammunition bar is at the right).
    bool inPanel = false;
    for (const PaintedQuad& q : quads)
        inPanel = inPanel || (q.picture && q.handle != 0 &&
                                 std::string(pixels->system().pictureName(q.handle)) == "Ammobar_full_32x64.tga" &&
                                 q.data.vertices[2].x < 100);
    EXPECT_TRUE(inPanel);
}

TEST_F(InGameVehicleVote, TheWeaponSelectorShowsAnIconPerItemAndNothingForTheEmptySlots) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(load());
    gw::menu::Weapon* selector = published->hud->getWeapon();
    selector->updateWeaponIcons({"Weapon/Icon_K98.tga", "Weapon/Icon_knife.tga"});
    selector->show();
    selector->selectItem(2);
    ASSERT_TRUE(selector->isSelectingItem());
    frame();
    const std::vector<PaintedQuad> quads = frame();
    expectPicture(quads, "Weapon/Icon_K98.tga");
    expectPicture(quads, "Weapon/Icon_knife.tga");
    // The selector's column (x 690 to 790 of 800) holds no untextured quad: the eight empty slots draw nothing.
    const PaintedQuad* knife = firstOf(quads, "Weapon/Icon_knife.tga");
    ASSERT_NE(knife, nullptr);
    const float left = knife->data.vertices[0].x, right = knife->data.vertices[2].x;
    int untextured = 0;
    for (const PaintedQuad& q : quads)
        untextured += q.picture && q.handle == 0 && q.data.vertices[0].x >= left && q.data.vertices[2].x <= right;
    EXPECT_EQ(untextured, 0);
}

}  // namespace
}  // namespace quor::vyne::test
