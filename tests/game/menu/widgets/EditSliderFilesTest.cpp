// The edit boxes' and sliders' share of the menu object file: their labels in order, and a menu of one of each
// that reads back to the bytes it was written from, its boxes bound to their edit data as they load.
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwEditNodeNew.h"
#include "game/menu/widgets/GwSliderNode.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;

using EditSliderFiles = WidgetTest;

// Streams a default object of each class and compares the property labels it names, in order. A
// property added, renamed or moved in one of these classes has to be matched here, since the order
// is part of what is checked.
TEST_F(EditSliderFiles, EachClassStreamsItsLabelsInOrder) {
    GwEditNode text;
    GwEditNodeInt number;
    GwEditNodeNew indexed;
    GwEditData data;
    GwSliderNode slider;
    GwFixedSliderNode fixed;
    const Lines sliderLabels = {"ref Next node Node", "ref Cursor node Node", "ref Data Data", "float Minimum value",
        "float Maximum value", "float Number visible"};
    // The fixed slider streams everything the plain one does and adds its interval at the end.
    Lines fixedLabels = sliderLabels;
    fixedLabels.push_back("float Interval");
    struct Case {
        Object* object;
        Lines labels;
    };
    // The numeric box has a minimum and maximum where the text box has a character limit, and
    // names its number before its string. The indexed box has no select action, edit data or focus
    // flag, and the edit data streams no property at all.
    const Case cases[] = {
        {&text, {"ref Next node Node", "font Font", "ref String Data", "int Max characters(-1 = no limit)",
                    "ref Select action Action", "ref Editbox data GwEditData", "bool Focus"}},
        {&number, {"ref Next node Node", "font Font", "ref Int Data", "ref String Data",
                      "int Min value (-1 = no limit)", "int Max value (-1 = no limit)", "ref Select action Action",
                      "ref Editbox data GwEditData", "bool Focus"}},
        {&indexed, {"ref Next node Node", "font Font", "ref String Data", "int Max characters(-1 = no limit)",
                       "int Index", "int Max index", "ref Current index Data"}},
        {&data, {}},
        {&slider, sliderLabels},
        {&fixed, fixedLabels},
    };
    // The class name in the message tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(streamedLabels(system, *c.object), c.labels) << c.object->actualClass()->name();
}

// Saves a menu built in code, loads the files into the fixture's system, checks the loaded nodes
// and saves again. Comparing the two sets of files covers every streamed property, including those
// with no check of their own.
TEST_F(EditSliderFiles, AMenuOfEachReadsBackAndItsBoxesBindAsTheyLoad) {
    CodeMenu menu;
    // One edit data shared by the text box and the numeric box, so that both bind to it.
    auto* data = menu.named("Edit/Name", new GwEditData());
    auto* text = menu.place(new GwEditNode(), 10, 20, 200, 20);
    text->font = menu.writer().fontHandle("page.font");
    // The last character is a single byte above 127, which has to survive the round trip
    // unchanged.
    text->text = menu.named("Edit/Text", new StringData("caf\xe9"));
    text->maxCharacters = 12;
    text->editData = data;
    text->setFocusFlag(true);
    auto* number = menu.place(new GwEditNodeInt(), 10, 50, 60, 20);
    number->number = menu.named("Edit/Port", new IntData(14567));
    number->text = menu.named("Edit/PortText", new StringData("14567"));  // as its first update shows it
    number->minimum = 1, number->maximum = 65535;
    number->editData = data;
    auto* indexed = menu.place(new GwEditNodeNew(), 10, 80, 200, 20);
    // Shares the text box's string, so the file holds two references to one named object.
    indexed->text = text->text;
    indexed->index = 2, indexed->maxIndex = 3;
    indexed->currentIndex = menu.named("Edit/Index", new FloatData(0));
    auto* fixed = menu.place(new GwFixedSliderNode(), 10, 110, 300, 20);
    fixed->cursor = new PictureNode(menu.writer().pictureHandle("knob.tga"));
    fixed->value = menu.named("Edit/Volume", new FloatData(0.5f));
    // A negative, a large and two fractional values, all of which a float holds exactly, so
    // reading them back loses nothing.
    fixed->minimum = -1, fixed->maximum = 1e6f, fixed->numberVisible = 0.25f, fixed->interval = 0.125f;
    // Kept as the reference for the second save below.
    const std::map<std::string, Bytes> files = menu.save();

    system.files = files;
    ASSERT_TRUE(system.load(menu.page(), nullptr));
    // The number passed to loaded() is the node's place in the order of the place() calls above: 0
    // text, 1 numeric, 2 indexed, 3 fixed slider.
    auto* loadedText = menu.loaded<GwEditNode>(system, 0);
    auto* loadedNumber = menu.loaded<GwEditNodeInt>(system, 1);
    auto* loadedData = classCast<GwEditData>(system.findNamedObject("Edit/Name"));
    ASSERT_NE(loadedText, nullptr);
    ASSERT_NE(loadedNumber, nullptr);
    ASSERT_NE(loadedData, nullptr);
    // A node's "Next node" comes first: the boxes after it load, and bind, before it.
    EXPECT_EQ(loadedData->boundNodes(), (std::vector<GwEditNode*>{loadedNumber, loadedText}));
    // The text box is both the last to bind and the one saved with its focus flag set.
    EXPECT_EQ(loadedData->currentNode(), loadedText);
    EXPECT_TRUE(loadedText->focus());
    EXPECT_EQ(system.focusLockCount(), 0) << "focus from the file takes no lock";
    EXPECT_EQ(menu.loaded<GwEditNodeNew>(system, 2)->maxIndex, 3);
    auto* loadedFixed = menu.loaded<GwFixedSliderNode>(system, 3);
    ASSERT_NE(loadedFixed, nullptr);
    EXPECT_FLOAT_EQ(loadedFixed->interval, 0.125f);
    EXPECT_NE(loadedFixed->cursor, nullptr);
    // Emptied first, so that the comparison sees what the second save writes and nothing left from
    // the load.
    system.files.clear();
    ASSERT_TRUE(system.saveNamedObjects());
    EXPECT_EQ(system.files, files);
    EXPECT_EQ(loadedData->boundNodes().size(), 2u) << "saving binds again, but once";
}

}  // namespace
}  // namespace quor::vyne::test
