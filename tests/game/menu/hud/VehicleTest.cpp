// The vehicle display over the HUD world with the real HUD manager: its publishing, the seats and players of
// a vehicle entered and left, the control map and tool tip of its kind, the bars of its first two kinds of
// weapon, the heat of the engine found below it, and what leaving clears.
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Submarine.h"
#include "game/menu/hud/Vehicle.h"
#include "game/menu/hud/Weapon.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/game/menu/hud/HudFrameFixture.h"
#include "tests/support/menu/FailingAllocation.h"
#include "tests/support/menu/RecordingSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/physics/Engine.h"
#include "world/physics/EngineType.h"

namespace quor::vyne::test {
namespace {

using gw::menu::Vehicle;
using tal2::world::IObject;

// Builds small vehicles from object templates, seats players in them and checks what the vehicle
// display publishes as menu variables. A typical case makes a jeep, puts players in its positions,
// tells the display through enterVehicle, update or exitVehicle, and reads the result back by
// path. Sitting and telling the display are separate steps: sit changes the world, and the
// display's next call reads the seats from there. Calls to the setup and the menu are checked in
// the shared log, which cases clear before the step they look at.
class VehicleTest : public HudFrameTest {
protected:
    // A two-seat vehicle of the category: the driver's seat at (10, 20) of the icon, the gunner's at (30, 40)
    // unless given, with the weapons given by template name.
    IObject* jeep(const std::string& category = "VCLand", const std::string& gunnerIcon = "30/40",
        const std::vector<std::string>& weapons = {}) {
        // The gunner takes the counter's value before it goes up below, so gunner_0 belongs to
        // jeep_0. Distinct names let one case make several jeeps with different settings.
        const std::string gunner = "gunner_" + std::to_string(made);
        world.makeTemplate("PlayerControlObject", gunner, {"setPcoId 1", "vehicleIconPos " + gunnerIcon});
        std::vector<std::string> lines = {"setPcoId 0", "vehicleIcon jeep.tga", "vehicleIconPos 10/20",
            "setVehicleCategory " + category, "numberOfWeaponIcons 2", "setToolTipType TTScoutCar",
            "addTemplate " + gunner};
        // The weapons follow in the caller's order, which becomes their index on the vehicle: mg,
        // mg, cannon are weapons 0, 1 and 2.
        for (const std::string& weapon : weapons)
            lines.push_back("addTemplate " + weapon);
        const std::string name = "jeep_" + std::to_string(made++);
        world.makeTemplate("PlayerControlObject", name, lines);
        return world.object(name, name + "_object");
    }
    static IObject* position(IObject* vehicle, int id) {
        auto* control = static_cast<tal2::world::IPlayerControlObject*>(
            vehicle->queryInterface(tal2::world::IID_IPlayerControlObject));
        // Looking up with find gives null for a seat id the vehicle lacks, and sit turns that null
        // into a test failure.
        auto found = control->getPcos().find(id);
        return found == control->getPcos().end() ? nullptr : dynamic_cast<IObject*>(found->second);
    }
    // The player takes the vehicle's position.
    static void sit(IObject* vehicle, int id, gw::GWPlayer* player) {
        IObject* seat = position(vehicle, id);
        // A failed ASSERT leaves this helper but not the test that called it, so the case goes on
        // with the seat untaken.
        ASSERT_NE(seat, nullptr);
        static_cast<tal2::world::IPlayerControlObject*>(seat->queryInterface(tal2::world::IID_IPlayerControlObject))
            ->enter(player, false);
    }
    Vehicle& display() { return *hud->getVehicleDisplay(); }
    int made = 0;
};

TEST_F(VehicleTest, ItPublishesItsSeatsAndLinesAndAFailedEntryIsBoxedBeforeTheNext) {
    for (const char* path : {"Occupied/OccupiedData", "Vehicle/ShowVehicleIcon", "Vehicle/VehicleIcon",
             "Vehicle/VehiclePos/VehiclePosX10", "Vehicle/VehiclePos/VehiclePosY10",
             "Vehicle/VehiclePlayers/VehiclePlayersText7", "Ammo/ReloadTime", "DirectionBar/OldDirectionBarX",
             "Submarine/ShowDepthHud"})
        EXPECT_NE(entry(path), nullptr) << path;
    // The position variables run to seat 10, but the player lines stop at 7, so the two sets must
    // not be sized by one count.
    EXPECT_EQ(entry("Vehicle/VehiclePlayers/VehiclePlayersText8"), nullptr);
    EXPECT_EQ(value("Vehicle/VehicleHitPoints"), 1.0f);

    // The owned elements' whole numbers come first; then the seats, X before Y, seat 1 first.
    int before = 0;
    {
        // A trial run that counts the allocations of this size made by the reload bar, direction
        // bar and submarine. The limit of 1000 is there to be out of reach, so that the run counts
        // without failing. The cases below add their own place to this count.
        RecordingSystem counting;
        FailingAllocation count(1000, sizeof(IntRefData));
        Vehicle probe(reach, hud->getVehicleAmmo(), hud->getCrossHair(), hud->getOverHeatRecover(), nullptr, nullptr);
        probe.init(&counting);
        probe.getReloadBar()->registerMenuData();
        probe.getDirectionBar()->registerMenuData();
        probe.getSubmarine()->registerMenuData();
        before = count.counted();
    }
    // Whole numbers and floats are of one size: the hit points come before the seats.
    struct Case {
        // The place of the variable among the display's own allocations of this size, counted from
        // 1 after those of its owned elements.
        int nth;
        const char* name;
        const char* group;
    };
    // With the hit points first and the seats starting at 3, seat n has its X at 2n + 1 and its Y
    // at 2n + 2: seat 2 gives X at 5, seat 10 gives Y at 22. A new whole number or float
    // registered before the seats shifts these places.
    const Case cases[] = {{1, "VehicleHitPoints", "Vehicle"}, {3, "VehiclePosX1", "Vehicle/VehiclePos"},
        {4, "VehiclePosY1", "Vehicle/VehiclePos"}, {5, "VehiclePosX2", "Vehicle/VehiclePos"},
        {22, "VehiclePosY10", "Vehicle/VehiclePos"}};
    for (const auto& [nth, name, group] : cases) {
        SCOPED_TRACE(name);
        // A new system and a new probe for each case, so that names registered by the case before
        // cannot hide a missing one.
        RecordingSystem other;
        Vehicle probe(reach, hud->getVehicleAmmo(), hud->getCrossHair(), hud->getOverHeatRecover(), nullptr, nullptr);
        probe.init(&other);
        testing::internal::CaptureStderr();
        {
            // The inner block limits the failing allocation to the registration; the checks after
            // it allocate strings of their own.
            FailingAllocation fail(before + nth, sizeof(IntRefData));
            // One failed entry is reported but does not make the registration as a whole fail.
            EXPECT_TRUE(probe.registerMenuData());
            EXPECT_TRUE(fail.failed());
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("Failed to register: ") + name + " in " + group + ": Error RegisterData\n");
        EXPECT_EQ(other.findNamedObject((std::string(group) + "/" + name).c_str()), nullptr);
        EXPECT_NE(other.findNamedObject("Vehicle/ShowVehiclePlayers"), nullptr) << "the next ones follow";
    }
}

TEST_F(VehicleTest, TheLocalDriverAndAMateGunnerFillTwoSeatsAndTwoLines) {
    IObject* vehicle = jeep();
    ASSERT_NE(vehicle, nullptr);
    // Pat has to be seated before the display is told, because enterVehicle reads the occupants to
    // fill the seat states and lines.
    sit(vehicle, 0, pat);
    display().enterVehicle(vehicle, true);
    // The seat states met in these cases are 0 for no dot, 1 for the local player, 2 for an empty
    // seat, 3 for a team mate and 4 for an enemy.
    EXPECT_EQ(display().getSeatState(0), 1);
    EXPECT_EQ(display().getSeatState(1), 2) << "the gunner's seat is empty";
    EXPECT_FALSE(display().getShowVehiclePlayers()) << "the driver alone";
    EXPECT_EQ(text("Vehicle/VehiclePlayers/VehiclePlayersText1"), "(1) Pat");
    EXPECT_EQ(text("Vehicle/VehicleIcon"), "jeep.tga");
    EXPECT_EQ(value("Vehicle/RedrawVehicleIcon"), 1);
    EXPECT_EQ(value("Vehicle/VehiclePos/VehiclePosX2"), 30);
    EXPECT_EQ(value("Vehicle/VehiclePos/VehiclePosY2"), 40);
    EXPECT_TRUE(display().isShown());

    // Kim begins in team 2, so the change must come before the display reads the seats for her to
    // count as a mate.
    kim->setTeam(1);
    sit(vehicle, 1, kim);
    // The flag is false as the one entering is not the local player. The seats and lines are still
    // filled anew, and Pat keeps state 1 and the first line.
    display().enterVehicle(vehicle, false);
    EXPECT_EQ(display().getSeatState(0), 1);
    EXPECT_EQ(display().getSeatState(1), 3);
    EXPECT_EQ(text("Vehicle/VehiclePlayers/VehiclePlayersText1"), "(1) Pat");
    EXPECT_EQ(text("Vehicle/VehiclePlayers/VehiclePlayersText2"), "(2) Kim");
    EXPECT_TRUE(display().getShowVehiclePlayers());
    kim->setTeam(2);
    // Changing the team does not touch the display by itself; this call reads the occupants again
    // and turns state 3 into 4.
    display().updateVehicleOccupiedStatus(vehicle);
    EXPECT_EQ(display().getSeatState(1), 4) << "an enemy";
}

TEST_F(VehicleTest, ASeatPlacedAtTheIconsOriginShowsNoDot) {
    IObject* vehicle = jeep("VCLand", "0/0");
    sit(vehicle, 0, pat);
    // Kim is of the other team here, so at any other place her seat would show as 4; the 0 comes
    // from the position alone.
    sit(vehicle, 1, kim);
    display().enterVehicle(vehicle, true);
    EXPECT_EQ(display().getSeatState(0), 1);
    EXPECT_EQ(display().getSeatState(1), 0) << "occupied, but nowhere on the icon";
}

TEST_F(VehicleTest, TheControlMapFollowsTheVehiclesCategoryAndLeavingRestoresIt) {
    // Land and sea vehicles share one control map, while air has its own.
    const std::pair<const char*, const char*> cases[] = {{"VCAir", "AirPlayerInputControlMap"},
        {"VCLand", "LandSeaPlayerInputControlMap"}, {"VCSea", "LandSeaPlayerInputControlMap"}, {"VCUnknown", ""}};
    const std::string id = std::to_string(pat->getId());
    for (const auto& [category, map] : cases) {
        SCOPED_TRACE(category);
        IObject* vehicle = jeep(category);
        // Without this the sea case could pass on the line the land case left, as both name the
        // same map, and the restoring check on that of any earlier vehicle.
        log.clear();
        display().enterVehicle(vehicle, true);
        EXPECT_TRUE(logged(std::string("setup.setPlayerControlMap ") + map + " " + id));
        display().exitVehicle(vehicle, true);
        EXPECT_TRUE(logged("setup.setPlayerControlMap defaultPlayerInputControlMap " + id));
    }
}

TEST_F(VehicleTest, TheToolTipTakesFourKeysForFifteenSecondsAtPriorityTwo) {
    pages.toolTip = true;
    // The slots are expected in the order 35, 36, 62, 34, so F9 comes last although its code is
    // the lowest.
    pages.keyNames = {{35, L"W"}, {36, L"S"}, {62, L"E"}, {34, L"F9"}};
    display().enterVehicle(jeep(), true);
    gw::menu::ToolTipManager& tips = *hud->getToolTipManager();
    const int index = gw::menu::ToolTipManager::getToolTipIndex(4);
    const std::wstring keys[] = {L"W", L"S", L"E", L"F9"};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(tips.getToolTipKeyString(index, slot), keys[slot]) << slot;
    EXPECT_TRUE(tips.isShown());
    EXPECT_EQ(value("ToolTip/ToolTipIndex"), index);
    EXPECT_EQ(value("ToolTip/MaxToolTipTime"), 15.0f);
    display().exitVehicle(nullptr, true);
    EXPECT_TRUE(tips.isShown()) << "no vehicle template to switch off";
}

TEST_F(VehicleTest, LeavingHidesTheBarsShowsTheSelectorAndZeroesTheTimers) {
    root.mapNode = &map;
    // The sweep, the recover bar and the scope index are set to values other than 0 first,
    // otherwise their return to 0 on leaving would prove nothing.
    map.setSonarSweepAngle(1.5f);
    IObject* vehicle = jeep();
    display().enterVehicle(vehicle, true);
    EXPECT_FALSE(hud->getWeapon()->isShown());
    hud->getOverHeatRecover()->setShowRecover(2);
    hud->setScopeIndex(1);
    // Cleared after entering, so that the timers' clearing found below can come from the leaving
    // alone.
    log.clear();
    display().exitVehicle(vehicle, true);
    EXPECT_FALSE(display().isShown());
    EXPECT_FALSE(display().getShowVehiclePlayers());
    EXPECT_TRUE(hud->getWeapon()->isShown());
    EXPECT_EQ(hud->getScopeIndex(false), 0);
    EXPECT_EQ(value("Recover/ShowRecover"), 0);
    EXPECT_EQ(value("DirectionBar/ShowDirectionBar"), 0);
    EXPECT_EQ(value("DirectionBar/OldDirectionBarX"), 999.0f);
    EXPECT_EQ(value("DirectionBar/OldDirectionBarY"), 999.0f);
    EXPECT_EQ(value("Submarine/ShowSubmarine"), 0);
    EXPECT_TRUE(logged("menu.clearTimers"));
    EXPECT_EQ(map.getSonarSweep(), 0.0f);

    // Someone else leaving only redraws the seats.
    display().enterVehicle(vehicle, true);
    log.clear();
    display().exitVehicle(vehicle, false);
    EXPECT_TRUE(display().isShown());
    EXPECT_FALSE(logged("menu.clearTimers"));
}

TEST_F(VehicleTest, TwinGunsShowOnceAndTheCannonOnTheSecondSlot) {
    // The two guns share this template, which is what makes them one kind and gives them one bar.
    // Its 5 seconds of reload are the whole that the bar's fraction is taken of.
    world.makeTemplate("FireArms", "mg", {"reloadTime 5", "roundOfFire 10"});
    // Half a round a second means a pause of 2 seconds between shots.
    world.makeTemplate("FireArms", "cannon", {"reloadTime 4", "roundOfFire 0.5"});
    IObject* vehicle = jeep("VCLand", "30/40", {"mg", "mg", "cannon"});
    auto* control = static_cast<tal2::world::IPlayerControlObject*>(
        vehicle->queryInterface(tal2::world::IID_IPlayerControlObject));
    ASSERT_EQ(control->getNWeapons(), 3);
    auto* first = tal2::world::asFireArms(control->getWeapon(0));
    auto* twin = tal2::world::asFireArms(control->getWeapon(1));
    auto* cannon = tal2::world::asFireArms(control->getWeapon(2));
    ASSERT_TRUE(first && twin && cannon);
    // With 2.5 of 5 seconds left the bar stands at 1 - 2.5 / 5 = 0.5. The twin is ready and would
    // give 1, so the value tells which gun was read.
    first->timeToReloadFinished() = 2.5f;
    twin->timeToReloadFinished() = 0.0f;
    cannon->timeToReloadFinished() = 0.0f;
    // Worked out plainly, 0.05 of 2 seconds left would give 0.975; the display rounds such a small
    // rest up to a full bar.
    cannon->timeToFireFinished() = 0.05f;
    display().update(vehicle);
    EXPECT_FLOAT_EQ(value("Ammo/ReloadTime"), 0.5f) << "the first gun, not its twin";
    EXPECT_FLOAT_EQ(value("Ammo/ReloadTimeSecondary"), 1.0f) << "0.05 s left counts as ready";
    // Now 1 of 2 seconds is left, so the bar is 1 - 1 / 2 = 0.5.
    cannon->timeToFireFinished() = 1.0f;
    display().update(vehicle);
    EXPECT_FLOAT_EQ(value("Ammo/ReloadTimeSecondary"), 0.5f) << "half the pause between shots";
}

TEST_F(VehicleTest, TheEngineIsFoundBreadthFirstOutsideEffectBundlesOncePerVehicle) {
    world.makeTemplate("Engine", "motor", {"HeatIncrement 0.5", "InverseHeatBar 1", "setHeatBarType G"});
    // The same motor is put below an effect bundle here and below a plain bundle further on; the
    // search passes over the first and goes into the second.
    world.makeTemplate("EffectBundle", "exhaust", {"addTemplate motor"});
    world.makeTemplate("PlayerControlObject", "hidden_motor", {"addTemplate exhaust"});
    world.makeTemplate("SimpleObject", "frame", {});
    world.makeTemplate("Bundle", "chassis", {"addTemplate motor"});
    // The motor lies two levels down and behind a child without one, so the search must go past
    // the first child and deeper than the direct children.
    world.makeTemplate("PlayerControlObject", "plain_motor", {"addTemplate frame", "addTemplate chassis"});
    EXPECT_EQ(gw::menu::getEngineFromChildsAndSiblings(world.object("hidden_motor", "hidden")), nullptr);
    IObject* truck = world.object("plain_motor", "truck");
    tal2::world::Engine* engine = gw::menu::getEngineFromChildsAndSiblings(truck);
    ASSERT_NE(engine, nullptr);
    world.makeTemplate("Engine", "near_motor", {});
    // The chassis comes first on purpose: a depth-first search would go into it and return its
    // motor before reaching near_motor.
    world.makeTemplate("PlayerControlObject", "two_motors", {"addTemplate chassis", "addTemplate near_motor"});
    tal2::world::Engine* nearest = gw::menu::getEngineFromChildsAndSiblings(world.object("two_motors", "twin"));
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->getTemplate()->getName(), "near_motor") << "breadth first: the shallower engine";

    world.makeTemplate("FireArms", "mg2", {});
    world.makeTemplate("PlayerControlObject", "armed_truck", {"addTemplate chassis", "addTemplate mg2"});
    IObject* armed = world.object("armed_truck", "armed");
    // Three updates of the same vehicle must cost one search, so the engine found is kept between
    // frames.
    for (int frame = 0; frame < 3; ++frame)
        display().update(armed);
    EXPECT_EQ(display().getEngineSearches(), 1);
    EXPECT_EQ(value("Recover/ShowRecover"), static_cast<float>(tal2::world::HBTGreen));
    EXPECT_FLOAT_EQ(value("Recover/Recover"), 1.0f) << "no heat shown inverted";
}

}  // namespace
}  // namespace quor::vyne::test
