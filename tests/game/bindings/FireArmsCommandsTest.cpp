// The commands of firearm templates on the running engine's console: what they read, store and refuse, the
// lines the template writes back, and that every setting survives a save and a reload.
#include "anim/machine/AnimationStateMachine.h"
#include "core/SmartItf.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IFireArms.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/firearms/FireArms.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Every test gets a new fixture object, so engine, scripts and name counter start afresh and
// nothing stored by one test reaches the next. The tests drive a template through console lines
// and then check two sides: the reply text, and the fields of the active template.
class FireArmsCommandsTest : public ::testing::Test {
protected:
    // Returns the console's reply, which is empty for a setter that was accepted. A create line
    // replies with the new template's name, which most tests ignore.
    std::string run(const std::string& line) { return engine.run(line); }
    // Looks the template up again at each call, so after another create line it gives the newest
    // one. A firearm template must be active: the active pointer is used unchecked, and the cast
    // relies on the class id asked for.
    FireArmsTemplate* active() {
        return static_cast<FireArmsTemplate*>(
            objectTemplateManager->getActiveObjectTemplate()->queryImplementation(CID_FireArmsTemplate));
    }
    // The lines a new template writes after its create line once the script has run on it.
    std::string linesOf(const std::string& script) {
        // The create line makes the new template the active one, which the script's lines then act
        // on, so it has to run first. Counting up gives gun1, gun2 and so on, so several calls in
        // one test each start from default settings.
        run("ObjectTemplate.create FireArms gun" + std::to_string(++mMade));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns a string.
        EXPECT_EQ(scripts.runScript("gun.con", script), "");
        const std::string text = ScriptReadBack::scriptOf(objectTemplateManager->getActiveObjectTemplate());
        // Cuts off everything up to the first line break, which is the create line with its
        // changing name, so callers can compare the rest with fixed text. With no line break, npos
        // + 1 wraps to 0 and the whole text is returned.
        return text.substr(text.find('\n') + 1);
    }

    // Must stay declared before scripts, whose initializer uses engine.disk(). Members are built
    // in declaration order and destroyed in reverse, so the engine also outlives scripts.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};

private:
    // Raised before use, so the first name is gun1 and does not clash with the plain "gun" that
    // tests create themselves.
    int mMade = 0;
};

// All steps run on one template, so a read sees what an earlier step stored. Default reads
// therefore have to come before the line that changes the same setting.
TEST_F(FireArmsCommandsTest, PropertiesReadTheirDefaultsAndStoreWhatTheyAreGiven) {
    ASSERT_TRUE(engine.started());
    run("ObjectTemplate.create FireArms gun");
    // Each step is a console line and the exact reply expected. A property without an argument
    // reads, and with one it stores and replies nothing. type and magType are two names for one
    // setting: after "magType 2" type reads 2, and after "type 1" magType reads 1. Input words are
    // stored as numbers, so c_PIAltFire reads back as 23.
    engine.expectSteps({
        {"ObjectTemplate.crossHairIcon", "hk.tga"},
        {"ObjectTemplate.ammoBarPosY", "-11"},
        {"ObjectTemplate.projectileTemplate", ""},
        {"ObjectTemplate.inputFire", "8"},
        {"ObjectTemplate.inputReload", "24"},
        {"ObjectTemplate.zoomFov", "-1"},
        {"ObjectTemplate.magType 2", ""},
        {"ObjectTemplate.type", "2"},
        {"ObjectTemplate.type 1", ""},
        {"ObjectTemplate.magType", "1"},
        {"ObjectTemplate.coolDownPerSec 3", ""},
        {"ObjectTemplate.coolDownPerSec", "3"},
        {"ObjectTemplate.unZoomBetweenFireTime 0.5", ""},
        {"ObjectTemplate.unZoomBetweenFireTime", "0.5"},
        {"ObjectTemplate.setInputFire c_PIAltFire", ""},
        {"ObjectTemplate.inputFire", "23"},
        {"ObjectTemplate.numOfMag -1", ""},
        {"ObjectTemplate.numOfMag", "-1"},
        {"ObjectTemplate.magSize 12abc", "Wrong argument 1: \"12abc\" does not read as int!"},
        {"ObjectTemplate.setFireDev 1 2", "Too few arguments, the min no of arguments is 3!"},
        // Commands of other kinds do not reach a firearm.
        {"ObjectTemplate.radius", "Unknown object or method!"},
        {"ObjectTemplate.fireAllAtOnce", "Unknown object or method!"},
    });
    FireArmsTemplate* t = active();
    // The console takes cooling per second, but the template keeps it per tick: 3 per second is
    // stored as 0.1, which is 30 ticks to a second. Reading the property multiplies back to 3.
    EXPECT_FLOAT_EQ(t->fireArmsSettings().coolDownPerTick, 0.1f);
    // The refused lines must not have changed anything. "12abc" is rejected whole rather than read
    // as 12, so the size is still the default 30, and the setFireDev line that was one argument
    // short left its maximum at 0.
    EXPECT_EQ(t->getMagSize(), 30);
    EXPECT_EQ(t->fireArmsSettings().fireDevMax, 0.0f);

    // Without a firearm active the commands are not found.
    run("ObjectTemplate.create Projectile bullet");
    // The create line made the projectile active, so magSize, which is a known command for the
    // gun, now gets the same reply as a name that does not exist.
    EXPECT_EQ(run("ObjectTemplate.magSize 8"), "Unknown object or method!");
}

// Runs all rows on one template without resetting it. Each row states both settings as they should
// be after its line, which also shows that setting one leaves the other alone: the cross hair
// stays CHTCrossHair through all the ammo rows.
TEST_F(FireArmsCommandsTest, EnumerationWordsNeverFailAndMapUnknownWordsPastTheLastValue) {
    run("ObjectTemplate.create FireArms gun");
    struct Case {
        const char* line;
        int crossHair;
        int ammo;
    };
    // Words match with or without their prefix, as IconNoText and ATIconNoText show, but the case
    // has to be right: "icon" gives CHTUnknown. The row order matters: "icon" follows "Icon" to
    // show that an unknown word overwrites a good value, and "Icon" follows "IconNoText" to show
    // that the two are told apart.
    const Case cases[] = {
        {"ObjectTemplate.setCrossHairType Icon", CHTIcon, ATNone},
        {"ObjectTemplate.setCrossHairType icon", CHTUnknown, ATNone},
        {"ObjectTemplate.setCrossHairType CHTCrossHair", CHTCrossHair, ATNone},
        {"ObjectTemplate.setHudAmmoType IconNoText", CHTCrossHair, ATIconNoText},
        {"ObjectTemplate.setHudAmmoType ATIconNoText", CHTCrossHair, ATIconNoText},
        {"ObjectTemplate.setHudAmmoType Icon", CHTCrossHair, ATIcon},
        {"ObjectTemplate.setHudAmmoType Lots", CHTCrossHair, ATUnknown},
    };
    for (const Case& c : cases) {
        // The reply is empty even for an unknown word, so only the stored value tells a script's
        // spelling mistake from a valid setting. Adding the line to the message names the row that
        // failed.
        EXPECT_EQ(run(c.line), "") << c.line;
        EXPECT_EQ(active()->fireArmsSettings().crossHairType, c.crossHair) << c.line;
        EXPECT_EQ(active()->fireArmsSettings().hudAmmoType, c.ammo) << c.line;
    }
    // Neither has a read form.
    EXPECT_EQ(run("ObjectTemplate.setCrossHairType"), "Too few arguments, the min no of arguments is 1!");
}

// Each accepted addFireArmsPosition appends to two parallel lists, so the position and the
// rotation at one index belong to the same barrel.
TEST_F(FireArmsCommandsTest, BarrelsAreAddedInCallOrderAndBundleCommandsReachTheTemplate) {
    run("ObjectTemplate.create FireArms rocketPod");
    // The fourth barrel lacks its rotation and is refused before either list grows, which keeps
    // them at three entries each. addTemplate is accepted although this test has created no
    // template called pod, and useAsBone then applies to the part just added.
    engine.expectSteps({
        {"ObjectTemplate.addFireArmsPosition 1/0/0 0/0/0", ""},
        {"ObjectTemplate.addFireArmsPosition 2/0/0 10/0/0", ""},
        {"ObjectTemplate.addFireArmsPosition 3/0/0 20/5/0", ""},
        {"ObjectTemplate.addFireArmsPosition 4/0/0", "Too few arguments, the min no of arguments is 2!"},
        // An animated bundle's commands work as on a bundle.
        {"ObjectTemplate.addTemplate pod", ""},
        {"ObjectTemplate.useAsBone 1/2/3", ""},
    });
    FireArmsTemplate* t = active();
    EXPECT_EQ(t->fireArmsSettings().firingPositions, (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(t->fireArmsSettings().firingRotations, (std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {20, 5, 0}}));
    // ASSERT, because the next line indexes the first bone part and must not run on an empty list.
    ASSERT_EQ(t->getBoneParts().size(), 1u);
    EXPECT_EQ(t->getBoneParts()[0].skinOffset, Vec3(1, 2, 3));
    // Asking for the animated bundle class gives the very same object, which is how the bundle
    // commands above reach a firearm. The class id stays that of the firearm template itself.
    EXPECT_EQ(t->queryImplementation(CID_AnimatedBundleTemplate), t);
    EXPECT_EQ(t->getClassID(), CID_FireArmsTemplate);
    // queryInterface gives an untyped result, so the interface id and the type in the cast have to
    // name the same interface.
    auto* weapon = static_cast<IFireArmsTemplate*>(t->queryInterface(IID_IFireArmsTemplate));
    ASSERT_NE(weapon, nullptr);
    // Set after the interface pointer was fetched, so the read below shows that the interface
    // looks at the template's current setting and not at a copy from the time of the query.
    run("ObjectTemplate.projectileTemplate rocket");
    EXPECT_EQ(weapon->getProjectileTemplate(), "rocket");
}

// The command turns a state name into the state's number when it runs. The machine and its states
// must therefore exist before the line that names one.
TEST_F(FireArmsCommandsTest, FireCameraShakeStateIsFoundInTheActiveMachineWithoutRegardToCase) {
    // Idle is created before FireShake, so a lookup that simply returned the first state would not
    // pass.
    engine.expectSteps({
        {"AnimationStateMachine.init", ""},
        {"AnimationStateMachine.createState Idle", ""},
        {"AnimationStateMachine.createState FireShake", ""},
        {"ObjectTemplate.create FireArms gun", "gun"},
        {"ObjectTemplate.setFireCameraShakeAnimationState fireSHAKE", ""},
    });
    // The expected number is asked of the machine under the name as created, so the test does not
    // depend on how states are numbered.
    const int shake = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState("FireShake");
    EXPECT_EQ(active()->fireArmsSettings().fireCameraShakeState, shake);
    // linesOf creates another template, so from here on the active one is gun1 and no longer gun.
    // The state is saved by name, not by number. The search only wants that one line, since the
    // template writes others around it.
    EXPECT_NE(linesOf("ObjectTemplate.setFireCameraShakeAnimationState FireShake\n")
                  .find("ObjectTemplate.setFireCameraShakeAnimationState FireShake\n"),
        std::string::npos);
    // A name the machine does not know replaces the state set before with -1; the earlier value is
    // not kept.
    run("ObjectTemplate.setFireCameraShakeAnimationState Missing");
    EXPECT_EQ(active()->fireArmsSettings().fireCameraShakeState, -1);

    // Puts a real state back first, so that there is a value other than -1 to be kept once the
    // machine is gone.
    run("ObjectTemplate.setFireCameraShakeAnimationState FireShake");
    quor::anim::AnimationStateMachine::discard();
    // With no machine there is nothing to look the name up in, and the command leaves the setting
    // as it was. Idle is a different state from FireShake, so a change would show. shake is a
    // plain number fetched earlier and stays usable after the discard.
    run("ObjectTemplate.setFireCameraShakeAnimationState Idle");
    EXPECT_EQ(active()->fireArmsSettings().fireCameraShakeState, shake);
    // The machine is reached through static functions and not through the fixture, so the test
    // puts one back before it ends.
    quor::anim::AnimationStateMachine::init();
}

// Compares the whole text after the create line, so a line too many fails just as a missing one
// does.
TEST_F(FireArmsCommandsTest, LinesAreWrittenOnlyUnderTheirConditions) {
    // These three are written even at their default values, as the empty script in the first row
    // shows.
    const std::string always = "ObjectTemplate.magSize 30\nObjectTemplate.numOfMag 3\nObjectTemplate.velocity 200\n";
    // Also written in every row. The last row expects it with 0 in place of the default -1.
    const std::string last = "ObjectTemplate.timeToNotAllowChange -1\n";
    struct Case {
        const char* name;
        const char* script;
        std::string lines;
    };
    // Several settings are accepted by the console yet dropped on saving. Barrel and projectile
    // positions need a projectile template, and the recoil settings need setHasRecoilForce 1. That
    // condition is checked when the template is written, not when the setting is made, so
    // recoilSpeed may come before the flag in the script. The kick row changes just the last part
    // of its value, so the comparison with the default has to cover that part too.
    const Case cases[] = {
        {"a default template", "", always + last},
        {"no projectile: no position lines",
            "ObjectTemplate.projectilePosition 1/2/3\nObjectTemplate.addFireArmsPosition 1/0/0 0/0/0\n", always + last},
        {"recoil motion without recoil force",
            "ObjectTemplate.recoilSpeed 5\nObjectTemplate.recoilSize 2\nObjectTemplate.setGoBackOnRecoil 0\n"
            "ObjectTemplate.setRecoilForceUp CRD_NONE/2/0/0\n",
            always + last},
        {"recoil motion with recoil force",
            "ObjectTemplate.recoilSpeed 5\nObjectTemplate.recoilSize 2\nObjectTemplate.setHasRecoilForce 1\n",
            always + "ObjectTemplate.recoilSpeed 5\nObjectTemplate.recoilSize 2\nObjectTemplate.setHasRecoilForce 1\n" +
                last},
        {"a kick that differs only in its flag",
            "ObjectTemplate.setHasRecoilForce 1\nObjectTemplate.setRecoilForceUp CRD_NONE/1/0/1\n",
            always + "ObjectTemplate.setHasRecoilForce 1\nObjectTemplate.setRecoilForceUp CRD_NONE/1/0/1\n" + last},
        {"no time to not allow a change", "ObjectTemplate.timeToNotAllowChange 0\n",
            always + "ObjectTemplate.timeToNotAllowChange 0\n"},
    };
    for (const Case& c : cases) {
        // The row's name is attached to failures inside linesOf as well, such as a script line
        // that gives an error. linesOf makes a new template each time, so rows do not influence
        // one another.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.script), c.lines);
    }
}

TEST_F(FireArmsCommandsTest, ATemplateWithEverySettingChangedWritesAllOfThem) {
    // The script below names FireShake, so the state has to exist first; otherwise the setting
    // would become -1 and the name would be lost.
    engine.expectSteps({
        {"AnimationStateMachine.init", ""},
        {"AnimationStateMachine.createState Idle", ""},
        {"AnimationStateMachine.createState FireShake", ""},
    });
    // Values are chosen to differ from the defaults, such as ammoBarPosY 11 against -11, because
    // many settings are not written at their default. The projectile template and
    // setHasRecoilForce must stay in the list, or the position and recoil lines would not be
    // saved. Names with a space are quoted. A new setting belongs here as well as in the test
    // below.
    scripts.expectScriptReadsBack("gun",
        "ObjectTemplate.create FireArms gun\n"
        "ObjectTemplate.projectileTemplate \"rifle bullet\"\n"
        "ObjectTemplate.projectilePosition 0/0.1/1.5\n"
        "ObjectTemplate.addFireArmsPosition 0.5/0/0 0/0/0\n"
        "ObjectTemplate.addFireArmsPosition -0.5/0/0 0/5/-10\n"
        "ObjectTemplate.setTracerTemplate tracer CRD_UNIFORM/2/4/0\n"
        "ObjectTemplate.visibleBarrelTemplate barrel\n"
        "ObjectTemplate.magSize 8\n"
        "ObjectTemplate.numOfMag -1\n"
        "ObjectTemplate.velocity 1234.5677\n"
        "ObjectTemplate.GUIIndex 4\n"
        "ObjectTemplate.hideDuringFireTime 0.25\n"
        "ObjectTemplate.autoReload 1\n"
        "ObjectTemplate.magType 2\n"
        "ObjectTemplate.ammoType 3\n"
        "ObjectTemplate.reloadtime 2.5\n"
        "ObjectTemplate.recoilSpeed 20\n"
        "ObjectTemplate.recoilSize 0.5\n"
        "ObjectTemplate.roundOfFire 600\n"
        "ObjectTemplate.fireingForce 50\n"
        "ObjectTemplate.setInputFire c_PIAltFire\n"
        "ObjectTemplate.setInputReload c_PIFire\n"
        "ObjectTemplate.autoFire 1\n"
        "ObjectTemplate.zoomFov 0.5\n"
        "ObjectTemplate.SoldierZoomFov 0.75\n"
        "ObjectTemplate.soldierZoomPosition 0/-0.1/0.2\n"
        "ObjectTemplate.soldierCameraPosition 0.1/0/0\n"
        "ObjectTemplate.useScope 1\n"
        "ObjectTemplate.UnZoomBetweenFireTime 0.5\n"
        "ObjectTemplate.fireInCameraDof 1\n"
        "ObjectTemplate.rotationalSpeed 0/0/30\n"
        "ObjectTemplate.selfDestroy 1\n"
        "ObjectTemplate.fireDelay 0.5\n"
        "ObjectTemplate.heatAddWhenFire 0.125\n"
        "ObjectTemplate.coolDownPerSec 3\n"
        "ObjectTemplate.fireOnce 1\n"
        "ObjectTemplate.altFireOnce 1\n"
        "ObjectTemplate.delayToUse 0.5\n"
        "ObjectTemplate.addRootSpeed 0\n"
        "ObjectTemplate.setMinDev 0.01\n"
        "ObjectTemplate.setFireDev 0.1 0.02 0.005\n"
        "ObjectTemplate.setHasRecoilForce 1\n"
        "ObjectTemplate.setGoBackOnRecoil 0\n"
        "ObjectTemplate.setRecoilForceUp CRD_UNIFORM/0.5/1.5/0\n"
        "ObjectTemplate.setRecoilForceLeftRight CRD_NORMAL/0/0.25/1\n"
        "ObjectTemplate.changeWeaponWhenNoAmmo 1\n"
        "ObjectTemplate.destroyVehicleWhenNoAmmo 1\n"
        "ObjectTemplate.velocityDependentOnHeat 1\n"
        "ObjectTemplate.timeToNotAllowChange 0.05\n"
        "ObjectTemplate.projectile2Template \"second shell\"\n"
        "ObjectTemplate.visibleDummyProjectileTemplate dummy\n"
        "ObjectTemplate.startUnloaded 1\n"
        "ObjectTemplate.setFireCameraShakeAnimationState FireShake\n"
        "ObjectTemplate.setHudAmmoType ATIconNoText\n"
        "ObjectTemplate.ammoIcon ammo.tga\n"
        "ObjectTemplate.ammoBar bar.tga\n"
        "ObjectTemplate.ammoBarFill \"bar fill.tga\"\n"
        "ObjectTemplate.ammoBarSize 64\n"
        "ObjectTemplate.ammoBarPosX 0\n"
        "ObjectTemplate.ammoBarPosY 11\n"
        "ObjectTemplate.ammoBarTextPosX -6\n"
        "ObjectTemplate.ammoBarTextPosY 0\n"
        "ObjectTemplate.hasMag 0\n"
        "ObjectTemplate.setCrossHairType CHTCrossHair\n"
        "ObjectTemplate.crossHairIcon cross.tga\n"
        "ObjectTemplate.scopeIcon scope.tga\n"
        "ObjectTemplate.sightIcon sight.tga\n"
        "ObjectTemplate.sniperSight 1\n"
        "ObjectTemplate.timeDelayOnOverHeat 4\n"
        "ObjectTemplate.asynchronyFire 1\n"
        "ObjectTemplate.weaponLink 2\n"
        "ObjectTemplate.selectInhibitLink 0\n"
        "ObjectTemplate.blastAmmoCount 1\n"
        "ObjectTemplate.allowReloadOnEmptyClipOnly 1\n"
        "ObjectTemplate.disableWhenFired 1\n"
        "ObjectTemplate.ejectClipTime 0.75\n");
}

// One awkward value per setting that reads back, set on a fresh template, saved, reloaded and read back.
TEST_F(FireArmsCommandsTest, EverySettingReadsBackAfterASaveAndAReload) {
    // Recoil speed and size are saved only while the recoil force is on. Without this line in
    // front, a reload would bring back their defaults.
    const std::string recoil = "ObjectTemplate.setHasRecoilForce 1\n";
    // Each row holds the lines to run, the line that reads the setting, and the reply expected.
    // Reads show six significant digits, so 1234.5678 comes back as 1234.57. The template's own
    // name has a space, so its create line needs quotes too. Zeros and empty strings check that
    // such values are saved where they differ from the default: crossHairIcon "" must not come
    // back as hk.tga. 2147483647 is the largest 32-bit int. projectilePosition sets a projectile
    // first because it is not saved without one.
    scripts.expectSettingsReadBack("ObjectTemplate.create FireArms \"big gun\"",
        {
            {"ObjectTemplate.projectileTemplate \"tank shell\"", "ObjectTemplate.projectileTemplate", "tank shell"},
            {"ObjectTemplate.projectile2Template \"second shell\"", "ObjectTemplate.projectile2Template",
                "second shell"},
            {"ObjectTemplate.visibleDummyProjectileTemplate \"dummy shell\"",
                "ObjectTemplate.visibleDummyProjectileTemplate", "dummy shell"},
            {"ObjectTemplate.visibleBarrelTemplate \"long barrel\"", "ObjectTemplate.visibleBarrelTemplate",
                "long barrel"},
            {"ObjectTemplate.projectileTemplate shell\nObjectTemplate.projectilePosition 1234.5678/0/-1",
                "ObjectTemplate.projectilePosition", "1234.57/0/-1"},
            {"ObjectTemplate.velocity 1234.5678", "ObjectTemplate.velocity", "1234.57"},
            {"ObjectTemplate.rotationalSpeed 0/1234.5678/0", "ObjectTemplate.rotationalSpeed", "0/1234.57/0"},
            {"ObjectTemplate.addRootSpeed 0", "ObjectTemplate.addRootSpeed", "0"},
            {"ObjectTemplate.fireingForce 1234.5678", "ObjectTemplate.fireingForce", "1234.57"},
            {"ObjectTemplate.asynchronyFire 1", "ObjectTemplate.asynchronyFire", "1"},
            {"ObjectTemplate.blastAmmoCount 1", "ObjectTemplate.blastAmmoCount", "1"},
            {"ObjectTemplate.magSize 0", "ObjectTemplate.magSize", "0"},
            {"ObjectTemplate.numOfMag -1", "ObjectTemplate.numOfMag", "-1"},
            {"ObjectTemplate.startUnloaded 1", "ObjectTemplate.startUnloaded", "1"},
            {"ObjectTemplate.type 2", "ObjectTemplate.magType", "2"},
            {"ObjectTemplate.hasMag 0", "ObjectTemplate.hasMag", "0"},
            {"ObjectTemplate.ammoType -3", "ObjectTemplate.ammoType", "-3"},
            {"ObjectTemplate.weaponLink 0", "ObjectTemplate.weaponLink", "0"},
            {"ObjectTemplate.selectInhibitLink 5", "ObjectTemplate.selectInhibitLink", "5"},
            {"ObjectTemplate.reloadTime 1234.5678", "ObjectTemplate.reloadTime", "1234.57"},
            {"ObjectTemplate.autoReload 1", "ObjectTemplate.autoReload", "1"},
            {"ObjectTemplate.allowReloadOnEmptyClipOnly 1", "ObjectTemplate.allowReloadOnEmptyClipOnly", "1"},
            {"ObjectTemplate.ejectClipTime 1234.5678", "ObjectTemplate.ejectClipTime", "1234.57"},
            {"ObjectTemplate.changeWeaponWhenNoAmmo 1", "ObjectTemplate.changeWeaponWhenNoAmmo", "1"},
            {"ObjectTemplate.destroyVehicleWhenNoAmmo 1", "ObjectTemplate.destroyVehicleWhenNoAmmo", "1"},
            {"ObjectTemplate.selfDestroy 1", "ObjectTemplate.selfDestroy", "1"},
            {"ObjectTemplate.roundOfFire 1234.5678", "ObjectTemplate.roundOfFire", "1234.57"},
            {"ObjectTemplate.fireDelay 1234.5678", "ObjectTemplate.fireDelay", "1234.57"},
            {"ObjectTemplate.delayToUse 1234.5678", "ObjectTemplate.delayToUse", "1234.57"},
            {"ObjectTemplate.autoFire 1", "ObjectTemplate.autoFire", "1"},
            {"ObjectTemplate.fireOnce 1", "ObjectTemplate.fireOnce", "1"},
            {"ObjectTemplate.altFireOnce 1", "ObjectTemplate.altFireOnce", "1"},
            {"ObjectTemplate.inputFire c_PIAltFire", "ObjectTemplate.inputFire", "23"},
            {"ObjectTemplate.inputReload 99", "ObjectTemplate.inputReload", "99"},
            {"ObjectTemplate.disableWhenFired 1", "ObjectTemplate.disableWhenFired", "1"},
            {"ObjectTemplate.hideDuringFireTime 1234.5678", "ObjectTemplate.hideDuringFireTime", "1234.57"},
            {"ObjectTemplate.timeToNotAllowChange 0", "ObjectTemplate.timeToNotAllowChange", "0"},
            {"ObjectTemplate.heatAddWhenFire 1234.5678", "ObjectTemplate.heatAddWhenFire", "1234.57"},
            {"ObjectTemplate.coolDownPerSec 3", "ObjectTemplate.coolDownPerSec", "3"},
            {"ObjectTemplate.timeDelayOnOverHeat 1234.5678", "ObjectTemplate.timeDelayOnOverHeat", "1234.57"},
            {"ObjectTemplate.velocityDependentOnHeat 1", "ObjectTemplate.velocityDependentOnHeat", "1"},
            {recoil + "ObjectTemplate.recoilSpeed 1234.5678", "ObjectTemplate.recoilSpeed", "1234.57"},
            {recoil + "ObjectTemplate.recoilSize 0", "ObjectTemplate.recoilSize", "0"},
            {"ObjectTemplate.zoomFov 1234.5678", "ObjectTemplate.zoomFov", "1234.57"},
            {"ObjectTemplate.soldierZoomFov 0", "ObjectTemplate.soldierZoomFov", "0"},
            {"ObjectTemplate.soldierZoomPosition 0/0/1234.5678", "ObjectTemplate.soldierZoomPosition", "0/0/1234.57"},
            {"ObjectTemplate.soldierCameraPosition -1/0/0", "ObjectTemplate.soldierCameraPosition", "-1/0/0"},
            {"ObjectTemplate.useScope 1", "ObjectTemplate.useScope", "1"},
            {"ObjectTemplate.unZoomBetweenFireTime 0.5", "ObjectTemplate.unZoomBetweenFireTime", "0.5"},
            {"ObjectTemplate.fireInCameraDof 1", "ObjectTemplate.fireInCameraDof", "1"},
            {"ObjectTemplate.sniperSight 1", "ObjectTemplate.sniperSight", "1"},
            {"ObjectTemplate.GUIIndex -2", "ObjectTemplate.GUIIndex", "-2"},
            {"ObjectTemplate.crossHairIcon \"\"", "ObjectTemplate.crossHairIcon", ""},
            {"ObjectTemplate.scopeIcon \"my scope.tga\"", "ObjectTemplate.scopeIcon", "my scope.tga"},
            {"ObjectTemplate.sightIcon \"\"", "ObjectTemplate.sightIcon", ""},
            {"ObjectTemplate.ammoIcon \"ammo icon.tga\"", "ObjectTemplate.ammoIcon", "ammo icon.tga"},
            {"ObjectTemplate.ammoBar \"ammo bar.tga\"", "ObjectTemplate.ammoBar", "ammo bar.tga"},
            {"ObjectTemplate.ammoBarFill \"bar fill.tga\"", "ObjectTemplate.ammoBarFill", "bar fill.tga"},
            {"ObjectTemplate.ammoBarSize 2147483647", "ObjectTemplate.ammoBarSize", "2147483647"},
            {"ObjectTemplate.ammoBarPosX 0", "ObjectTemplate.ammoBarPosX", "0"},
            {"ObjectTemplate.ammoBarPosY 0", "ObjectTemplate.ammoBarPosY", "0"},
            {"ObjectTemplate.ammoBarTextPosX 0", "ObjectTemplate.ammoBarTextPosX", "0"},
            {"ObjectTemplate.ammoBarTextPosY -4", "ObjectTemplate.ammoBarTextPosY", "-4"},
        });
}

TEST_F(FireArmsCommandsTest, ATemplateMakesFirearms) {
    run("ObjectTemplate.create FireArms gun");
    // The pointer is local, so its hold on the object ends before the fixture takes the engine
    // down.
    SmartPtr<IObject> weapon(active()->createObject());
    // ASSERT, because the checks below call through the pointer.
    ASSERT_NE(weapon, nullptr);
    EXPECT_NE(getFireArms(weapon), nullptr);
    // Compares addresses: the object refers to the very template that made it.
    EXPECT_EQ(weapon->getTemplate(), active());
}

}  // namespace
}  // namespace tarvos::test
