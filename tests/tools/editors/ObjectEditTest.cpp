// The editors' one path for a change: an edit that begins, sets, commits or cancels on a small world (what a
// cancel puts back, when a commit marks the level changed, an object that went while the edit was open), and the
// gizmo modes' drags through it: Escape during a drag puts the objects (or the assembler's template parts) back, a
// release commits it.
#include "tools/editors/ObjectEdit.h"

#include "geom/api/IGeometry.h"
#include "tests/support/ExpectNear.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/api/LevelChanges.h"
#include "tools/editors/PositionModifier.h"
#include "tools/editors/RotationModifier.h"
#include "tools/editors/ScaleModifier.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectMatrixNear;
using tarvos::test::expectNear;
using world::IObject;

// The level's changed mark is shared state that outlives a fixture, so it is cleared on the way in
// and on the way out. Without that, a commit in one test could make an expectation about the mark
// hold or fail in the next.
class ObjectEditWorld : public ModifierWorld {
protected:
    ObjectEditWorld() { clearLevelChanged(); }
    ~ObjectEditWorld() override { clearLevelChanged(); }

    // The rotation goes into an identity matrix first and row 3, the translation, is written last,
    // so the result stands exactly at the given point whatever the angles are.
    static Mat4 turnedAt(const Vec3& angles, const Vec3& at) {
        Mat4 turned = Mat4::getIdentity();
        setRotation(turned, angles);
        turned.at(3) = at;
        return turned;
    }
    // The geometry pointer is used unchecked, so this is for objects that have scaleable geometry:
    // a "box" here, not a "thing".
    static Vec3 scaleOf(IObject* object) { return scaleableGeometry(object)->getScale(); }
};

TEST_F(ObjectEditWorld, CancelPutsPositionRotationAndScaleBackAsTheFirstSetFoundThem) {
    IObject* box = make("box", Vec3(10, 0, 10));
    IObject* thing = make("thing", Vec3(20, 0, 20));
    // The box starts turned and with three different scale factors, so a cancel that put back only
    // the position, or fell back to a default rotation or scale, would be noticed.
    box->setAbsoluteTransformation(turnedAt(Vec3(30, 10, 0), Vec3(10, 0, 10)));
    scaleableGeometry(box)->setScale(Vec3(2, 3, 4));
    const Mat4 boxBefore = box->getAbsoluteTransformation();
    const Mat4 thingBefore = thing->getAbsoluteTransformation();

    ObjectEdit edit;
    edit.begin();
    // The first set touches the position alone, yet the cancel below must also bring back the
    // rotation that the next set overwrites, so the expected matrix is the one from before both.
    edit.setPosition(box, Vec3(1, 2, 3));
    // A second set of the same object keeps the first record.
    edit.setTransformation(box, turnedAt(Vec3(90, 0, 0), Vec3(5, 5, 5)));
    edit.setScale(box, Vec3(7, 7, 7));
    edit.setOwnTransformation(thing, turnedAt(Vec3(0, 45, 0), Vec3(0, 1, 0)));
    expectNear(Vec3(box->getAbsolutePosition()), Vec3(5, 5, 5), 1e-6f, "set");
    expectNear(scaleOf(box), Vec3(7, 7, 7), 0.0f, "set");
    EXPECT_TRUE(edit.isOpen());
    EXPECT_FALSE(levelHasUnsavedChanges()) << "only a commit marks the level";

    edit.cancel();
    EXPECT_FALSE(edit.isOpen());
    // The tolerance is zero: a cancel puts stored values back, and undoing the steps by
    // calculation would leave rounding behind.
    expectMatrixNear(box->getAbsoluteTransformation(), boxBefore, 0.0f);
    expectNear(scaleOf(box), Vec3(2, 3, 4), 0.0f, "cancelled");
    expectMatrixNear(thing->getAbsoluteTransformation(), thingBefore, 0.0f);
    EXPECT_FALSE(levelHasUnsavedChanges());
}

TEST_F(ObjectEditWorld, ACommitMarksTheLevelOnlyWhenSomethingWasSetAndASetOutsideAnEditCommitsAtOnce) {
    IObject* box = make("box", Vec3(10, 0, 10));
    IObject* thing = make("thing", Vec3(20, 0, 20));
    ObjectEdit edit;
    edit.begin();
    edit.commit();
    EXPECT_FALSE(levelHasUnsavedChanges()) << "an empty edit";
    // No scaleable geometry: the scale set changes nothing.
    edit.begin();
    // The commit has to go by what was changed, not by whether a set was called; this edit was
    // given a set and still must leave the mark alone.
    edit.setScale(thing, Vec3(3, 3, 3));
    edit.commit();
    EXPECT_FALSE(levelHasUnsavedChanges()) << "a scale set on no scaleable geometry";

    edit.begin();
    edit.setPosition(box, Vec3(1, 2, 3));
    edit.commit();
    EXPECT_TRUE(levelHasUnsavedChanges());
    edit.cancel();  // a committed edit holds nothing to put back
    expectNear(Vec3(box->getAbsolutePosition()), Vec3(1, 2, 3), 0.0f, "after commit");

    // The commit above left the mark set. Cleared here, it can come back only through the next
    // set.
    clearLevelChanged();
    // No edit is open here, so the set is a whole change by itself: it marks the level, leaves no
    // edit open, and the cancel that follows finds no record to restore.
    edit.setPosition(box, Vec3(4, 5, 6));
    EXPECT_FALSE(edit.isOpen());
    EXPECT_TRUE(levelHasUnsavedChanges()) << "a set of its own";
    edit.cancel();
    expectNear(Vec3(box->getAbsolutePosition()), Vec3(4, 5, 6), 0.0f, "a set of its own stays");
}

TEST_F(ObjectEditWorld, CreateAndDestroyCommitAtOnceAndCancelSkipsAnObjectThatWent) {
    IObject* box = make("box", Vec3(10, 0, 10));
    IObject* thing = make("thing", Vec3(20, 0, 20));
    // The id is read while the box still exists. After the destroy the object is looked up by id,
    // because its pointer may no longer be used.
    const unsigned int boxId = box->mId;
    ObjectEdit edit;
    edit.begin();
    edit.setPosition(box, Vec3(1, 1, 1));
    edit.setPosition(thing, Vec3(2, 2, 2));
    // The open edit already holds a record for the box when it goes, which is the case the cancel
    // has to survive.
    edit.destroy(box);
    EXPECT_TRUE(levelHasUnsavedChanges()) << "a delete is committed at once";
    // Of the two records, the box's is skipped and the thing's is still applied: it returns from
    // (2, 2, 2) to (20, 0, 20).
    edit.cancel();
    EXPECT_EQ(world::liveObject(boxId), nullptr);
    expectNear(Vec3(thing->getAbsolutePosition()), Vec3(20, 0, 20), 0.0f, "the one that lives");

    clearLevelChanged();
    // The object comes straight from its template and not from the fixture's helper, so its place,
    // its flag and the level's mark can be credited to the create call.
    IObject* made = world::objectTemplateManager->getTemplate("thing")->createObject();
    ASSERT_NE(made, nullptr);
    edit.create(made, turnedAt(Vec3(0, 0, 0), Vec3(7, 0, 7)));
    EXPECT_TRUE(levelHasUnsavedChanges()) << "a create";
    expectNear(Vec3(made->getAbsolutePosition()), Vec3(7, 0, 7), 0.0f, "created");
    EXPECT_TRUE(made->getFlags() & 0x40000u) << "placed as the editors place";
    // Null is accepted by both calls; there is nothing to compare afterwards, and the test passes
    // by getting through them.
    edit.destroy(nullptr);
    edit.create(nullptr, Mat4::getIdentity());
}

TEST_F(ObjectEditWorld, EscapeDuringAGizmoDragPutsTheObjectBackAndAReleaseCommits) {
    PositionModifier mover;
    OrientationModifier rotator;
    ScaleModifier scaler;
    // Each pass makes a new box and replaces the selection with it, so a box left by an earlier
    // mode takes no part in the drag.
    for (GizmoModifier* modifier : std::initializer_list<GizmoModifier*>{&mover, &rotator, &scaler}) {
        SCOPED_TRACE(modifier->name());
        modifier->create();
        IObject* box = make("box", Vec3(100, 5, 120));
        selection = {box};
        const Mat4 before = box->getAbsoluteTransformation();
        const Vec3 scaleBefore = scaleOf(box);
        // The comparison is exact and covers the four matrix rows and the scale, since one check
        // serves three modes: moving shows in row 3, turning in the other rows, scaling in the
        // scale.
        auto unchanged = [&] {
            const Mat4& now = box->getAbsoluteTransformation();
            for (int row = 0; row < 4; ++row)
                if (!(now.at(row) == before.at(row)))
                    return false;
            return scaleOf(box) == scaleBefore;
        };

        key(*modifier, 'x');  // arms the drag along the first axis
        // The pointer is put at the origin before the press, so the drag has a known start and its
        // step is 0.3 along x.
        move(*modifier, Vec2(0.0f, 0.0f));
        right(*modifier, true);
        move(*modifier, Vec2(0.3f, 0.0f));
        EXPECT_FALSE(unchanged()) << "the drag changes the box";
        key(*modifier, kEscapeKey);
        EXPECT_TRUE(unchanged()) << "Escape puts it back";
        // The button is still down here; the cancelled drag must ignore motion until the release,
        // and that release must not commit either.
        move(*modifier, Vec2(0.6f, 0.0f));
        EXPECT_TRUE(unchanged()) << "the cancelled drag drives nothing more";
        right(*modifier, false);
        EXPECT_FALSE(levelHasUnsavedChanges());

        rightDrag(*modifier, 0.0f, 0.3f);
        EXPECT_FALSE(unchanged());
        EXPECT_TRUE(levelHasUnsavedChanges()) << "the released drag is committed";
        key(*modifier, kEscapeKey);
        EXPECT_FALSE(unchanged()) << "nothing to cancel after the release";
        // The next mode expects an unmarked level after its own Escape, so the mark of this commit
        // must not reach it.
        clearLevelChanged();
        modifier->destroy();
    }
}

// The assembler's modes write each step to the part's template line: Escape puts the part back and writes the
// line again, a change of the template that leaves the level unmarked.
class PartEditWorld : public TemplatePartWorld {
protected:
    PartEditWorld() { clearLevelChanged(); }
    ~PartEditWorld() override { clearLevelChanged(); }
    // Adds up the lengths of the differences between matching rows, so equal matrices give 0. Two
    // that differ only by (0, 3, 4) in the translation row give 5.
    static float apart(const Mat4& a, const Mat4& b) {
        float sum = 0.0f;
        for (int row = 0; row < 4; ++row)
            sum += (a.at(row) - b.at(row)).getMagnitude();
        return sum;
    }
};

TEST_F(PartEditWorld, EscapeDuringAnAssemblerDragPutsThePartBackAndWritesItsLineAgain) {
    RelativePositionModifier mover;
    RelativeRotationModifier rotator;
    for (GizmoModifier* modifier : std::initializer_list<GizmoModifier*>{&mover, &rotator}) {
        SCOPED_TRACE(modifier->name());
        modifier->create();
        selection = {front};
        const Mat4 before = front->getRelativeTransformation();
        // The template's line for the part is read before the drag, so both copies of the
        // placement, the object's and the template's, have a value to return to.
        const Mat4 line = member(1);
        key(*modifier, 'x');
        move(*modifier, Vec2(0.0f, 0.0f));
        right(*modifier, true);
        move(*modifier, Vec2(0.5f, 0.0f));
        EXPECT_GT(apart(front->getRelativeTransformation(), before), 0.05f) << "the drag's step";
        EXPECT_GT(apart(member(1), line), 0.05f) << "the step's line";
        key(*modifier, kEscapeKey);
        expectMatrixNear(front->getRelativeTransformation(), before, 0.0f, "the part");
        // The part gets its stored matrix back exactly, but the line is written anew from it, so a
        // small rounding difference is allowed.
        expectMatrixNear(member(1), line, 1e-5f, "the line");
        right(*modifier, false);
        EXPECT_FALSE(levelHasUnsavedChanges());
        modifier->destroy();
    }
}

}  // namespace
}  // namespace quor::tal2::tool
