// The seat dots of the occupied-vehicle data and the variable picture, through menu files: which picture each
// paints and when it changes.
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

using SeatDots = WidgetTest;

// Ties each seat number to one painted quad by order: dot i of the frame belongs to case i.
TEST_F(SeatDots, EachSeatPaintsTheDotOfItsStateAndASeatWithoutOneATransparentQuad) {
    struct Case {
        int seat;
        const char* picture;  // null: none
    };
    // Seats 0 to 4 hold the states 0 to 4, seat 5 a state without a picture, seat 6 none.
    const Case cases[] = {{0, "empty.tga"}, {1, "Icon_vehicledot_local.tga"}, {2, "Icon_vehicledot_empty.tga"},
        {3, "Icon_vehicledot_friend.tga"}, {4, "Icon_vehicledot_enemy.tga"}, {5, nullptr}, {6, nullptr}};
    // Published by the vehicle display before the HUD's files load.
    auto* seats =
        static_cast<GwOccupiedVehicleData*>(system.registerData(new GwOccupiedVehicleData("OccupiedData"), "Occupied"));
    // The pointer is written through below, so a failed registration has to end the test here.
    ASSERT_NE(seats, nullptr);
    for (int seat = 0; seat <= 4; ++seat)
        EXPECT_TRUE(seats->setState(seat, seat));
    // State 7 is stored but has no picture, which must look the same as seat 6, which got no state
    // at all.
    seats->setState(5, 7);
    CodeMenu menu;
    // One object stands for the data in all seven dots. Its name matches the published data, and
    // the loaded dots read that one, as the state set after loading shows at the end of the test.
    auto* shared = menu.named("Occupied/OccupiedData", new GwOccupiedVehicleData());
    // Dots are 16 wide and placed 20 apart, so each has its own left edge and a quad in the wrong
    // place is noticed.
    for (const Case& c : cases) {
        auto* dot = menu.place(new GwOccupiedVehicleNode(), 20.0f * float(c.seat), 10, 16, 16);
        dot->seat = c.seat;
        dot->data = shared;
    }
    ASSERT_TRUE(menu.loadInto(system));
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    // Seven quads, not five: a seat without a picture still paints one, so the count does not
    // depend on the states.
    ASSERT_EQ(quads.size(), std::size(cases));
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.seat);
        const PaintedQuad& dot = quads[i];
        EXPECT_TRUE(dot.picture);
        // EXPECT_STREQ takes two null pointers as equal and a null and a text as different, so the
        // null cases require a quad with no picture name.
        EXPECT_STREQ(system.pictureName(dot.handle), c.picture);
        // Color and alpha drop to 0 together for a seat without a picture; without that the
        // untextured quad would be a visible block.
        const float visible = c.picture ? 1.0f : 0.0f;
        for (const Vertex& corner : dot.data.vertices) {
            EXPECT_FLOAT_EQ(corner.color.red, visible);
            EXPECT_FLOAT_EQ(corner.color.alpha, visible);
        }
        EXPECT_FLOAT_EQ(dot.data.vertices[0].x, CodeMenu::kLeft + 20.0f * float(c.seat));
        // The dot starts 10 below the top and is 16 high, so its far corner lies at 26.
        EXPECT_FLOAT_EQ(dot.data.vertices[2].y, CodeMenu::kTop + 26);
        EXPECT_TRUE(dot.data.blend);
        EXPECT_EQ(dot.data.alphaTest, -1);
        EXPECT_EQ(dot.data.depthTest, -1);
    }
    // Written to the published data after loading. Cases stand in seat order, so quad 6 is seat 6,
    // transparent until now.
    seats->setState(6, 3);
    EXPECT_STREQ(system.pictureName(paintFrame(system)[6].handle), "Icon_vehicledot_friend.tga")
        << "a seat added later";
}

// Differs from a seat without a state: with no data object at all there is not even a transparent
// quad.
TEST_F(SeatDots, ASeatDotWithoutDataPaintsNothing) {
    CodeMenu menu;
    menu.place(new GwOccupiedVehicleNode(), 0, 0, 16, 16);
    ASSERT_TRUE(menu.loadInto(system));
    EXPECT_TRUE(paintFrame(system).empty());
}

// A variable picture bound to "Pic/Name" and "Pic/Redraw", which the game published, and a probe after it.
class VariablePicture : public WidgetTest {
protected:
    // Both data are published before a test loads its menu. The request starts at 1, so the update
    // that runs during loading already takes the first name.
    VariablePicture() {
        name = static_cast<StringData*>(system.registerData(new StringData("first.tga", "Name"), "Pic"));
        redraw = static_cast<IntData*>(system.registerData(new IntData(1, "Redraw"), "Pic"));
    }
    // The picture is placed first and the probe second, so the probe is node 1 and is updated
    // after the picture.
    void build(bool withRedraw) {
        auto* node = menu.place(new GwVariablePictureNode(), 50, 60, 30, 40);
        node->pictureName = menu.named("Pic/Name", new StringData());
        if (withRedraw)
            node->redraw = menu.named("Pic/Redraw", new IntData());
        menu.place(new RecordingNode(), 0, 0, 10, 10);
    }
    // Paints a new frame at each call. The picture node's quad comes first, and the text in
    // brackets keeps a frame without quads apart from a quad without a picture.
    const char* shown() {
        const std::vector<PaintedQuad>& quads = paintFrame(system);
        return quads.empty() ? "(nothing)" : system.pictureName(quads.front().handle);
    }

    // These point at the published data, not at the menu's own named objects, so a test writes
    // where the loaded node reads.
    StringData* name = nullptr;
    IntData* redraw = nullptr;
    CodeMenu menu;
};

TEST_F(VariablePicture, ARedrawRequestTakesTheNewNameAtTheNextUpdateAndIsAnsweredWithZero) {
    build(true);
    ASSERT_TRUE(menu.loadInto(system));
    EXPECT_STREQ(shown(), "first.tga") << "the load's update took the first request";
    EXPECT_EQ(redraw->value(system), 0);
    // The name and the request are separate steps: the node looks at the name when an update finds
    // the request set, then writes 0 back as its answer.
    name->set(system, "second.tga");
    ASSERT_TRUE(driver.update(0.1f));
    EXPECT_STREQ(shown(), "first.tga") << "a new name alone changes nothing";
    redraw->set(system, 1.0f);
    EXPECT_STREQ(shown(), "first.tga") << "until the next update";
    ASSERT_TRUE(driver.update(0.1f));
    EXPECT_STREQ(shown(), "second.tga");
    EXPECT_EQ(redraw->value(system), 0);
    const PaintedQuad& quad = system.painted.front();
    EXPECT_FLOAT_EQ(quad.data.vertices[0].x, CodeMenu::kLeft + 50);
    // 60 from the top plus a height of 40.
    EXPECT_FLOAT_EQ(quad.data.vertices[2].y, CodeMenu::kTop + 100);
    EXPECT_FLOAT_EQ(quad.data.vertices[1].color.alpha, 1);

    name->set(system, "");
    redraw->set(system, 1.0f);
    ASSERT_TRUE(driver.update(0.1f));
    ASSERT_EQ(paintFrame(system).size(), 1u);
    EXPECT_EQ(system.painted.front().handle, 0) << "no picture: an untextured white quad";
}

TEST_F(VariablePicture, WithoutARedrawDataTheUpdateStopsBeforeTheNodesAfterIt) {
    build(false);
    // Loading runs an update of its own and passes on its answer, so it reports false here
    // although the nodes are in place and can be fetched below.
    EXPECT_FALSE(menu.loadInto(system));
    auto* probe = menu.loaded<RecordingNode>(system, 1);
    ASSERT_NE(probe, nullptr);
    // A false answer ends the pass at this node each time, so the probe behind it sees none of the
    // three updates, nor the one at loading.
    EXPECT_EQ(driver.updates(3, 0.1f), std::vector<bool>(3, false));
    EXPECT_EQ(probe->updates, 0);
    ASSERT_EQ(paintFrame(system).size(), 1u) << "it still paints, with no picture";
    EXPECT_EQ(system.painted.front().handle, 0);

    // A fresh system holding just the redraw data, at 0. It is the presence of that data, not a
    // pending request, that lets the pass go on.
    RecordingSystem redrawn;
    redrawn.registerData(new IntData(0, "Redraw"), "Pic");
    CodeMenu again;
    again.place(new GwVariablePictureNode(), 50, 60, 30, 40)->redraw = again.named("Pic/Redraw", new IntData());
    again.place(new RecordingNode(), 0, 0, 10, 10);
    ASSERT_TRUE(again.loadInto(redrawn));
    EXPECT_EQ(MenuDriver(redrawn).updates(3, 0.1f), std::vector<bool>(3, true));
    // One update at loading and three from the driver.
    EXPECT_EQ(again.loaded<RecordingNode>(redrawn, 1)->updates, 4) << "with one, the probe is updated";
}

}  // namespace
}  // namespace quor::vyne::test
