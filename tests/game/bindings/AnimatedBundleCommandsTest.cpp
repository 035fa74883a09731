// The commands of animated bundle, control point and area object templates and the area object's own on
// the running engine's console: what they read, store and refuse, the files they write, the lines the
// templates write back, and that every setting survives a save and a reload.
#include "anim/skeleton/Skeleton.h"
#include "game/bindings/CommandSlots.h"
#include "tests/game/bindings/GameBindingTest.h"
#include "tests/fakes/FakeGeometry.h"
#include "tools/content/AnimationFileWriter.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/area/AreaObject.h"
#include "world/game/controlpoint/ControlPoint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {

using quor::tal2::tool::skeletonBytes;
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Drives the running engine with console lines and checks each effect twice where it can: by the
// answer the console gives and by what the template object or the engine's disk then holds. The
// fixture puts a skeleton of two bones on that disk and a mesh library of one mesh in the geometry
// slot, so createSkeleton and buildSkin find their input. Lines act on the active template or
// object, so within a test each line depends on the create and addTemplate lines before it. The
// last tests hand whole scripts or single settings to the read-back helper, which works on the
// same disk.
class AnimatedBundleCommandsTest : public ::testing::Test {
protected:
    // The root bone's name holds a blank on purpose: script lines name it Pole_Base, with an
    // underscore. The second bone hangs from bone 0 and is raised by one along y.
    AnimatedBundleCommandsTest() {
        library.mesh.name = "flagMesh";
        library.mesh.vertices = std::vector<Vec3>{{0, 0, 0}};
        Mat4 raised = Mat4::getIdentity();
        raised.at(3) = Vec3(0, 1, 0);
        engine.disk().add("flag.ske",
            skeletonBytes({{"Pole Base", -1, Mat4::getIdentity()}, {"Pole", 0, raised}}));
    }
    std::string run(const std::string& line) { return engine.run(line); }
    // The cast is unchecked, so the caller must have made a template of class T, or of one derived
    // from it, the active one. The default also serves for control points, whose template is a
    // bundle template too.
    template <class T = AnimatedBundleTemplate>
    T* active() {
        return static_cast<T*>(objectTemplateManager->getActiveObjectTemplate());
    }

    // The order of these members matters: the script helper takes the engine's disk, so the engine
    // has to be built before it and destroyed after it.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
    FakeAnimatedMeshLibrary library;
    // Declared after the library whose address it takes, so the slot is destroyed first and never
    // outlives the library.
    ScopedSlot<geom::IGeometryTemplateManager*> mGeometrySlot{geom::geometryTemplateManager, &library};
};

// The lists are compared whole, so a row that is added, dropped, moved or given another type fails
// here. Order counts because the first row of a name that applies is the one that serves.
TEST_F(AnimatedBundleCommandsTest, TheFamiliesRowsComeInRegistrationOrderWithTheirTypes) {
    using namespace quor::gw::bindings;
    // A row's text names one type even where the command takes more arguments: buildSkin takes a
    // mesh and a file, addSkeletonIK a bone and two vectors.
    const std::vector<std::string> skeletonRows{"createSkeleton std::string", "bindToSkeletonPart std::string",
        "useSkeletonPartAsMain std::string", "buildSkin std::string", "buildSkeleton std::string", "useAsBone Vec3",
        "setCheckBoneDistance float", "setBoneOriginOffset Vec3", "setAnimatedTextureSpeed Vec2",
        "addSkeletonIK std::string", "setAnimationState std::string"};
    EXPECT_EQ(rowNames(animatedBundleTemplateCommands()), skeletonRows);
    // Not const, because the skeleton rows are appended below: a control point registers its own
    // rows first and the bundle's after them.
    std::vector<std::string> pointRows{"radius float", "team int", "timeToGetControl float", "timeToLoseControl float",
        "disableIfEnemyInsideRadius bool", "disableWhenLosingControl bool", "loseControlWhenEnemyClose bool",
        "loseControlWhenNotClose bool", "spawnGroupId int", "secondSpawnGroupId int", "objectSpawnerId int",
        "areaValueTeam1 U32", "areaValueTeam2 U32", "setAreaValue U32", "areaValue U32", "unableToChangeTeam bool",
        "onlyTakeableByTeam U32", "minNrToTakeControl U32", "controlPointName std::string", "setTeamGeometry int"};
    pointRows.insert(pointRows.end(), skeletonRows.begin(), skeletonRows.end());
    EXPECT_EQ(rowNames(controlPointTemplateCommands()), pointRows);
    // No skeleton rows follow here, so an area object template does not get the bundle's commands.
    EXPECT_EQ(rowNames(areaObjectTemplateCommands()),
        (std::vector<std::string>{"addLinePoint Vec2", "triggerRadius float"}));
}

TEST_F(AnimatedBundleCommandsTest, SkeletonCommandsActOnBundlesAndControlPointsAlike) {
    ASSERT_TRUE(engine.started());
    for (const char* kind : {"AnimatedBundle", "ControlPoint"}) {
        SCOPED_TRACE(kind);
        // The kind is part of the name because both passes run on one engine, where the first
        // pass's template still exists.
        run(std::string("ObjectTemplate.create ") + kind + " flag_" + kind);
        // The bone and binding lines apply to the child added last, so they must follow their
        // addTemplate line. The second addSkeletonIK names the same bone while grip, child 1, is
        // the latest child. The word "anything" is accepted by useSkeletonPartAsMain and turns the
        // setting on, so the argument need not read as a bool.
        engine.expectSteps({
            {"ObjectTemplate.createSkeleton flag.ske", ""},
            {"ObjectTemplate.addTemplate pole", ""},
            {"ObjectTemplate.useAsBone 1/2/3", ""},
            {"ObjectTemplate.setBoneOriginOffset 0/1/0", ""},
            {"ObjectTemplate.bindToSkeletonPart Pole_Base", ""},
            {"ObjectTemplate.addSkeletonIK Bip01_R_Hand 1/0/0 0/0/0", ""},
            {"ObjectTemplate.addTemplate grip", ""},
            {"ObjectTemplate.addSkeletonIK Bip01_R_Hand 2/0/0 90/0/0", ""},
            {"ObjectTemplate.useSkeletonPartAsMain", "Too few arguments, the min no of arguments is 1!"},
            {"ObjectTemplate.useSkeletonPartAsMain anything", ""},
        });
        AnimatedBundleTemplate* t = active();
        // An assertion that ends the test, since the next line dereferences the skeleton.
        ASSERT_NE(t->getSkeleton(), nullptr);
        EXPECT_EQ(t->getSkeleton()->getBoneCount(), 2);
        // One part for two commands: setBoneOriginOffset fills in the entry that useAsBone made
        // and adds none of its own.
        ASSERT_EQ(t->getBoneParts().size(), 1u);
        EXPECT_EQ(t->getBoneParts()[0].skinOffset, Vec3(1, 2, 3));
        EXPECT_EQ(t->getBoneParts()[0].originOffset, Vec3(0, 1, 0));
        ASSERT_EQ(t->getChildToSkeleton().size(), 1u);
        // One entry: the new vectors, the first member.
        ASSERT_EQ(t->getSkeletonIks().size(), 1u);
        EXPECT_EQ(t->getSkeletonIks()[0].position, Vec3(2, 0, 0));
        // Index 0 is pole. The repeated line replaced the vectors 1/0/0 and 0/0/0 but did not move
        // the entry to grip.
        EXPECT_EQ(t->getSkeletonIks()[0].childIndex, 0);
        EXPECT_TRUE(t->animatedBundleSettings().useSkeletonPartAsMain);
    }
    // A soldier has no bones of parts.
    run("ObjectTemplate.create GWSoldier infantry");
    EXPECT_EQ(run("ObjectTemplate.useAsBone 1/2/3"), "Unknown object or method!");
    // The soldier template answers createSkeleton although useAsBone is unknown to it, so that
    // name is not the bundle family's alone.
    EXPECT_EQ(run("ObjectTemplate.createSkeleton flag.ske"), "");
}

TEST_F(AnimatedBundleCommandsTest, BuildCommandsWriteConfinedFiles) {
    run("ObjectTemplate.create AnimatedBundle flag");
    // Without bones: version 1, no vertices, no bones.
    EXPECT_EQ(run("ObjectTemplate.buildSkin flagMesh out/empty.skin"), "");
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first byte. Four bytes hold the version, lowest first, and the other six are zero.
    EXPECT_EQ(engine.disk().written("out/empty.skin"), std::string("\1\0\0\0\0\0\0\0\0\0", 10));

    // Each child is placed before it becomes a bone, and the file must carry that placement. A
    // path that climbs out with ".." or starts at the root is refused as an argument, so the build
    // does not run; for buildSkin the file is the second argument, hence the other number in its
    // message.
    engine.expectSteps({
        {"ObjectTemplate.addTemplate pole", ""},
        {"ObjectTemplate.setPosition 1/2/3", ""},
        {"ObjectTemplate.useAsBone 0/0/0", ""},
        {"ObjectTemplate.addTemplate flagCloth", ""},
        {"ObjectTemplate.setRotation 90/0/0", ""},
        {"ObjectTemplate.useAsBone 0/0/0", ""},
        {"ObjectTemplate.buildSkeleton out/flag.ske", ""},
        {"ObjectTemplate.buildSkeleton ../flag.ske", "Wrong argument 1: \"../flag.ske\" does not read as string!"},
        {"ObjectTemplate.buildSkeleton /tmp/flag.ske", "Wrong argument 1: \"/tmp/flag.ske\" does not read as string!"},
        {"ObjectTemplate.buildSkin flagMesh ../../flag.skin",
            "Wrong argument 2: \"../../flag.skin\" does not read as string!"},
    });
    // Gives a float's four bytes lowest first, whatever the byte order of the machine: 1.0f has
    // the bits 0x3F800000 and becomes 00 00 80 3F. The braces build the string from single
    // characters, so zero bytes are kept.
    auto f32 = [](float value) {
        unsigned int bits;
        std::memcpy(&bits, &value, 4);
        return std::string{char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
    };
    // Two four-byte numbers, lowest byte first: the version, then the two bones that follow.
    std::string expected("\1\0\0\0\2\0\0\0", 8);
    // Bone 0: the identity moved to 1/2/3, column by column.
    expected += std::string("\6\0bone0\0\xFF\xFF", 10);
    // Twelve floats in three groups of four: each group ends with one part of the position, so 1,
    // 2 and 3 stand fourth, eighth and twelfth.
    for (float v : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f, 0.0f, 1.0f, 3.0f})
        expected += f32(v);
    // The name's length, 6, counts the closing zero byte after the five characters. FF FF is -1 in
    // sixteen bits, the mark for a bone without a parent, so the second child is a root as well.
    expected += std::string("\6\0bone1\0\xFF\xFF", 10);
    // The comparison is byte for byte, so the turned matrix is taken from the template instead of
    // being typed in: the sine and cosine of 90 degrees need not come out as exact 1 and 0.
    const Mat4& turned = active()->getTransformation(1);
    // The column is the outer loop, which gives the same order as the twelve values of bone 0;
    // with the loops exchanged the bytes would not match.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            expected += f32(turned(r, c));
    EXPECT_EQ(engine.disk().written("out/flag.ske"), expected);
    EXPECT_FALSE(engine.disk().has("../flag.ske"));
}

TEST_F(AnimatedBundleCommandsTest, ControlPointAndAreaCommandsReadAndStore) {
    run("ObjectTemplate.create ControlPoint hill");
    // The first four lines read a new template's own values. Both setAreaValue and areaValue store
    // one number for the two teams, and areaValue cannot be read, since without an argument it is
    // refused. A negative number does not wrap round to a large U32.
    engine.expectSteps({
        {"ObjectTemplate.radius", "10"},
        {"ObjectTemplate.loseControlWhenEnemyClose", "1"},
        {"ObjectTemplate.spawnGroupId", "-1"},
        {"ObjectTemplate.minNrToTakeControl", "1"},
        {"ObjectTemplate.setAreaValue 3", ""},
        {"ObjectTemplate.areaValueTeam1", "3"},
        {"ObjectTemplate.areaValueTeam2", "3"},
        {"ObjectTemplate.areaValue 4", ""},
        {"ObjectTemplate.areaValueTeam2", "4"},
        {"ObjectTemplate.areaValue", "Too few arguments, the min no of arguments is 1!"},
        {"ObjectTemplate.minNrToTakeControl -1", "Wrong argument 1: \"-1\" does not read as U32!"},
        {"ObjectTemplate.setTeamGeometry 1 a", ""},
        {"ObjectTemplate.setTeamGeometry 1 b", ""},
        {"ObjectTemplate.triggerRadius", "Unknown object or method!"},
    });
    // The first geometry given for a team stays; the later "b" for team 1 is accepted without an
    // error but changes nothing.
    EXPECT_EQ(active<ControlPointTemplate>()->controlPointSettings().teamGeometry.at(1), "a");
    const auto* point = active<ControlPointTemplate>();
    // Asking a control point template for the bundle's class id must give the same object. The
    // cast only removes the const of the pointer, as the query is made on a non-const template.
    EXPECT_EQ(const_cast<ControlPointTemplate*>(point)->queryImplementation(CID_AnimatedBundleTemplate), point);

    run("ObjectTemplate.create AreaObject shore");
    // The sign of a trigger radius is dropped: -5 is accepted and reads back as 5.
    engine.expectSteps({
        {"ObjectTemplate.triggerRadius -5", ""},
        {"ObjectTemplate.triggerRadius", "5"},
        {"ObjectTemplate.radius", "Unknown object or method!"},
    });
    run("ObjectTemplate.create AreaObject bank");
    // A new template, so the box below comes from this radius and this single point alone.
    engine.expectSteps({
        {"ObjectTemplate.triggerRadius 1", ""},
        {"ObjectTemplate.addLinePoint 3/-4", ""},
    });
    const auto* bank = active<AreaObjectTemplate>();
    EXPECT_EQ(bank->areaSettings().linePoints.at(0), Vec2(3, -4));
    // With radius 1 the box reaches 2 beyond the point on each side checked: 3 + 2 = 5 in x, -4 -
    // 2 = -6 in z and 0 - 2 = -2 in y. The second number of a line point is its z.
    EXPECT_EQ(bank->getBoxMax().x, 5.0f);
    EXPECT_EQ(bank->getBoxMin().z, -6.0f);
    EXPECT_EQ(bank->getBoxMin().y, -2.0f);
}

TEST_F(AnimatedBundleCommandsTest, AreaObjectCommandsOnTheObject) {
    // Answered before any template or object exists, so the value belongs to the class and not to
    // one object.
    EXPECT_EQ(run("Object.renderLines"), "0");
    EXPECT_EQ(run("Object.renderLines 1"), "");
    EXPECT_EQ(run("Object.renderLines"), "1");
    // No object holds this value, so the test puts back the 0 it found.
    run("Object.renderLines 0");
    run("ObjectTemplate.create AreaObject shore");
    run("Object.create shore");
    // The line goes to the object, but the point lands in its template, which is where the next
    // check looks for it.
    EXPECT_EQ(run("object.addAbsolutePoint"), "");
    EXPECT_EQ(
        static_cast<AreaObjectTemplate*>(objectTemplateManager->getTemplate("shore"))->areaSettings().linePoints.size(),
        1u);
    run("ObjectTemplate.create GWSoldier infantry");
    // The new soldier is now the active object, so the area object created earlier no longer
    // receives the line.
    run("Object.create infantry");
    EXPECT_EQ(run("object.addAbsolutePoint"), "Unknown object or method!");
}

TEST_F(AnimatedBundleCommandsTest, TemplatesWriteEveryChangedSetting) {
    // The addSkeletonIK line above the first addTemplate belongs to no child, the later one to
    // base. A child may carry several bones, each with its own offset line, even one of zeros.
    // Names with blanks need their quotes. Saved floats keep more digits than console answers:
    // 1234.5678 is held as about 1234.56775 and written as 1234.5677, which reads back as the same
    // float.
    scripts.expectScriptReadsBack("turret",
        "ObjectTemplate.create AnimatedBundle turret\n"
        "ObjectTemplate.createSkeleton flag.ske\n"
        "ObjectTemplate.setAnimatedTextureSpeed 0.5/-1234.5677\n"
        "ObjectTemplate.setCheckBoneDistance 0.25\n"
        "ObjectTemplate.setAnimationState \"Fire Loop\"\n"
        "ObjectTemplate.useSkeletonPartAsMain 1\n"
        "ObjectTemplate.addSkeletonIK bip01_head 0/1/0 0/0/0\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.addTemplate base\n"
        "ObjectTemplate.useAsBone 1/2/3\n"
        "ObjectTemplate.setBoneOriginOffset 0/0.5/0\n"
        "ObjectTemplate.useAsBone 4/5/6\n"
        "ObjectTemplate.setBoneOriginOffset 0/0/0\n"
        "ObjectTemplate.addSkeletonIK bip01_r_hand 1/2/3 30/-45/10\n"
        "ObjectTemplate.addTemplate \"barrel part\"\n"
        "ObjectTemplate.setPosition 0/1/0\n"
        "ObjectTemplate.bindToSkeletonPart pole_base\n"
        "rem -------------------------------------\n");
    // The bundle's lines and children come first and the control point's own settings after the
    // last rule. Zeros are written too where they differ from the default, as with
    // loseControlWhenEnemyClose, which starts at 1. The area values take one line per team,
    // because setAreaValue would make them equal.
    scripts.expectScriptReadsBack("hill",
        "ObjectTemplate.create ControlPoint hill\n"
        "ObjectTemplate.createSkeleton flag.ske\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.addTemplate flag\n"
        "ObjectTemplate.bindToSkeletonPart pole\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.radius 12.5\n"
        "ObjectTemplate.team 2\n"
        "ObjectTemplate.controlPointName \"Hill 60\"\n"
        "ObjectTemplate.spawnGroupId 3\n"
        "ObjectTemplate.secondSpawnGroupId 4\n"
        "ObjectTemplate.objectSpawnerId 7\n"
        "ObjectTemplate.areaValueTeam1 10\n"
        "ObjectTemplate.areaValueTeam2 20\n"
        "ObjectTemplate.timeToGetControl 0\n"
        "ObjectTemplate.timeToLoseControl 1234.5677\n"
        "ObjectTemplate.disableIfEnemyInsideRadius 1\n"
        "ObjectTemplate.disableWhenLosingControl 1\n"
        "ObjectTemplate.loseControlWhenEnemyClose 0\n"
        "ObjectTemplate.loseControlWhenNotClose 1\n"
        "ObjectTemplate.unableToChangeTeam 1\n"
        "ObjectTemplate.onlyTakeableByTeam 2\n"
        "ObjectTemplate.minNrToTakeControl 3\n"
        "ObjectTemplate.setTeamGeometry 1 flag_allies\n"
        "ObjectTemplate.setTeamGeometry 2 \"flag axis\"\n");
    // Line points come back in the order they were added, and a point at 0/0 is kept like the
    // others.
    scripts.expectScriptReadsBack("shore",
        "ObjectTemplate.create AreaObject shore\n"
        "ObjectTemplate.triggerRadius 2.5\n"
        "ObjectTemplate.addLinePoint 0/0\n"
        "ObjectTemplate.addLinePoint 1234.5677/-3\n");
}

// One awkward value per setting, set on a fresh template, saved, reloaded and read back.
TEST_F(AnimatedBundleCommandsTest, EverySettingReadsBackAfterASaveAndAReload) {
    // Each entry gives the line that sets, the line that reads and the answer expected. 4000000000
    // lies beyond a signed int and 4294967295 is the largest U32; spawnGroupId 0 must not be
    // mistaken for the default -1. The template's own name holds a blank, so it too must be saved
    // in quotes.
    scripts.expectSettingsReadBack("ObjectTemplate.create ControlPoint \"big hill\"",
        {
            {"ObjectTemplate.radius 1234.5678", "ObjectTemplate.radius", "1234.57"},
            {"ObjectTemplate.team 1", "ObjectTemplate.team", "1"},
            {"ObjectTemplate.controlPointName \"The Hill\"", "ObjectTemplate.controlPointName", "The Hill"},
            {"ObjectTemplate.timeToGetControl 1234.5678", "ObjectTemplate.timeToGetControl", "1234.57"},
            {"ObjectTemplate.timeToLoseControl 0", "ObjectTemplate.timeToLoseControl", "0"},
            {"ObjectTemplate.disableIfEnemyInsideRadius 1", "ObjectTemplate.disableIfEnemyInsideRadius", "1"},
            {"ObjectTemplate.disableWhenLosingControl 1", "ObjectTemplate.disableWhenLosingControl", "1"},
            {"ObjectTemplate.loseControlWhenEnemyClose 0", "ObjectTemplate.loseControlWhenEnemyClose", "0"},
            {"ObjectTemplate.loseControlWhenNotClose 1", "ObjectTemplate.loseControlWhenNotClose", "1"},
            {"ObjectTemplate.unableToChangeTeam 1", "ObjectTemplate.unableToChangeTeam", "1"},
            {"ObjectTemplate.minNrToTakeControl 4000000000", "ObjectTemplate.minNrToTakeControl", "4000000000"},
            {"ObjectTemplate.spawnGroupId 0", "ObjectTemplate.spawnGroupId", "0"},
            {"ObjectTemplate.secondSpawnGroupId 5", "ObjectTemplate.secondSpawnGroupId", "5"},
            {"ObjectTemplate.objectSpawnerId 0", "ObjectTemplate.objectSpawnerId", "0"},
            {"ObjectTemplate.onlyTakeableByTeam 2", "ObjectTemplate.onlyTakeableByTeam", "2"},
            {"ObjectTemplate.areaValueTeam1 7", "ObjectTemplate.areaValueTeam1", "7"},
            {"ObjectTemplate.areaValueTeam2 4294967295", "ObjectTemplate.areaValueTeam2", "4294967295"},
        });
    // Line points have no command that reads them, so they are covered by the script of shore
    // above and not here.
    scripts.expectSettingsReadBack("ObjectTemplate.create AreaObject \"sea shore\"",
        {
            {"ObjectTemplate.triggerRadius 1234.5678", "ObjectTemplate.triggerRadius", "1234.57"},
        });
}

}  // namespace
}  // namespace tarvos::test
