// The commands of player control object, seat and obstacle templates on the running engine's console:
// what they read and store, how they refuse, the lines the templates write, and that every setting
// survives a save and a reload.
#include "game/bindings/CommandSlots.h"
#include "tests/game/bindings/RowNames.h"
#include "tests/game/bindings/GameBindingTest.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/game/vehicle/SeatObject.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Checks vehicle, seat and obstacle templates from two sides: through console answers, and through
// the fields of the template objects where a setting has no read form. Commands go to the engine
// and change the template created last, and the object template manager, shared with the engine,
// finds the same template by name. The later tests turn templates into script text, run that text
// again and compare the results.
class VehicleTemplateCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // The cast is not checked at run time, so the name must belong to a player control object, not
    // to a seat or an obstacle. An unknown name can give null, and a pointer must be fetched again
    // once the templates have been deleted.
    PlayerControlObjectTemplate* vehicle(const std::string& name) {
        return static_cast<PlayerControlObjectTemplate*>(objectTemplateManager->getTemplate(name));
    }

    // Declared before the script helper, which needs the engine's disk during its own
    // construction.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(VehicleTemplateCommandsTest, TheFamiliesRowsComeInRegistrationOrderWithTheirTypes) {
    using namespace quor::gw::bindings;
    // Order and spelling both count in this comparison. Commands with several arguments show one
    // type: submarineData is listed as a float but needs seven values. The camera shake type is
    // listed by its short name, and the same short name turns up in the console's refusal text.
    const std::vector<std::string> vehicleRows{"pcoId int", "pcoFlags int", "setSoldierExitLocation Vec3",
        "GUIIndex int", "vehicleIcon std::string", "vehicleIconPos Vec2", "numberOfWeaponIcons int",
        "primaryAmmoIcon std::string", "secondaryAmmoIcon std::string", "hasTurretIcon bool",
        "crossHairIcon std::string", "setPrimaryAmmoBar quor::tal2::world::AmmoBar",
        "setSecondaryAmmoBar quor::tal2::world::AmmoBar", "setCrossHairType quor::tal2::world::CrossHairType",
        "setVehicleCategory quor::tal2::world::VehicleCategory", "setVehicleType quor::tal2::world::VehicleType",
        "setToolTipType quor::tal2::world::ToolTipType", "setMinimapIcon std::string", "setMinimapIconSize int",
        "artPos bool", "dirBarXScale float", "dirBarYScaleAbove float", "dirBarYScaleBelow float", "dirBarRotate float",
        "dirBarYScaleMin float", "dirBarYScaleMax float", "nameTagOffset Vec3", "hasRestrictedExit bool",
        "altSoldierExitPosition Vec3", "addPcoPosId int", "subPos bool", "sonarPos bool", "submarineData float",
        "submarineHudDepthModifier float", "submarineHudDirModifier float", "exitSpeedMod float",
        "disableSpawnPointsOnEnter bool", "dontClearTeamOnExit bool", "destroyOnExit bool",
        "damageForBeingOutSideWorld float", "vehicleCameraShake CameraShakeTriggers", "vehicleFov float",
        "cameraDelayTime float", "cameraDelayDistance float", "forwardMod float"};
    EXPECT_EQ(rowNames(playerControlObjectTemplateCommands()), vehicleRows);
    // The flags are listed as int, yet the console also takes the c_Seat words for them.
    const std::vector<std::string> seatRows{"seatFlags int", "seatAnimationUpperBody std::string",
        "seatAnimationLowerBody std::string", "leftAngleMultiplier float", "rightAngleMultiplier float",
        "headMaxAngleMultiplier float", "upAngleMultiplier float", "downAngleMultiplier float"};
    EXPECT_EQ(rowNames(seatTemplateCommands()), seatRows);
    EXPECT_EQ(rowNames(obstacleTemplateCommands()), std::vector<std::string>{"damage float"});
}

TEST_F(VehicleTemplateCommandsTest, VehicleCommandsReadStoreAndRefuse) {
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(run("ObjectTemplate.create PlayerControlObject tank"), "tank");
    // One template carries its state through the whole list, so the steps cannot be reordered
    // freely. Flags 1 and 4 combine to 5. The camera shake word is matched without regard to case
    // and answers in its proper spelling, while a number is refused for it.
    engine.expectSteps({
        {"ObjectTemplate.pcoId", "-1"},
        {"ObjectTemplate.crossHairIcon", "hk.tga"},
        {"ObjectTemplate.dirBarXScale", "100"},
        {"ObjectTemplate.vehicleIcon", ""},
        {"ObjectTemplate.exitSpeedMod", "1"},
        {"ObjectTemplate.vehicleCameraShake", "CstNoShake"},
        // Flags accumulate; 0 clears nothing.
        {"ObjectTemplate.pcoFlags 1", ""},
        {"ObjectTemplate.pcoFlags 4", ""},
        {"ObjectTemplate.pcoFlags", "5"},
        {"ObjectTemplate.pcoFlags 0", ""},
        {"ObjectTemplate.pcoFlags", "5"},
        {"ObjectTemplate.addPcoPosId 3", ""},
        {"ObjectTemplate.addPcoPosId 3", ""},
        {"ObjectTemplate.vehicleCameraShake cstdieshake", ""},
        {"ObjectTemplate.vehicleCameraShake", "CstDieShake"},
        // An unknown trigger word is refused, and the trigger stays.
        {"ObjectTemplate.vehicleCameraShake CstBigShake",
            "Wrong argument 1: \"CstBigShake\" does not read as CameraShakeTriggers!"},
        {"ObjectTemplate.vehicleCameraShake 2", "Wrong argument 1: \"2\" does not read as CameraShakeTriggers!"},
        {"ObjectTemplate.vehicleCameraShake", "CstDieShake"},
        {"ObjectTemplate.submarineData 1 2 3 4 5 6", "Too few arguments, the min no of arguments is 7!"},
        {"ObjectTemplate.setSoldierExitLocation 1/2/3", "Too few arguments, the min no of arguments is 2!"},
        {"ObjectTemplate.disableSpawnPointsOnEnter 1", ""},
        {"ObjectTemplate.disableSpawnPointsOnEnter", "1"},
        {"ObjectTemplate.vehicleIconPos 0.5/0.25", ""},
        {"ObjectTemplate.vehicleIconPos", "0.5/0.25"},
    });
    // Position ids, submarine data and the exit location have no read form here, so their fields
    // are inspected directly.
    PlayerControlObjectTemplate* tank = vehicle("tank");
    // The same id was added twice and is kept twice; the list does not drop duplicates.
    EXPECT_EQ(tank->mPcoPosIds, (std::vector<int>{3, 3}));
    // Six values were given where seven are needed. The depth is still -1, which is none of those
    // six, so a refused command leaves the data alone.
    EXPECT_EQ(tank->mSubmarine.maxDepth, -1.0f);
    // The refused call did hold a readable position, 1/2/3, but with its second argument absent
    // nothing was stored.
    EXPECT_EQ(tank->mSoldierExitPosition, Vec3(0, 0, 0));

    // The enumeration words: an unknown word stores the type's unknown value and the command runs.
    const std::pair<const char*, int> typeCases[] = {{"Submarine", 13}, {"VTSubmarine", 13}, {"submarine", 20}};
    // The VT prefix is optional, but case matters, unlike for the camera shake words: submarine
    // gives the unknown value 20. It runs after 13 was stored, so 20 proves a real write and not a
    // leftover.
    for (auto [word, value] : typeCases) {
        EXPECT_EQ(run(std::string("ObjectTemplate.setVehicleType ") + word), "") << word;
        EXPECT_EQ(tank->mVehicleType, value) << word;
    }
    const std::pair<const char*, int> tipCases[] = {{"Goblin", 28}, {"TTGoblin", 28}, {"TTCommandoRaft", 29},
        {"Jeep", 47}};
    // Goblin and TTGoblin both give 28. Jeep follows a stored 29, so finding 47 shows that the
    // call replaced the old value.
    for (auto [word, value] : tipCases) {
        EXPECT_EQ(run(std::string("ObjectTemplate.setToolTipType ") + word), "") << word;
        EXPECT_EQ(tank->mToolTipType, value) << word;
    }
    // A known value goes in first, so that the unknown one after it must come from the next
    // command.
    run("ObjectTemplate.setPrimaryAmmoBar ABIconOnly");
    EXPECT_EQ(tank->mPrimaryAmmoBar, ABIconOnly);
    // Icon is only the beginning of IconOnly, and a partial word does not match.
    run("ObjectTemplate.setPrimaryAmmoBar Icon");
    EXPECT_EQ(tank->mPrimaryAmmoBar, ABUnknown);
    // The word just rejected for the ammo bar is valid here, since each enumeration has its own
    // words.
    run("ObjectTemplate.setCrossHairType Icon");
    EXPECT_EQ(tank->mCrossHairType, CHTIcon);
    run("ObjectTemplate.setVehicleCategory Space");
    EXPECT_EQ(tank->mVehicleCategory, VCUnknown);
}

TEST_F(VehicleTemplateCommandsTest, EachFamilysCommandsActOnlyOnItsOwnTemplates) {
    run("ObjectTemplate.create SeatObject hatch");
    // The two flag words add up to 12, and a following 0 removes neither. Changing the left
    // multiplier to 0.75 leaves the right one at its default of 0.6, so the two are stored apart.
    engine.expectSteps({
        {"ObjectTemplate.seatFlags", "0"},
        {"ObjectTemplate.leftAngleMultiplier", "0.6"},
        {"ObjectTemplate.upAngleMultiplier", "0.4"},
        {"ObjectTemplate.seatFlags c_SeatIsOutside", ""},
        {"ObjectTemplate.seatFlags c_SeatShowHeadOfSoldier", ""},
        {"ObjectTemplate.seatFlags 0", ""},
        {"ObjectTemplate.seatFlags", "12"},
        {"ObjectTemplate.leftAngleMultiplier 0.75", ""},
        {"ObjectTemplate.leftAngleMultiplier", "0.75"},
        {"ObjectTemplate.rightAngleMultiplier", "0.6"},
        {"ObjectTemplate.pcoId", "Unknown object or method!"},
        {"ObjectTemplate.damage", "Unknown object or method!"},
    });
    // The new obstacle takes over as the current template; from here damage is known and the seat
    // commands are not.
    run("ObjectTemplate.create Obstacle wire");
    engine.expectSteps({
        {"ObjectTemplate.damage", "5"},
        {"ObjectTemplate.damage 12.5", ""},
        {"ObjectTemplate.damage", "12.5"},
        {"ObjectTemplate.seatFlags", "Unknown object or method!"},
    });
    // The third family closes the circle: a seat command that is otherwise well formed finds no
    // match on a vehicle.
    run("ObjectTemplate.create PlayerControlObject jeep");
    EXPECT_EQ(run("ObjectTemplate.seatAnimationUpperBody sit"), "Unknown object or method!");
}

TEST_F(VehicleTemplateCommandsTest, TemplatesWriteTheirLinesAndEveryChangedSetting) {
    // Defaults: the exit, GUI index, category and spawn-point lines; no vehicle-type line for type 20.
    run("ObjectTemplate.create PlayerControlObject jeep");
    // The whole text is compared, so an additional line or a different order fails as well as a
    // wrong value.
    EXPECT_EQ(ScriptReadBack::scriptOf(vehicle("jeep")),
        "ObjectTemplate.create PlayerControlObject jeep\n"
        "ObjectTemplate.setSoldierExitLocation 0/0/0 0/0/0\n"
        "ObjectTemplate.GUIIndex 0\n"
        "ObjectTemplate.setVehicleCategory VCLand\n"
        "ObjectTemplate.disableSpawnPointsOnEnter 0\n");
    // Some written names differ from the registered rows, such as setPcoId for pcoId and
    // DestroyOnExit for destroyOnExit, and the console has to accept them on reload. Vehicle flags
    // go out as one number, 9, unlike seat flags. The speed is 1234.5677 because the float nearest
    // to 1234.5678 needs those digits; the six digits of a console answer would lose the value.
    scripts.expectScriptReadsBack("tank",
        "ObjectTemplate.create PlayerControlObject tank\n"
        "ObjectTemplate.setPcoId 0\n"
        "ObjectTemplate.addPcoPosId 3\n"
        "ObjectTemplate.addPcoPosId 3\n"
        "ObjectTemplate.subPos 1\n"
        "ObjectTemplate.setSoldierExitLocation 1/2/3 90/0/0\n"
        "ObjectTemplate.GUIIndex 4\n"
        "ObjectTemplate.setVehicleCategory Unknown\n"
        "ObjectTemplate.setVehicleType VTDefGun\n"
        "rem *** 0.1 0.2 0.3 1 2 30 5\n"
        "ObjectTemplate.submarineData 0.1 0.2 0.3 1 2 30 5\n"
        "ObjectTemplate.disableSpawnPointsOnEnter 1\n"
        "ObjectTemplate.DestroyOnExit 1\n"
        "ObjectTemplate.cameraDelayTime -2\n"
        "ObjectTemplate.vehicleCameraShake CstHitShake\n"
        "ObjectTemplate.forwardMod 0\n"
        "ObjectTemplate.pcoFlags 9\n"
        "ObjectTemplate.crossHairIcon \"\"\n"
        "ObjectTemplate.setPrimaryAmmoBar Unknown\n"
        "ObjectTemplate.setToolTipType TTGoblin\n"
        "ObjectTemplate.hasRestrictedExit 1\n"
        "ObjectTemplate.exitSpeedMod 1234.5677\n");
    // The word Unknown in the script has to come back as the unknown value, not as the default; a
    // new vehicle has the land category, for example.
    EXPECT_EQ(vehicle("tank")->mPrimaryAmmoBar, ABUnknown);
    EXPECT_EQ(vehicle("tank")->mVehicleCategory, VCUnknown);

    // One line per seat flag, a bit without a word as its number.
    scripts.expectScriptReadsBack("hatch",
        "ObjectTemplate.create SeatObject hatch\n"
        "ObjectTemplate.seatFlags c_SeatShowHalfBodySoldier\n"
        "ObjectTemplate.seatFlags c_SeatIsOutside\n"
        "ObjectTemplate.seatFlags 32\n"
        "ObjectTemplate.seatFlags 64\n"
        "ObjectTemplate.seatAnimationUpperBody \"look out\"\n"
        "ObjectTemplate.upAngleMultiplier 0.5\n");
    // The four flag lines combine as 1 + 8 + 32 + 64 = 105. This reads the current template, so it
    // must run before the next script creates the obstacle.
    EXPECT_EQ(run("ObjectTemplate.seatFlags"), "105");
    scripts.expectScriptReadsBack("wire",
        "ObjectTemplate.create Obstacle wire\n"
        "ObjectTemplate.damage 7.5\n");
}

// One awkward value per setting, set on a fresh template, saved, reloaded and read back.
TEST_F(VehicleTemplateCommandsTest, EverySettingReadsBackAfterASaveAndAReload) {
    // Holds the vehicle settings that the console can answer; the write-only ones have their own
    // test below. The flag value 1234 sets five bits at once, 1024 + 128 + 64 + 16 + 2. Zero and
    // negative values are included because they must be saved like any other change.
    scripts.expectSettingsReadBack("ObjectTemplate.create PlayerControlObject \"big tank\"",
        {
            {"ObjectTemplate.pcoId 2", "ObjectTemplate.pcoId", "2"},
            {"ObjectTemplate.pcoFlags 1234", "ObjectTemplate.pcoFlags", "1234"},
            {"ObjectTemplate.GUIIndex -3", "ObjectTemplate.GUIIndex", "-3"},
            {"ObjectTemplate.vehicleIcon \"tank icon.tga\"", "ObjectTemplate.vehicleIcon", "tank icon.tga"},
            {"ObjectTemplate.vehicleIconPos 1234.5678/0", "ObjectTemplate.vehicleIconPos", "1234.57/0"},
            {"ObjectTemplate.numberOfWeaponIcons 3", "ObjectTemplate.numberOfWeaponIcons", "3"},
            {"ObjectTemplate.primaryAmmoIcon \"a b\"", "ObjectTemplate.primaryAmmoIcon", "a b"},
            {"ObjectTemplate.secondaryAmmoIcon x.tga", "ObjectTemplate.secondaryAmmoIcon", "x.tga"},
            {"ObjectTemplate.hasTurretIcon 1", "ObjectTemplate.hasTurretIcon", "1"},
            {"ObjectTemplate.crossHairIcon \"\"", "ObjectTemplate.crossHairIcon", ""},
            {"ObjectTemplate.artPos 1", "ObjectTemplate.artPos", "1"},
            {"ObjectTemplate.subPos 1", "ObjectTemplate.subPos", "1"},
            {"ObjectTemplate.sonarPos 1", "ObjectTemplate.sonarPos", "1"},
            {"ObjectTemplate.dirBarXScale 1234.5678", "ObjectTemplate.dirBarXScale", "1234.57"},
            {"ObjectTemplate.dirBarYScaleAbove 0", "ObjectTemplate.dirBarYScaleAbove", "0"},
            {"ObjectTemplate.dirBarYScaleBelow -1", "ObjectTemplate.dirBarYScaleBelow", "-1"},
            {"ObjectTemplate.dirBarRotate 1234.5678", "ObjectTemplate.dirBarRotate", "1234.57"},
            {"ObjectTemplate.dirBarYScaleMin 0.001", "ObjectTemplate.dirBarYScaleMin", "0.001"},
            {"ObjectTemplate.dirBarYScaleMax 1e+06", "ObjectTemplate.dirBarYScaleMax", "1e+06"},
            {"ObjectTemplate.nameTagOffset 0/1234.5678/1", "ObjectTemplate.nameTagOffset", "0/1234.57/1"},
            {"ObjectTemplate.hasRestrictedExit 1", "ObjectTemplate.hasRestrictedExit", "1"},
            {"ObjectTemplate.altSoldierExitPosition 1/2/3", "ObjectTemplate.altSoldierExitPosition", "1/2/3"},
            {"ObjectTemplate.submarineHudDepthModifier 1234.5678", "ObjectTemplate.submarineHudDepthModifier",
                "1234.57"},
            {"ObjectTemplate.submarineHudDirModifier -0.5", "ObjectTemplate.submarineHudDirModifier", "-0.5"},
            {"ObjectTemplate.exitSpeedMod 1234.5678", "ObjectTemplate.exitSpeedMod", "1234.57"},
            {"ObjectTemplate.disableSpawnPointsOnEnter 1", "ObjectTemplate.disableSpawnPointsOnEnter", "1"},
            {"ObjectTemplate.dontClearTeamOnExit 1", "ObjectTemplate.dontClearTeamOnExit", "1"},
            {"ObjectTemplate.destroyOnExit 1", "ObjectTemplate.destroyOnExit", "1"},
            {"ObjectTemplate.damageForBeingOutSideWorld 0", "ObjectTemplate.damageForBeingOutSideWorld", "0"},
            {"ObjectTemplate.vehicleCameraShake CstExplosion", "ObjectTemplate.vehicleCameraShake", "CstExplosion"},
            {"ObjectTemplate.vehicleFov 1234.5678", "ObjectTemplate.vehicleFov", "1234.57"},
            {"ObjectTemplate.cameraDelayTime -1", "ObjectTemplate.cameraDelayTime", "-1"},
            {"ObjectTemplate.cameraDelayDistance 1234.5678", "ObjectTemplate.cameraDelayDistance", "1234.57"},
            {"ObjectTemplate.forwardMod 0", "ObjectTemplate.forwardMod", "0"},
        });
    // The three flag rows work only because each starts from a new template: on a shared one, 8
    // after 1 would answer 9. The 64 has no word and travels as a number. An up multiplier of 0.6
    // equals the left and right defaults but not its own, 0.4, so it still has to be written.
    scripts.expectSettingsReadBack("ObjectTemplate.create SeatObject \"back seat\"",
        {
            {"ObjectTemplate.seatFlags 1", "ObjectTemplate.seatFlags", "1"},
            {"ObjectTemplate.seatFlags 8", "ObjectTemplate.seatFlags", "8"},
            {"ObjectTemplate.seatFlags 64", "ObjectTemplate.seatFlags", "64"},
            {"ObjectTemplate.seatAnimationUpperBody \"sit up\"", "ObjectTemplate.seatAnimationUpperBody", "sit up"},
            {"ObjectTemplate.seatAnimationLowerBody legs", "ObjectTemplate.seatAnimationLowerBody", "legs"},
            {"ObjectTemplate.leftAngleMultiplier 1234.5678", "ObjectTemplate.leftAngleMultiplier", "1234.57"},
            {"ObjectTemplate.rightAngleMultiplier 0", "ObjectTemplate.rightAngleMultiplier", "0"},
            {"ObjectTemplate.headMaxAngleMultiplier -1", "ObjectTemplate.headMaxAngleMultiplier", "-1"},
            {"ObjectTemplate.upAngleMultiplier 0.6", "ObjectTemplate.upAngleMultiplier", "0.6"},
            {"ObjectTemplate.downAngleMultiplier 1e-05", "ObjectTemplate.downAngleMultiplier", "1e-05"},
        });
    scripts.expectSettingsReadBack("ObjectTemplate.create Obstacle \"tank trap\"",
        {
            {"ObjectTemplate.damage 1234.5678", "ObjectTemplate.damage", "1234.57"},
        });
}

// The write-only settings: the saved lines reload them exactly.
TEST_F(VehicleTemplateCommandsTest, WriteOnlySettingsReloadExactly) {
    // The words are given without their prefixes, and Bar is deliberately one that the ammo bar
    // does not know.
    const std::string lines[] = {"ObjectTemplate.setSoldierExitLocation 1234.5678/0/0 0/-90/0",
        "ObjectTemplate.setPrimaryAmmoBar IconOnly", "ObjectTemplate.setSecondaryAmmoBar Bar",
        "ObjectTemplate.setCrossHairType CrossHair", "ObjectTemplate.setVehicleCategory Air",
        "ObjectTemplate.setVehicleType DefGun", "ObjectTemplate.setToolTipType Unknown",
        "ObjectTemplate.setMinimapIcon \"\"", "ObjectTemplate.setMinimapIconSize 0",
        "ObjectTemplate.submarineData 0.5 0 0 0 0 -1 0", "ObjectTemplate.addPcoPosId 7"};
    // The create line comes first because the lines after it act on the template it makes.
    std::string script = "ObjectTemplate.create PlayerControlObject boat\n";
    for (const std::string& line : lines)
        script += line + "\n";
    scripts.runScript("boat.con", script);
    // The text must be taken before the templates are deleted, as it is all that the second run
    // starts from.
    const std::string saved = ScriptReadBack::scriptOf(vehicle("boat"));
    // Without this, values left from the first run could hide a line that the save had dropped.
    objectTemplateManager->deleteAll();
    scripts.runScript("saved.con", saved);
    // Looked up again, since the template used for the save has been deleted and the script has
    // built another.
    PlayerControlObjectTemplate* boat = vehicle("boat");
    // Stops the test on a failed reload, because the checks below read through this pointer.
    ASSERT_NE(boat, nullptr);
    // Saving again must give the same text. That alone would miss a setting lost in the first run,
    // as both texts would lack it, so the fields are checked too.
    EXPECT_EQ(ScriptReadBack::scriptOf(boat), saved);
    // This is an exact comparison of floats: a position saved as 1234.57 would fail.
    EXPECT_EQ(boat->mSoldierExitPosition, Vec3(1234.5678f, 0, 0));
    EXPECT_EQ(boat->mPrimaryAmmoBar, ABIconOnly);
    // The unknown word was stored as the unknown value, and that value outlives the reload.
    EXPECT_EQ(boat->mSecondaryAmmoBar, ABUnknown);
    EXPECT_EQ(boat->mCrossHairType, CHTCrossHair);
    EXPECT_EQ(boat->mVehicleCategory, VCAir);
    EXPECT_EQ(boat->mVehicleType, VTDefGun);
    // For tool tips, the word Unknown stands for having no tool tip.
    EXPECT_EQ(boat->mToolTipType, TTNoToolTip);
    EXPECT_EQ(boat->mMinimapIcon, "");
    EXPECT_EQ(boat->mMinimapIconSize, 0);
    // The first of the seven submarine values lands in this field; 0.5 has an exact binary form.
    EXPECT_EQ(boat->mSubmarine.oxygenUsagerate, 0.5f);
    // One entry, not two: the reload filled a new template and did not append to the old list.
    EXPECT_EQ(boat->mPcoPosIds, std::vector<int>{7});
}

}  // namespace
}  // namespace tarvos::test
