// A player's trigger inputs on the server: fire held on its level, the kit swap's match and wait, item and seat
// selection, use while dead, and the camera inputs under the view rules.
#include "tests/game/net/server/RulesFixture.h"

#include "io/api/Input.h"
#include "world/api/WorldPref.h"

namespace tarvos::test::server_triggers {
namespace {

using namespace quor::gw;
using quor::tal2::io::PlayerInput;
using quor::tal2::world::CameraViewMode;

// Maps every input and sets the listed ones to 1, so an input not listed reads as released and not
// as missing.
PlayerInput pressed(std::initializer_list<int> ids) {
    PlayerInput input;
    for (int id = 0; id < PlayerInput::kCount; ++id)
        input.setInputIsMapped(id, true);
    for (int id : ids)
        input.setInput(id, 1.0f);
    return input;
}

// A camera that takes only the modes it is given, recording every mode offered.
struct ChoosyCamera : FakeCamera {
    // The offer is noted before the decision, so refused modes show up in the list too. The view
    // changes only on acceptance, and with accepts left empty it never changes.
    bool setViewMode(CameraViewMode m, quor::tal2::world::IObject*, bool nose) override {
        offered.push_back(static_cast<int>(m));
        noses.push_back(nose);
        if (std::find(accepts.begin(), accepts.end(), static_cast<int>(m)) == accepts.end())
            return false;
        mode = m;
        return true;
    }
    std::vector<int> accepts, offered;
    std::vector<bool> noses;
};

class ServerTriggers : public RulesFixture {
protected:
    // Anna starts on foot as a medic with the choosy camera, at world time 10, from which the
    // tests count their waits.
    ServerTriggers() {
        soldier = kitSoldier({0.0f, 0.0f, 0.0f}, 1, kMedic);
        anna = rider("Anna", 1, 1, soldier);
        anna->setCamera(&view);
        quor::tal2::WorldPref::mWorldTime = 10.0;
    }
    // A vehicle whose seats 0 to 2 are its root and two children; the player sits in the seat given.
    void vehicleWithSeats(int sitIn) {
        seats[0] = seat(*tankKind, {0.0f, 0.0f, 0.0f});
        for (int i = 1; i < 3; ++i) {
            seats[i] = seat(*tankKind, {0.0f, 0.0f, 0.0f});
            seats[0]->addChild(seats[i]);
        }
        for (int i = 0; i < 3; ++i) {
            // The link is kept both ways: each seat knows its number and the root lists all three,
            // itself as number 0.
            seats[i]->pcoId = i;
            seats[0]->pcos[i] = seats[i];
        }
        seats[sitIn]->enter(anna, false);
    }
    // Each call builds a new input, so whatever is left out of the list counts as released on that
    // tick.
    void tick(std::initializer_list<int> ids) { server->parts().triggers.checkPlayerTriggers(anna, pressed(ids)); }

    static constexpr int kMedic = 2;
    KitSoldier* soldier = nullptr;
    Seating* seats[3] = {};
    GWPlayer* anna = nullptr;
    ChoosyCamera view;
};

// Two ticks with fire held send message 6 twice and the release sends nothing. The last tick
// presses three inputs but adds only messages 7 and 9; the scoreboard shows as a mark on the
// player.
TEST_F(ServerTriggers, HeldFireActsEveryTickUntilReleased) {
    tick({quor::tal2::io::PIFire});
    tick({quor::tal2::io::PIFire});
    EXPECT_TRUE(anna->getFiring());
    tick({});
    EXPECT_FALSE(anna->getFiring());
    tick({quor::tal2::io::PIAltFire, quor::tal2::io::PIReload, quor::tal2::io::PIShowScoreBoard});
    EXPECT_EQ(soldier->messages, (std::vector<int>{6, 6, 7, 9}));
    EXPECT_TRUE(anna->getAltFiring());
    EXPECT_TRUE(anna->getShowScoreBoard());
}

TEST_F(ServerTriggers, DropOverAMatchingKitSwapsAtMostEveryTwoSeconds) {
    LyingItem* other = lyingItem(*kitKind, {0.0f, 0.0f, 0.5f}, 700, kMedic + 1);
    LyingItem* kit = lyingItem(*kitKind, {0.0f, 0.0f, 0.5f}, 701, kMedic);
    // The swaps column is the running total of pickups of the matching kit, not the number made in
    // that step.
    struct Step {
        double time;
        LyingItem* lying;
        int swaps;
        const char* why;
    } steps[] = {{10.0, other, 0, "a kit of another type"}, {10.0, kit, 1, "the mismatch started no wait"},
        {11.0, kit, 1, "a second request inside 2 s"}, {12.0, kit, 1, "2 s are not more than 2 s"},
        {12.5, kit, 2, "past 2 s it swaps again"}};
    for (const Step& step : steps) {
        quor::tal2::WorldPref::mWorldTime = step.time;
        // The search finds just the item of this step, so the kit type and the time alone decide
        // the outcome.
        objects.nearby = quor::tal2::world::ObjectVector{step.lying};
        tick({quor::tal2::io::PIDrop});
        EXPECT_EQ(kit->pickups, step.swaps) << step.why;
    }
    EXPECT_EQ(other->pickups, 0);
    EXPECT_EQ(kit->holder, soldier) << "the soldier takes the kit";

    vehicleWithSeats(1);
    // 7.5 s after the last swap and with the kit still nearby, neither the wait nor the search can
    // be what stops this one.
    quor::tal2::WorldPref::mWorldTime = 20.0;
    tick({quor::tal2::io::PIDrop});
    EXPECT_EQ(kit->pickups, 2) << "only a soldier swaps kits";
}

// The ids are pressed as 3, 1, 9 but the messages come as 10, 12, 18: selections are handled in
// rising order, and selection n sends 9 + n.
TEST_F(ServerTriggers, OnFootTheSelectionsPickItemsInOrder) {
    tick({quor::tal2::io::PIMenuSelect3, quor::tal2::io::PIMenuSelect1, quor::tal2::io::PIMenuSelect9});
    EXPECT_EQ(soldier->messages, (std::vector<int>{10, 12, 18}));
}

// Seats count from 0 and selections from 1, so selection 3 means seats[2].
TEST_F(ServerTriggers, InAVehicleASelectionMovesToThatFreeSeat) {
    vehicleWithSeats(1);
    tick({quor::tal2::io::PIMenuSelect2});
    EXPECT_EQ(anna->getVehicle(), seats[1]) << "the own seat";
    tick({quor::tal2::io::PIMenuSelect3});
    EXPECT_EQ(anna->getVehicle(), seats[2]);
    EXPECT_EQ(seats[1]->player, nullptr);
    // The seat has no player, only the occupied mark, and that alone has to keep Anna out.
    seats[1]->occupied = true;
    tick({quor::tal2::io::PIMenuSelect2});
    EXPECT_EQ(anna->getVehicle(), seats[2]) << "an occupied seat is not taken";
    // The seat she sits in lists the seats she may switch to. Left at its default, the list of
    // seats[1] let her move to seat 2 above.
    seats[2]->pcoPosIds = {0};
    // Frees the seat again, so that only the list can refuse the move.
    seats[1]->occupied = false;
    tick({quor::tal2::io::PIMenuSelect2});
    EXPECT_EQ(anna->getVehicle(), seats[2]) << "the seat allows switching to seat 0 only";
}

TEST_F(ServerTriggers, UseWhileDeadDoesNothingUnlessTheFreeCameraMayEnter) {
    Seating* deathCamera = seat(*tankKind, {0.0f, 0.0f, 0.0f});
    anna->setDefaultCamera(deathCamera);
    anna->setIsAlive(false);
    // Dying has moved her into the default camera, which is a seat here. The use input below
    // therefore acts on that camera and not on the soldier.
    ASSERT_EQ(anna->getVehicle(), deathCamera);
    const float before = anna->getLastEntryPointTime();
    tick({quor::tal2::io::PIUse});
    EXPECT_EQ(anna->getLastEntryPointTime(), before);
    server->setDebugFreeCameraEnter(true);
    tick({quor::tal2::io::PIUse});
    // The time of the last use is stamped from the world clock, still at 10, so a change shows
    // that the use went through.
    EXPECT_FLOAT_EQ(anna->getLastEntryPointTime(), 10.0f) << "the use left the camera";
}

TEST_F(ServerTriggers, WithoutExternalViewsOnlyTheCameraSwitchActs) {
    server->setExternalViews(false);
    // Four camera inputs at once: the soldier's camera switch acts, and the three that would
    // choose a view mode never reach the camera.
    tick({quor::tal2::io::PIToggleCamera, quor::tal2::io::PIToggleCameraMode, quor::tal2::io::PICameraMode2,
        quor::tal2::io::PICameraMode4});
    EXPECT_EQ(soldier->cameraSwitches, 1);
    EXPECT_TRUE(view.offered.empty());
    server->setExternalViews(true);
    tick({quor::tal2::io::PICameraMode2, quor::tal2::io::PICameraMode3, quor::tal2::io::PICameraMode4});
    // Mode input n offers view mode 10 + n. The camera accepts none of them, yet each is still
    // offered.
    EXPECT_EQ(view.offered, (std::vector<int>{12, 13, 14}));
}

TEST_F(ServerTriggers, ACameraTakingNoModeIsOfferedEachOnceAndKeepsItsView) {
    server->setExternalViews(true);
    // The toggle looks for the next mode from the current one onwards, so the starting view fixes
    // the order of the offers.
    view.mode = quor::tal2::world::CVMChase;
    tick({quor::tal2::io::PIToggleCameraMode});
    // Must hold before front and back are read, which an empty list does not allow.
    ASSERT_EQ(view.offered.size(), 19u);
    EXPECT_EQ(view.offered.front(), 13);
    EXPECT_EQ(view.offered.back(), 12);
    std::vector<int> sorted = view.offered;
    std::sort(sorted.begin(), sorted.end());
    // std::unique only drops equal neighbours, hence the sort above; an unchanged end means that
    // no mode was offered twice.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(view.mode, quor::tal2::world::CVMChase);
    view.offered.clear();
    // The view was left unchanged, so the search starts at 13 again. It now stops at 16, the first
    // mode accepted, and does not go on round the list.
    view.accepts = {16};
    tick({quor::tal2::io::PIToggleCameraMode});
    EXPECT_EQ(view.offered, (std::vector<int>{13, 14, 15, 16}));
}

}  // namespace
}  // namespace tarvos::test::server_triggers
