// The soldier's console commands against what the console prints: the template's settings and part
// commands, the commands on the active soldier, the settings all soldiers share with their access, and a
// soldier template's script running back into an equal template.
#include "tests/fakes/FakeGameRules.h"
#include "tools/content/AnimationFileWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Builds a four-bone skeleton file and drives the soldier's commands through a running engine,
// comparing replies, logged errors and the template or soldier behind them. The fixture puts that
// file on the engine's disk and creates three animation states before a test body runs, because
// the commands refer to them by path and by name. Template commands act on the active template and
// object commands on the active object, while the Soldier and Admin commands change static members
// of the template class. Those outlive the engine, so the fixture resets them when it is
// destroyed.
std::string soldierSkeleton() {
    std::vector<SkeletonBone> bones;
    // The position in this list is the bone's index, so the right hand is bone 2, as the binding
    // test expects. The names contain spaces; the commands write them with underscores.
    const char* names[] = {"Bip01", "Bip01 Spine", "Bip01 R Hand", "Bip01 Head"};
    // The value i - 1 links a bone to the one before it and gives the first one -1, which makes a
    // single chain.
    for (int i = 0; i < 4; ++i)
        bones.push_back({names[i], i - 1, Mat4::getIdentity()});
    return skeletonBytes(bones);
}

class SoldierCommandsTest : public ::testing::Test {
protected:
    // The state machine is initialized before states are added. States are numbered from 0 in the
    // order of creation: Lb_Stand is 0, Ub_StandAim 1 and Lb_Lie 2. Tests compare against these
    // numbers, so a new state belongs at the end.
    SoldierCommandsTest() {
        engine.disk().add("Objects/soldier.ske", soldierSkeleton());
        engine.expectSteps({
            {"AnimationStateMachine.init", ""},
            {"AnimationStateMachine.createState Lb_Stand", ""},
            {"AnimationStateMachine.createState Ub_StandAim", ""},
            {"AnimationStateMachine.createState Lb_Lie", ""},
        });
    }
    // Runs even when an assertion ends a test early, so changed speeds and factors do not leak
    // into the next one. The values must stay equal to the ones tests start from: the shared
    // settings test expects {6, 4} and {1, 1} in the rows it does not change.
    ~SoldierCommandsTest() override {
        T::setLatency(0.1f);
        T::directionalSpeed = {{{6, 4}, {2, 2}, {1, 1}}};
        T::strafeSpeed = {4, 2, 1};
        T::setWalkSpeedFactor(1.0f / 3.0f);
        T::setCameraShakeFactor(0.0f);
    }
    using T = GWSoldierTemplate;
    // The class id goes into the lookup along with the name, since the static_cast itself checks
    // nothing.
    T* soldierTemplate(const std::string& name) {
        return static_cast<T*>(objectTemplateManager->getTemplate(name, CID_GWSoldierTemplate));
    }
    // Calls the console directly so that a test can choose the access level; without one, a line
    // runs with total access. What comes back is the reply text, not the value that handleCommand
    // returns.
    std::string run(const std::string& line, int access = io::TotalAccess) {
        std::string result;
        engine.console().handleCommand(line, result, access);
        return result;
    }

    RunningEngine engine;
};

TEST_F(SoldierCommandsTest, TemplateSettingsReadBackAndPosesOutsideTheTableAreRefused) {
    run("ObjectTemplate.create GWSoldier infantry");
    T* t = soldierTemplate("infantry");
    ASSERT_TRUE(t);
    // Settings are read before and after a write, so the starting 0.1 of healFactor is covered
    // too. A binding without its second argument is refused by the console's argument count.
    engine.expectSteps({
        {"ObjectTemplate.healFactor", "0.1"},
        {"ObjectTemplate.healFactor 0.5", ""},
        {"ObjectTemplate.healFactor", "0.5"},
        {"ObjectTemplate.id 7", ""},
        {"ObjectTemplate.id", "7"},
        {"ObjectTemplate.radioLanguage \"old english\"", ""},
        {"ObjectTemplate.radioLanguage", "old english"},
        {"ObjectTemplate.center1pHands 1/2/3", ""},
        {"ObjectTemplate.center1pHands", "1/2/3"},
        {"ObjectTemplate.bindToSkeletonPart Bip01_Head", "Too few arguments, the min no of arguments is 2!"},
        {"ObjectTemplate.setPoseCameraPos 1 0/1.5/0", ""},
    });
    // Starts after the steps, so it counts just the errors of the two lines below.
    DebugCapture capture;
    // Poses run from 0 to 2, and 3 and -1 lie one past either end. Such a line gets an empty reply
    // like a success; the refusal shows in the log alone.
    EXPECT_EQ(run("ObjectTemplate.setPoseCameraPos 3 9/9/9"), "");
    EXPECT_EQ(run("ObjectTemplate.setPoseCameraPos -1 9/9/9"), "");
    EXPECT_EQ(capture.errors().size(), 2u);
    EXPECT_EQ(t->getId(), 7u);
    EXPECT_EQ(t->poseCameraPos[1], Vec3(0, 1.5f, 0));
    // The entries at both ends are still zero, so the refused 9/9/9 was not written to the nearest
    // valid pose.
    EXPECT_EQ(t->poseCameraPos[0], Vec3(0, 0, 0));
    EXPECT_EQ(t->poseCameraPos[2], Vec3(0, 0, 0));
    // Another kind does not answer the soldier's commands.
    run("ObjectTemplate.create Bundle crate");
    // The crate became the active template when it was created, so the line no longer reaches the
    // soldier.
    EXPECT_EQ(run("ObjectTemplate.healFactor"), "Unknown object or method!");
}

TEST_F(SoldierCommandsTest, PartCommandsActOnTheMemberAddedLast) {
    // The first setLodValue comes before there is a part to apply it to. The same leg is then
    // added three times, so a part can be told apart by position but not by name. The skeleton has
    // to be created before a part is bound to one of its bones.
    engine.expectSteps({
        {"ObjectTemplate.create SimpleObject leg", "leg"},
        {"ObjectTemplate.create GWSoldier infantry", "infantry"},
        {"ObjectTemplate.setLodValue 0.25", ""},
        {"ObjectTemplate.addTemplate leg", ""},
        {"ObjectTemplate.addTemplate leg", ""},
        {"ObjectTemplate.addTemplate leg", ""},
        {"ObjectTemplate.setLodValue 0.5", ""},
        {"ObjectTemplate.createSkeleton Objects/soldier.ske", ""},
        {"ObjectTemplate.bindToSkeletonPart bip01_r_hand 0", ""},
    });
    T* t = soldierTemplate("infantry");
    ASSERT_EQ(t->partInfos.size(), 3u);
    // Still 1: the early 0.25 was not kept for parts added later, and the 0.5 went to the last
    // part alone.
    EXPECT_EQ(t->partInfos[0].lodValue, 1.0f);
    EXPECT_EQ(t->partInfos[1].lodValue, 1.0f);
    EXPECT_EQ(t->partInfos[2].lodValue, 0.5f);
    ASSERT_EQ(t->childToSkeleton.size(), 1u);
    // The binding took the part added last, index 2. The bone index is also 2, found from
    // bip01_r_hand although the file spells the name Bip01 R Hand.
    EXPECT_EQ(t->childToSkeleton[0].childIndex, 2);
    EXPECT_EQ(t->childToSkeleton[0].boneIndex, 2);
}

TEST_F(SoldierCommandsTest, SharedSettingsKeepTheirRangeAndTheirAccess) {
    // The shake factor is limited to -1 through 1 instead of refused: 5 is stored as 1 and -3 as
    // -1. A forward speed takes a pose and two values, a strafe speed a pose and one.
    engine.expectSteps({
        {"Soldier.cameraShakeFactor 5", ""},
        {"Soldier.cameraShakeFactor", "1"},
        {"Soldier.cameraShakeFactor -3", ""},
        {"Soldier.cameraShakeFactor", "-1"},
        {"Admin.collisionLatency 0.25", ""},
        {"Admin.collisionLatency", "0.25"},
        {"Soldier.setForwardSpeed 1 3 2.5", ""},
        {"Soldier.setStrafeSpeed 2 0.5", ""},
        {"Soldier.setWalkSpeedFactor 0.5", ""},
    });
    DebugCapture capture;
    // The speed tables have three poses as well, so 3 and -1 are refused with one logged error
    // each and an empty reply.
    EXPECT_EQ(run("Soldier.setForwardSpeed 3 9 9"), "");
    EXPECT_EQ(run("Soldier.setStrafeSpeed -1 9"), "");
    EXPECT_EQ(capture.errors().size(), 2u);
    // Row 1 alone has changed, to 3 and 2.5. The other rows hold the starting values, which
    // depends on earlier tests having reset them.
    EXPECT_EQ(T::directionalSpeed, (std::array<std::array<float, 2>, 3>{{{6, 4}, {3, 2.5f}, {1, 1}}}));
    EXPECT_EQ(T::strafeSpeed, (std::array<float, 3>{4, 2, 0.5f}));
    EXPECT_EQ(T::walkSpeedFactor, 0.5f);
    // End users may set the camera shake and nothing else.
    EXPECT_EQ(run("Soldier.cameraShakeFactor 0.5", 1), "");
    EXPECT_EQ(run("Soldier.cameraShakeFactor", 1), "0.5");
    // The command exists but the access level is too low, which gives another reply than an
    // unknown command. The 0.5 set earlier with total access must survive.
    EXPECT_EQ(run("Soldier.setWalkSpeedFactor 2", 1), "Unauthorised method!");
    EXPECT_EQ(T::walkSpeedFactor, 0.5f);
}

TEST_F(SoldierCommandsTest, ObjectCommandsActOnTheActiveSoldier) {
    run("ObjectTemplate.create GWSoldier infantry");
    // Set on the template before the soldier is created from it, since Object.create uses the
    // template as it is at that moment.
    run("ObjectTemplate.setAnimationState 0 Lb_Stand");
    run("Object.create infantry");
    auto* soldier = dynamic_cast<GWSoldier*>(objectManager->getActiveObject());
    ASSERT_TRUE(soldier);
    engine.expectSteps({
        {"object.setAnimationState 0 Lb_Lie", ""},
        {"object.setAnimationState 2 Lb_Stand", ""},
        {"object.showAnimationStateInfo", ""},
        {"object.setFirstPerson 1", ""},
        // The spawner's commands are not the soldier's.
        {"object.getOSId", "Unknown object or method!"},
        {"object.team", "Unknown object or method!"},
    });
    // Lb_Lie was the third state created, so its number is 2.
    EXPECT_EQ(soldier->body().getAnimationState(0), 2);
    // A soldier has animation states 0 and 1. Lb_Stand has number 0, so a result other than 0
    // shows that the line for index 2 did not store it.
    EXPECT_NE(soldier->body().getAnimationState(2), 0);
    EXPECT_FALSE(soldier->view().isFirstPerson());  // nobody occupies it
    // Creating the rock makes it the active object, and the soldier's command is then unknown,
    // even though the soldier still exists.
    run("ObjectTemplate.create SimpleObject rock");
    run("Object.create rock");
    EXPECT_EQ(run("object.setFirstPerson 1"), "Unknown object or method!");
}

TEST_F(SoldierCommandsTest, HandleDamageHurtsTheActiveSoldier) {
    run("ObjectTemplate.create GWSoldier infantry");
    run("ObjectTemplate.setAnimationState 0 Lb_Stand");
    run("Object.create infantry");
    auto* soldier = dynamic_cast<GWSoldier*>(objectManager->getActiveObject());
    ASSERT_TRUE(soldier);
    // The log and the effects are declared before the armor that is built from them, so they are
    // destroyed after it.
    CallLog log;
    DamageEffectMap effects;
    SmartPtr<FakeArmor> armor(new FakeArmor(effects, log));
    soldier->setComponent(IID_IArmor, static_cast<IArmor*>(armor.get()));
    EXPECT_EQ(run("object.handleDamage 10"), "");
    // The whole log is compared: exactly one damage call must arrive, carrying the 10 from the
    // command line.
    EXPECT_EQ(log, (CallLog{"armor.damage 10"}));
    // The soldier belongs to the fixture's engine and lives longer than the log and effects in
    // this body, so the armor is detached before they go.
    soldier->setComponent(IID_IArmor, nullptr);
}

TEST_F(SoldierCommandsTest, ItemsAndKitsGivenByNameReachTheActiveSoldierAndUnknownNamesDoNothing) {
    // The order matters: addTemplate acts on the kit because it was created after the knife, and
    // the knife has to exist before it is added by name.
    run("ObjectTemplate.create Item knife");
    run("ObjectTemplate.create Kit pack");
    run("ObjectTemplate.addTemplate knife");
    run("ObjectTemplate.create GWSoldier infantry");
    run("ObjectTemplate.setAnimationState 0 Lb_Stand");
    run("Object.create infantry");
    auto* soldier = dynamic_cast<GWSoldier*>(objectManager->getActiveObject());
    ASSERT_TRUE(soldier);
    DebugCapture capture;
    // An unknown name gives neither a reply nor a logged error; the only proof that nothing
    // happened is the empty inventory and the kit id of -1.
    engine.expectSteps({
        {"object.addItem nothing 4", ""},
        {"object.addKitByName nothing", ""},
    });
    EXPECT_TRUE(capture.errors().empty());
    EXPECT_EQ(soldier->inventory().getNWeapons(), 0);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), -1);

    engine.expectSteps({
        {"object.addItem knife 4", ""},
        {"object.addKitByName pack", ""},
    });
    // The 4 in the command is the index under which the item is found again.
    ASSERT_TRUE(soldier->getItem(4));
    EXPECT_EQ(soldier->getItem(4)->getTemplate()->getName(), "knife");
    // The inventory holds the kit's object id, not a pointer, so the object has to be looked up.
    // An id of -1 means no kit and skips the lookup, leaving null for the assertion to catch.
    const IObject* kit = soldier->inventory().kit().getKitId() == -1
                             ? nullptr
                             : objectFromAnyGrid(soldier->inventory().kit().getKitId());
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->getTemplate()->getName(), "pack");
}

TEST_F(SoldierCommandsTest, ATemplateScriptRunsBackIntoAnEqualTemplate) {
    ScriptReadBack scripts(engine.disk());
    // Both parts must exist as templates before the script adds them by name.
    run("ObjectTemplate.create SimpleObject leg");
    run("ObjectTemplate.create SimpleObject arm");
    // Part lines belong to the last addTemplate before them: -0.5 goes to the leg, while the
    // first-person flag and the bone binding go to the arm. Moving a line across an addTemplate
    // would change its meaning.
    const std::string script =
        "ObjectTemplate.create GWSoldier \"green soldier\"\n"
        "ObjectTemplate.createSkeleton Objects/soldier.ske\n"
        "ObjectTemplate.addTemplate leg\n"
        "ObjectTemplate.setLodValue -0.5\n"
        "ObjectTemplate.addTemplate arm\n"
        "ObjectTemplate.setIsFirstPersonPart 1\n"
        "ObjectTemplate.bindToSkeletonPart Bip01_R_Hand 2\n"
        "ObjectTemplate.setCharacterHeight -1.25\n"
        "ObjectTemplate.center1pHands 0.1/-0.2/0.30000001\n"
        "ObjectTemplate.setLodDistance 250\n"
        "ObjectTemplate.setTurnLeftRightAngle -45 45\n"
        "ObjectTemplate.setPointUpDownAngle 60 -60\n"
        "ObjectTemplate.setLiePointUpDownAngle 20 -10\n"
        "ObjectTemplate.set1pFov 0.7\n"
        "ObjectTemplate.setPoseCameraPos 2 0/0.4/0\n"
        "ObjectTemplate.setAnimationState 0 Lb_Lie\n"
        "ObjectTemplate.setAnimationState 1 Ub_StandAim\n"
        "ObjectTemplate.setParachuteDrag 3\n"
        "ObjectTemplate.setParachuteSpeed 4\n"
        "ObjectTemplate.healFactor 0.25\n"
        "ObjectTemplate.selfHealFactor 0\n"
        "ObjectTemplate.repairFactor 0.5\n"
        "ObjectTemplate.repairDistance 6\n"
        "ObjectTemplate.disarmMinesDistance 1.5\n"
        "ObjectTemplate.healDistance 2\n"
        "ObjectTemplate.id -7\n"
        "ObjectTemplate.slowDownMod 0.75\n"
        "ObjectTemplate.soldierStandingIcon stand.tga\n"
        "ObjectTemplate.soldierCrouchIcon crouch.tga\n"
        "ObjectTemplate.soldierProneIcon \"prone icon.tga\"\n"
        "ObjectTemplate.controlPointIcon cp.tga\n"
        "ObjectTemplate.minimapIcon map.tga\n"
        "ObjectTemplate.ticketIcon ticket.tga\n"
        "ObjectTemplate.teamFlagIcon flag.tga\n"
        "ObjectTemplate.radioLanguage german\n";
    scripts.runScript("Objects/green.con", script);
    const std::string saved = ScriptReadBack::scriptOf(soldierTemplate("green soldier"));
    // Fragments of several lines also check the order of saving: the skeleton comes before the
    // first part, and the arm's own lines follow directly after it.
    for (const char* line : {"ObjectTemplate.createSkeleton Objects/soldier.ske\nObjectTemplate.addTemplate leg\n",
             "ObjectTemplate.addTemplate arm\nObjectTemplate.setIsFirstPersonPart 1\n"
             "ObjectTemplate.bindToSkeletonPart bip01_r_hand 2\n",  // skeleton files keep names in lower case
             "ObjectTemplate.setAnimationState 0 Lb_Lie\n", "ObjectTemplate.soldierProneIcon \"prone icon.tga\"\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\nin\n" << saved;

    // Removes the first template so that the saved script builds a new one under the same name,
    // and the checks below cannot be met by leftovers.
    objectTemplateManager->deleteTemplate("green soldier");
    scripts.runScript("Objects/saved.con", saved);
    T* t = soldierTemplate("green soldier");
    ASSERT_TRUE(t);
    // Saving the reloaded template must give the same text again. A setting missing from both
    // texts would pass this, so the fields below are compared with the values in the first script.
    EXPECT_EQ(ScriptReadBack::scriptOf(t), saved);
    EXPECT_EQ(t->characterHeight, -1.25f);
    EXPECT_EQ(t->center1pHands, Vec3(0.1f, -0.2f, 0.30000001f));
    EXPECT_EQ(t->turnLeftRightAngle, (std::array<float, 2>{-45, 45}));
    EXPECT_EQ(t->liePointUpDownAngle, (std::array<float, 2>{20, -10}));
    EXPECT_EQ(t->poseCameraPos[2], Vec3(0, 0.4f, 0));
    // These are the numbers from the fixture's order of creation: Lb_Lie is 2 and Ub_StandAim is
    // 1.
    EXPECT_EQ(t->defaultStates, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(t->selfHealFactor, 0.0f);
    EXPECT_EQ(t->soldierProneIcon, "prone icon.tga");
    // The id is held unsigned, so -7 wraps around, to 4294967289 where an unsigned int has 32
    // bits. The saved text must lead back to that same value.
    EXPECT_EQ(t->getId(), static_cast<unsigned int>(-7));
    ASSERT_EQ(t->partInfos.size(), 2u);
    EXPECT_EQ(t->partInfos[0].lodValue, -0.5f);
    EXPECT_EQ(t->partInfos[1].isFirstPersonPart, 1);
    ASSERT_EQ(t->childToSkeleton.size(), 1u);
    // The arm is the second part, so its index is 1. The bone count of 2 is the last argument of
    // bindToSkeletonPart.
    EXPECT_EQ(t->childToSkeleton[0].childIndex, 1);
    EXPECT_EQ(t->childToSkeleton[0].boneCount, 2);
    ASSERT_TRUE(t->getSkeleton());

    // The id the manager gives a template is its own: a new one is given again, not written.
    run("ObjectTemplate.create GWSoldier plain");
    // Searches for the bare command name, so an id line with whatever value would fail the check.
    EXPECT_EQ(ScriptReadBack::scriptOf(soldierTemplate("plain")).find("ObjectTemplate.id"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
