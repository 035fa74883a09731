// The object manager's queries against brute force over a few thousand objects that move, enter and
// leave the grid between grid updates.
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/GridTest.h"
#include "tests/world/object/SpatialRandomTest.h"
#include "world/object/ObjectPredicator.h"

#include <map>
#include <numbers>
#include <set>

namespace tarvos::test {
namespace {

// Compares the object manager's sphere, view, line and ray queries with plain loops over a list of
// objects. Each of five frames first changes the objects with stir(), then runs update(), which
// performs the grid update and records in mRegistered where the quad trees should hold their
// entries, and then fires random queries. Because a quad tree entry may lag behind its object, a
// miss counts as an error just where both the real sphere and the recorded entry are clearly in
// reach. Cases closer to a limit than this tolerance are left undecided.
constexpr float kTolerance = 1e-2f;
constexpr float kBallShare = 0.9f;  // the collision ball inside the bounding sphere

// A snapshot taken when the quad tree entry was made or last renewed. It can differ from the
// object's present position by up to one unit.
struct Registration {
    Vec3 position;
    float radius;
};

class ObjectManagerRandomTest : public GridTest {
protected:
    ObjectManagerRandomTest() : dice(21) { manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3()); }

    // The chances are independent, so about 15 percent of the objects have no collision and never
    // belong in a result, and a little under half are dynamic and go to the quad trees from the
    // start.
    void add() {
        unsigned int flags = dice.chance(0.9f) ? unsigned(OFIsVisible) : 0u;
        if (dice.chance(0.85f))
            flags |= OFHasCollision;
        if (dice.chance(0.45f))
            flags |= OFIsDynamic;
        PlayerObject* object = place(dice.point(), dice.radius(), flags);
        FakeSphereCollider& ball = mBalls.emplace_back(kBallShare * object->getBoundingRadius());
        geometryOf(object).collider = &ball;
        geometryOf(object).collisionMesh = &ball;
        mObjects.push_back(object);
    }

    // Changes between two grid updates: moves, switching off and on, destruction and arrivals.
    void stir() {
        std::vector<IObject*> kept;
        for (IObject* object : mObjects) {
            if (dice.chance(0.01f)) {
                // The map is keyed by address, and a later object may be created at the same one.
                // Left in place, the old record would pass for the new object's entry.
                mRegistered.erase(object);
                object->immediateDestroy();
                continue;
            }
            kept.push_back(object);
            if (dice.chance(0.3f)) {
                Vec3 p = Vec3(object->getAbsolutePosition()) + dice.move();
                // Keeps the object inside the 2048 by 2048 level and above height 0, which the
                // quad trees refuse. A step to x 2010 ends at 1998, one to height -3 ends at 0.5.
                p = Vec3(std::clamp(p.x, 50.0f, 1998.0f), std::max(p.y, 0.5f), std::clamp(p.z, 50.0f, 1998.0f));
                object->setAbsolutePosition(Pos3(p));
            }
            // Flips the flag: if it is clear, the first argument holds it and sets it; if it is
            // set, the second holds it and clears it. One of the two is zero each time.
            if (dice.chance(0.01f))
                object->updateFlags(~object->getFlags() & OFIsDisabled, object->getFlags() & OFIsDisabled);
            if (dice.chance(0.01f))
                object->updateFlags(~object->getFlags() & OFIsInGrid, object->getFlags() & OFIsInGrid);
        }
        mObjects = kept;
        for (int i = 0; i < 40; ++i)
            add();
    }

    // The grid update, and what the quad trees hold afterwards: an entry keeps its place until its
    // object has moved a unit or more away from it.
    void update() {
        manager().updateObjectsInGrid();
        for (IObject* object : mObjects) {
            // What has no handle or sits in the sphere tree gets no record, so a missing key means
            // that the object's current position is the one to compare with.
            if (!object->mCullerHandle || !(object->getFlags() & OFInDynamicCuller)) {
                mRegistered.erase(object);
                continue;
            }
            const Vec3 now = object->getAbsolutePosition();
            // Follows the one-unit rule. An entry recorded at x 100 stays there while its object
            // stands at 100.6 and is renewed once the object reaches 101.1. Distances are compared
            // squared, which leaves the limit of 1 unchanged.
            auto it = mRegistered.find(object);
            if (it == mRegistered.end())
                mRegistered[object] = {now, object->getBoundingRadius()};
            else if ((it->second.position - now).getMagnitudeSqr() >= 1.0f)
                it->second = {now, object->getBoundingRadius()};
        }
    }

    // Objects the colliding queries may report.
    std::set<IObject*> searchable() const {
        std::set<IObject*> result;
        for (IObject* object : mObjects) {
            const unsigned int flags = object->getFlags();
            // Comparing with the whole mask demands both flags; a plain test for non-zero would
            // also accept an object that has just one of them.
            if ((flags & (OFHasCollision | OFIsInGrid)) == (OFHasCollision | OFIsInGrid) && !(flags & OFIsDisabled))
                result.insert(object);
        }
        return result;
    }

    // The registered circle of a quad tree entry, or null for objects in the sphere tree.
    const Registration* quadEntry(IObject* object) const {
        auto it = mRegistered.find(object);
        return it == mRegistered.end() ? nullptr : &it->second;
    }

    // True when the culler holding the object is certain to report it for a line.
    bool lineCertain(IObject* object, const Vec3& start, const Vec3& end) const {
        const float r = object->getBoundingRadius();
        if (!(segmentDistance(start, end, object->getAbsolutePosition()) < r - kTolerance))
            return false;
        const Registration* entry = quadEntry(object);
        // An entry that lags behind can lie off the line although the object itself is crossed, so
        // the recorded circle must be crossed as well before a miss counts as an error.
        return !entry || segmentDistance(start, end, entry->position, true) < entry->radius - kTolerance;
    }

    Dice dice;
    std::vector<IObject*> mObjects;
    std::map<IObject*, Registration> mRegistered;
    std::deque<FakeSphereCollider> mBalls;
};

TEST_F(ObjectManagerRandomTest, QueriesFindWhatBruteForceFinds) {
    for (int i = 0; i < 3000; ++i)
        add();
    update();  // the static objects so far make up the sphere tree
    for (int frame = 0; frame < 5; ++frame) {
        stir();
        update();
        const std::set<IObject*> live = searchable();
        for (IObject* object : live) {
            EXPECT_NE(object->mCullerHandle, 0u) << "an object in the grid has no entry after the grid update";
        }

        for (int q = 0; q < 15; ++q) {
            const Vec3 centre = dice.point(0);
            const float reach = dice.uniform(1, 120);
            ObjectVector found;
            manager().getObjectsFromGrid(Pos3(centre), reach, found, nullptr);
            const std::set<IObject*> set(found.begin(), found.end());
            // The set drops duplicates, so equal sizes prove that no object was reported twice.
            ASSERT_EQ(set.size(), found.size());
            for (IObject* object : found)
                EXPECT_TRUE(live.count(object)) << "the sphere query reported an object not in the colliding grid";
            for (IObject* object : live) {
                const float r = object->getBoundingRadius();
                const float apart = (Vec3(object->getAbsolutePosition()) - centre).getMagnitude();
                const Registration* entry = quadEntry(object);
                // With radius 5 and reach 20 the object must be found below 24.99 units, provided
                // the recorded circle is in reach too, and must be absent above 25.01. The second
                // check ignores the record, because a stale entry does not excuse a wrong report.
                const bool certain =
                    apart < r + reach - kTolerance && (!entry || flatDistance(entry->position, centre) < entry->radius + reach - kTolerance);
                if (certain) {
                    EXPECT_TRUE(set.count(object)) << "the sphere query missed an object";
                }
                if (apart > r + reach + kTolerance) {
                    EXPECT_FALSE(set.count(object)) << "the sphere query reported an object outside";
                }
            }
        }

        for (int q = 0; q < 4; ++q) {
            FakeRenderView view(dice.uniform(0.7f, 1.4f), 700);
            view.viewDistance = dice.uniform(150, 600);
            view.look(dice.point(0), dice.direction());
            ObjectVector found;
            {
                ScopedSlot viewSlot(rend::renderView, &view);
                ObjectFlagPredicator visible(OFIsVisible);
                manager().getObjectsFromGrid(view.frustum, found, &visible, true, 0);
            }
            const std::set<IObject*> set(found.begin(), found.end());
            ASSERT_EQ(set.size(), found.size());
            const float h = view.fieldOfView / 2;
            // The limit for the squared distance grows with the radius squared. For a field of
            // view of 1.0 the factor is about 536, so radius 5 gives 536 * pi * 25, about 42100,
            // or 205 units. Radius 2 gives about 6700 and is raised to 10000, the fixed 100 units
            // below.
            const float sizeFactor = 160 * std::cos(h) / (std::tan(h) * std::sin(h));
            const Vec3 eye = view.frustum.getPosition();
            // The quad trees test visibility; the sphere tree leaves a visibility filter aside.
            for (IObject* object : found) {
                EXPECT_TRUE(live.count(object)) << "the view query reported an object not in the colliding grid";
                if (quadEntry(object)) {
                    EXPECT_TRUE(object->getFlags() & OFIsVisible) << "the view query's filter";
                }
            }
            for (IObject* object : live) {
                if (!(object->getFlags() & OFIsVisible))
                    continue;
                const Vec3 now = object->getAbsolutePosition();
                const float r = object->getBoundingRadius();
                const float s = (now - eye).getMagnitudeSqr();
                // The radius is added before squaring, so an object stays until its near edge has
                // passed the view distance.
                const float farthest = (view.viewDistance + r) * (view.viewDistance + r);
                const float bySize = std::max(sizeFactor * std::numbers::pi_v<float> * r * r, 10000.0f);
                if (s > farthest * 1.001f || (s > bySize * 1.001f)) {
                    EXPECT_FALSE(set.count(object)) << "the view query kept an object too small or too far";
                    continue;
                }
                if (s > farthest * 0.999f || s > bySize * 0.999f)
                    continue;  // too near the limits to tell
                const Registration* entry = quadEntry(object);
                // A quad tree knows no height, so its recorded position is lifted to the eye's
                // height before the planes are tested. Sphere tree objects are tested where they
                // stand.
                Vec3 atEye = entry ? entry->position : now;
                atEye.y = eye.y;
                // Negative plane distances lie inside. A quad tree entry counts as certain when
                // its centre is inside, without help from its radius; a sphere tree object when
                // its sphere reaches in. With a worst distance of 3 and radius 5, 3 - 5 = -2 is
                // inside.
                const bool culled = entry ? worstPlaneDistance(view.frustum, atEye, true) < -kTolerance
                                          : worstPlaneDistance(view.frustum, now) - r < -kTolerance;
                if (culled && worstPlaneDistance(view.frustum, now) - r < -kTolerance) {
                    EXPECT_TRUE(set.count(object)) << "the view query missed an object";
                }
            }
        }

        for (int q = 0; q < 15; ++q) {
            const Vec3 start = dice.point(0);
            Vec3 ray = dice.direction() * dice.uniform(5, 250);
            ray.y = dice.uniform(-15, 15);
            const Vec3 end = start + ray;
            // Taken after the height was replaced, since that changes the length of the ray.
            const float length = ray.getMagnitude();

            ObjectVector along;
            manager().getObjectsFromGrid(Pos3(start), ray, along, nullptr, false);
            const std::set<IObject*> set(along.begin(), along.end());
            for (IObject* object : live) {
                if (lineCertain(object, start, end)) {
                    EXPECT_TRUE(set.count(object)) << "the direction query missed an object";
                }
            }
            Vec3 unit = ray;
            unit.normalize();
            // The list must be ordered by how far each centre projects along the ray. Starting at
            // 1 leaves empty and single lists without a comparison.
            for (std::size_t i = 1; i < along.size(); ++i) {
                EXPECT_LE(unit.dot(Vec3(along[i - 1]->getAbsolutePosition()) - start),
                    unit.dot(Vec3(along[i]->getAbsolutePosition()) - start) + kTolerance);
            }

            // The nearest collision ball along the line, by brute force.
            IObject* nearest = nullptr;
            // Hits are fractions of the ray, so 2 lies beyond any of them and the first hit
            // replaces it. A fraction of 0.25 on a ray of 200 units means a hit at 50.
            float nearestAt = 2;
            for (IObject* object : live) {
                const float t = enterBall(start, ray, object->getAbsolutePosition(), kBallShare * object->getBoundingRadius());
                if (t >= 0 && t < nearestAt) {
                    nearestAt = t;
                    nearest = object;
                }
            }
            ObjectFlagPredicator collides(OFHasCollision);
            IObject* hit = nullptr;
            Vec3 point, normal;
            int unused = 0;
            const bool found = manager().intersectLine(hit, point, normal, unused, Pos3(start), ray, &collides);
            if (found) {
                ASSERT_NE(nearest, nullptr) << "the line test hit nothing that is there";
                // The hit may be farther than the nearest ball, whose entry can lag behind, but
                // nothing can be hit in front of that ball.
                EXPECT_GE((point - start).getMagnitude(), nearestAt * length - kTolerance) << "a hit nearer than any ball";
            }
            // The ball is shrunk by the tolerance here, so a line that merely grazes it is not
            // called certain.
            const bool certain = nearest && lineCertain(nearest, start, end) &&
                                 enterBall(start, ray, nearest->getAbsolutePosition(), kBallShare * nearest->getBoundingRadius() - kTolerance) >= 0;
            if (certain) {
                ASSERT_TRUE(found) << "the line test missed the nearest ball";
                EXPECT_NEAR((point - start).getMagnitude(), nearestAt * length, 2e-2f) << "not the nearest hit";
            }
            unsigned int lod = 0;
            const bool cast = manager().raycast(Pos3(start), ray, &collides, nullptr, &lod);
            // This holds for uncertain lines too: both calls use the same entries and the same
            // filter, so they must miss together.
            EXPECT_EQ(cast, found) << "the ray cast and the line test disagree";

            ObjectVector exact;
            manager().getObjectsFromGrid(Pos3(start), ray, exact, nullptr, true);
            ASSERT_LE(exact.size(), 1u);
            if (certain) {
                EXPECT_EQ(exact.size(), 1u);
            }
            // The ball is enlarged by the tolerance this time, so a grazing hit is accepted while
            // a report without real contact still fails.
            for (IObject* object : exact) {
                EXPECT_GE(enterBall(start, ray, object->getAbsolutePosition(), kBallShare * object->getBoundingRadius() + kTolerance), 0);
            }
        }
    }
}

}  // namespace
}  // namespace tarvos::test
