// The widget classes as the framework knows them: each found by its whole and its short class name under its
// parent, made with no name, measured alike by object and class record, and counted only while the framework's
// creation holds it.
#include <algorithm>
#include <cstring>

#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"
#include "menu/Data.h"
#include "menu/PictureNode.h"
#include "menu/RuntimeClass.h"
#include "menu/TransformNode.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/FailingAllocation.h"

namespace quor::vyne::test {
namespace {

// The parent is kept by its short name, because the test compares it with the parent record's
// short name. The class's own name is kept whole, and its short form is cut from it.
struct ClassRow {
    const char* name;
    const char* parent;
};

// The widget class table, as far as the widgets exist.
const ClassRow kWidgetClasses[] = {
    {"quor::vyne::GwAnimationNode", "Node"},
    {"quor::vyne::GwBinkNode", "Node"},
    {"quor::vyne::GwButtonNode", "Node"},
    {"quor::vyne::GwNavigationButtonNode", "GwButtonNode"},
    {"quor::vyne::GwSelectButtonNode", "GwButtonNode"},
    {"quor::vyne::GwColorData", "Data"},
    {"quor::vyne::GwColorFillNode", "EffectNode"},
    {"quor::vyne::GwCreditsNode", "Node"},
    {"quor::vyne::GwVerticalScrollNode", "Node"},
    {"quor::vyne::GwVerticalScrollExNode", "GwVerticalScrollNode"},
    {"quor::vyne::GwCrosshairNode", "Node"},
    {"quor::vyne::GwEditNode", "Node"},
    {"quor::vyne::GwEditNodeInt", "GwEditNode"},
    {"quor::vyne::GwEditData", "Data"},
    {"quor::vyne::GwEditNodeNew", "Node"},
    {"quor::vyne::GwAddSubEffectNode", "EffectNode"},
    {"quor::vyne::GwMultiplyColorEffect", "ColorEffect"},
    {"quor::vyne::GwMultiplyColorEffect2", "ColorEffect"},
    {"quor::vyne::GwAddSubNextEffectNode", "EffectNode"},
    {"quor::vyne::GwGaugeNode", "Node"},
    {"quor::vyne::GwListBoxNode", "Node"},
    {"quor::vyne::GwNewListBoxNode", "GwListBoxNode"},
    {"quor::vyne::GwListBoxData", "ListBoxData"},
    {"quor::vyne::ListBoxData", "Data"},
    {"quor::vyne::GwLocaleNode", "Node"},
    {"quor::vyne::GwLocaleData", "Data"},
    {"quor::vyne::GwLocaleStringData", "Data"},
    {"quor::vyne::GwOccupiedVehicleNode", "Node"},
    {"quor::vyne::GwOccupiedVehicleData", "Data"},
    {"quor::vyne::GwPictureFillNode", "EffectNode"},
    {"quor::vyne::GwVariablePictureFillNode", "EffectNode"},
    {"quor::vyne::GwVariablePictureFillNode2", "EffectNode"},
    {"quor::vyne::GwScrollPictureNode", "EffectNode"},
    {"quor::vyne::GwPlayerInfoNode", "Node"},
    {"quor::vyne::GwPlayerInfoData", "Data"},
    {"quor::vyne::GwPlayerInfoStringData", "Data"},
    {"quor::vyne::GwPlayerInfoStringTeamData", "Data"},
    {"quor::vyne::GwRectangle", "Node"},
    {"quor::vyne::GwSliderNode", "SliderNode"},
    {"quor::vyne::GwFixedSliderNode", "SliderNode"},
    {"quor::vyne::GwStyle", "Style"},
    {"quor::vyne::GwCenterStyle", "Style"},
    {"quor::vyne::GwStyle2", "Style"},
    {"quor::vyne::GwOutlineStyle", "Style"},
    {"quor::vyne::GwLeftOutlineStyle", "Style"},
    {"quor::vyne::GwTextNode", "Node"},
    {"quor::vyne::GwTransformNode", "TransformNode"},
    {"quor::vyne::GwTransformNodeSize", "TransformNode"},
    {"quor::vyne::GwVariablePictureNode", "Node"},
    {"quor::vyne::GwVariableTimeoutActionNode", "ActionNode"},
    {"quor::vyne::GwVariableTimeoutActionNode2", "GwVariableTimeoutActionNode"},
};

// A fill whose creation hook refuses, and two classes whose records only one case asks for.
class RefusingFill : public GwColorFillNode {
    VYNE_CLASS(RefusingFill)

public:
    using GwColorFillNode::onCreate;
    // The refusal comes from the hook and not from memory, so this class tests the second way a
    // creation can fail: the object could be allocated, yet the caller must still get nothing.
    bool onCreate() override { return false; }
};
// A pair one level apart, so that asking for the derived record is what first brings up the
// base's. A call to LateBase::absoluteClass() in an earlier test would spoil that order.
class LateBase : public Node {
    VYNE_CLASS(LateBase)
};
class LateDerived : public LateBase {
    VYNE_CLASS(LateDerived)
};
// The second argument must agree with the base class in the declaration: it becomes the parent
// that parentClass() reports.
VYNE_DEFINE_CLASS(RefusingFill, GwColorFillNode, "quor::vyne::test::RefusingFill")
VYNE_DEFINE_CLASS(LateBase, Node, "quor::vyne::test::LateBase")
VYNE_DEFINE_CLASS(LateDerived, LateBase, "quor::vyne::test::LateDerived")

int recordsNamed(const char* name) {
    // Counts by walking the whole list of records, since findClass() hands back a single record
    // and could not show that a second one of the same name exists.
    int records = 0;
    for (RuntimeClass* c = RuntimeClass::firstClass(nullptr); c; c = c->nextClass(nullptr))
        records += std::strcmp(c->name(), name) == 0;
    return records;
}

using WidgetClasses = WidgetTest;

// Goes from the table to the records, so a class missing from the table goes unnoticed here. A new
// widget needs its row added by hand.
TEST_F(WidgetClasses, EachIsFoundByItsWholeAndItsShortNameUnderItsParent) {
    for (const ClassRow& row : kWidgetClasses) {
        SCOPED_TRACE(row.name);
        // Steps past the last colon: "quor::vyne::GwBinkNode" gives "GwBinkNode". Every row must
        // hold a colon, as strrchr returns null without one and the addition would then be made to
        // null.
        const char* shortName = std::strrchr(row.name, ':') + 1;
        RuntimeClass* found = RuntimeClass::findClass(row.name);
        ASSERT_NE(found, nullptr);
        // Pointer equality, not equal names: both spellings must lead to the very same record.
        EXPECT_EQ(RuntimeClass::findClass(shortName), found);
        EXPECT_STREQ(found->name(), row.name);
        EXPECT_STREQ(found->shortName(), shortName);
        ASSERT_NE(found->parentClass(), nullptr);
        // The direct parent is meant, not just some ancestor: GwNavigationButtonNode must answer
        // GwButtonNode, though Node lies further up.
        EXPECT_STREQ(found->parentClass()->shortName(), row.parent);
        EXPECT_TRUE(found->is(Object::absoluteClass()));
    }
    // Lookup is by exact text. Another spelling finds nothing, and neither does a name with part
    // of its namespace, so the whole and the short form are the two that work.
    EXPECT_EQ(RuntimeClass::findClass("GwColourFillNode"), nullptr);
    EXPECT_EQ(RuntimeClass::findClass("vyne::GwColorFillNode"), nullptr);
}

TEST_F(WidgetClasses, EachIsMadeUnnamedAndMeasuredAlikeByObjectAndRecord) {
    for (const ClassRow& row : kWidgetClasses) {
        SCOPED_TRACE(row.name);
        RuntimeClass* c = RuntimeClass::findClass(row.name);
        ASSERT_NE(c, nullptr);
        // The cast relies on each class descending from Object, which the test above checks
        // through is(). A null result stays null through the cast, so the assertion below still
        // catches it.
        auto* made = static_cast<Object*>(c->create());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->actualClass(), c);
        EXPECT_EQ(made->name(), nullptr);
        // The object and its record give the size separately, so a class that reported its
        // parent's size in one of the two places would show up here once it has fields of its own.
        EXPECT_EQ(made->memorySize(), c->classInstanceSize());
        EXPECT_EQ(c->description(), nullptr);
        made->kill();
    }
}

TEST_F(WidgetClasses, TheCountRisesOnlyForAMadeObjectAndFallsAtItsDestruction) {
    RuntimeClass* fills = GwColorFillNode::absoluteClass();
    // Counts are compared with this starting value rather than with zero, since other tests in the
    // same process may have left fills alive.
    const int before = fills->classInstanceCount();
    RuntimeObject* made = nullptr;
    {
        // Kept in a block of its own so that the failure is over before the next create, which has
        // to succeed.
        FailingAllocation fail(1);
        EXPECT_FALSE(RuntimeObject::create(made, fills));
    }
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(fills->classInstanceCount(), before);
    ASSERT_TRUE(RuntimeObject::create(made, fills));
    EXPECT_EQ(fills->classInstanceCount(), before + 1);
    // destroy() also clears the caller's pointer. That lets the same variable serve the refused
    // creation below, where a null afterwards proves that no object was handed out.
    EXPECT_TRUE(RuntimeObject::destroy(made));
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(fills->classInstanceCount(), before);

    RuntimeClass* refusing = RefusingFill::absoluteClass();
    EXPECT_FALSE(RuntimeObject::create(made, refusing));
    EXPECT_EQ(made, nullptr);
    // Zero can be expected outright here, as no object of this class is ever made successfully.
    EXPECT_EQ(refusing->classInstanceCount(), 0) << "made, but its creation hook said no";
}

TEST_F(WidgetClasses, ARecordIsBuiltOnceWhicheverAsksForItFirst) {
    // Nothing else asks for these two: the derived class's parent is the first to ask for the base's record.
    RuntimeClass* parent = LateDerived::absoluteClass()->parentClass();
    // Must come before the LateBase::absoluteClass() call below, which would ask for the record
    // itself and hide whether the derived class had brought it up. The count after that call shows
    // that asking again adds no second record.
    EXPECT_EQ(recordsNamed("quor::vyne::test::LateBase"), 1);
    EXPECT_EQ(LateBase::absoluteClass(), parent);
    EXPECT_EQ(recordsNamed("quor::vyne::test::LateBase"), 1);

    // The widgets' list asked again after a derived widget asked for its parent.
    RuntimeClass* timeout = GwVariableTimeoutActionNode2::absoluteClass()->parentClass();
    // The suite's set-up has already run this once, so the call is a repeat. It must leave
    // existing records as they are, or the count below would be 2.
    registerWidgetClasses();
    EXPECT_EQ(timeout, GwVariableTimeoutActionNode::absoluteClass());
    EXPECT_EQ(recordsNamed("quor::vyne::GwVariableTimeoutActionNode"), 1);
}

TEST_F(WidgetClasses, AFileNamingAnUnknownClassMakesNothingAndTheLoaderSaysSo) {
    CodeMenu menu;
    // Two nodes are needed: the first has its class name spoiled, the second shows that reading
    // goes on past it.
    menu.place(new GwColorFillNode(), 10, 10, 100, 20);
    menu.place(new PictureNode(), 10, 40, 100, 20);
    std::map<std::string, Bytes> files = menu.save();
    // The class name's text, changed in place to one no class has.
    Bytes& page = files.at("Page");
    // Overwriting just the last letter keeps the text the same length, so the records behind it
    // stay where they were: GwColorFillNode becomes GwColorFillNodX.
    const std::string known = "quor::vyne::GwColorFillNode";
    auto at = std::search(page.begin(), page.end(), known.begin(), known.end());
    ASSERT_NE(at, page.end());
    *(at + static_cast<long>(known.size()) - 1) = 'X';
    system.files = files;
    // Taken after the menu has built its own fill, so any difference later comes from the load
    // alone.
    const int fills = GwColorFillNode::absoluteClass()->classInstanceCount();
    system.load("Page", nullptr);
    EXPECT_TRUE(system.printedContains("Vyne: Error: Loading: Unknown class: quor::vyne::GwColorFillNodX"));
    auto* placed = classCast<TransformNode>(system.firstNode() ? system.firstNode()->next() : nullptr);
    ASSERT_NE(placed, nullptr);
    // The transform around the fill is a record of its own with a known class. It loads as usual,
    // and its reference to the unknown object is left null.
    EXPECT_EQ(placed->transformedNode, nullptr);
    EXPECT_EQ(GwColorFillNode::absoluteClass()->classInstanceCount(), fills);
    auto* after = classCast<TransformNode>(placed->next());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(classCast<PictureNode>(after->transformedNode), nullptr) << "the records after it still load";
}

}  // namespace
}  // namespace quor::vyne::test
