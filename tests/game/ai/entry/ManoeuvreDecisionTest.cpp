/*
 * Checks how far a vehicle can go before it meets an obstacle circle, and which manoeuvre it
 * chooses or continues from the room around it. The first test calls the distance function
 * directly; the others go through a fixture that builds a vehicle, places it in a simple box world
 * and lets decideManoeuvre take one decision. The box world forwards its distance questions to the
 * same free function, so both halves rest on the same geometry. The fixture's world and velocity
 * are shared state that a test sets before each run, and they keep their values from one run to
 * the next within a test.
 */
#include "game/ai/entry/ManoeuvreDecision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvos::test::ai_manoeuvre {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Each row starts at the origin with radius 1 and a way of 10 along +x. A circle at 6 with radius
// 2 is entered at 6 - 2 = 4, so the vehicle's own radius is not subtracted. It serves as the least
// acceptable distance instead: a circle at 2 with radius 1.5 is entered at 0.5, which is less than
// 1, and the way is refused.
TEST(FreeDistance, ObstacleCirclesShortenOrRefuseTheWay) {
    const struct {
        const char* what;
        std::vector<ObstacleCircle> obstacles;
        bool free;
        float distance;
    } cases[] = {
        {"nothing in the way", {}, true, 10},
        {"stops where the circle is entered", {{Pos2(6, 0), 2}}, true, 4},
        {"the nearest of two", {{Pos2(6, 0), 2}, {Pos2(3, 0), 1}}, true, 2},
        {"entered closer than the radius", {{Pos2(2, 0), 1.5f}}, false, 0},
        {"inside and going deeper", {{Pos2(0.5f, 0), 2}}, false, 0},
        {"inside and leaving: ignored", {{Pos2(-0.5f, 0), 2}}, true, 10},
        {"beyond the vector", {{Pos2(20, 0), 1}}, true, 10},
        {"behind", {{Pos2(-5, 0), 1}}, true, 10},
        {"beside the line", {{Pos2(5, 5), 1}}, true, 10},
    };
    for (const auto& c : cases) {
        // Values that no accepted row expects, so outputs left unwritten would show. For a refused
        // way the outputs are not checked.
        Vec2 free(-1, -1);
        float distance = -1;
        ASSERT_EQ(getFreeDistance(Pos2(0, 0), 1.0f, Vec2(10, 0), c.obstacles, free, distance), c.free) << c.what;
        if (c.free) {
            EXPECT_FLOAT_EQ(distance, c.distance) << c.what;
            EXPECT_FLOAT_EQ(free.x, c.distance) << c.what;
            EXPECT_FLOAT_EQ(free.y, 0.0f) << c.what;
        }
    }
    Vec2 free;
    float distance;
    EXPECT_FALSE(getFreeDistance(Pos2(0, 0), 1.0f, Vec2(0.5f, 0), {}, free, distance)) << "shorter than the radius";
}

// A world of one free box (or none) whose potential obstacles are circles.
struct BoxWorld : ManoeuvreRoom {
    // Without a box the three points collapse onto the asked position and the answer is false.
    // With one, the same box comes back whatever the position, even for a point outside it.
    bool getBox(Pos2& p, Pos2& lo, Pos2& hi, Pos2& centre) override {
        if (!hasBox) {
            lo = hi = centre = p;
            return false;
        }
        lo = low;
        hi = high;
        centre = low + (high - low) * 0.5f;
        return true;
    }
    bool getFreeDistance(const Vec2& v, Vec2& free, float& distance) override {
        // The qualified name is needed, because inside the class the member of the same name hides
        // the free function. The way starts at the stored position, so that has to match the
        // vehicle's.
        return quor::gw::ai::getFreeDistance(at, 1.0f, v, obstacles, free, distance);
    }
    bool hasBox = true;
    Pos2 low{0, 0}, high{20, 20};
    Pos2 at;
    std::vector<ObstacleCircle> obstacles;
};

// The four values one decision leaves behind: the status, which is also its input, and the three
// control outputs.
struct Tick {
    int status;
    float drive, angle, motion;
};

class Manoeuvre : public ::testing::Test {
protected:
    Tick run(int status, Pos2 position, Vec2 facing, Vec2 wanted, float turnRadius = 10.0f) {
        ManoeuvreVehicle vehicle;
        vehicle.position = position;
        vehicle.facing = facing;
        // The plane's second coordinate is z in space, so a facing of (0, 1) becomes (0, 0, 1).
        vehicle.facing3d = Vec3(facing.x, 0, facing.y);
        vehicle.velocity = velocity;
        vehicle.speed = velocity.getMagnitude();
        vehicle.turnRadius = turnRadius;
        vehicle.radius = 1.0f;
        // The world has to stand where the vehicle does, or its free distances would be measured
        // from the previous run's position.
        world.at = position;
        // The 9s are no expected output, so a drive of 0 in the tables means that 0 was really
        // written.
        Tick tick{status, 9, 9, 9};
        decideManoeuvre(vehicle, world, wanted, tick.status, tick.drive, tick.angle, tick.motion);
        return tick;
    }
    BoxWorld world;
    Vec3 velocity{0, 0, 0};
};

constexpr float kPi = std::numbers::pi_v<float>;

TEST_F(Manoeuvre, AGoalAheadDrivesOnAndOneBehindOrNoneSteersAsSpecial) {
    // Facing +x: its normal is -z, so a goal toward -z steers positive.
    Tick ahead = run(MSDrive, Pos2(10, 10), Vec2(1, 0), Vec2(0.8f, -0.6f));
    EXPECT_EQ(ahead.status, MSDrive);
    EXPECT_EQ(ahead.drive, 1.0f);
    // The goal's component along the normal (0, -1) is 0.6, and pi / 2 - acos(0.6) is its arcsine,
    // about 0.644 rad or 36.9 degrees.
    EXPECT_NEAR(ahead.angle, kPi / 2 - std::acos(0.6f), 1e-6f);

    Tick behind = run(MSDrive, Pos2(10, 10), Vec2(1, 0), Vec2(-1, 0));
    EXPECT_EQ(behind.angle, 0.0f) << "straight behind: no side to turn to";

    Tick none = run(MSDrive, Pos2(10, 10), Vec2(1, 0), Vec2(0, 0));
    EXPECT_EQ(none.angle, 1.0f);
    EXPECT_EQ(none.drive, 1.0f) << "no direction counts as a goal in front";
    EXPECT_EQ(none.status, MSDrive);

    // Speed is the velocity's length and has no sign, so rolling backward has to be told from the
    // velocity (-2, 0, 0) against the facing (1, 0).
    velocity = Vec3(-2, 0, 0);
    EXPECT_EQ(run(MSDrive, Pos2(10, 10), Vec2(1, 0), Vec2(1, 0)).motion, -1.0f) << "rolling backward";
}

// The angles off in the rows are measured from straight behind. A wanted (-0.8, -0.6) while facing
// +x is 36.9 degrees off and reverses straight, while the sharp directions are 78.7 degrees off
// and allow a turn. With a turn radius of 50, half of it is 25, more than the box's side of 20.
// The tick that chooses does not drive yet.
TEST_F(Manoeuvre, AGoalBehindChoosesTheManoeuvreFromTheRoomAround) {
    const Vec2 sharpBehindX(-0.2f / std::sqrt(1.04f), -1.0f / std::sqrt(1.04f));  // about 79 degrees off
    const Vec2 sharpBehindZ(1.0f / std::sqrt(1.04f), -0.2f / std::sqrt(1.04f));
    const struct {
        const char* what;
        bool box;
        Pos2 position;
        Vec2 facing, wanted;
        float turnRadius;
        int status;
    } cases[] = {
        {"room ahead to gain: escape forward", true, Pos2(10, 10), Vec2(1, 0), Vec2(-0.6f, -0.8f), 5, MSEscape},
        {"no box: straight reverse", false, Pos2(10, 10), Vec2(1, 0), Vec2(-0.6f, -0.8f), 5, MSReverse},
        {"goal less than 72 degrees off: straight reverse", true, Pos2(15, 12), Vec2(1, 0), Vec2(-0.8f, -0.6f), 10,
            MSReverse},
        {"box too small for half the turn radius", true, Pos2(15, 12), Vec2(1, 0), sharpBehindX, 50, MSReverse},
        {"turn mirrored across z", true, Pos2(15, 12), Vec2(1, 0), sharpBehindX, 10, MSTurnMirrorZ},
        {"turn mirrored across x", true, Pos2(12, 15), Vec2(0, 1), sharpBehindZ, 10, MSTurnMirrorX},
        {"exit beyond the centre: diagonal reverse", true, Pos2(12, 8), Vec2(0, 1), sharpBehindZ, 15, MSDiagonal},
    };
    for (const auto& c : cases) {
        world.hasBox = c.box;
        Tick tick = run(MSDrive, c.position, c.facing, c.wanted, c.turnRadius);
        EXPECT_EQ(tick.status, c.status) << c.what;
        EXPECT_EQ(tick.drive, 0.0f) << c.what;
    }
    // Every choice also turns the angle into the full angle to the goal behind.
    world.hasBox = true;
    Tick turn = run(MSDrive, Pos2(15, 12), Vec2(1, 0), sharpBehindX);
    // The side angle alone is 78.7 degrees and would look the same for a goal ahead; taken from
    // 180 it gives 101.3 degrees, about 1.768 rad.
    EXPECT_NEAR(turn.angle, kPi - (kPi / 2 - std::acos(1.0f / std::sqrt(1.04f))), 1e-5f);
}

// The number that opens a row's text is the status it starts from: 2 is MSTurnMirrorX, 3
// MSReverseAfterX, 4 MSTurnMirrorZ, 5 MSReverseAfterZ, and so on up to 9 for MSEscape. Changing
// the order of these statuses would make the texts wrong.
TEST_F(Manoeuvre, EachLegEndsOrHandsOverByItsRules) {
    const struct {
        const char* what;
        Pos2 high, position;
        Vec2 facing, wanted;
        int from, to;
        float drive;
    } cases[] = {
        // A 4 x 4 box, the goal straight ahead along +x from its left edge.
        {"2 with the goal ahead settles", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSTurnMirrorX, MSDrive, 0},
        {"4 whose aim point is behind reverses", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSTurnMirrorZ,
            MSReverseAfterZ, 0},
        {"2 in a box bigger than its clearance reverses", Pos2(20, 20), Pos2(12, 15), Vec2(0, 1), Vec2(0.98f, -0.2f),
            MSTurnMirrorX, MSReverseAfterX, 0},
        {"3 in a box bigger than its clearance settles", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0),
            MSReverseAfterX, MSDrive, 0},
        {"5 the same", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSReverseAfterZ, MSDrive, 0},
        {"7 whose point lies ahead settles", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSDiagonal, MSDrive, 0},
        {"6 runs as 7", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSDiagonalOther, MSDrive, 0},
        {"8 with the goal ahead settles", Pos2(4, 4), Pos2(0.5f, 2), Vec2(1, 0), Vec2(1, 0), MSReverse, MSDrive, 0},
        {"8 with room behind backs up", Pos2(20, 20), Pos2(15, 10), Vec2(1, 0), Vec2(-1, 0.05f), MSReverse, MSReverse,
            -1},
        {"9 with room goes on", Pos2(20, 20), Pos2(5, 10), Vec2(1, 0), Vec2(-1, 0.05f), MSEscape, MSEscape, 1},
        {"9 without room settles", Pos2(20, 20), Pos2(15, 10), Vec2(1, 0), Vec2(-1, 0.05f), MSEscape, MSDrive, 0},
        {"1 takes no decision", Pos2(20, 20), Pos2(15, 10), Vec2(1, 0), Vec2(-1, 0.05f), MSNone, MSNone, 0},
        {"above 9 neither", Pos2(20, 20), Pos2(15, 10), Vec2(1, 0), Vec2(-1, 0.05f), 12, 12, 0},
    };
    for (const auto& c : cases) {
        // The low corner stays at (0, 0), so the high corner alone makes the box 4 x 4 or 20 x 20.
        world.high = c.high;
        Tick tick = run(c.from, c.position, c.facing, c.wanted);
        EXPECT_EQ(tick.status, c.to) << c.what;
        // A row that changes status expects a drive of 0: the new leg starts moving on a later
        // tick. Rows that keep a moving leg expect -1 backward or 1 forward.
        EXPECT_EQ(tick.drive, c.drive) << c.what;
    }
}

TEST_F(Manoeuvre, AStraightReverseSteersAgainstTheGoalAndAnObstacleBehindStopsIt) {
    const Vec2 wanted(-1.0f / std::sqrt(1.0025f), 0.05f / std::sqrt(1.0025f));
    Tick back = run(MSReverse, Pos2(15, 10), Vec2(1, 0), wanted);
    ASSERT_EQ(back.drive, -1.0f);
    // The goal's side component is about -0.05, which would steer negative when driving forward.
    // In reverse the sign flips, so the angle comes out near +0.05.
    EXPECT_NEAR(back.angle, -(kPi / 2 - std::acos(-wanted.y)), 1e-6f);

    // The rear room must exceed 1.1 times the vehicle's radius: here the obstacle is met 1.05 behind.
    world.obstacles = {{Pos2(13.45f, 10), 0.5f}};
    // The circle's near edge is at 13.45 + 0.5 = 13.95, which is 1.05 behind the vehicle at 15.
    // That is more than the radius of 1, so the way itself is not refused; it is the 1.1 margin
    // that ends the reverse.
    EXPECT_EQ(run(MSReverse, Pos2(15, 10), Vec2(1, 0), wanted).status, MSDrive);
}

}  // namespace
}  // namespace tarvos::test::ai_manoeuvre
