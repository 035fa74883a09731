// The widgets' share of the menu object file: each class streams its properties under its labels, in order,
// and a menu holding one object of each, every field away from its default, reads back to the bytes it was
// written from.
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"
#include "menu/EffectNode.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;

using WidgetFiles = WidgetTest;

TEST_F(WidgetFiles, EachClassStreamsItsLabelsInOrder) {
    struct Case {
        // Points at the locals below and owns nothing, so those objects have to outlive the table.
        Object* object;
        Lines labels;
    };
    GwColorData colour;
    GwColorFillNode fill;
    GwMultiplyColorEffect multiply;
    GwMultiplyColorEffect2 multiply2;
    GwOccupiedVehicleNode seat;
    GwOccupiedVehicleData seats;
    GwVariablePictureNode picture;
    GwVariableTimeoutActionNode timeout;
    GwVariableTimeoutActionNode2 timeout2;
    // Each expected line is the kind of value, then its label, and for a reference the class it
    // may point to. The second timeout node has a single timeout label, placed after the current
    // time, so its list is not its parent's with a line added at the end. The seats' data streams
    // nothing, so their states are not kept in a menu file.
    const Case cases[] = {
        {&colour, {"float Red", "float Green", "float Blue", "float Alpha"}},
        {&fill, {"ref Next node Node", "picture Picture", "ref Data Data", "ref Maximum value Data",
                    "bool Horizontal align", "bool Fill order", "ref Color GwColorData", "ref Fill color GwColorData"}},
        {&multiply, {"ref Red Data", "ref Green Data", "ref Blue Data", "ref Alpha Data"}},
        {&multiply2, {"ref Alpha Data"}},
        {&seat, {"ref Next node Node", "int Position", "bool Draw debug pic",
                    "ref GwOccupiedVehicleData GwOccupiedVehicleData"}},
        {&seats, {}},
        {&picture, {"ref Next node Node", "ref picture str Data", "ref redraw Data"}},
        {&timeout, {"ref Next node Node", "ref Action Action", "ref Timeout time Data"}},
        {&timeout2, {"ref Next node Node", "ref Action Action", "ref Current time Data", "ref Timeout time Data"}},
    };
    // Whole lists are compared, so a missing, extra or swapped label fails alike. The class name
    // in the message tells which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(streamedLabels(system, *c.object), c.labels) << c.object->actualClass()->name();
}

TEST_F(WidgetFiles, AMenuWithOneObjectOfEachClassReadsBackToTheBytesItWasWrittenFrom) {
    CodeMenu menu;
    // Handles used while building the menu come from the system that writes it. The loading system
    // gives out its own for the same file name, which is why the check further down asks that one.
    RecordingSystem& writer = menu.writer();
    auto* fill = menu.place(new GwColorFillNode(), 10, 20, 104, 30);
    fill->picture = writer.pictureHandle("bar.tga");
    fill->value = menu.named("Test/Value", new FloatData(-2.5f));
    fill->maximum = menu.named("Test/Maximum", new FloatData(1e30f));
    fill->horizontal = false;
    fill->fillOrder = false;
    fill->color = menu.named("Colours/Back", new GwColorData());
    // Components outside 0 to 1 and very small ones are used on purpose: the green of -1 is
    // expected back unchanged, so neither writing nor reading may clamp.
    fill->color->setComponents(0.125f, -1, 3e-7f, 0.5f);
    fill->fillColor = menu.named("Colours/Fill", new GwColorData());
    // Green is left null and the same value serves red and alpha, so the file must carry both an
    // empty reference and one object referred to more than once.
    menu.append(new EffectNode(new GwMultiplyColorEffect(fill->value, nullptr, fill->maximum, fill->value)));
    // Of these four arguments just the last reaches the file, as the class streams no label but
    // Alpha. The three ones cannot be checked by reading back.
    menu.append(new EffectNode(new GwMultiplyColorEffect2(1, 1, 1, fill->maximum)));
    auto* seat = menu.place(new GwOccupiedVehicleNode(), 0, 0, 16, 16);
    seat->seat = -7;
    seat->drawDebug = true;
    seat->data = menu.named("Occupied/OccupiedData", new GwOccupiedVehicleData());
    auto* picture = menu.place(new GwVariablePictureNode(), 1, 2, 3, 4);
    // Holds a byte above 127, which has to pass through the file unchanged.
    picture->pictureName = menu.named("Pic/Name", new StringData("caf\xe9.tga"));
    picture->redraw = menu.named("Pic/Redraw", new IntData(0));
    auto* call = new CallFunctionAction();
    call->function = menu.named("Test/Tick", new Function());
    auto* timeout = menu.place(new GwVariableTimeoutActionNode(), 5, 6, 7, 8);
    timeout->action = call;
    timeout->timeout = fill->maximum;
    auto* timeout2 = menu.place(new GwVariableTimeoutActionNode2(), 5, 6, 7, 8);
    timeout2->currentTime = menu.named("Test/Now", new FloatData(0.75f));
    timeout2->ownTimeout = fill->maximum;
    const std::map<std::string, Bytes> files = menu.save();

    // The bytes go to the fixture's system, a different one from the writer, so what loads below
    // cannot be the objects built above.
    system.files = files;
    ASSERT_TRUE(system.load(menu.page(), nullptr));
    // The index follows the order in which nodes were placed or appended, from 0: the fill is 0,
    // the two effects 1 and 2, the seat 3, the picture 4 and the timeouts 5 and 6. A node inserted
    // above shifts the numbers below.
    auto* loaded = menu.loaded<GwColorFillNode>(system, 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->horizontal);
    EXPECT_EQ(loaded->picture, system.pictureHandle("bar.tga"));
    ASSERT_NE(loaded->color, nullptr);
    EXPECT_FLOAT_EQ(loaded->color->color().green, -1);
    EXPECT_EQ(menu.loaded<GwOccupiedVehicleNode>(system, 3)->seat, -7);
    ASSERT_NE(menu.loaded<GwVariableTimeoutActionNode2>(system, 6), nullptr);
    // Without this the comparison at the end could pass on the files just put in, even if saving
    // wrote nothing.
    system.files.clear();
    ASSERT_TRUE(system.saveNamedObjects());
    // Compares the file names as well as their bytes, so a file too many or too few also fails.
    EXPECT_EQ(system.files, files);
}

}  // namespace
}  // namespace quor::vyne::test
