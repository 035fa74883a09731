// Animated bundle templates and their objects: the settings the template keeps and writes, the skeleton and
// skin files it builds from its bone parts (read back by the animation library), and the object's skeleton
// copy, bone parts, grandchild update, animation state and IK points on an occupying soldier.
#include "anim/skeleton/Skeleton.h"
#include "anim/skin/Skin.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GamePaths.h"
#include "tests/support/PosedSkeleton.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {

using quor::tal2::tool::skeletonBytes;
namespace {

using quor::anim::Skeleton;
using quor::anim::Skin;

void expectRotation(const Mat4& actual, const Mat4& expected) {
    for (int r = 0; r < 3; ++r)
        expectNear(actual.at(r), expected.at(r), 1e-4f, "row " + std::to_string(r));
}

void expectMatrix(const Mat4& actual, const Mat4& expected) {
    expectRotation(actual, expected);
    expectNear(actual.at(3), expected.at(3), 1e-4f, "translation");
}

// A player that takes every position it is given and stays in the object it had.
class Gunner : public TeamPlayer {
public:
    using TeamPlayer::TeamPlayer;
    bool setVehicle(IObject*, int) override { return true; }
};

class AnimatedBundleTest : public SoldierTest {
protected:
    AnimatedBundleTest() {
        library.mesh.name = "flagMesh";
        mDisk->add("turret.ske",
            skeletonBytes({{"Turret Base", -1, translation(0, 0, 0)}, {"Barrel", 0, translation(0, 1, 0)}}));
    }

    AnimatedBundleTemplate* bundle(const std::string& name) {
        return makeTemplateOf<AnimatedBundleTemplate>(CID_AnimatedBundleTemplate, name);
    }
    AnimatedBundle* build(IObjectTemplate* t) { return makeSimpleObject<AnimatedBundle>(t); }
    std::unique_ptr<Skeleton> readSkeleton(const std::string& file) {
        bool ok = false;
        auto skeleton = std::make_unique<Skeleton>(tarvos::test::gamePath(file), &ok);
        EXPECT_TRUE(ok) << file;
        return skeleton;
    }

    FakeAnimatedMeshLibrary library;
    ScopedSlot<geom::IGeometryTemplateManager*> mGeometrySlot{geom::geometryTemplateManager, &library};
};

TEST_F(AnimatedBundleTest, TemplateKeepsItsPointsBonesAndBindings) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* t = bundle("turret");
    // Nothing binds or offsets before there is a skeleton and a bone.
    t->bindToSkeletonPart("Barrel");
    t->setBoneOriginOffset(Vec3(1, 1, 1));
    EXPECT_TRUE(t->getChildToSkeleton().empty());
    EXPECT_TRUE(t->getBoneParts().empty());

    t->addSkeletonIK("Bip01_R_Hand", Vec3(1, 2, 3), Vec3(0, 0, 0));  // on the object itself
    t->createSkeleton(tarvos::test::gamePath("turret.ske"));
    ASSERT_NE(t->getSkeleton(), nullptr);
    t->addTemplate("base");
    t->addTemplate("base");
    t->bindToSkeletonPart("Turret_Base");  // "_" stands for the blank
    t->bindToSkeletonPart("Gun");
    t->addSkeletonIK("Bip01_L_Hand", Vec3(4, 5, 6), Vec3(90, 0, 0));
    t->addSkeletonIK("Bip01_R_Hand", Vec3(7, 8, 9), Vec3(0, 90, 0));

    ASSERT_EQ(t->getChildToSkeleton().size(), 1u);
    EXPECT_EQ(t->getChildToSkeleton()[0].childIndex, 1);
    EXPECT_EQ(t->getChildToSkeleton()[0].boneIndex, 0);
    // The second point for a bone replaces its vectors and keeps its member.
    const auto& iks = t->getSkeletonIks();
    ASSERT_EQ(iks.size(), 2u);
    EXPECT_EQ(iks[0].childIndex, -1);
    EXPECT_EQ(iks[0].position, Vec3(7, 8, 9));
    EXPECT_EQ(iks[0].angles, Vec3(0, 90, 0));
    Mat4 pitched = Mat4::getIdentity();
    quor::tal2::pitch(pitched, 90.0f);
    expectRotation(iks[0].rotation, pitched);
    EXPECT_EQ(iks[1].childIndex, 1);

    // A skeleton file that does not load leaves none, and keeps the path.
    t->createSkeleton(tarvos::test::gamePath("missing.ske"));
    EXPECT_EQ(t->getSkeleton(), nullptr);
    EXPECT_EQ(t->animatedBundleSettings().skeletonFile, "missing.ske");
}

TEST_F(AnimatedBundleTest, SkeletonWithoutMembersWritesItsLineAndNoRules) {
    AnimatedBundleTemplate* bare = bundle("bare");
    bare->createSkeleton(tarvos::test::gamePath("turret.ske"));
    EXPECT_EQ(scriptOf(bare),
        "ObjectTemplate.create AnimatedBundle bare\n"
        "ObjectTemplate.createSkeleton turret.ske\n");
}

TEST_F(AnimatedBundleTest, BuiltSkeletonGivesEachBoneItsMembersMatrix) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* t = bundle("crane");
    t->addTemplate("base");
    t->setPosition(Vec3(1, 2, 3), 0);
    t->setRotation(Vec3(30, 10, -20), 0);
    t->useAsBone(Vec3(0, 0, 0));
    t->addTemplate("base");
    t->setPosition(Vec3(-4, 0.5f, 8), 1);
    t->useAsBone(Vec3(0, 0, 0));
    ASSERT_TRUE(t->buildSkeleton(tarvos::test::gamePath("out/crane.ske")));

    std::unique_ptr<Skeleton> read = readSkeleton("out/crane.ske");
    ASSERT_EQ(read->getBoneCount(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(read->getParentIndex(k), -1);
        expectMatrix(read->getBone(k).mLocal, t->getTransformation(k));
    }
    // Version 1, two bones, "bone0" with its zero, a root.
    const std::string bytes = mDisk->written("out/crane.ske");
    EXPECT_EQ(bytes.substr(0, 16), std::string("\1\0\0\0\2\0\0\0\6\0bone0\0", 16));
    EXPECT_EQ(bytes.substr(16, 2), "\xFF\xFF");
}

TEST_F(AnimatedBundleTest, BuiltSkinBindsEachVertexToTheFirstBoneNearIt) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* t = bundle("flag");
    t->addTemplate("base");
    t->useAsBone(Vec3(0, 0.25f, 0));
    t->setBoneOriginOffset(Vec3(0, -0.1f, 0));
    t->addTemplate("base");
    t->setPosition(Vec3(0, 0.6f, 0), 1);
    t->useAsBone(Vec3(0.5f, 0, 0));
    library.mesh.vertices = std::vector<Vec3>{
        {0, -0.2f, 0},   // not above bone 0's origin: plus its skin offset
        {0, 0.3f, 0},    // above it: minus; as near to bone 1, the first bone takes it
        {0, 0.95f, 0},   // near bone 1 only, above it
        {0.5f, 0.6f, 0}, // exactly at the distance from bone 1: no record
        {0, 0.5f, 0},    // at the distance from bone 0, near bone 1, below it
    };
    ASSERT_TRUE(t->buildSkeleton(tarvos::test::gamePath("flag.ske")));
    ASSERT_TRUE(t->buildSkin("flagMesh", tarvos::test::gamePath("flag.skin")));

    const std::string bytes = mDisk->written("flag.skin");
    // 4 records of 31 bytes between the counts and the names.
    EXPECT_EQ(bytes.size(), 8u + 4 * 31 + 2 + 2 * (2 + 6));
    // The skeleton first, as an animated mesh loads them: its bones name the skin's.
    std::unique_ptr<Skeleton> skeleton = readSkeleton("flag.ske");
    bool ok = false;
    Skin skin(tarvos::test::gamePath("flag.skin"), &ok);
    ASSERT_TRUE(ok);
    const std::vector<quor::anim::VerBlend>& vertices = skin.getVertexInformation(skeleton.get());
    ASSERT_EQ(vertices.size(), 4u);
    struct Expected {
        Vec3 position;
        unsigned short bone;
        Vec3 offset;
    };
    const Expected expected[] = {
        {{0, -0.2f, 0}, 0, {0, 0.05f, 0}},
        {{0, 0.3f, 0}, 0, {0, 0.05f, 0}},
        {{0, 0.95f, 0}, 1, {-0.5f, 0.35f, 0}},
        {{0, 0.5f, 0}, 1, {0.5f, -0.1f, 0}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectNear(vertices[i].position, expected[i].position);
        ASSERT_EQ(vertices[i].influences.size(), 1u);
        // The skin's bone names are the skeleton's: each resolves to its bone.
        EXPECT_EQ(vertices[i].influences[0].bone, expected[i].bone);
        EXPECT_EQ(vertices[i].influences[0].weight, 1.0f);
        expectNear(vertices[i].influences[0].offset, expected[i].offset);
    }

    // No distance: no records, still the names.
    t->animatedBundleSettings().checkBoneDistance = 0.0f;
    ASSERT_TRUE(t->buildSkin("flagMesh", tarvos::test::gamePath("empty.skin")));
    EXPECT_EQ(mDisk->written("empty.skin").substr(0, 10), std::string("\1\0\0\0\0\0\0\0\2\0", 10));
}

TEST_F(AnimatedBundleTest, FilesThatCannotBeMadeAreReportedAndNothingIsWritten) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* t = bundle("flag");
    t->addTemplate("base");
    t->useAsBone(Vec3(0, 0, 0));
    DebugCapture capture;
    // Not an animated mesh with vertices: nothing is opened.
    EXPECT_FALSE(t->buildSkin("nothing", tarvos::test::gamePath("a.skin")));
    library.mesh.vertices.reset();
    EXPECT_FALSE(t->buildSkin("flagMesh", tarvos::test::gamePath("b.skin")));
    EXPECT_FALSE(mDisk->has("a.skin") || mDisk->has("b.skin"));
    // A disk that takes only part of the file.
    mDisk->writeLimit = 10;
    EXPECT_FALSE(t->buildSkeleton(tarvos::test::gamePath("c.ske")));
    EXPECT_EQ(capture.errors().size(), 3u);
}

TEST_F(AnimatedBundleTest, ObjectCopiesTheSkeletonAndMovesBonesWithTheirParts) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* t = bundle("turret");
    t->createSkeleton(tarvos::test::gamePath("turret.ske"));
    t->addTemplate("base");
    t->useAsBone(Vec3(0, 0, 0));
    t->addTemplate("base");
    t->setPosition(Vec3(0, 3, 1), 1);
    t->useAsBone(Vec3(0, 0, 0));
    AnimatedBundle* turret = build(t);
    ASSERT_NE(turret->getSkeleton(), nullptr);
    EXPECT_NE(turret->getSkeleton(), t->getSkeleton());
    EXPECT_TRUE(turret->getFlags() & OFHasVisualUpdate);

    turret->handleVisualUpdate(0.1f, 0.0f);
    expectNear(turret->getSkeleton()->getBone(1).mLocal.at(3), Vec3(0, 3, 1));
    expectNear(turret->getSkeleton()->getBone(1).mAbsolute.at(3), Vec3(0, 3, 1));

    // Bones outside the skeleton are left alone.
    turret->setRelativeBoneTransform(2, translation(9, 9, 9));
    turret->setRelativeBoneTransform(-1, translation(9, 9, 9));
    turret->setPostAbsoluteBoneTransform(5, translation(9, 9, 9));
    turret->setPostAbsoluteBoneTransform(0, translation(0, 0, 1));
    EXPECT_TRUE(turret->getSkeleton()->getBone(0).mHasPostAbsolute);

    // One bone part more than the skeleton has bones: the bones stay where they are.
    t->addTemplate("base");
    t->useAsBone(Vec3(0, 0, 0));
    AnimatedBundle* other = build(t);
    other->setRelativeBoneTransform(1, translation(5, 5, 5));
    other->handleVisualUpdate(0.1f, 0.0f);
    expectNear(other->getSkeleton()->getBone(1).mLocal.at(3), Vec3(5, 5, 5));
}

TEST_F(AnimatedBundleTest, GrandchildIsUpdatedByItsAncestorAndTakesTheMainPartsState) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* barrel = bundle("barrel");
    barrel->createSkeleton(tarvos::test::gamePath("turret.ske"));
    AnimatedBundleTemplate* mount = bundle("mount");
    mount->addTemplate("barrel");
    AnimatedBundleTemplate* gun = bundle("gun");
    gun->createSkeleton(tarvos::test::gamePath("turret.ske"));
    gun->useSkeletonPartAsMain("x");
    gun->addTemplate("mount");
    AnimatedBundle* root = build(gun);
    auto* grandchild = static_cast<AnimatedBundle*>(static_cast<IObject*>(root->getChild()->getChild()));
    ASSERT_NE(grandchild, nullptr);
    EXPECT_TRUE(grandchild->getFlags() & OFHasVisualUpdate);
    root->handleVisualUpdate(0.1f, 0.0f);
    // From now on only its ancestor updates it.
    EXPECT_FALSE(grandchild->getFlags() & OFHasVisualUpdate);

    // The state goes to the main part; the object keeps none of its own.
    root->setAnimationState(1);
    EXPECT_EQ(root->getAnimationInstance(), nullptr);
    ASSERT_NE(grandchild->getAnimationInstance(), nullptr);
    EXPECT_EQ(grandchild->getAnimationInstance()->getCurrentState(), 1);
    root->setAnimationState("No Such State");
    EXPECT_EQ(grandchild->getAnimationInstance()->getCurrentState(), 1);
}

TEST_F(AnimatedBundleTest, IkPointsPutTheOccupyingSoldiersHandOnTheirTargets) {
    makeSimpleTemplate("base");
    AnimatedBundleTemplate* gun = bundle("gun");
    gun->addSkeletonIK("Bip01_Head", Vec3(0, 1, 0), Vec3(0, 0, 0));  // the object's own frame
    gun->addTemplate("base");
    gun->setPosition(Vec3(2, 0, 0), 0);
    gun->addSkeletonIK("Bip01_R_Hand", Vec3(0, 0, 1), Vec3(90, 0, 0));  // the member's frame
    gun->addSkeletonIK("Bip01_Tail", Vec3(0, 0, 0), Vec3(0, 0, 0));     // a bone the soldier lacks
    auto* seatTemplate = makeTemplateOf<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "seat");
    seatTemplate->addTemplate("gun");
    auto* seat = makeSimpleObject<PlayerControlObject>(seatTemplate);
    seat->setAbsolutePosition(Pos3(10, 0, 0));
    auto* g = static_cast<AnimatedBundle*>(static_cast<IObject*>(seat->getChild()));

    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("soldier"));
    ASSERT_TRUE(soldier->body().getSkeleton());
    soldier->setAbsolutePosition(Pos3(10, 0, -1));
    // Without an occupant nothing is placed.
    g->handleVisualUpdate(0.0f, 0.0f);
    EXPECT_TRUE(soldier->body().getSkeleton()->getIkHandles().empty());

    Gunner player("gunner", 1, 1);
    player.vehicle = soldier;
    seat->enter(&player, false);
    g->handleVisualUpdate(0.0f, 0.0f);
    const auto& handles = soldier->body().getSkeleton()->getIkHandles();
    ASSERT_EQ(handles.size(), 2u);
    // In the soldier's frame (entering sat it at the position's origin): the object's point 1 up, the
    // member's 2 to the side and 1 ahead.
    EXPECT_EQ(handles[0].mBone, 6);
    expectNear(handles[0].mTarget, Vec3(0, 1, 0));
    EXPECT_EQ(handles[1].mBone, 5);
    expectNear(handles[1].mTarget, Vec3(2, 0, 1));
    Mat4 turned = Mat4::getIdentity();
    quor::tal2::yaw(turned, 90.0f);
    expectRotation(handles[1].mOrientation, turned);
    EXPECT_EQ(gun->getSkeletonIks()[2].boneIndex, -2);
}

TEST_F(AnimatedBundleTest, ClassChainsAndInterfaces) {
    auto* point = makeTemplateOf<ControlPointTemplate>(CID_ControlPointTemplate, "hill");
    AnimatedBundleTemplate* flag = bundle("flag");
    EXPECT_EQ(point->getClassID(), CID_ControlPointTemplate);
    EXPECT_EQ(flag->getClassID(), CID_AnimatedBundleTemplate);
    // The control point answers its own id and the animated bundle's; the rest as a bundle template.
    struct Case {
        unsigned int id;
        bool point, flag;
    };
    const Case cases[] = {{CID_ControlPointTemplate, true, false}, {CID_AnimatedBundleTemplate, true, true},
        {CID_BundleTemplate, true, true}, {CID_GWSoldierTemplate, false, false}, {CID_AreaObjectTemplate, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(point->queryImplementation(c.id), c.point ? point : nullptr);
        EXPECT_EQ(flag->queryImplementation(c.id), c.flag ? flag : nullptr);
    }
    EXPECT_NE(flag->queryInterface(IID_IBundleTemplate), nullptr);
    EXPECT_NE(flag->queryInterface(IID_IConsoleSaveable), nullptr);
    EXPECT_EQ(flag->queryInterface(IID_IAnimatedBundle), nullptr);

    AnimatedBundle* object = build(flag);
    EXPECT_EQ(object->queryInterface(IID_IAnimatedBundle), static_cast<IAnimatedBundle*>(object));
    EXPECT_EQ(object->queryInterface(IID_IObject), static_cast<IObject*>(object));
    EXPECT_NE(object->queryInterface(IID_IConsoleSaveable), nullptr);
    EXPECT_EQ(object->queryInterface(IID_IPlayerControlObject), nullptr);
}

}  // namespace
}  // namespace tarvos::test
