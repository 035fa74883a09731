// The crosshair's arms and outlines from its menu variables, and the movie node's stills: its name led to the
// mod's folder once, a still loaded per switch of play, and the cross-fade from the picture shown before.
#include <array>
#include <memory>

#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/widgets/GwBinkNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwCrosshairNode.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/game/menu/widgets/NodePaint.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;

// Checks the quads that two menu nodes paint: each test sets the variables a node points to,
// paints it alone into a recording system and compares the corners, colours and picture names
// found there. The crosshair tests wire their node by hand to the fixture's own members. The movie
// tests read theirs from a menu loaded under a front-end host that knows the mod's id, then drive
// it by timed updates, because a switch of the play variable takes effect in an update and not in
// the paint.
class Crosshair : public WidgetTest {
protected:
    Crosshair() {
        node.radius = &radius, node.thickness = &thickness, node.outlineThickness = &outline;
        node.deviation = &deviation, node.color = &armColour, node.outlineColor = &outlineColour;
        armColour.setComponents(0.9f, 0.6f, 0.3f, 0.8f);
        outlineColour.setComponents(0.1f, 0.2f, 0.4f, 0.7f);
    }
    // Each quad's (left, top, right, bottom), in the order painted.
    std::vector<std::array<float, 4>> edges() {
        std::vector<std::array<float, 4>> found;
        // Vertex 0 is the top left corner and vertex 2 the bottom right. The quads stay in
        // system.painted after the return, which the colour checks rely on.
        for (const PaintedQuad& q : paintAlone(system, node, rectangleAt(100, 100, 20, 20, 0.5f)))
            found.push_back({q.data.vertices[0].x, q.data.vertices[0].y, q.data.vertices[2].x, q.data.vertices[2].y});
        return found;
    }

    // Declared before the node, so they are destroyed after it and its pointers stay valid for its
    // whole life.
    FloatData radius{2}, thickness{1}, outline{1}, deviation{0};
    GwColorData armColour, outlineColour;
    GwCrosshairNode node;
};

// An arm runs from the centre less the radius out to the rectangle's edge, moved by the deviation.
// The left one starts at 110 - 2 = 108 and ends at 110 - 10 - 0 = 100, one unit thick from y 110
// to 111. Its outline has the same length and takes the next unit, 111 to 112.
TEST_F(Crosshair, FourArmsFromTheRadiusToTheDeviationWithOutlinesBelowAndRight) {
    // Centre (110, 110): the horizontal arms below it, the vertical right of it.
    EXPECT_EQ(edges(), (std::vector<std::array<float, 4>>{
                           {100, 110, 108, 111},
                           {112, 110, 120, 111},
                           {110, 112, 111, 120},
                           {110, 100, 111, 108},
                           {100, 111, 108, 112},
                           {112, 111, 120, 112},
                           {111, 112, 112, 120},
                           {111, 100, 112, 108},
                       }));
    const std::vector<PaintedQuad>& quads = system.painted;
    // Arms come first and outlines after them, so the index tells which colour is due. The
    // rectangle was given depth 0.5, which is why a z of 0 proves something.
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].handle, 0);
        EXPECT_FLOAT_EQ(quads[i].data.vertices[1].z, 0) << "at depth 0 whatever the node's";
        expectQuadColour(quads[i].data.vertices[3].color,
            i < 4 ? Color{0.9f, 0.6f, 0.3f, 0.8f} : Color{0.1f, 0.2f, 0.4f, 0.7f});
    }

    // A larger spread lengthens the arms outward; the gap follows the radius alone.
    deviation.set(system, 5.0f);
    // The left arm now goes from 110 - 4 = 106 to 110 - 10 - 5 = 95 and is two units thick, which
    // pushes its outline down to 112.
    radius.set(system, 4.0f);
    thickness.set(system, 2.0f);
    EXPECT_EQ(edges(), (std::vector<std::array<float, 4>>{
                           {95, 110, 106, 112},
                           {114, 110, 125, 112},
                           {110, 114, 112, 125},
                           {110, 95, 112, 106},
                           {95, 112, 106, 113},
                           {114, 112, 125, 113},
                           {112, 114, 113, 125},
                           {112, 95, 113, 106},
                       }));
}

TEST_F(Crosshair, MissingAnyOfItsSixItPaintsNothing) {
    // The unary plus turns each lambda into a plain function pointer. Without it the lambdas would
    // have different types and could not share one braced list.
    for (void (*spoil)(GwCrosshairNode&) : {
             +[](GwCrosshairNode& n) { n.radius = nullptr; },
             +[](GwCrosshairNode& n) { n.thickness = nullptr; },
             +[](GwCrosshairNode& n) { n.outlineThickness = nullptr; },
             +[](GwCrosshairNode& n) { n.deviation = nullptr; },
             +[](GwCrosshairNode& n) { n.color = nullptr; },
             +[](GwCrosshairNode& n) { n.outlineColor = nullptr; },
         }) {
        // A new node per turn, so exactly one of the six is missing each time.
        GwCrosshairNode spoilt;
        spoilt.radius = &radius, spoilt.thickness = &thickness, spoilt.outlineThickness = &outline;
        spoilt.deviation = &deviation, spoilt.color = &armColour, spoilt.outlineColor = &outlineColour;
        spoil(spoilt);
        EXPECT_TRUE(paintAlone(system, spoilt, rectangleAt(0, 0, 20, 20)).empty());
    }
    // Pins the order and the labels in which the members are streamed; a reordering in the node
    // shows up here.
    EXPECT_EQ(streamedLabels(system, node),
        (Lines{"ref Next node Node", "ref Radius Data", "ref Thickness Data", "ref outline thickness Data",
            "ref Deviation Data", "ref color GwColorData", "ref outline GwColorData"}));
}

class Movie : public WidgetTest {
protected:
    // The host was already built on setup when this body runs, so the id has to be in place before
    // load() streams the movie's name, not before the host exists.
    Movie() { setup.modId = "TARVOS"; }
    // A movie node read from a menu file: "intro" and "still.tga" in "Movie/", fade time 0.5 s.
    GwBinkNode* load() {
        // The tests get the node that loading yields, by its place in the menu: 0 is the first one
        // placed. It can be null, so callers assert on it before use.
        auto* movie = menu.place(new GwBinkNode(), 0, 0, 100, 50);
        movie->movieName = menu.named("Movie/Name", new StringData("intro"));
        movie->backgroundPicture = menu.named("Movie/Still", new StringData("still.tga"));
        movie->play = menu.named("Movie/Play", new FloatData(0));
        movie->fadeTime = 0.5f;
        EXPECT_TRUE(menu.loadInto(system));
        return menu.loaded<GwBinkNode>(system, 0);
    }
    std::string text(Data* data) {
        char buffer[128];
        data->stringCopy(system, buffer, sizeof buffer);
        return buffer;
    }
    // The pictures the last paint showed, as (name, alpha).
    std::vector<std::pair<std::string, float>> shown(GwBinkNode& movie) {
        std::vector<std::pair<std::string, float>> found;
        // The handle is turned back into the name the picture was loaded under, and the first
        // corner's alpha stands for the whole quad.
        for (const PaintedQuad& q : paintAlone(system, movie, rectangleAt(0, 0, 100, 50)))
            found.emplace_back(system.pictureName(q.handle), q.data.vertices[0].color.alpha);
        return found;
    }

    tarvos::test::FakeSetup setup;
    gw::SetupFrontEndHost host{setup};
    // Puts the host into the global slot for one test. Being declared after the host, it is
    // destroyed first.
    tarvos::test::ScopedSlot<gw::menu::FrontEndHost*> slot{gw::menu::frontEndHost, &host};
    CodeMenu menu;
};

TEST_F(Movie, ItsNameLeadsToTheModsFolderOnceAndPlayingLoadsItsStill) {
    GwBinkNode* movie = load();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(text(movie->movieName), "../../mods/TARVOS/intro");
    EXPECT_FALSE(movie->pathFixPending);
    // Streams the node a second time. A prefix added again would give
    // "../../mods/TARVOS/../../mods/TARVOS/intro".
    ASSERT_TRUE(movie->onStream(system, *std::make_unique<LabelStream>()));
    EXPECT_EQ(text(movie->movieName), "../../mods/TARVOS/intro") << "only after the first stream";

    EXPECT_TRUE(driver.update(0.1f));
    EXPECT_EQ(shown(*movie), (std::vector<std::pair<std::string, float>>{{"still.tga", 1.0f}}));
    movie->play->set(system, 1.0f);
    // This update sees play switched on, loads the name with ".tga" added and starts the fade:
    // 0.25 s of 0.5 s gives 0.5. The old picture is painted first with the remaining 1 - 0.5.
    EXPECT_TRUE(driver.update(0.25f));
    EXPECT_STREQ(movie->loadedName, "../../mods/TARVOS/intro");
    EXPECT_FLOAT_EQ(movie->fade, 0.5f);
    EXPECT_EQ(shown(*movie),
        (std::vector<std::pair<std::string, float>>{{"still.tga", 0.5f}, {"../../mods/TARVOS/intro.tga", 0.5f}}));
    EXPECT_TRUE(driver.update(0.25f));
    EXPECT_FLOAT_EQ(movie->fade, 1.0f) << "0.5 s after play began";
    EXPECT_TRUE(driver.update(0.25f));
    EXPECT_FLOAT_EQ(movie->fade, 1.0f) << "it stops at 1";
    // Once the fade is complete the earlier picture is no longer painted at all, not even with
    // alpha 0.
    EXPECT_EQ(shown(*movie), (std::vector<std::pair<std::string, float>>{{"../../mods/TARVOS/intro.tga", 1.0f}}));
}

TEST_F(Movie, EachSwitchOfPlayLoadsTheOtherPictureAgain) {
    GwBinkNode* movie = load();
    ASSERT_NE(movie, nullptr);
    // Going round twice shows that a picture loaded before is loaded again when play returns to
    // it.
    for (const float play : {1.0f, 0.0f, 1.0f, 0.0f}) {
        SCOPED_TRACE(play);
        movie->play->set(system, play);
        movie->shownPicture = 0;  // a picture shows only when this update loads one
        EXPECT_TRUE(driver.update(0.1f));
        EXPECT_STREQ(system.pictureName(movie->shownPicture),
            play == 0.0f ? "still.tga" : "../../mods/TARVOS/intro.tga");
        // Switching on restarts the fade from 0, so 0.1 s of 0.5 s gives 0.2 on both rounds;
        // switching off puts it at 0 at once.
        EXPECT_FLOAT_EQ(movie->fade, play == 0.0f ? 0.0f : 0.2f);
    }
    // The reference is still listed among the labels when it is null, so the streamed layout does
    // not depend on what is set.
    movie->play = nullptr;
    EXPECT_TRUE(shown(*movie).empty()) << "nothing without a play variable";
    EXPECT_EQ(streamedLabels(system, *movie), (Lines{"ref Next node Node", "ref Bink filename (without extension) Data",
                                                  "ref Background picture Data", "float Fade time", "ref Play Data"}));
}

}  // namespace
}  // namespace quor::vyne::test
