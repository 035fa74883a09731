// The quad tree's answers, in their order, over a field whose objects move, grow and are switched off
// between queries with and without the culler being told: every sphere, appended sphere, frustum and line
// answer goes into one hash, so any change in what is reported, or in what order, shows.
#include "tests/fakes/FakeRenderView.h"
#include "tests/world/object/GridTest.h"
#include "tests/world/object/SpatialRandomTest.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/QuadTreeCuller.h"

#include <cstring>
#include <map>

namespace tarvos::test {
namespace {

// An object whose class sizes it itself: the culler must ask it every time.
class Balloon : public PlayerObject {
public:
    Balloon() : PlayerObject(nullptr) {}
    float getBoundingRadius() override { return size; }
    float size = 1.0f;
};

class QuadTreeAnswersTest : public GridTest {
protected:
    QuadTreeAnswersTest() { culler->initQuadTree(Vec3(1024, 0, 1024), 512, 32, 2448.15f); }

    void mix(std::uint32_t value) { hash = (hash ^ value) * 16777619u; }
    void mix(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        mix(bits);
    }
    void mix(const ICuller::Objects& objects) {
        mix(std::uint32_t(objects.size()));
        for (IObject* object : objects)
            mix(number.at(object));
    }

    SmartPtr<QuadTreeCuller> culler{static_cast<QuadTreeCuller*>(QuadTreeCuller::create(IID_ICuller, nullptr))};
    std::map<IObject*, std::uint32_t> number;
    std::uint32_t hash = 2166136261u;
};

TEST_F(QuadTreeAnswersTest, EveryAnswerAndItsOrderStayTheSameThroughChangesTheCullerIsNotToldOf) {
    Dice dice(62);
    std::vector<IObject*> objects;
    std::vector<CullerHandle> handles;
    for (int i = 0; i < 1500; ++i) {
        // Player objects, objects without a tree (whose flags keep a move's bits) and balloons.
        IObject* object = i % 10 == 0 ? new Balloon()
                          : i % 3     ? static_cast<IObject*>(makeObject())
                                      : new Object(nullptr);
        place(object, dice.point(), dice.radius(), (i % 7 ? unsigned(OFIsVisible) : 0u) | OFHasCollision, false);
        if (auto* balloon = dynamic_cast<Balloon*>(object))
            balloon->size = geometryOf(object).radius;
        number[object] = std::uint32_t(i);
        objects.push_back(object);
        handles.push_back(culler->createObject(object->getAbsolutePosition(), object->getBoundingRadius(), object));
        ASSERT_NE(handles.back(), kNoCullerEntry);
    }
    ObjectFlagPredicator visible(OFIsVisible);
    FakeRenderView view(1.0f, 300.0f);
    for (int round = 0; round < 12; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            IObject* object = objects[i];
            if (dice.chance(0.2f)) {
                Vec3 p = Vec3(object->getAbsolutePosition()) + dice.move();
                p = Vec3(std::clamp(p.x, 50.0f, 1998.0f), std::max(p.y, 0.5f), std::clamp(p.z, 50.0f, 1998.0f));
                object->setAbsolutePosition(Pos3(p));
                // Half the moves reach the culler, the rest only the object.
                if (dice.chance(0.5f)) {
                    const CullerHandle handle = culler->updateObject(handles[i], p, object->getBoundingRadius());
                    if (handle != kCullerEntryKept)
                        handles[i] = handle;
                }
            }
            if (dice.chance(0.03f)) {
                geometryOf(object).radius = dice.radius();
                // A balloon's size changes without a word to its flags.
                if (auto* balloon = dynamic_cast<Balloon*>(object))
                    balloon->size = geometryOf(object).radius;
                else
                    object->updateFlags(OFBoundingRadiusDirty, 0);
            }
            if (dice.chance(0.02f)) {
                const bool off = object->getFlags() & OFIsDisabled;
                object->updateFlags(off ? 0 : OFIsDisabled, off ? OFIsDisabled : 0);
            }
        }
        for (int q = 0; q < 15; ++q) {
            const Vec3 centre = dice.point(0);
            const float reach = dice.chance(0.3f) ? dice.uniform(60, 200) : dice.uniform(0.5f, 40);
            ICuller::Objects found;
            culler->getObjects(centre, reach, found, q % 3 ? nullptr : &visible);
            culler->appendGetObjects(centre + dice.move() * 10.0f, reach, found, nullptr);
            mix(found);

            view.look(dice.point(0), dice.direction());
            ICuller::Objects inside, border;
            culler->getObjects(view.frustum, inside, border, q % 2 ? nullptr : &visible);
            mix(inside);
            mix(border);

            ICuller::Hits hits;
            Vec3 ray = dice.direction() * dice.uniform(5, 300);
            ray.y = dice.uniform(-20, 20);
            culler->getObjects(Pos3(dice.point(0)), ray, hits);
            mix(std::uint32_t(hits.size()));
            for (const auto& [distance, object] : hits) {
                mix(distance);
                mix(number.at(object));
            }
        }
    }
    EXPECT_EQ(hash, 121315690u);
}

}  // namespace
}  // namespace tarvos::test
