// The soldier's life cycle and view: what construction binds, entering and leaving, first person only for
// a local human, the parts drawn by level of detail, and its fixed answers as a player-control object.
#include "anim/skeleton/Skeleton.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/object/ObjectPools.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"

#include <cmath>

namespace tarvos::test {
namespace {

// Puts a fake render view in the global slot for the length of each test, so that a test can set
// the field of view that the soldier's view code works with. Templates are built afresh per test
// by makeBodyTemplate, or by hand where a test needs no body parts.
class SoldierViewTest : public SoldierTest {
protected:
    // Members: 0 "body", 1 "Parachute", 2 camera id 5, 3 "gun" bound to the right hand, 4 camera id 2,
    // 5 "arms" (first person).
    GWSoldierTemplate* makeBodyTemplate() {
        // The names made here must match the strings in the loop below, which adds the members by
        // name.
        makeSimpleTemplate("body");
        makeSimpleTemplate("Parachute");
        makeSimpleTemplate("gun");
        makeSimpleTemplate("arms");
        // The camera that comes first among the members has the higher id, so a test can tell
        // member order from id order.
        makeTemplateOf<CameraTemplate>(CID_CameraTemplate, "eyes")->mCameraId = 5;
        makeTemplateOf<CameraTemplate>(CID_CameraTemplate, "chase")->mCameraId = 2;
        GWSoldierTemplate* t = makeSoldierTemplate("infantry");
        for (const char* member : {"body", "Parachute", "eyes", "gun", "chase", "arms"})
            t->addTemplate(member);
        // Both 3s are the position of "gun" in the list above, and the 5 is the bone index the
        // child is bound to. Reordering the names means changing these two lines and the parts[]
        // indices in the construction test.
        t->setActiveTemplate(3);
        t->childToSkeleton.push_back({3, nullptr, 5, 0});
        return t;
    }
    // Follows the first child and then the sibling links, so the list has the children in the
    // soldier's own order. The pointers are plain and hold no reference.
    static std::vector<IObject*> children(GWSoldier* soldier) {
        std::vector<IObject*> list;
        for (ICompositeObject* child = soldier->getChild(); child; child = child->getSibling())
            list.push_back(child);
        return list;
    }

    // Declared before the slot object, so it is destroyed after it: the slot object goes while the
    // view is still held.
    SmartPtr<FakeRenderView> view{new FakeRenderView(1.0f)};
    ScopedSlot<rend::IRenderView*> viewSlot{rend::renderView, view};
};

TEST_F(SoldierViewTest, ConstructionCopiesTheSkeletonTwiceAndBindsChildrenParachuteAndCameras) {
    GWSoldierTemplate* t = makeBodyTemplate();
    GWSoldier* soldier = makeSoldier(t);
    ASSERT_TRUE(soldier);
    ASSERT_TRUE(soldier->body().getSkeleton() && soldier->body().getCollisionSkeleton());
    EXPECT_NE(soldier->body().getSkeleton(), soldier->body().getCollisionSkeleton());
    EXPECT_NE(soldier->body().getSkeleton(), t->getSkeleton());
    EXPECT_EQ(soldier->body().getSkeleton()->getBoneCount(), 7);
    // The copy's bones point into the copy.
    EXPECT_EQ(soldier->body().getSkeleton()->getBone(2).mParent, &soldier->body().getSkeleton()->getBone(1));

    // The children come in member order, so parts[1] is the parachute and parts[3] the gun. The
    // size check is an ASSERT because the lines after it index the list.
    const std::vector<IObject*> parts = children(soldier);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(soldier->locomotion().parachute().getParachute(), parts[1]);
    EXPECT_TRUE(parts[1]->getFlags() & OFIsDisabled);
    ASSERT_EQ(soldier->body().getBoundChildren().size(), 1u);
    EXPECT_EQ(soldier->body().getBoundChildren()[0].object, parts[3]);
    EXPECT_EQ(soldier->body().getBoundChildren()[0].boneIndex, 5);

    std::vector<int> ids;
    for (ICameraObject* camera : soldier->seat().getCameras())
        ids.push_back(camera->getCameraId());
    // The members bring 5 and then 2, yet the list reads 2 and then 5; the active camera is the
    // one with id 2, the first of this list.
    EXPECT_EQ(ids, (std::vector<int>{2, 5}));
    EXPECT_EQ(soldier->seat().getActiveCamera()->getCameraId(), 2);
}

TEST_F(SoldierViewTest, ANewSoldierAnswersAsAnEmptyPlayerControlObject) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("fresh"));
    // The cast selects the base part to compare with, since under multiple inheritance its address
    // can differ from the soldier's own. The player-control interface is answered by the seat, not
    // by the soldier.
    EXPECT_EQ(soldier->queryInterface(IID_IObject), static_cast<IObject*>(soldier));
    EXPECT_EQ(soldier->queryInterface(IID_IPlayerControlObject), &soldier->seat());
    EXPECT_TRUE(soldier->queryInterface(IID_IConsoleSaveable));
    EXPECT_EQ(soldier->queryInterface(IID_IItemContainerObject), static_cast<IItemContainerObject*>(soldier));
    EXPECT_FALSE(soldier->queryInterface(IID_ICameraObject));
    auto* t = const_cast<GWSoldierTemplate*>(soldier->soldierTemplate());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->queryInterface(IID_IObjectTemplate), static_cast<IObjectTemplate*>(t));
    EXPECT_EQ(t->queryInterface(IID_IBundleTemplate), static_cast<IBundleTemplate*>(t));
    EXPECT_EQ(t->queryInterface(IID_IItemContainerTemplate), static_cast<IItemContainerTemplate*>(t));
    EXPECT_TRUE(t->queryInterface(IID_IConsoleSaveable));
    EXPECT_FALSE(t->queryInterface(IID_IItemContainerObject));
    EXPECT_EQ(soldier->inventory().kit().getKitId(), -1);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    EXPECT_EQ(soldier->seat().getPcoId(), 0);
    EXPECT_EQ(soldier->seat().getLastOccupidePlayer(), -1);
    EXPECT_EQ(soldier->seat().getPcos().at(0), &soldier->seat());
    EXPECT_EQ(soldier->seat().getPreferredPco(), &soldier->seat());
    EXPECT_EQ(soldier->inventory().getItemSlots().size(), 12u);
    // The soldier itself serves as the weapon, as only the count matters here. After clearing,
    // slot 0 must answer null.
    soldier->inventory().addWeapon(soldier);
    EXPECT_EQ(soldier->inventory().getNWeapons(), 1);
    soldier->inventory().clearWeapons();
    EXPECT_EQ(soldier->inventory().getNWeapons(), 0);
    EXPECT_FALSE(soldier->inventory().getWeapon(0));
    EXPECT_EQ(getSoldierView(soldier), static_cast<ISoldierView*>(soldier));
}

TEST_F(SoldierViewTest, WithoutTheObjectPoolNoSoldierIsMade) {
    GWSoldierTemplate* t = makeSoldierTemplate("unpooled");
    releaseObjectPools();
    // Has to exist before createObject runs, or the reported error would not be captured.
    DebugCapture capture;
    EXPECT_FALSE(t->createObject());
    EXPECT_FALSE(capture.errors().empty());
    // Puts the pools back for whatever runs afterwards. The checks above are EXPECTs, not ASSERTs,
    // so this line is reached even when one of them fails.
    createObjectPools();
}

TEST_F(SoldierViewTest, EnteringTakesThePlayerAndFirstPersonIsOnlyForALocalHuman) {
    GWSoldier* soldier = makeSoldier(makeBodyTemplate());
    // Entering with no player must leave the seat empty.
    soldier->enter(nullptr, false);
    EXPECT_FALSE(soldier->seat().isOccupied());
    EXPECT_FALSE(soldier->seat().getOccupingPlayer());

    struct Case {
        const char* who;
        bool remote, ai, firstPerson;
    };
    // One soldier serves all three cases, so each exit must undo the entry before it. The local
    // human comes first, which means a first-person state left behind would show up in the cases
    // that follow.
    for (const Case& c : {Case{"local human", false, false, true}, Case{"remote human", true, false, false},
             Case{"bot", false, true, false}}) {
        SmartPtr<TeamPlayer> player(new TeamPlayer(c.who, 3, 2));
        player->remote = c.remote;
        player->ai = c.ai;
        soldier->enter(player, false);
        EXPECT_TRUE(soldier->seat().isOccupied()) << c.who;
        EXPECT_EQ(soldier->seat().getTeam(), 2) << c.who;
        EXPECT_EQ(soldier->view().isFirstPerson(), c.firstPerson) << c.who;
        // Both sides are bools, so "not equal" demands that third person be the exact opposite of
        // first person.
        EXPECT_NE(soldier->view().isThirdPerson(), c.firstPerson) << c.who;
        soldier->exit(false);
        EXPECT_FALSE(soldier->seat().isOccupied()) << c.who;
        EXPECT_FALSE(soldier->view().isFirstPerson()) << c.who;
    }
}

TEST_F(SoldierViewTest, ABotDrawsItsSpeedFactorFromThirtyTwoStepsAHumanKeepsOne) {
    GWSoldierTemplate* t = makeSoldierTemplate("runner", "");
    SmartPtr<TeamPlayer> human(new TeamPlayer("human", 1, 1));
    GWSoldier* humans = makeSoldier(t);
    humans->enter(human, false);
    EXPECT_EQ(humans->locomotion().getSpeedFactor(), 1.0f);
    SmartPtr<TeamPlayer> bot(new TeamPlayer("bot", 2, 1));
    bot->ai = true;
    // The factor is drawn on entering, so each draw takes a new soldier. Forty draws sample the
    // range without promising to hit every step.
    for (int i = 0; i < 40; ++i) {
        GWSoldier* soldier = makeSoldier(t);
        soldier->enter(bot, false);
        // The step is 0.3 / 31, which gives the 32 values 0.7 + k * step for k from 0 to 31. A
        // factor of 0.7967742 gives (0.0967742) / 0.009677419 = 10, a whole number; the tolerance
        // below only absorbs float rounding.
        const float steps = (soldier->locomotion().getSpeedFactor() - 0.7f) / 0.009677419f;
        EXPECT_GE(soldier->locomotion().getSpeedFactor(), 0.7f);
        EXPECT_LE(soldier->locomotion().getSpeedFactor(), 1.0f);
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << soldier->locomotion().getSpeedFactor();
    }
}

TEST_F(SoldierViewTest, TheLevelOfDetailIsTheCameraDistanceTimesTheFieldOfViewOverTheLodDistance) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("far", ""));
    const Pos3 camera = manager().getCamera()->getAbsolutePosition();
    struct Case {
        float distance, fov, lod;
    };
    // The cases imply a lod distance of 500: 250 * 1.0 / 500 = 0.5, and 250 * 0.5 / 500 = 0.25. At
    // 900 the quotient is 1.8 and is held to 1, while the view distance stays unclamped at 900.
    for (const Case& c : {Case{250, 1.0f, 0.5f}, Case{0, 1.0f, 0.0f}, Case{500, 1.0f, 1.0f}, Case{900, 1.0f, 1.0f},
             Case{250, 0.5f, 0.25f}}) {
        view->fieldOfView = c.fov;
        // Moving along x alone makes the distance to the camera exactly c.distance.
        soldier->setAbsolutePosition(Pos3(camera.x + c.distance, camera.y, camera.z));
        EXPECT_FLOAT_EQ(soldier->view().getLevelOfDetail(), c.lod) << c.distance << " " << c.fov;
        EXPECT_FLOAT_EQ(soldier->view().getViewDistance(), c.distance * c.fov);
    }
}

TEST_F(SoldierViewTest, PartsAreDrawnByTheirLodValueAndFirstPersonFlag) {
    makeSimpleTemplate("part");
    GWSoldierTemplate* t = makeSoldierTemplate("lods", "");
    // Part 0: lodValue -0.5; part 1: 0.5 third-person; part 2: 0.5 first-person; part 3: no entry.
    const std::pair<int, float> infos[] = {{0, -0.5f}, {0, 0.5f}, {1, 0.5f}};
    // The two setters act on the member added last, so they must follow addTemplate.
    for (const auto& [firstPerson, lod] : infos) {
        t->addTemplate("part");
        t->setIsFirstPersonPart(firstPerson);
        t->setLodValue(lod);
    }
    t->addTemplate("part");
    GWSoldier* soldier = makeSoldier(t);
    const std::vector<IObject*> parts = children(soldier);
    ASSERT_EQ(parts.size(), 4u);
    // Disabled by hand, so that finding it still disabled after each update shows that a part
    // without an entry is not switched on.
    parts[3]->updateFlags(OFIsDisabled, 0);
    const Pos3 camera = manager().getCamera()->getAbsolutePosition();
    struct Case {
        float distance;
        bool drawn[3];
    };
    // With a field of view of 1 the levels are 0.4, 0.5 and 0.6. A positive value draws a part up
    // to and including that level, so part 1 shows at 0.4 and 0.5; a negative one draws it only
    // beyond, so part 0 shows at 0.6. Nobody has entered, so the first-person part 2 stays hidden
    // throughout.
    for (const Case& c : {Case{200, {false, true, false}}, Case{250, {false, true, false}},
             Case{300, {true, false, false}}}) {
        soldier->setAbsolutePosition(Pos3(camera.x + c.distance, camera.y, camera.z));
        soldier->view().updateVisibleSets(soldier->locomotion().parachute().getParachute());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!(parts[i]->getFlags() & OFIsDisabled), c.drawn[i]) << c.distance << " part " << i;
        EXPECT_TRUE(parts[3]->getFlags() & OFIsDisabled);
    }
}

TEST_F(SoldierViewTest, TheFieldOfViewFactorEasesInAndSnapsOnceWithinAThousandth) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("zoom", ""));
    SmartPtr<TeamPlayer> human(new TeamPlayer("human", 1, 1));
    soldier->enter(human, false);
    ASSERT_TRUE(soldier->view().isFirstPerson());
    SoldierSetup(soldier).fovModifier(0.5f).fovModifierTarget(1.0f);
    float previous = soldier->view().getFovModifier();
    int frames = 0;
    // The exact comparison can end the loop because the last step assigns 1.0 itself; easing alone
    // would only creep closer. The cap of 100 stops a factor that never arrives from hanging the
    // test.
    while (soldier->view().getFovModifier() != 1.0f && frames < 100) {
        // The times passed are zero, so the easing goes by calls and not by elapsed time.
        soldier->handleVisualUpdate(0.0f, 0.0f);
        const float gap = 1.0f - previous;
        // Each call closes 30 percent of the gap: 0.5, 0.65, 0.755 and so on. The choice rests on
        // the gap before the call, which is why previous is updated only afterwards.
        EXPECT_FLOAT_EQ(soldier->view().getFovModifier(), gap > 0.001f ? 0.7f * previous + 0.3f : 1.0f);
        previous = soldier->view().getFovModifier();
        ++frames;
    }
    EXPECT_EQ(soldier->view().getFovModifier(), 1.0f);
    // The gap of 0.5 shrinks by 0.7 a frame and falls under 0.001 after 18 frames; the 19th snaps,
    // well within 30.
    EXPECT_LT(frames, 30);
}

}  // namespace
}  // namespace tarvos::test
