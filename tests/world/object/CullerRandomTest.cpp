// Both cullers against brute force over a few thousand objects that move, enter and leave.
#include "tests/fakes/FakeRenderView.h"
#include "tests/world/object/GridTest.h"
#include "tests/world/object/SpatialRandomTest.h"
#include "world/object/BinTreeCuller.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/QuadTreeCuller.h"

#include <map>
#include <set>

namespace tarvos::test {
namespace {

// Half the width of a band around each limit in which either answer is accepted, as rounding may
// tip it. With a radius of 2 and a reach of 10, a sphere must be reported below 11.99 and must not
// be above 12.01.
constexpr float kEps = 1e-2f;

// What the culler was last told about an object. For the quad tree this can lag behind the
// object's real position, so both are needed to judge its answers.
struct Tracked {
    CullerHandle handle;
    Vec3 position;  // registered
    float radius;   // registered
};

class CullerRandomTest : public GridTest {
protected:
    // quadTree: the culler tests current positions and keeps registrations for moves below 1 unit;
    // the sphere tree holds exactly what it was last given.
    void exercise(ICuller* culler, bool quadTree, unsigned int seed);

    void enter(ICuller* culler, Dice& dice) {
        // About 72 percent of the objects carry both flags, and some carry neither, so each kind
        // of filter has something to refuse.
        const unsigned int flags = (dice.chance(0.9f) ? unsigned(OFIsVisible) : 0u) | (dice.chance(0.8f) ? unsigned(OFHasCollision) : 0u);
        PlayerObject* object = place(dice.point(), dice.radius(), flags, false);
        const Vec3 position = object->getAbsolutePosition();
        const float radius = object->getBoundingRadius();
        // The same position and radius go to the culler and into mTracked; the brute force check
        // is only right while the two agree.
        const CullerHandle handle = culler->createObject(position, radius, object);
        ASSERT_NE(handle, kNoCullerEntry);
        mTracked[object] = {handle, position, radius};
    }

    // Ordered by address, so which object gets which throw of the dice in a frame may vary between
    // runs. The checks read the outcome from here and do not depend on it.
    std::map<IObject*, Tracked> mTracked;
};

using Objects = ICuller::Objects;

// Turns an answer into a set for quick lookups and fails the test if the culler named an object
// more than once.
std::set<IObject*> asSet(const Objects& objects) {
    std::set<IObject*> set(objects.begin(), objects.end());
    EXPECT_EQ(set.size(), objects.size()) << "an object was reported twice";
    return set;
}

void CullerRandomTest::exercise(ICuller* culler, bool quadTree, unsigned int seed) {
    Dice dice(seed);
    for (int i = 0; i < 2500; ++i)
        enter(culler, dice);
    culler->optimize();

    for (int frame = 0; frame < 5; ++frame) {
        // Moves, departures and arrivals.
        std::vector<IObject*> leaving;
        for (auto& [object, tracked] : mTracked) {
            if (dice.chance(0.02f)) {
                // Only noted here: erasing from the map inside this loop would invalidate the
                // iterator it is standing on.
                leaving.push_back(object);
                continue;
            }
            if (!dice.chance(0.3f))
                continue;
            Vec3 p = Vec3(object->getAbsolutePosition()) + dice.move();
            // Keeps wandering objects inside the field and above the ground, however many moves
            // add up.
            p = Vec3(std::clamp(p.x, 50.0f, 1998.0f), std::max(p.y, 0.5f), std::clamp(p.z, 50.0f, 1998.0f));
            // The object itself moves first, even if the culler then keeps its old registration,
            // since the quad tree tests current positions.
            object->setAbsolutePosition(Pos3(p));
            const float radius = object->getBoundingRadius();
            const CullerHandle handle = culler->updateObject(tracked.handle, p, radius);
            if (handle == kCullerEntryKept) {
                ASSERT_TRUE(quadTree);
                // Measured from the registered position, not from the last one: two moves of 0.6
                // in the same direction make 1.2, so the second must be registered anew. On a kept
                // entry tracked is left alone, or small moves could add up unnoticed.
                ASSERT_LT((tracked.position - p).getMagnitudeSqr(), 1.0f);
                continue;
            }
            ASSERT_NE(handle, kNoCullerEntry);
            // An update may hand out a new handle; the old one is not used again.
            tracked = {handle, p, radius};
        }
        for (IObject* object : leaving) {
            // The handle is read from the map, so the entry has to go from the culler before it
            // goes from the map.
            culler->destroyObject(mTracked[object].handle);
            mTracked.erase(object);
        }
        // Roughly as many as leave, 2 percent of 2500, so the population stays about the same over
        // the frames.
        for (int i = 0; i < 50; ++i)
            enter(culler, dice);

        // Spheres.
        for (int q = 0; q < 20; ++q) {
            const Vec3 centre = dice.point(0);
            // One query in five is wide, to cover large parts of the field as well as small spots.
            const float reach = dice.chance(0.2f) ? dice.uniform(60, 200) : dice.uniform(0.5f, 40);
            Objects found;
            culler->getObjects(centre, reach, found, nullptr);
            const std::set<IObject*> set = asSet(found);
            for (const auto& [object, tracked] : mTracked) {
                const bool reported = set.count(object);
                const Vec3 now = object->getAbsolutePosition();
                const float r = object->getBoundingRadius();
                if (quadTree) {
                    const float apart = (now - centre).getMagnitude();
                    // The quad tree must report an object only if its current sphere is met and
                    // its registered one is met in the plane as well. An object that has drifted
                    // into reach while its registration has not may be missed without failing the
                    // test.
                    if (apart < r + reach - kEps && flatDistance(tracked.position, centre) < tracked.radius + reach - kEps) {
                        EXPECT_TRUE(reported) << "sphere query missed an object";
                    }
                    // Being outside is judged by the current position alone, whatever the
                    // registration says.
                    if (apart > r + reach + kEps) {
                        EXPECT_FALSE(reported) << "sphere query reported an object outside";
                    }
                } else {
                    // The sphere tree knows only what it was given, so one distance settles both
                    // directions.
                    const float apart = (tracked.position - centre).getMagnitude();
                    if (apart < tracked.radius + reach - kEps) {
                        EXPECT_TRUE(reported) << "sphere query missed an object";
                    }
                    if (apart > tracked.radius + reach + kEps) {
                        EXPECT_FALSE(reported) << "sphere query reported an object outside";
                    }
                }
            }
            for (IObject* object : found)
                EXPECT_TRUE(mTracked.count(object)) << "a departed object was reported";
        }

        // Frustums: level cameras for the quad tree (its nodes are tested in the plane), any for the
        // sphere tree. With no filter the walk tests visibility; a collision filter is asked instead.
        for (int q = 0; q < 6; ++q) {
            FakeRenderView view(dice.uniform(0.6f, 1.6f), dice.uniform(100, 700));
            Vec3 forward = dice.direction();
            if (!quadTree)
                forward.y = dice.uniform(-0.8f, 0.8f);
            view.look(dice.point(0), forward);
            ObjectFlagPredicator collides(OFHasCollision);
            // Every second query has the collision filter, the others none.
            ObjectPredicator* filter = q % 2 ? &collides : nullptr;
            const unsigned int wanted = filter ? OFHasCollision : OFIsVisible;
            Objects inside, border;
            culler->getObjects(view.frustum, inside, border, filter);
            Objects all = inside;
            all.insert(all.end(), border.begin(), border.end());
            const std::set<IObject*> set = asSet(all);
            for (const auto& [object, tracked] : mTracked) {
                const bool reported = set.count(object);
                // The sphere tree asks a filter unless it wants visibility; then it tests nothing.
                const bool passes = quadTree ? (object->getFlags() & wanted) == wanted
                                             : !filter || (object->getFlags() & OFHasCollision);
                if (!passes) {
                    EXPECT_FALSE(reported) << "frustum query ignored its filter";
                    continue;
                }
                if (quadTree) {
                    // The registered centre is lifted to the eye's height, which takes the
                    // vertical planes of a level camera out of the question. An object whose
                    // centre then lies within the frustum must be reported. Nothing is demanded of
                    // those outside, as the quad tree may report more.
                    Vec3 atEye = tracked.position;
                    atEye.y = view.frustum.getPosition().y;
                    if (worstPlaneDistance(view.frustum, atEye, true) < -kEps) {
                        EXPECT_TRUE(reported) << "frustum query missed an object";
                    }
                } else {
                    // The distance to the worst plane is negative inside. Less the radius, it is
                    // negative as soon as some of the sphere reaches within all planes: a centre 3
                    // outside with radius 5 gives -2 and must be reported.
                    const float worst = worstPlaneDistance(view.frustum, tracked.position) - tracked.radius;
                    if (worst < -kEps) {
                        EXPECT_TRUE(reported) << "frustum query missed an object";
                    }
                    if (worst > kEps) {
                        EXPECT_FALSE(reported) << "frustum query reported an object outside";
                    }
                }
            }
            if (!quadTree) {
                for (IObject* object : inside) {
                    const Tracked& tracked = mTracked[object];
                    // Here the radius is added: inside is only for spheres that lie wholly within
                    // every plane, while those that cross one belong to border.
                    EXPECT_LT(worstPlaneDistance(view.frustum, tracked.position) + tracked.radius, kEps);
                }
            }
        }

        // Lines.
        for (int q = 0; q < 20; ++q) {
            const Vec3 start = dice.point(0);
            Vec3 ray = dice.direction() * dice.uniform(5, 300);
            ray.y = dice.uniform(-20, 20);
            if (q % 7 == 0)
                ray = Vec3(0, -30, 0);  // straight down
            const Vec3 end = start + ray;
            Vec3 unit = ray;
            unit.normalize();
            ICuller::Hits hits;
            culler->getObjects(Pos3(start), ray, hits);
            std::map<IObject*, float> reported;
            for (const auto& [distance, object] : hits)
                EXPECT_TRUE(reported.emplace(object, distance).second) << "a line reported an object twice";
            for (const auto& [object, tracked] : mTracked) {
                const Vec3 centre = quadTree ? Vec3(object->getAbsolutePosition()) : tracked.position;
                const float r = quadTree ? object->getBoundingRadius() : tracked.radius;
                bool guaranteed = segmentDistance(start, end, centre) < r - kEps;
                // For the quad tree the segment must meet both the object as it is now and its
                // registration.
                if (quadTree)
                    guaranteed = guaranteed && segmentDistance(start, end, tracked.position, true) < tracked.radius - kEps;
                auto it = reported.find(object);
                if (guaranteed) {
                    EXPECT_NE(it, reported.end()) << "a line missed an object";
                }
                // Not reported and not guaranteed is a permitted answer, for instance on the rim
                // of the sphere.
                if (it == reported.end())
                    continue;
                // The distance is that of the centre along the ray and can be negative: if the
                // start lies inside a sphere of radius 3 whose centre is 2 behind it, the hit
                // reads -2.
                EXPECT_NEAR(it->second, unit.dot(centre - start), 1e-2f);
                const float along = unit.dot(centre - start);
                const bool endInside = (start - centre).getMagnitude() < r + kEps || (end - centre).getMagnitude() < r + kEps;
                const float offLine = (start + unit * along - centre).getMagnitude();
                // A reported sphere must hold one end of the segment, or have its centre ahead of
                // the start and the line within its radius.
                EXPECT_TRUE(endInside || (along >= -kEps && offLine <= r + kEps)) << "a line reported an object off it";
            }
        }
    }
}

TEST_F(CullerRandomTest, TheSphereTreeAnswersLikeBruteForce) {
    SmartPtr<ICuller> culler(static_cast<ICuller*>(BinTreeCuller::create(IID_ICuller, nullptr)));
    exercise(culler, false, 11);
}

TEST_F(CullerRandomTest, TheQuadTreeAnswersLikeBruteForceWithinItsSlack) {
    SmartPtr<ICuller> culler(static_cast<ICuller*>(QuadTreeCuller::create(IID_ICuller, nullptr)));
    // The quad tree gets its extent before the first entry is made; the sphere tree needs no such
    // call.
    culler->initQuadTree(Vec3(1024, 0, 1024), 512, 32, 2448.15f);
    exercise(culler, true, 12);
}

}  // namespace
}  // namespace tarvos::test
