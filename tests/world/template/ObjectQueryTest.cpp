// Object tree queries: the first-child searches' visiting order, collecting by flags, the cameras and
// player control objects of a vehicle, rotations read and written through objects, and the soldier's
// physics while it rides.
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/world/object/TestObjects.h"
#include "tests/world/template/BaseTemplateTest.h"

#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTransform.h"
#include "world/object/ObjectTree.h"
#include "world/object/SoldierPhysics.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"
#include "world/template/PositionSearch.h"

#include <map>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;

// Builds small object trees and checks in which order the tree queries visit and return objects.
// The searches tell objects apart by the class id of their template, so these three ids mark a
// neutral object, one that is looked for and one that ends the search. Most trees come from a
// table through build(), and results are compared as a string of names or ids. Expected orders
// follow from the order of the addChild calls, which is therefore part of each case. Roots are
// kept in a list that the fixture destroys at the end; a tree put together by hand has to enter
// its root there itself.
constexpr unsigned int kPlain = 38990, kWanted = 38991, kStop = 38992;

class ObjectQueryTest : public BaseTemplateTest {
protected:
    // One node of a tree: its name, the index of its parent (-1: a root), its template class and flags.
    struct Node {
        const char* name;
        int parent;
        unsigned int classId;
        unsigned int flags = 0;
    };

    // The tree, children added in table order; the objects by index.
    std::vector<IObject*> build(std::initializer_list<Node> nodes) {
        std::vector<IObject*> objects;
        for (const Node& node : nodes) {
            IObject* object = makeObject(templateOf(node.classId));
            object->setName(node.name);
            // A parent has to stand earlier in the table than its children, because its object is
            // looked up while the table is still being read.
            if (node.parent >= 0)
                objects[node.parent]->addChild(getCompositeObject(object));
            if (node.flags)
                object->updateFlags(node.flags, 0);
            objects.push_back(object);
        }
        // The first node alone is noted for destruction, so the table must not be empty and its
        // first node must be the root of all others.
        mRoots.push_back(objects.front());
        return objects;
    }
    static std::string names(const std::vector<IObject*>& objects) {
        std::string text;
        for (IObject* object : objects)
            text += (text.empty() ? "" : " ") + object->getName();
        return text;
    }
    static std::string nameOf(IObject* object) { return object ? object->getName() : "none"; }

    // The roots are destroyed in the destructor's body, while the templates their objects were
    // made from are still held by the map.
    ~ObjectQueryTest() override {
        for (IObject* root : mRoots)
            root->immediateDestroy();
    }

    std::vector<IObject*> mRoots;

    // Ends the name of each camera template. Two cameras share position 1 and id 2, and without
    // the number their templates would have the same name.
    int mCount = 0;

private:
    // A class id without an entry in the map makes at() throw, so a new id needs its template
    // there first.
    IObjectTemplate* templateOf(unsigned int classId) { return mTemplates.at(classId).get(); }
    template <unsigned int Id>
    using Of = TestTemplate<PlayerObject, Id>;
    std::map<unsigned int, SmartPtr<IObjectTemplate>> mTemplates{
        {kPlain, SmartPtr<IObjectTemplate>(new Of<kPlain>())},
        {kWanted, SmartPtr<IObjectTemplate>(new Of<kWanted>())},
        {kStop, SmartPtr<IObjectTemplate>(new Of<kStop>())},
    };
};

TEST_F(ObjectQueryTest, FirstChildSearchTakesLaterSiblingsBeforeChildrenAndHonoursStopsAndDisabledObjects) {
    // root: a (a1), b (b1), c (c1); the wanted class sits one level down under every sibling.
    struct Case {
        const char* what;
        unsigned int aClass, bClass, cClass;
        unsigned int bFlags, c1Flags;
        const char* found;
    };
    // The search tests an object, goes on to its later siblings, and enters children only on the
    // way back. In the first case it passes a, b and c, finds none of the class and enters c
    // first, hence c1 before b1 and a1. With c as a stop, c1 is cut off and the way back reaches
    // b1. With a as a stop it ends at once, although b and c are of the class.
    const Case cases[] = {
        {"the last sibling's children come first", kPlain, kPlain, kPlain, 0, 0, "c1"},
        {"a disabled object is neither taken nor entered", kPlain, kPlain, kPlain, OFIsDisabled, OFIsDisabled, "a1"},
        {"a stop ends its subtree and later siblings", kPlain, kPlain, kStop, 0, 0, "b1"},
        {"a stop first child ends everything", kStop, kWanted, kWanted, 0, 0, "none"},
        {"a sibling of the class is taken before any child", kPlain, kPlain, kWanted, 0, 0, "c"},
        {"a disabled sibling of the class is skipped", kPlain, kWanted, kPlain, OFIsDisabled, OFIsDisabled, "a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto objects = build({{"root", -1, kPlain}, {"a", 0, c.aClass}, {"b", 0, c.bClass, c.bFlags},
            {"c", 0, c.cClass}, {"a1", 1, kWanted}, {"b1", 2, kWanted}, {"c1", 3, kWanted, c.c1Flags}});
        ICompositeObject* root = getCompositeObject(objects[0]);
        EXPECT_EQ(nameOf(findFirstChildOfCID(root, kWanted, kStop)), c.found);
        // The inner search starts with the object it is given and covers that object's siblings,
        // so from the root's first child it must agree with the outer one.
        EXPECT_EQ(internalFindFirstChildOfCID(root->getChild(), kWanted, kStop), findFirstChildOfCID(root, kWanted, kStop));
    }
    const auto lone = build({{"lone", -1, kWanted}});
    EXPECT_EQ(findFirstChildOfCID(getCompositeObject(lone[0]), kWanted, kStop), nullptr);  // the root is not tested
    EXPECT_EQ(findFirstChildOfCID(nullptr, kWanted, kStop), nullptr);
}

TEST_F(ObjectQueryTest, CollectingByFlagsTakesLaterSiblingsWithTheirSubtreesThenTheOwnSubtree) {
    const auto objects = build({{"root", -1, kPlain}, {"a", 0, kPlain}, {"b", 0, kPlain, OFIsDisabled},
        {"a1", 1, kPlain, OFIsDisabled}, {"a2", 1, kPlain}, {"b1", 2, kPlain}, {"a11", 3, kPlain}});
    struct Case {
        int start;
        unsigned int mask;
        const char* collected;
    };
    // The start object is not collected, but its later siblings are. From a this gives b with its
    // child b1, then a1, and below a again the sibling a2 before the child a11. From a2 nothing
    // comes, since a1 is an earlier sibling. Mask 0 takes every object reached, and unlike the
    // first-child search this one enters disabled objects: b1 sits under the disabled b.
    const Case cases[] = {
        {1, 0, "b b1 a1 a2 a11"},
        {1, OFIsDisabled, "b a1"},
        {0, 0, "a b b1 a1 a2 a11"},
        {4, 0, ""},
        {2, 0, "b1"},
    };
    for (const Case& c : cases) {
        std::vector<IObject*> collected;
        _getChilds(getCompositeObject(objects[c.start]), c.mask, collected);
        EXPECT_EQ(names(collected), c.collected) << objects[c.start]->getName() << " " << c.mask;
    }
    std::vector<IObject*> none;
    // A null start is accepted and adds nothing to the list.
    _getChilds(nullptr, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(ObjectQueryTest, ConversionsAndRootsAcceptAnyObjectAndNull) {
    const auto objects = build({{"root", -1, kPlain}, {"child", 0, kPlain}, {"leaf", 1, kPlain}});
    IBase* leaf = objects[2];
    EXPECT_EQ(getPlayerObject(leaf), objects[2]);
    EXPECT_EQ(getCompositeObject(leaf), getPlayerObjectNoCheck(leaf));
    EXPECT_EQ(getPlayerObject(nullptr), nullptr);
    EXPECT_EQ(getRootParent(static_cast<const IObject*>(objects[2])), objects[0]);
    EXPECT_EQ(getRootParent(static_cast<const IObject*>(nullptr)), nullptr);
    EXPECT_EQ(getPhysicsNodeComp(nullptr), nullptr);
    FakePhysicsNode node;
    objects[1]->setComponent(IID_IPhysicsNode, node.asBase());
    EXPECT_EQ(getPhysicsNodeComp(getCompositeObject(objects[1])), static_cast<IPhysicsNode*>(&node));
    // The leaf hangs under the object that has the node but has none itself; the lookup does not
    // climb to the parent.
    EXPECT_EQ(getPhysicsNodeComp(getCompositeObject(objects[2])), nullptr);
    // The node is local to this test while the object lives until the fixture is destroyed, so it
    // has to be taken off here.
    objects[1]->setComponent(IID_IPhysicsNode, nullptr);
}

TEST_F(ObjectQueryTest, CamerasOfAPositionAreFoundBreadthFirstAndListedByCameraId) {
    // Camera templates by (position, camera id).
    auto camera = [&](int pcoId, int cameraId) {
        // Position and camera id are read from the template, so each camera needs one of its own.
        auto* t = makeTemplateOf<CameraTemplate>(
            CID_CameraTemplate, "cam" + std::to_string(pcoId) + "_" + std::to_string(cameraId) + "_" + std::to_string(mCount++));
        t->mPcoId = pcoId;
        t->mCameraId = cameraId;
        return makeSimpleObject<Camera>(t);
    };
    Camera* root = camera(1, 2);
    mRoots.push_back(root);
    Camera* three = camera(1, 3);
    IObject* holder = makeObject();
    Camera* one = camera(1, 1);
    Camera* other = camera(2, 0);
    Camera* two = camera(1, 2);
    root->addChild(three);
    root->addChild(getCompositeObject(holder));
    root->addChild(other);
    getCompositeObject(holder)->addChild(two);
    three->addChild(one);  // found before two: below the root they come as 3, 1, 2
    auto ids = [](const std::list<ICameraObject*>& cameras) {
        std::string text;
        for (ICameraObject* c : cameras)
            text += std::to_string(c->getCameraId()) + " ";
        return text;
    };
    std::list<ICameraObject*> found;
    findCameras(root, 1, found);
    // The root camera (2) first, then 3 at its end, 2 after the root's 2, and 1 in front.
    EXPECT_EQ(ids(found), "1 2 2 3 ");
    // Two cameras have id 2, so the text cannot tell them apart. These checks fix that an equal id
    // goes behind the one listed before it.
    EXPECT_EQ(found.front(), static_cast<ICameraObject*>(one));
    EXPECT_EQ(*std::next(found.begin()), static_cast<ICameraObject*>(root));
    EXPECT_EQ(*std::next(found.begin(), 2), static_cast<ICameraObject*>(two));

    // Below the root only, into an empty list: 3, 2 then 1 listed 1, 2, 3. The list is not emptied first.
    std::list<ICameraObject*> below;
    // The holder is no camera itself, so its child is the one camera found.
    findCameras(holder, 1, below);
    EXPECT_EQ(ids(below), "2 ");
    findCameras(three, 1, below);
    EXPECT_EQ(ids(below), "1 2 3 ");
    std::list<ICameraObject*> others;
    findCameras(root, 2, others);
    EXPECT_EQ(others, std::list<ICameraObject*>{other});
    // A null root leaves the list as it was, with the one camera from the call before.
    findCameras(nullptr, 1, others);
    EXPECT_EQ(others.size(), 1u);
}

TEST_F(ObjectQueryTest, PlayerControlObjectsNearestTheRootWinTheirPositionId) {
    SmartPtr<SimpleObjectTemplate> seatTemplate(new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("seat"));
    auto seat = [&](int pcoId) {
        // The position id is a field of the object here, so all seats can share one template.
        auto* made = makeSimpleObject<Vehicle>(seatTemplate.get());
        made->pcoId = pcoId;
        return made;
    };
    Vehicle* jeep = seat(0);
    mRoots.push_back(jeep);
    IObject* frame = makeObject();
    Vehicle* deep = seat(1);
    Vehicle* gunner = seat(1);
    Vehicle* driver = seat(2);
    jeep->addChild(getCompositeObject(frame));
    getCompositeObject(frame)->addChild(deep);  // found first depth first, but a level deeper
    jeep->addChild(gunner);
    gunner->addChild(driver);
    std::map<int, IPlayerControlObject*> positions;
    findPlayerControlObjects(jeep, positions);
    // Both deep and gunner claim position 1. Gunner is one level below the jeep and deep is two,
    // so gunner gets it; the frame in between is no player control object and takes no position.
    const std::map<int, IPlayerControlObject*> expected{{0, jeep}, {1, gunner}, {2, driver}};
    EXPECT_EQ(positions, expected);
    // What the map holds stays.
    std::map<int, IPlayerControlObject*> held{{2, deep}};
    // The driver below gunner has position 2, but that key is already taken, so just position 1 is
    // added. The key decides: deep stays under 2 although its own id is 1.
    findPlayerControlObjects(gunner, held);
    EXPECT_EQ(held, (std::map<int, IPlayerControlObject*>{{1, gunner}, {2, deep}}));
    EXPECT_EQ(getPlayerControlObject(driver), static_cast<IObject*>(driver));
    // An object that is no player control object itself gets the nearest one above it, here the
    // jeep.
    EXPECT_EQ(getPlayerControlObject(frame), static_cast<IObject*>(jeep));
}

TEST_F(ObjectQueryTest, RotationsWrittenThroughAnObjectReadBackOverTheGridOfAngles) {
    const auto objects = build({{"root", -1, kPlain}, {"child", 0, kPlain}});
    objects[0]->setAbsolutePosition(Pos3(1, 2, 3));
    // The child gets the same numbers as the root, but relative to it, so one check after the
    // loops serves both: turning an object must not move it.
    objects[1]->setRelativePosition(Vec3(1, 2, 3));
    for (IObject* object : objects) {
        // The heading comes from the up row once |forward.y| reaches 0.95 (pitch about 71.8 degrees).
        for (float pitch : {-89.0f, -71.9f, -71.7f, -45.0f, 0.0f, 30.0f, 71.7f, 71.9f, 80.0f, 89.0f}) {
            // The height of the forward axis is the sine of the pitch: 0.9494 at 71.7 degrees and
            // 0.9505 at 71.9, so the grid covers both ways of reading the heading, for noses up
            // and down. Yaw and roll stay off 180 and pitch off 90, where one attitude can be
            // written with different angles.
            for (float yaw : {-150.0f, -90.0f, 0.0f, 45.0f, 90.0f, 179.0f}) {
                for (float roll : {-120.0f, 15.0f, 170.0f}) {
                    setRotation(object, Vec3(yaw, pitch, roll));
                    expectNear(getRotation(object), Vec3(yaw, pitch, roll), 2e-2f,
                        object->getName() + " " + std::to_string(yaw) + " " + std::to_string(pitch) + " " +
                            std::to_string(roll));
                }
            }
        }
        expectNear(getTransformation(object).at(3), Vec3(1, 2, 3), 1e-5f, object->getName());
    }
    // The child's rotation is relative: turning the root leaves it alone.
    setRotation(objects[1], Vec3(0, 0, 0));
    // Read in world space, the child would now show a yaw of 90.
    setRotation(objects[0], Vec3(90, 0, 0));
    expectNear(getRotation(objects[1]), Vec3(0, 0, 0), 1e-4f);
    // A quarter turn is 90 or -90 by the side the nose points to, never 270.
    for (float yaw : {90.0f, -90.0f}) {
        setRotation(objects[0], Vec3(yaw, 0, 0));
        EXPECT_NEAR(getRotation(objects[0]).x, yaw, 1e-3f);
    }
}

TEST_F(ObjectQueryTest, TheRidingSoldiersPartsLeaveThePhysicsPassAndComeBackAsTheyWere) {
    const auto objects = build({{"soldier", -1, kPlain}, {"arm", 0, kPlain}, {"gun", 1, kPlain}, {"leg", 0, kPlain}});
    FakePhysicsNode nodes[3];
    FakeResponsePhysics responses[3];
    // The arm already has a group bit of its own, which must survive the ride.
    responses[1].groups = 0x4;
    // The gun hangs under the arm, so the walk through the tree has to get past an object with
    // neither part and still reach the leg.
    const int withParts[] = {0, 1, 3};  // the gun has neither
    for (int i = 0; i < 3; ++i) {
        objects[withParts[i]]->setComponent(IID_IPhysicsNode, nodes[i].asBase());
        objects[withParts[i]]->setComponent(IID_IResponsePhysics, &responses[i]);
    }
    auto* soldier = dynamic_cast<IPlayerObject*>(objects[0]);
    ASSERT_NE(soldier, nullptr);
    disablePhysicsOnSoldier(soldier);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(nodes[i].separateUpdate) << i;
        // Riding adds the bits 0x3 to the groups: 0 becomes 0x3 and the arm's 0x4 becomes 0x7.
        EXPECT_EQ(responses[i].groups, i == 1 ? 0x7u : 0x3u) << i;
    }
    reenablePhysicsOnSoldier(soldier);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(nodes[i].separateUpdate) << i;
        // Just the added bits are taken out again, so the arm goes from 0x7 back to 0x4 instead of
        // to 0.
        EXPECT_EQ(responses[i].groups, i == 1 ? 0x4u : 0u) << i;
    }
    disablePhysicsOnSoldier(nullptr);
    for (int i = 0; i < 3; ++i) {
        // The nodes and responses are locals that end with this test, before the fixture destroys
        // the objects, so each object has to give them up.
        objects[withParts[i]]->setComponent(IID_IPhysicsNode, nullptr);
        objects[withParts[i]]->setComponent(IID_IResponsePhysics, nullptr);
    }
}

}  // namespace
}  // namespace tarvos::test
