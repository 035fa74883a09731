// The AITemplatePlugIn commands of the control parameters as the AI scripts run them in the running engine:
// the control-info plug-in's fresh values, where each write lands, the controls as words and their bit sets,
// the camera limits in degrees, and the aircraft's own commands found only on the 3d kind.
#include "tests/support/RunningEngine.h"

#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplateRegistry.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace tarvos::test::template_plugin_control_commands {
namespace {

using namespace quor::gw::ai;

// Writes control parameters through the console and compares them with the settings of the plug-in
// that the registry returns. Commands reach whichever plug-in was created or selected last, so the
// tests create first, then write, then read. Three forms of value pass through: plain floats,
// inputs given as words and kept as numbers, and angles given in degrees and kept in radians. The
// bit sets are read-only and computed from the chosen inputs. This is the reply for a command not
// found on the active plug-in's kind.
constexpr const char* kUnknown = "Unknown object or method!";

// Every test has an engine of its own, so plug-in names can recur from test to test.
class AITemplatePlugInControlCommandsTest : public ::testing::Test {
protected:
    // Gives null for a missing name or another kind, and the callers don't check, so the create
    // before it has to have worked.
    template <class Kind = AITemplateControlInfo>
    Kind* plugIn(const std::string& name) {
        return dynamic_cast<Kind*>(aiTemplatePlugInManagerImpl()->getTemplatePlugIn(name));
    }
    // Also leaves the new plug-in active, which the lines after each call rely on. The name goes
    // into the line unquoted, so it must hold no blanks.
    void create(const std::string& type, const std::string& name) {
        EXPECT_EQ(engine.run("AITemplatePlugIn.create " + type + " " + name),
            "AITemplatePlugIn '" + name + "' successfully created");
    }

    RunningEngine engine;
};

// PINone reads back as a word but adds no bit, so the three control sets of a fresh plug-in are 0.
// These sets refuse writes, while the other properties take exactly one value.
TEST_F(AITemplatePlugInControlCommandsTest, AFreshControlInfoReadsItsDefaults) {
    create("ControlInfo", "jeep");
    engine.expectSteps({
        {"AITemplatePlugIn.driveControls", "0"},
        {"AITemplatePlugIn.aimControls", "0"},
        {"AITemplatePlugIn.lookControls", "0"},
        {"AITemplatePlugIn.throttleSensitivity", "0"},
        {"AITemplatePlugIn.lookHorizontalScale", "0"},
        {"AITemplatePlugIn.maxSpeedBumpinessFallOff", "0.002"},
        {"AITemplatePlugIn.driveThrottleControl", "PINone"},
        {"AITemplatePlugIn.lookHorizontalControl", "PINone"},
        {"AITemplatePlugIn.driveControls 1", "Property is only readable!"},
        {"AITemplatePlugIn.throttleSensitivity 1 2", "Properties only takes one argument!"},
        {"AITemplatePlugIn.setCameraRelativeMinRotationDeg", "Too few arguments, the min no of arguments is 1!"},
    });
}

// Every value its own distinct number, so a row bound to its neighbour's accessor shows.
TEST_F(AITemplatePlugInControlCommandsTest, EachParameterWriteLandsInItsOwnValue) {
    // Pairs each command with the settings field it should reach. The row's index makes its value:
    // row 0 gets 0.5, row 1 gets 1.5, up to 18.5 for the last. Halves are exact in a float, so
    // plain equality works, and a new row gets its own number without further change.
    const struct {
        const char* command;
        float ControlInfoSettings::*field;
    } floats[] = {
        {"throttleSensitivity", &ControlInfoSettings::throttleSensitivity},
        {"pitchSensitivity", &ControlInfoSettings::pitchSensitivity},
        {"rollSensitivity", &ControlInfoSettings::rollSensitivity},
        {"yawSensitivity", &ControlInfoSettings::yawSensitivity},
        {"throttleLookAhead", &ControlInfoSettings::throttleLookAhead},
        {"pitchLookAhead", &ControlInfoSettings::pitchLookAhead},
        {"rollLookAhead", &ControlInfoSettings::rollLookAhead},
        {"yawLookAhead", &ControlInfoSettings::yawLookAhead},
        {"throttleScale", &ControlInfoSettings::throttleScale},
        {"pitchScale", &ControlInfoSettings::pitchScale},
        {"rollScale", &ControlInfoSettings::rollScale},
        {"yawScale", &ControlInfoSettings::yawScale},
        {"lookVerticalSensitivity", &ControlInfoSettings::lookVerticalSensitivity},
        {"lookHorizontalSensitivity", &ControlInfoSettings::lookHorizontalSensitivity},
        {"lookVerticalLookAhead", &ControlInfoSettings::lookVerticalLookAhead},
        {"lookHorizontalLookAhead", &ControlInfoSettings::lookHorizontalLookAhead},
        {"lookVerticalScale", &ControlInfoSettings::lookVerticalScale},
        {"lookHorizontalScale", &ControlInfoSettings::lookHorizontalScale},
        {"maxSpeedBumpinessFallOff", &ControlInfoSettings::maxSpeedBumpinessFallOff},
    };
    using namespace quor::tal2::io;
    // Gives the word typed, the number it should become and the field that should hold it. The six
    // inputs differ from each other and from the four used for the aircraft's controls below.
    const struct {
        const char* command;
        const char* word;
        PlayerInputMap input;
        PlayerInputMap ControlInfoSettings::*field;
    } controls[] = {
        {"driveThrottleControl", "PIThrottle", PIThrottle, &ControlInfoSettings::driveThrottleControl},
        {"driveTurnControl", "PIYaw", PIYaw, &ControlInfoSettings::driveTurnControl},
        {"aimVerticalControl", "PIPitch", PIPitch, &ControlInfoSettings::aimVerticalControl},
        {"aimHorizontalControl", "PIRoll", PIRoll, &ControlInfoSettings::aimHorizontalControl},
        {"lookVerticalControl", "PIMouseLookY", PIMouseLookY, &ControlInfoSettings::lookVerticalControl},
        {"lookHorizontalControl", "PIMouseLookX", PIMouseLookX, &ControlInfoSettings::lookHorizontalControl},
    };
    // The 3d kind, because both the common commands and the aircraft's are found on it.
    create("ControlInfo3d", "plane");
    // All writes are done before anything is read back, so a command that overwrote another's
    // field would be caught; checking right after each write would miss it.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(engine.run("AITemplatePlugIn." + std::string(floats[i].command) + " " + std::to_string(i) + ".5"),
            "");
    for (const auto& c : controls)
        EXPECT_EQ(engine.run("AITemplatePlugIn." + std::string(c.command) + " " + c.word), "");
    // -720 is two full turns and is kept as given: the roll angle, unlike the camera limits, is
    // not held within a half turn.
    engine.expectSteps({
        {"AITemplatePlugIn.maxClimbAngle 30", ""},
        {"AITemplatePlugIn.maxRollAngle -720", ""},
        {"AITemplatePlugIn.driveRollControl PIFire", ""},
        {"AITemplatePlugIn.drivePitchControl PIUse", ""},
        {"AITemplatePlugIn.aimThrottleControl PIWalk", ""},
        {"AITemplatePlugIn.aimRollControl PIRun", ""},
    });

    const AITemplateControlInfo3d* plane = plugIn<AITemplateControlInfo3d>("plane");
    // Checked both in the settings and through the console, since a read and a write bound to the
    // same wrong field would agree with each other.
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(plane->settings().*floats[i].field, static_cast<float>(i) + 0.5f) << floats[i].command;
        EXPECT_EQ(engine.run("AITemplatePlugIn." + std::string(floats[i].command)), std::to_string(i) + ".5");
    }
    for (const auto& c : controls) {
        EXPECT_EQ(engine.run("AITemplatePlugIn." + std::string(c.command)), c.word);
        EXPECT_EQ(plane->settings().*c.field, c.input) << c.command;
    }
    engine.expectSteps({
        {"AITemplatePlugIn.maxClimbAngle", "30"},
        {"AITemplatePlugIn.maxRollAngle", "-720"},
        {"AITemplatePlugIn.driveRollControl", "PIFire"},
        {"AITemplatePlugIn.drivePitchControl", "PIUse"},
        {"AITemplatePlugIn.aimThrottleControl", "PIWalk"},
        {"AITemplatePlugIn.aimRollControl", "PIRun"},
    });
    // The aircraft's values live in a settings block of their own beside the common one.
    const ControlInfo3dSettings& aircraft = plane->settings3d();
    EXPECT_EQ(aircraft.maxClimbAngle, 30.0f);
    EXPECT_EQ(aircraft.maxRollAngle, -720.0f);
    EXPECT_EQ(aircraft.driveRollControl, PIFire);
    EXPECT_EQ(aircraft.drivePitchControl, PIUse);
    EXPECT_EQ(aircraft.aimThrottleControl, PIWalk);
    EXPECT_EQ(aircraft.aimRollControl, PIRun);
}

// Bit n for a control of number n below 32; the 3d kind counts its pitch and roll with driving and its
// throttle and roll with aiming.
TEST_F(AITemplatePlugInControlCommandsTest, TheControlsBitSetsCountTheInputsBelow32) {
    // PIThrottle gives 8 and PIYaw 1, so together 9; PIThrottle on both controls stays 8, since
    // the bits are or-ed. Pitch and roll add 6 on the 3d kind: 9 + 6 = 15. PIFire is 256 and PIUse
    // 1024, together 1280. PICrouch gives 2^29 = 536870912. PISayAll and PIMap are too high to
    // have a bit, and words that name no input add none either.
    const struct {
        const char* type;
        std::vector<std::string> lines;
        const char* command;
        const char* bits;
    } cases[] = {
        {"ControlInfo", {"driveThrottleControl PIThrottle", "driveTurnControl PIYaw"}, "driveControls", "9"},
        {"ControlInfo", {"driveThrottleControl PIThrottle", "driveTurnControl PIThrottle"}, "driveControls", "8"},
        {"ControlInfo3d",
            {"driveThrottleControl PIThrottle", "driveTurnControl PIYaw", "drivePitchControl PIPitch",
                "driveRollControl PIRoll"},
            "driveControls", "15"},
        {"ControlInfo3d", {"drivePitchControl PIPitch", "lookVerticalControl PIFire"}, "lookControls", "256"},
        {"ControlInfo3d", {"aimThrottleControl PIFire", "aimRollControl PIUse"}, "aimControls", "1280"},
        {"ControlInfo", {"aimVerticalControl PISayAll", "aimHorizontalControl PIMap"}, "aimControls", "0"},
        {"ControlInfo", {"lookVerticalControl PINone", "lookHorizontalControl PICrouch"}, "lookControls", "536870912"},
        {"ControlInfo", {"driveThrottleControl pithrottle", "driveTurnControl c_PIThrottle"}, "driveControls", "0"},
    };
    int made = 0;
    for (const auto& c : cases) {
        // A new plug-in for each row, so that no control set by an earlier row remains in the
        // bits.
        create(c.type, "p" + std::to_string(made++));
        for (const std::string& line : c.lines)
            EXPECT_EQ(engine.run("AITemplatePlugIn." + line), "") << line;
        // The row's first line serves as its label on failure, so a row needs at least one line.
        EXPECT_EQ(engine.run(std::string("AITemplatePlugIn.") + c.command), c.bits) << c.lines.front();
    }
    // Still on the plug-in of the last row, whose two words named no input: they read back empty,
    // not as PINone. PISayAll reads back as its word although it adds no bit.
    engine.expectSteps({
        {"AITemplatePlugIn.driveThrottleControl", ""},
        {"AITemplatePlugIn.driveTurnControl", ""},
        {"AITemplatePlugIn.aimVerticalControl PISayAll", ""},
        {"AITemplatePlugIn.aimVerticalControl", "PISayAll"},
    });
}

// Angles beyond a half turn are cut to it and not wrapped round: 200 degrees becomes pi, where
// wrapping would give -160 degrees, and -400 becomes -pi, where it would give -40.
TEST_F(AITemplatePlugInControlCommandsTest, TheCameraLimitsAreGivenInDegreesAndKeptInRadiansWithinAHalfTurn) {
    constexpr float pi = std::numbers::pi_v<float>;
    create("ControlInfo", "turret");
    // One argument holds all three angles, parted by slashes; the later line shows that commas do
    // as well.
    engine.expectSteps({
        {"AITemplatePlugIn.setCameraRelativeMinRotationDeg -90/-45/0", ""},
        {"AITemplatePlugIn.setCameraRelativeMaxRotationDeg 200/90/-400", ""},
    });
    const AITemplateControlInfo* turret = plugIn("turret");
    // Held as copies, so the checks after the next writes have to ask the plug-in again.
    const quor::tal2::Vec3 min = turret->getCameraRelativeMinRotation();
    const quor::tal2::Vec3 max = turret->getCameraRelativeMaxRotation();
    EXPECT_FLOAT_EQ(min.x, -pi / 2);
    EXPECT_FLOAT_EQ(min.y, -pi / 4);
    EXPECT_EQ(min.z, 0.0f);
    // Exact equality, as a limited angle is the bound itself; the converted ones such as 90
    // degrees are compared with tolerance because of rounding.
    EXPECT_EQ(max.x, pi);
    EXPECT_FLOAT_EQ(max.y, pi / 2);
    EXPECT_EQ(max.z, -pi);
    engine.expectSteps({
        {"AITemplatePlugIn.setCameraRelativeMinRotationDeg 10,20,30", ""},
        {"AITemplatePlugIn.setCameraRelativeMaxRotationDeg 1/2",
            "Wrong argument 1: \"1/2\" does not read as tal2::Vec3!"},
    });
    // 30 degrees is pi / 6, so the third number of the comma form arrived as z.
    EXPECT_FLOAT_EQ(turret->getCameraRelativeMinRotation().z, pi / 6);
    // With two numbers in place of three the whole argument is refused, and x stays at pi instead
    // of becoming 1 degree.
    EXPECT_EQ(turret->getCameraRelativeMaxRotation().x, pi) << "the refused line changed nothing";
}

// Covers reads and writes alike: on a plain control info neither finds the command, so a write
// can't be lost silently.
TEST_F(AITemplatePlugInControlCommandsTest, TheAircraftsCommandsNeedThe3dKind) {
    create("ControlInfo", "jeep");
    engine.expectSteps({
        {"AITemplatePlugIn.maxClimbAngle", kUnknown},
        {"AITemplatePlugIn.maxRollAngle 30", kUnknown},
        {"AITemplatePlugIn.driveRollControl", kUnknown},
        {"AITemplatePlugIn.drivePitchControl PIPitch", kUnknown},
        {"AITemplatePlugIn.aimThrottleControl", kUnknown},
        {"AITemplatePlugIn.aimRollControl", kUnknown},
        {"AITemplatePlugIn.coverValue", kUnknown},
    });
    // Becomes the active plug-in in place of jeep, and with that the aircraft's commands are
    // found.
    create("ControlInfo3d", "plane");
    // The 2 written to plane does not show on jeep, which still reads 0: the values belong to the
    // plug-in and not to the command. Once a Cover is active, even the common control commands are
    // gone.
    engine.expectSteps({
        {"AITemplatePlugIn.maxClimbAngle", "0"},
        {"AITemplatePlugIn.throttleSensitivity 2", ""},
        {"AITemplatePlugIn.throttleSensitivity", "2"},
        {"AITemplatePlugIn.coverValue", kUnknown},
        {"AITemplatePlugIn.active jeep", ""},
        {"AITemplatePlugIn.throttleSensitivity", "0"},
        {"AITemplatePlugIn.create Cover wall", "AITemplatePlugIn 'wall' successfully created"},
        {"AITemplatePlugIn.driveControls", kUnknown},
        {"AITemplatePlugIn.setCameraRelativeMaxRotationDeg 1/2/3", kUnknown},
    });
}

}  // namespace
}  // namespace tarvos::test::template_plugin_control_commands
