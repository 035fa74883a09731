// Area objects: the box their template keeps, the nearest point of the closed line to the listener, when
// the sound plays and where, the line's drawing, the sound setup's pointer and the designer's
// addAbsolutePoint.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/ExpectNear.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/area/AreaObject.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(AreaLine, NearestPointOfASquare) {
    // The side from (0, 10) back to (0, 0) is not spelled out; the function has to close the line
    // itself.
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        const char* name;
        Vec2 listener, nearest;
        float squared;
    };
    // The first case passes only if the closing side is looked at: from (2, 5) it is 2 away, the
    // others 5, 8 and 5. In the last case the nearest point stops at the corner, and the squared
    // distance is 2 * 2 + 3 * 3 = 13.
    const Case cases[] = {
        {"inside, nearest the closing side", {2, 5}, {0, 5}, 4},
        {"inside, nearest the first side", {5, 1}, {5, 0}, 1},
        {"outside a side", {15, 5}, {10, 5}, 25},
        {"on a corner", {10, 10}, {10, 10}, 0},
        {"outside a corner", {12, 13}, {10, 10}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No squared distance is negative, so -1 would show that the function left its output
        // unwritten.
        float squared = -1;
        const Vec2 nearest = nearestPointOnLine(square, c.listener, &squared);
        EXPECT_FLOAT_EQ(nearest.x, c.nearest.x);
        EXPECT_FLOAT_EQ(nearest.y, c.nearest.y);
        EXPECT_FLOAT_EQ(squared, c.squared);
    }
    // A side of no length counts as its start.
    float squared = -1;
    // The first side runs from (1, 1) to (1, 1) and has no direction to project on. Its start is 2
    // below the listener, which gives the squared distance 4.
    const Vec2 nearest = nearestPointOnLine({{1, 1}, {1, 1}, {4, 1}}, Vec2(1, 3), &squared);
    EXPECT_EQ(nearest, Vec2(1, 1));
    EXPECT_FLOAT_EQ(squared, 4);
}

class AreaObjectTest : public BaseTemplateTest {
protected:
    // The module must be registered and initialised before the template is made. Both fakes are
    // already in their slots by then, as members are constructed before this body runs.
    AreaObjectTest() {
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
        line = makeTemplateOf<AreaObjectTemplate>(CID_AreaObjectTemplate, "shore");
    }
    // Objects go first, while the module is still open and the fake sound setup still exists; an
    // area object clears its pointer there when destroyed.
    ~AreaObjectTest() override {
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
    }
    // An area object at (100, 5, 100) with a sound object, and the camera at (100 + x, 0, 100 + z).
    AreaObject* place(float x, float z) {
        // The object is made from whatever template "line" points to at the moment, so a test can
        // switch templates by reassigning that member.
        AreaObject* area = makeSimpleObject<AreaObject>(line);
        area->setAbsolutePosition(Pos3(100, 5, 100));
        area->mSoundObject = new FakeSoundObject(log);
        manager().getCamera()->setAbsolutePosition(Pos3(100 + x, 0, 100 + z));
        // Clearing comes last, so that the log holds only what the test itself sets off, not the
        // calls made while placing.
        log.clear();
        return area;
    }
    // Adds the corners in order around the square, relative to the object's position. They are
    // appended, so a template that already has points keeps those too.
    void square(float side) {
        for (Vec2 p : {Vec2(0, 0), Vec2(side, 0), Vec2(side, side), Vec2(0, side)})
            line->addLinePoint(p);
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    AreaObjectTemplate* line = nullptr;
    FakeSoundSetup soundSetup;
    FakeDebugRenderers renderers;
    // The slots are declared after the fakes they point to and are therefore destroyed before
    // them.
    ScopedSlot<quor::gw::ISoundSetup*> mSoundSetupSlot{quor::gw::soundSetup, &soundSetup};
    ScopedSlot<rend::IDebugRenderers*> mRendererSlot{rend::debugRenderers, &renderers};
};

TEST_F(AreaObjectTest, BoxGrowsByTwiceTheRadiusSetSoFar) {
    line->addLinePoint(Vec2(1, 1));
    // The sign is dropped: -1 is kept as 1.
    line->setTriggerRadius(-1);
    EXPECT_EQ(line->areaSettings().triggerRadius, 1);
    // With radius 1 the point is widened by 2 each way, to 1..5 in x and -6..-2 in z. Together
    // with the cube this gives the box below. Had the first point been widened too, the box would
    // reach z = 3 instead of 2.
    line->addLinePoint(Vec2(3, -4));
    // The first point was not widened; the radius's own cube reaches 2.
    EXPECT_EQ(line->getBoxMin(), Vec3(-2, -2, -6));
    EXPECT_EQ(line->getBoxMax(), Vec3(5, 2, 2));
    // A smaller radius does not shrink the box.
    line->setTriggerRadius(0.5f);
    EXPECT_EQ(line->getBoxMax(), Vec3(5, 2, 2));
}

TEST_F(AreaObjectTest, SoundPlaysAtTheNearestPointWithinTheRadius) {
    // The radius is set before the points because only later points are widened by it. With 3 the
    // box spans -6 to 16 in x and z.
    line->setTriggerRadius(3);
    square(10);
    // On a corner: played at that corner, at the object's height.
    AreaObject* area = place(10, 10);
    area->handleFrameUpdate(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"sound.setTransform", "sound.play"}));
    expectNear(area->getSoundTransform().at(3), Vec3(110, 5, 110));
    // Inside, 2 from the closing side.
    manager().getCamera()->setAbsolutePosition(Pos3(102, 0, 105));
    // The camera is at (2, 5) from the object, so the nearest point is (0, 5) and the squared
    // distance 4 lies under 3 * 3 = 9.
    area->handleFrameUpdate(0.1f);
    expectNear(area->getSoundTransform().at(3), Vec3(100, 5, 105));
    // Inside but 5 from every side: stopped.
    log.clear();
    manager().getCamera()->setAbsolutePosition(Pos3(105, 0, 105));
    // The camera is well within the box here, so the stop comes from the distance: 25 is more than
    // 9.
    area->handleFrameUpdate(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"sound.stop"});
    // Outside the box: stopped at once.
    log.clear();
    manager().getCamera()->setAbsolutePosition(Pos3(200, 0, 105));
    area->handleFrameUpdate(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"sound.stop"});
}

TEST_F(AreaObjectTest, TwoPointsOrNoRadiusNeverPlay) {
    line->setTriggerRadius(3);
    line->addLinePoint(Vec2(0, 0));
    line->addLinePoint(Vec2(10, 0));
    // The camera stands right on the line between the two points, so distance cannot be what keeps
    // the sound silent. Not even a stop is sent.
    AreaObject* area = place(5, 0);
    area->handleFrameUpdate(0.1f);
    EXPECT_TRUE(log.empty());

    AreaObjectTemplate* flat = makeTemplateOf<AreaObjectTemplate>(CID_AreaObjectTemplate, "flat");
    // Both square() and place() work on "line", so it is pointed at the template without a radius.
    // The camera then stands on a corner, and still the sound is stopped rather than played.
    line = flat;
    square(10);
    area = place(0, 0);
    area->handleFrameUpdate(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"sound.stop"});
}

TEST_F(AreaObjectTest, LinesAreDrawnOnlyWhenSwitchedOnWithARendererForTheirPoints) {
    square(2);
    AreaObject* area = place(0, 0);
    EXPECT_EQ(soundSetup.getAreaObject(), area);
    area->renderLines();
    EXPECT_TRUE(renderers.log.empty());
    // The switch is static and shared by all area objects, so it is turned off again before the
    // check and later tests start without drawing.
    AreaObject::setRenderLines(true);
    area->renderLines();
    AreaObject::setRenderLines(false);
    // Four points give three drawn lines, each corner offset by the object's (100, 5, 100); the
    // closing side is not among them.
    EXPECT_EQ(renderers.log, (std::vector<std::string>{"createLineRenderer 4 0", "line 100/5/100 102/5/100 ffff00",
                                 "line 102/5/100 102/5/102 ffff00", "line 102/5/102 100/5/102 ffff00"}));
    // The sound setup must let go of the object here, or it would keep a pointer to a destroyed
    // one. "area" may not be used after this.
    area->immediateDestroy();
    EXPECT_EQ(soundSetup.getAreaObject(), nullptr);
}

TEST_F(AreaObjectTest, AbsolutePointAddsTheCameraAndMarksIt) {
    // The marker is made from the template of this name, so it has to exist before the point is
    // added.
    makeSimpleTemplate("DirectionArrow");
    AreaObject* area = place(3, -4);
    // Counted after place(), which registers an object of its own.
    const std::size_t before = manager().getAllRegisteredObjects().size();
    area->addAbsolutePoint();
    ASSERT_EQ(line->areaSettings().linePoints.size(), 1u);
    // The point is stored relative to the object: the camera at (103, 96) minus (100, 100) gives
    // (3, -4).
    EXPECT_EQ(line->areaSettings().linePoints[0], Vec2(3, -4));
    // The marker: the object made last, at the new corner and the object's height.
    const ObjectMap& objects = manager().getAllRegisteredObjects();
    ASSERT_EQ(objects.size(), before + 1);
    // The map's last entry has the highest key, so this relies on newer objects getting higher
    // keys.
    IObject* marker = objects.rbegin()->second;
    EXPECT_EQ(marker->getTemplate()->getName(), "DirectionArrow");
    expectNear(marker->getAbsolutePosition(), Vec3(103, 5, 96));
}

}  // namespace
}  // namespace tarvos::test
