// Level-of-detail selectors: the levels each kind picks for distances and compare values (the examples of
// the selection rules as tables), the paths from the LOD object to the measured object, and the four script
// forms of the selector templates.
#include "tests/fakes/FakeRenderView.h"
#include "tests/world/services/LodTest.h"
#include "world/services/LodSelectors.h"

namespace tarvos::test {
namespace {

// Runs selectors made from templates against one measured object. A template collects thresholds,
// comparisons and a path, and selectorOf makes a selector from its state at that moment, so a test
// changes the template first and makes the selector afterwards.
class LodSelectorTest : public LodTest {
protected:
    // A template of the kind through the manager (so the active one), as its kind interface.
    template <class I>
    I* makeSelectorTemplate(unsigned int classId, const std::string& name) {
        // The cast relies on queryInterface answering for exactly I::IID, so the class id passed
        // in must belong to a template kind that implements I.
        ILodSelectorTemplate* made = selectorTemplates().createTemplate(classId, name);
        return made ? static_cast<I*>(made->queryInterface(I::IID)) : nullptr;
    }
    IDistLodSelectorTemplate* distanceTemplate(std::initializer_list<float> distances) {
        auto* made = makeSelectorTemplate<IDistLodSelectorTemplate>(CID_DistLodSelectorTemplate, "distances");
        // The order of the arguments does not matter: templates filled as 200, 100 are measured
        // and written as 100, 200.
        for (float distance : distances)
            made->addLodDistance(distance);
        return made;
    }
    static SmartPtr<ILodSelector> selectorOf(ILodSelectorTemplate* selectorTemplate) {
        return SmartPtr<ILodSelector>(selectorTemplate->createLodSelector());
    }
    static std::string scriptOf(IBase* selectorTemplate) {
        ScriptBuffer buffer;
        auto* saveable = static_cast<IConsoleSaveable*>(selectorTemplate->queryInterface(IID_IConsoleSaveable));
        // The null check stands first, so an object without the interface fails the expectation
        // and yields an empty text instead of a call through null.
        EXPECT_TRUE(saveable && saveable->makeScript(buffer.stream()));
        return buffer.text();
    }
};

// The level is the number of thresholds whose square is strictly below factor x distance², with
// the field of view squared multiplied in when a view is set. At 401 units with view 0.5 that is
// 160801 x 0.25 = 40200.25, above both 10000 and 40000, so level 2. At 400 units it is exactly
// 40000, which does not pass the second threshold, so level 1.
TEST_F(LodSelectorTest, TheDistanceSelectorCountsTheSquaredThresholdsBelowTheScaledSquaredDistance) {
    SmartPtr<ILodSelector> selector = selectorOf(distanceTemplate({200, 100}));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->getClassID(), CID_DistLodSelector);
    placeCamera(Pos3(0, 0, 0));
    FakeRenderView view(0.5f);
    struct Case {
        float along;  // units from the camera
        float factor;
        bool renderView;  // field of view 0.5: the squared distance counts a quarter
        int level;
    };
    PlayerObject* reference = placeObject("reference", Pos3(0, 0, 0));
    const Case cases[] = {
        {100, 1, false, 0},
        {150, 1, false, 1},
        {200, 1, false, 1},
        {250, 1, false, 2},
        {100, 4, false, 1},  // the factor multiplies the squared distance: 100 counts as 200
        {200, 4, false, 2},
        {250, 1, true, 1},  // 250 x 0.5 = 125
        {400, 1, true, 1},
        {401, 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.along << " units, factor " << c.factor << (c.renderView ? ", view" : ""));
        // The factor is a static shared by the whole program, so the value of the last case stays
        // until the fixture's destructor sets it to 1 again.
        LodObject::m_distanceLodFactor = c.factor;
        // Cases without a view put null in the slot explicitly, so the field of view takes part
        // only where the table asks for it.
        ScopedSlot<rend::IRenderView*> viewSlot(rend::renderView, c.renderView ? &view : nullptr);
        // The object moves along negative y while other tests use x or z: only the length of the
        // offset counts, since squaring drops the sign.
        reference->setAbsolutePosition(Pos3(0, -c.along, 0));
        EXPECT_EQ(selector->getLodLevel(reference), c.level);
        EXPECT_EQ(selector->getLodSelectorCompareValue(), 0.0f);  // the distance kind has none
    }
}

TEST_F(LodSelectorTest, ThresholdsAreTheTemplatesWhenTheSelectorWasMade) {
    // The template starts without thresholds, and the first selector is made before the 10 is
    // added. That selector must stay at level 0 even at 1000 units, while one made afterwards from
    // the same template gives level 1.
    IDistLodSelectorTemplate* selectorTemplate = distanceTemplate({});
    SmartPtr<ILodSelector> empty = selectorOf(selectorTemplate);
    selectorTemplate->addLodDistance(10);
    placeCamera(Pos3(0, 0, 0));
    PlayerObject* far = placeObject("far", Pos3(1000, 0, 0));
    EXPECT_EQ(empty->getLodLevel(far), 0);  // without distances always level 0
    EXPECT_EQ(selectorOf(selectorTemplate)->getLodLevel(far), 1);
}

TEST_F(LodSelectorTest, AnUpToDateBoundingRadiusIsTakenOffTheSquaredDistance) {
    SmartPtr<ILodSelector> selector = selectorOf(distanceTemplate({100}));
    placeCamera(Pos3(0, 0, 0));
    PlayerObject* reference = placeObject("big", Pos3(110, 0, 0));
    // The radius is written straight into the object while its dirty flag is still set, so the
    // selector must ignore it: 110² = 12100 is above 100² = 10000, which is level 1.
    reference->mBoundingRadius = 50;
    EXPECT_EQ(selector->getLodLevel(reference), 1) << "the radius is to be recomputed: not taken off";
    // Clearing the flag marks the stored radius as current. The squares are subtracted, not the
    // lengths: 12100 - 2500 = 9600, whereas (110 - 50)² would be 3600.
    reference->mFlags &= ~OFBoundingRadiusDirty;
    EXPECT_EQ(selector->getLodLevel(reference), 0) << "12100 - 2500 is below 10000";
    reference->setAbsolutePosition(Pos3(30, 0, 0));
    // Cleared again after the move, so the case does not depend on whether moving an object marks
    // its radius dirty. Here 900 - 2500 = -1600, which passes no threshold.
    reference->mFlags &= ~OFBoundingRadiusDirty;
    EXPECT_EQ(selector->getLodLevel(reference), 0) << "the camera inside the radius: a negative distance";
}

// Only the comparisons are squared, not the value set on the selector: 2 and 0.5 become 4 and
// 0.25. The test is strict, so 0.25 and 4.0 stay on the lower level, while 0.3 passes one
// comparison and 5.0 passes both.
TEST_F(LodSelectorTest, TheCompareSelectorComparesItsValueWithTheSquaredComparisons) {
    auto* selectorTemplate = makeSelectorTemplate<ICompareLodSelectorTemplate>(CID_CompareLodSelectorTemplate, "cmp");
    selectorTemplate->addLodComparison(2);
    selectorTemplate->addLodComparison(0.5f);
    SmartPtr<ILodSelector> selector = selectorOf(selectorTemplate);
    EXPECT_EQ(selector->getClassID(), CID_CompareLodSelector);
    // The object is 5000 units away to show that distance has no part in this kind's choice.
    PlayerObject* reference = placeObject("anything", Pos3(5000, 0, 0));
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.25f, 0}, {0.3f, 1}, {4.0f, 1}, {5.0f, 2}};
    for (const auto& [value, level] : cases) {
        selector->setLodSelectorCompareValue(value);
        EXPECT_EQ(selector->getLodSelectorCompareValue(), value);
        EXPECT_EQ(selector->getLodLevel(reference), level) << value;
    }
}

// Two rules meet here. A lone comparison of 0.5 acts as a switch that turns on at 0.5 itself and
// ignores distance. Otherwise an object beyond the stored distance gets level 0, and one within it
// gets the number of comparisons strictly below the value.
TEST_F(LodSelectorTest, TheDistanceCompareSelectorComparesWithinItsDistanceAsStored) {
    auto* halfSwitch =
        makeSelectorTemplate<IDistCompareLodSelectorTemplate>(CID_DistCompareLodSelectorTemplate, "switch");
    // Unlike in the compare kind, the 0.5 is not squared: 0.49 still gives level 0, although it is
    // above 0.25.
    halfSwitch->addLodComparison(0.5f);
    halfSwitch->addLodDistance(1);  // no matter: the one comparison 0.5 decides alone
    SmartPtr<ILodSelector> switchSelector = selectorOf(halfSwitch);
    auto* ranged = makeSelectorTemplate<IDistCompareLodSelectorTemplate>(CID_DistCompareLodSelectorTemplate, "ranged");
    // With comparisons 1 and 2 at 50 units, the squared distance 2500 is within 10000, so the
    // value decides: 1.0 gives level 0, 1.5 gives 1 and 5.0 gives 2. At 100 units the squared
    // distance equals the stored 10000 and still counts as within.
    ranged->addLodComparison(2);
    ranged->addLodComparison(1);
    ranged->addLodDistance(5);
    ranged->addLodDistance(10000);  // replaces 5; content gives the squared distance
    SmartPtr<ILodSelector> rangedSelector = selectorOf(ranged);
    EXPECT_EQ(rangedSelector->getClassID(), CID_DistCompareLodSelector);
    placeCamera(Pos3(0, 0, 0));
    struct Case {
        // A plain pointer is enough, because the two smart pointers above keep the selectors alive
        // for the whole loop.
        ILodSelector* selector;
        float along;
        float compareValue;
        int level;
    };
    PlayerObject* reference = placeObject("reference", Pos3(0, 0, 0));
    const Case cases[] = {
        {switchSelector, 500, 0.49f, 0},
        {switchSelector, 500, 0.5f, 1},
        {switchSelector, 0, 3.0f, 1},
        {rangedSelector, 101, 1.5f, 0},  // 10201 > 10000 (the stored value, not its square)
        {rangedSelector, 101, 5.0f, 0},
        {rangedSelector, 100, 1.5f, 1},
        {rangedSelector, 50, 1.5f, 1},
        {rangedSelector, 50, 0.5f, 0},
        {rangedSelector, 50, 1.0f, 0},
        {rangedSelector, 50, 5.0f, 2},
    };
    for (const Case& c : cases) {
        // Both inputs are set anew for each case, so no case depends on the value or position left
        // by the one before.
        c.selector->setLodSelectorCompareValue(c.compareValue);
        reference->setAbsolutePosition(Pos3(0, 0, c.along));
        EXPECT_EQ(c.selector->getLodLevel(reference), c.level) << c.along << " units, value " << c.compareValue;
    }
}

// With the switch at 0 the level is 0 whatever else is set. With it at 1, thresholds 10 and 20
// give levels 0 to 2 by distance, and a destroyed object gets the level after those, 3, at any
// distance.
TEST_F(LodSelectorTest, TheDistanceCompareSelector2ChoosesWhileTheWorldIsDrawnWithALevelForTheDestroyed) {
    auto* selectorTemplate =
        makeSelectorTemplate<IDistCompareLodSelectorTemplate2>(CID_DistCompareLodSelectorTemplate2, "wreck");
    selectorTemplate->addLodDistance(20);
    selectorTemplate->addLodDistance(10);
    selectorTemplate->addLodComparison(7);  // kept, not used
    selectorTemplate->setHasDestroyedLod(true);
    // Set to 1 beforehand so that the reset to 0 by the next line can be seen.
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 1;
    SmartPtr<ILodSelector> selector = selectorOf(selectorTemplate);
    EXPECT_EQ(DistCompareLodSelector2::m_comparisonLodSelectorValue, 0) << "making a selector resets the switch";
    ASSERT_EQ(selector->getClassID(), CID_DistCompareLodSelector2);
    // The class id asserted just before makes this cast valid. The destroyed flag is set through
    // the implementation class, on the single selector and not on the template.
    auto& kind = static_cast<DistCompareLodSelector2Impl&>(*selector.get());
    placeCamera(Pos3(0, 0, 0));
    PlayerObject* reference = placeObject("reference", Pos3(15, 0, 0));
    struct Case {
        int drawing;  // the switch
        bool destroyed;
        float along;
        int level;
    };
    const Case cases[] = {
        {0, false, 15, 0},
        {0, true, 15, 0},
        {0, false, 25, 0},
        {1, false, 5, 0},
        {1, false, 15, 1},
        {1, false, 25, 2},
        {1, true, 5, 3},
        {1, true, 25, 3},
    };
    for (const Case& c : cases) {
        // This must come after the selector is made, because making one sets the static back to 0.
        DistCompareLodSelector2::m_comparisonLodSelectorValue = c.drawing;
        kind.setUseDestroyedLod(c.destroyed);
        reference->setAbsolutePosition(Pos3(c.along, 0, 0));
        EXPECT_EQ(selector->getLodLevel(reference), c.level)
            << "switch " << c.drawing << (c.destroyed ? ", destroyed, " : ", ") << c.along << " units";
    }
    selectorTemplate->setHasDestroyedLod(false);
    SmartPtr<ILodSelector> withoutWreck = selectorOf(selectorTemplate);
    // The flag is set on a selector whose template has no destroyed level, so it must have no
    // effect.
    static_cast<DistCompareLodSelector2Impl&>(*withoutWreck.get()).setUseDestroyedLod(true);
    // Making withoutWreck has reset the switch. Without this line the level would be 0 and the
    // distance would not be consulted.
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 1;
    reference->setAbsolutePosition(Pos3(15, 0, 0));
    EXPECT_EQ(withoutWreck->getLodLevel(reference), 1) << "no destroyed level: chosen by distance";
}

// A tree: root G with children P and Q; P with the children L (where the walk starts) and T (template "Target").
// Each object stands as far from the camera as its level under thresholds 10, 20, 30, 40 says.
TEST_F(LodSelectorTest, PathsLeadFromTheLodObjectToTheObjectMeasured) {
    placeCamera(Pos3(0, 0, 0));
    PlayerObject* g = placeObject("g", Pos3(5, 0, 0));
    PlayerObject* p = placeObject("p", Pos3(15, 0, 0));
    PlayerObject* q = placeObject("q", Pos3(25, 0, 0));
    PlayerObject* l = placeObject("l", Pos3(35, 0, 0));
    PlayerObject* t = placeObject("Target", Pos3(45, 0, 0));
    g->addChild(p);
    g->addChild(q);
    p->addChild(l);
    p->addChild(t);
    // Positions are set again once the tree is linked, and p before its children l and t, so the
    // final absolute positions hold whatever linking or moving a parent does to a child.
    p->setAbsolutePosition(Pos3(15, 0, 0));
    q->setAbsolutePosition(Pos3(25, 0, 0));
    l->setAbsolutePosition(Pos3(35, 0, 0));
    t->setAbsolutePosition(Pos3(45, 0, 0));
    // Four thresholds give five levels, so each object in the tree has its own. For example, l at
    // 35 units passes 10, 20 and 30, which is level 3.
    IDistLodSelectorTemplate* selectorTemplate = distanceTemplate({10, 20, 30, 40});
    struct Case {
        const char* path;
        PlayerObject* start;
        int level;  // 0 g, 1 p, 2 q, 3 l, 4 t; 0 also for a step that finds nothing
    };
    // The keywords match only in lower case, while template names match in any case: "child" from
    // p gives its first child l, but "Child" looks for a template of that name and finds nothing.
    // "../sibling" from l goes up to p and across to q, level 2. A leading slash is skipped, a
    // trailing one is not.
    const Case cases[] = {
        {"", l, 3},
        {"..", l, 1},
        {"../sibling", l, 2},
        {"/../sibling/", l, 0},  // the trailing "/" is a named step with an empty name: nothing
        {"../..", l, 0},
        {"child", p, 3},
        {"target", p, 4},
        {"TARGET", g, 0},  // only among the start's own children
        {"p/Target", g, 4},
        {"Child", p, 0},  // a named step: no child of that template name
        {"sibling", l, 4},
        {"../../..", l, 0},  // past the root: nothing
        {"child/child", l, 0},
    };
    for (const Case& c : cases) {
        // The path belongs to the template, so each case makes a new selector after setting it.
        selectorTemplate->setPath(c.path);
        EXPECT_EQ(selectorOf(selectorTemplate)->getLodLevel(c.start), c.level) << "\"" << c.path << "\"";
    }
}

TEST_F(LodSelectorTest, PathsSplitAtEachSlashIntoKeywordsAndNamedSteps) {
    IDistLodSelectorTemplate* selectorTemplate = distanceTemplate({});
    using Steps = std::vector<PathLodSelector::PathType>;
    using P = PathLodSelector;
    struct Case {
        const char* path;
        Steps steps;
        std::vector<std::string> names;
    };
    // Names are kept only for named steps, so the two lists differ in length: "child/Child/a b"
    // has three steps but two names. Only a leading slash is dropped. In "a//b/" the doubled and
    // the trailing slash each add a step with an empty name, which makes four steps.
    const Case cases[] = {
        {"", {}, {}},
        {"../sibling", {P::PTParent, P::PTSibling}, {}},
        {"child/Child/a b", {P::PTChild, P::PTNamedChild, P::PTNamedChild}, {"Child", "a b"}},
        {"a//b/", {P::PTNamedChild, P::PTNamedChild, P::PTNamedChild, P::PTNamedChild}, {"a", "", "b", ""}},
        {"/..", {P::PTParent}, {}},
    };
    for (const Case& c : cases) {
        selectorTemplate->setPath(c.path);
        SmartPtr<ILodSelector> selector = selectorOf(selectorTemplate);
        // The distance kind derives from PathLodSelector, so its parsed path can be read through
        // that base.
        const auto& path = static_cast<const PathLodSelector&>(*selector.get());
        EXPECT_EQ(path.getPathSteps(), c.steps) << c.path;
        EXPECT_EQ(path.getChildNames(), c.names) << c.path;
    }
}

TEST_F(LodSelectorTest, EachKindWritesItsCreateLineItsPathAndItsValuesInShortestForm) {
    // The thresholds come out in ascending order and the repeated 100 is kept. Three thresholds
    // separate four levels, which is the count expected below.
    IDistLodSelectorTemplate* near = distanceTemplate({200, 100, 100});
    near->setName("near");
    EXPECT_EQ(near->getLodLevelCount(), 4);
    auto* compare = makeSelectorTemplate<ICompareLodSelectorTemplate>(CID_CompareLodSelectorTemplate, "my cmp");
    // The nearest float is about 1234.567749, so the shortest text that reads back as the same
    // float and lies closest to it is 1234.5677, not the literal's 1234.5678.
    compare->addLodComparison(1234.5678f);
    compare->setPath("../sibling");
    auto* distCompare =
        makeSelectorTemplate<IDistCompareLodSelectorTemplate>(CID_DistCompareLodSelectorTemplate, "inside");
    // Added before the distance but written after it: the script follows a fixed order, not the
    // order of the calls.
    distCompare->addLodComparison(1);
    distCompare->addLodDistance(10000);
    auto* noDistance = makeSelectorTemplate<IDistCompareLodSelectorTemplate>(CID_DistCompareLodSelectorTemplate, "x");
    noDistance->addLodComparison(0.5f);
    auto* wreck = makeSelectorTemplate<IDistCompareLodSelectorTemplate2>(CID_DistCompareLodSelectorTemplate2, "wreck");
    wreck->setHasDestroyedLod(true);
    wreck->addLodDistance(300);
    wreck->addLodDistance(100);
    auto* plain = makeSelectorTemplate<IDistCompareLodSelectorTemplate2>(CID_DistCompareLodSelectorTemplate2, "plain");
    plain->addLodComparison(0.1f);
    // The texts are compared byte for byte, including the mix of "\r\n" and "\n", which differs by
    // kind and by line. A name with a space is quoted, and lines for an unset path, distance or
    // destroyed level are left out.
    const std::pair<IBase*, const char*> cases[] = {
        {near,
            "LodSelectorTemplate.create DistanceSelector near\r\n"
            "LodSelectorTemplate.addLodDistance 100\r\n"
            "LodSelectorTemplate.addLodDistance 100\r\n"
            "LodSelectorTemplate.addLodDistance 200\r\n"},
        {compare,
            "LodSelectorTemplate.create CompareSelector \"my cmp\"\r\n"
            "LodSelectorTemplate.path ../sibling\n"
            "LodSelectorTemplate.addLodComparison 1234.5677\r\n"},
        {distCompare,
            "\n\nrem *** inside ***\n"
            "LodSelectorTemplate.create DistCompareSelector inside\n"
            "LodSelectorTemplate.addLodDistance 10000\r\n"
            "LodSelectorTemplate.addLodComparison 1\r\n"},
        {noDistance,
            "\n\nrem *** x ***\n"
            "LodSelectorTemplate.create DistCompareSelector x\n"
            "LodSelectorTemplate.addLodComparison 0.5\r\n"},
        {wreck,
            "\n\nrem *** wreck ***\n"
            "LodSelectorTemplate.create DistCompareSelector2 wreck\n"
            "LodSelectorTemplate.hasDestroyedLod 1\n"
            "LodSelectorTemplate.addLodDistance 100\r\n"
            "LodSelectorTemplate.addLodDistance 300\r\n"},
        {plain,
            "\n\nrem *** plain ***\n"
            "LodSelectorTemplate.create DistCompareSelector2 plain\n"
            "LodSelectorTemplate.addLodComparison 0.1\n"},
    };
    for (const auto& [selectorTemplate, script] : cases)
        EXPECT_EQ(scriptOf(selectorTemplate), script);
}

}  // namespace
}  // namespace tarvos::test
