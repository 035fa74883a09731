// LOD objects built from scripts: the level they show by camera distance, the forced highest level, the
// levels hanging below them (flags, physics, collision response, the error texts), their input ids, their
// destruction, and the LOD object template's lines.
#include "tests/support/DebugCapture.h"
#include "tests/world/services/LodTest.h"
#include "world/api/IBundleTemplate.h"
#include "world/object/ObjectTree.h"
#include "world/services/LodObject.h"

#include <algorithm>

namespace tarvos::test {
namespace {

class LodObjectTest : public LodTest {
protected:
    // Templates A, B and C, the distance selector "near" (50, 150) and the LOD object template "house"
    // with the members A, B (input id 2) and C and the selector "near".
    void makeHouse() {
        // The distances are given as 150 then 50 and are sorted by the selector. The order of the
        // other lines matters: setInputId applies to the member added last, so it has to follow B
        // directly, and the lodSelector line must come while house is the active template.
        EXPECT_EQ(runScript("objects/house.con",
                      "ObjectTemplate.create SimpleObject A\n"
                      "ObjectTemplate.create SimpleObject B\n"
                      "ObjectTemplate.create SimpleObject C\n"
                      "LodSelectorTemplate.create DistanceSelector near\n"
                      "LodSelectorTemplate.addLodDistance 150\n"
                      "LodSelectorTemplate.addLodDistance 50\n"
                      "ObjectTemplate.create LodObject house\n"
                      "ObjectTemplate.addTemplate A\n"
                      "ObjectTemplate.addTemplate B\n"
                      "ObjectTemplate.setInputId 2\n"
                      "ObjectTemplate.addTemplate C\n"
                      "ObjectTemplate.lodSelector near\n"),
            "");
    }
    // Creates and initialises an object of the named template; null when there is no such template
    // or it makes no object. The cast is unchecked, so the name must be that of a LodObject
    // template.
    LodObjectImpl* build(const std::string& templateName) {
        IObjectTemplate* objectTemplate = templates().getTemplate(templateName);
        IObject* object = objectTemplate ? objectTemplate->createObject() : nullptr;
        if (object)
            object->init();
        return static_cast<LodObjectImpl*>(object);
    }
    // Names the levels in the order the object holds them, which is the order of the template's
    // addTemplate lines and the order in which a selector's level number counts them.
    static std::vector<std::string> levelsOf(LodObjectImpl* lod) {
        std::vector<std::string> names;
        for (ICompositeObject* level : lod->getLodChilds())
            names.push_back(logName(level));
        return names;
    }
    // The node's parent follows the object tree.
    static IPhysicsNode* nodeParentOf(IObject* object) { return object->getPhysicsNode()->getParent(); }
    // Takes the object's response component away as its template would.
    static void dropResponse(ICompositeObject* object) {
        // The cast is unchecked too: the object's template has to be a SimpleObjectTemplate or
        // derive from it.
        static_cast<const SimpleObjectTemplate*>(object->getTemplate())->removeResponsePhysicsComponent(object);
    }
};

TEST_F(LodObjectTest, AScriptedLodObjectShowsTheMemberItsDistanceSelectorPicks) {
    makeHouse();
    EXPECT_EQ(run("ObjectTemplate.lodSelector"), "near");
    LodObjectImpl* house = build("house");
    // Fatal, because every line below goes through the pointer.
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->getClassID(), CID_LodObject);
    EXPECT_EQ(house->queryInterface(IID_ILodObject), static_cast<ILodObject*>(house));
    EXPECT_EQ(levelsOf(house), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_NE(house->getLodSelector(), nullptr);
    EXPECT_EQ(house->getLodSelector()->getClassID(), CID_DistLodSelector);
    house->setAbsolutePosition(Pos3(10, 0, 10));
    // Each limit belongs to the nearer level: exactly 50 still shows A and 50.01 shows B, exactly
    // 150 still shows B and 151 shows C. Beyond the last limit the last level stays, however far
    // away the camera is.
    const std::pair<float, const char*> cases[] = {{0, "A"}, {50, "A"}, {50.01f, "B"}, {150, "B"}, {151, "C"},
        {900, "C"}};
    for (const auto& [along, shown] : cases) {
        // House and camera share x and y, so the distance between them is just the offset along z.
        placeCamera(Pos3(10, 0, 10 + along));
        EXPECT_EQ(logName(house->getChild()), shown) << along << " units away";
        LodObject::m_forceHighestLod = true;
        EXPECT_EQ(logName(house->getChild()), "A") << "forced, " << along << " units away";
        // The flag is static and holds for every LOD object, so it is cleared before the next
        // distance is tried; left on, each later case would show A.
        LodObject::m_forceHighestLod = false;
    }
    EXPECT_EQ(house->mChild, nullptr) << "the levels are not on the ordinary child list";
}

TEST_F(LodObjectTest, WithoutASelectorOrALevelForTheChoiceThereIsNoChild) {
    makeHouse();
    // Three ways to have no child: "bare" has a level but no selector, "empty" has a selector but
    // no levels, and "short" has two levels under a selector whose three distances part four.
    runLines({"LodSelectorTemplate.create DistanceSelector fine", "LodSelectorTemplate.addLodDistance 10",
        "LodSelectorTemplate.addLodDistance 20", "LodSelectorTemplate.addLodDistance 30",
        "ObjectTemplate.create LodObject bare", "ObjectTemplate.addTemplate A", "ObjectTemplate.create LodObject empty",
        "ObjectTemplate.lodSelector near", "ObjectTemplate.create LodObject short", "ObjectTemplate.addTemplate A",
        "ObjectTemplate.addTemplate B", "ObjectTemplate.lodSelector fine"});
    // At 100 units the selector "fine" is past its last limit of 30 and picks level 3, while
    // "short" has only levels 0 and 1. The answer is then null and not the last level there is.
    placeCamera(Pos3(0, 0, 100));
    LodObjectImpl* bare = build("bare");
    EXPECT_EQ(bare->getLodSelector(), nullptr);
    EXPECT_EQ(bare->getChild(), nullptr);
    EXPECT_EQ(build("empty")->getChild(), nullptr);
    LodObjectImpl* shortOne = build("short");
    EXPECT_EQ(shortOne->getChild(), nullptr) << "level 3 of two levels";
    // 15 lies between the limits 10 and 20, which is level 1, so the same object has a child again
    // once the choice falls within its levels.
    placeCamera(Pos3(0, 0, 15));
    EXPECT_EQ(logName(shortOne->getChild()), "B");
    // A selector name that names no template leaves the selector as it was.
    EXPECT_FALSE(shortOne->setLodSelector("nothing"));
    EXPECT_EQ(logName(shortOne->getChild()), "B");
    // A path that leads back to the object asks no further: that step finds nothing, measured as level 0.
    runLines({"LodSelectorTemplate.create CompareSelector loop", "LodSelectorTemplate.path child/child",
        "LodSelectorTemplate.addLodComparison 0"});
    // The camera has not moved and the old selector would still give B, so A shows that the new
    // selector has taken over.
    EXPECT_TRUE(shortOne->setLodSelector("loop"));
    EXPECT_EQ(logName(shortOne->getChild()), "A");
}

TEST_F(LodObjectTest, LevelsHangBelowTheLodObjectAndLeaveTheGridAndTheCollisionResponse) {
    makeHouse();
    LodObjectImpl* house = build("house");
    EXPECT_TRUE(house->getFlags() & OFHasChildren);
    // Being attached turns each level into a dependent part: it has the house as parent and root,
    // its absolute position no longer leads, its physics node hangs below the house's node, and it
    // has been removed from the response manager.
    for (ICompositeObject* level : house->getLodChilds()) {
        SCOPED_TRACE(logName(level));
        EXPECT_EQ(level->getParent(), house);
        EXPECT_EQ(getRootParent(level), house);
        EXPECT_FALSE(level->getFlags() & OFAbsoluteIsMaster);
        EXPECT_EQ(nodeParentOf(level), house->getPhysicsNode());
        EXPECT_NE(std::find(responseManager.calls.begin(), responseManager.calls.end(),
                      std::pair<std::string, IObject*>("remove", level)),
            responseManager.calls.end());
    }
    DebugCapture capture;
    PlayerObject* stranger = placeObject("stranger", Pos3(0, 0, 0));
    // Neither an object that is no level nor null may disturb the levels; both are answered with
    // the same logged error.
    house->removeChild(stranger);
    house->removeChild(nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"tried to break a non child->parent relation",
                                    "tried to break a non child->parent relation"}));
    EXPECT_EQ(levelsOf(house), (std::vector<std::string>{"A", "B", "C"}));

    // A recorder in place of the house's response component counts the stale marks.
    dropResponse(house);
    // Counts the marks the house's response component receives, which the removals below should
    // bring about once per level.
    FakeResponsePhysics houseResponse;
    house->setComponent(IID_IResponsePhysics, &houseResponse);
    // The house moves while the levels are still attached, so the position each one keeps after
    // its removal shows that it had followed the house.
    house->setAbsolutePosition(Pos3(100, 0, 0));
    // A copy, because removeChild takes entries out of the house's own list while the loop runs.
    std::vector<ICompositeObject*> levels = house->getLodChilds();
    for (ICompositeObject* level : levels) {
        house->removeChild(level);
        EXPECT_EQ(level->getParent(), nullptr);
        EXPECT_TRUE(level->getFlags() & OFAbsoluteIsMaster);
        EXPECT_EQ(level->getAbsolutePosition(), Pos3(100, 0, 0)) << "it keeps its place in the world";
        EXPECT_EQ(nodeParentOf(level), nullptr);
        // The last call has to be this level's return to the response manager, the reverse of the
        // removal made when it was attached.
        EXPECT_EQ(responseManager.calls.back(), (std::pair<std::string, IObject*>("add", level)));
        // The flag stays set while any level is left and falls with the last one.
        EXPECT_EQ(bool(house->getFlags() & OFHasChildren), level != levels.back());
    }
    // Still the two errors from before, so the proper removals logged nothing.
    EXPECT_EQ(capture.errors().size(), 2u);
    EXPECT_EQ(houseResponse.lodCacheMarks, 3);
    EXPECT_EQ(houseResponse.nextToCheckMarks, 3);
    // The recorder is a local of this test, so the house must let go of it before it ends.
    house->setComponent(IID_IResponsePhysics, nullptr);

    // A level without a physics node, below a LOD object without collision response.
    ScopedSlot<IResponsePhysicsManager*> noResponse(responsePhysicsManager, nullptr);
    LodObjectImpl* lonely = build("house");
    dropResponse(lonely);
    PlayerObject* plain = placeObject("plain", Pos3(0, 0, 0));
    // Drops what has been logged up to here, so that the next check sees only the errors from
    // addChild.
    capture.clear();
    lonely->addChild(plain);
    // Both lacks are logged, but neither stops the attachment: the parent is set and the house's
    // bounding radius is marked for a new calculation.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"No physicsNodeComp!", "No parent responseComp for:house"}));
    EXPECT_EQ(plain->getParent(), lonely);
    EXPECT_TRUE(lonely->getFlags() & OFBoundingRadiusDirty);
    noResponse.restore();
}

TEST_F(LodObjectTest, LevelsTakeTheirMembersInputIdOrTheObjects) {
    makeHouse();
    LodObjectImpl* house = build("house");
    // The id is given after the levels were built, so it still has to reach the ones without an id
    // of their own. B keeps the 2 from its template line, while A and C answer 5.
    house->setInputId(5);
    EXPECT_EQ(house->getInputId(), 5);
    std::vector<int> ids;
    for (ICompositeObject* level : house->getLodChilds())
        ids.push_back(level->getInputId());
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 5}));
}

TEST_F(LodObjectTest, DestroyingTheLodObjectDestroysItsLevels) {
    makeHouse();
    LodObjectImpl* house = build("house");
    // The ids are copied beforehand, since neither the house nor its levels may be touched once
    // they are destroyed.
    std::vector<unsigned int> ids{house->mId};
    for (ICompositeObject* level : house->getLodChilds())
        ids.push_back(level->mId);
    house->immediateDestroy();
    for (unsigned int id : ids)
        EXPECT_EQ(manager().getAllRegisteredObjects().count(id), 0u) << id;
}

TEST_F(LodObjectTest, TheTemplateWritesItsSelectorNameAfterTheBundleLinesAndReadsBack) {
    makeHouse();
    IObjectTemplate* house = templates().getTemplate("house");
    EXPECT_NE(house->queryInterface(IID_ILodObjectTemplate), nullptr);
    EXPECT_EQ(house->queryInterface(IID_IBundleTemplate), nullptr);  // its members are levels
    const std::string written = scriptOf(house);
    EXPECT_NE(written.find("ObjectTemplate.create LodObject house\n"), std::string::npos) << written;
    // The input id line has to follow its own member directly, or on reading back it would go to
    // another member.
    EXPECT_NE(written.find("ObjectTemplate.addTemplate B\nObjectTemplate.setInputId 2\n"), std::string::npos);
    EXPECT_TRUE(written.ends_with("ObjectTemplate.lodSelector near\n")) << written;
    expectScriptReadsBack("house", written);

    // No selector template called "a b" is made here: the object template keeps the bare name and
    // writes it in quotes because of the blank.
    runLines({"ObjectTemplate.create LodObject unnamed", "ObjectTemplate.lodSelector \"a b\""});
    EXPECT_TRUE(scriptOf(templates().getTemplate("unnamed")).ends_with("ObjectTemplate.lodSelector \"a b\"\n"));
    // The argument is a lone quotation mark, which reads as an empty text. It counts as an
    // argument all the same, so the name is set to empty; a plain read would have answered with
    // the old name.
    EXPECT_EQ(run("ObjectTemplate.lodSelector \"\""), "");
    const std::string empty = scriptOf(templates().getTemplate("unnamed"));
    // The empty name is written as a pair of quotes, since the line without an argument would only
    // read the property when the script is run.
    EXPECT_TRUE(empty.ends_with("ObjectTemplate.lodSelector \"\"\n")) << empty;
    expectScriptReadsBack("unnamed", empty);
    // Other templates have no such property.
    runLines({"ObjectTemplate.create SimpleObject crate"});
    // Creating crate made it the active template, so the property is looked up on a SimpleObject
    // template and not found.
    EXPECT_EQ(run("ObjectTemplate.lodSelector near"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
