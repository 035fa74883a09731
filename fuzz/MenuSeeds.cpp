// Seeds of the menu object file reader: menus in the current format as the framework saves them, and files
// of the older format and damaged ones written by hand.
#include "fuzz/Seeds.h"
#include "fuzz/WidgetSeeds.h"

#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"
#include "game/menu/widgets/WidgetClasses.h"

#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/ChainNodes.h"
#include "menu/ClipEffect.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/MotionEffect.h"
#include "menu/PathNode.h"
#include "menu/Tabstop.h"
#include "menu/Effect.h"
#include "menu/Event.h"
#include "menu/MenuClasses.h"
#include "menu/ListData.h"
#include "menu/NavigateTree.h"
#include "menu/Node.h"
#include "menu/OperatorData.h"
#include "menu/ValueData.h"
#include "menu/AlignedStyles.h"
#include "menu/LineStyles.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "menu/ScaleStyles.h"
#include "menu/engine/CullVariableNode.h"
#include "menu/engine/EngineClasses.h"
#include "menu/engine/CurserNode.h"
#include "menu/engine/EngineEffects.h"
#include "menu/engine/LocaleStringData.h"
#include "menu/engine/NodeListNode.h"
#include "menu/engine/VariablePictureNode.h"
#include "tests/support/menu/FileWriter.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/RecordingSystem.h"

namespace tarvos::fuzz::seeds {

namespace {
using namespace quor::vyne;

// Built from the iterator range, so zero bytes in a binary file are kept and do not end the
// string.
std::string text(const test::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A stream owner holding an unnamed node that holds a named one, saved by the framework.
std::string savedMenu() {
    test::RecordingSystem system;
    auto* menu = new test::TestOwner();
    // The root's name is also the key its saved file is read back under, so the two must change
    // together.
    menu->setName("Menu");
    system.registerObject(menu, nullptr);
    auto* shared = new test::TestNode();
    shared->setName("Volume");
    system.registerObject(shared, "Sound/Options");
    Object* inner = nullptr;
    // create hands the object back through a base class pointer; the cast below holds because the
    // class asked for is TestNode's own.
    Object::create(system, inner, test::TestNode::absoluteClass());
    auto* node = static_cast<test::TestNode*>(inner);
    node->text = Memory::stringDuplicate("Play");
    node->value = 0.75f;
    node->picture = system.pictureHandle("button.tga");
    node->child = shared;
    // This link closes a ring: menu holds node, node holds shared, and shared points back to menu.
    // A save that followed every pointer without regard to names would never end on it.
    shared->child = menu;
    menu->child = node;
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// The framework's own kinds inside a test owner: a chain of two nodes, a button filter with a repeat count
// and a blend effect.
std::string frameworkObjects() {
    test::RecordingSystem system;
    auto* menu = new test::TestOwner();
    menu->setName("Menu");
    system.registerObject(menu, nullptr);
    // The slots child, other and node of one TestPlain let three unrelated kinds share a single
    // file. The effect goes one level deeper, as the child of a TestNode.
    auto* plain = new test::TestPlain();
    auto* first = new Node();
    first->setNextNode(0, new Node());
    plain->child = first;
    auto* filter = new ExtendedButtonEvent();
    filter->setButton(5);
    filter->setInputIndex(2);
    plain->other = filter;
    plain->node = new test::TestNode();
    plain->node->child = new BlendFuncEffect();
    menu->child = plain;
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// Lists of actions and data inside a test owner: a split over a list end and a list of value and operator
// data.
std::string actionsAndData() {
    test::RecordingSystem system;
    auto* menu = new test::TestOwner();
    menu->setName("Menu");
    system.registerObject(menu, nullptr);
    auto* plain = new test::TestPlain();
    auto* actions = new ActionListAction();
    auto* split = new SplitAction();
    // Only action1 is assigned, so the split is saved with one branch filled and the rest as
    // constructed.
    split->action1 = new RemoveEventAction();
    actions->actions().appendObject(system, split);
    plain->child = actions;
    auto* datas = new DataListData();
    auto* less = new LessData();
    // The two operands are of different kinds, a negative integer and a number written as text, so
    // comparing them takes a conversion.
    less->mData1 = new IntData(-3);
    less->mData2 = new StringData("2.5");
    datas->list().appendObject(system, less);
    // The escapes give characters outside ASCII whatever encoding the source file is read in.
    datas->list().appendObject(system, new WstringData(L"\u00e9t\u00e9"));
    plain->other = datas;
    menu->child = plain;
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// A navigate tree as its own file: a root with a child and a previous sibling.
std::string navigateTree() {
    test::RecordingSystem system;
    auto* tree = new NavigateTree();
    tree->setName("Menu");
    system.registerObject(tree, nullptr);
    TreeObject* root = tree->createTreeObject(system, nullptr, nullptr, nullptr, nullptr);
    tree->rootSlot() = root;
    // Both directions are linked by hand: the new object learns of root through its argument, and
    // root learns of the object through the assignment. The sibling below does the same, with root
    // passed as the fourth argument instead of the second.
    root->child = tree->createTreeObject(system, root, nullptr, nullptr, nullptr);
    root->previousSibling = tree->createTreeObject(system, nullptr, nullptr, root, nullptr);
    // createTreeObject returns the base type, while description belongs to NavigateTreeObject; the
    // cast relies on a NavigateTree making its own kind of object.
    static_cast<NavigateTreeObject*>(root)->description = new StringData("Start");
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// A stack path node as its own file over a named page of effect, cull, tabstop and action nodes: both files.
std::vector<std::string> pathPage() {
    test::RecordingSystem system;
    auto* page = new NameNode("Page");
    system.registerObject(page, nullptr);
    auto* split = new SplitEffect();
    split->effect1 = new ColorEffect(1, 0, 0, 1);
    auto* move = new SinMoveEffect();
    move->length = new FloatData(40);
    split->effect2 = move;
    auto* effect = new TransitionalEffectNode(split);
    auto* cull = new CullNode();
    cull->data = new IntData(1);
    cull->inTime = 0.5f;
    auto* manager = new RememberingTabstopManagerNode();
    auto* timeout = new CullEventTimeoutActionNode();
    timeout->event = new AnyKeyEvent();
    timeout->action = new RemoveEventAction();
    page->setNextNode(0, effect);
    effect->setNextNode(0, cull);
    cull->setNextNode(0, manager);
    manager->setNextNode(0, new TabstopNode());
    // The tabstop node has no variable of its own, so it is reached through manager->next(), which
    // works only after the line above has linked it. The finished chain is page, effect, cull,
    // manager, tabstop, timeout.
    manager->next()->setNextNode(0, timeout);
    auto* path = new StackPathNode();
    path->setName("Menu");
    system.registerObject(path, nullptr);
    // Page and path are both named and registered, so this link joins two saved files and the
    // function returns both.
    path->setNextNode(0, page);
    system.saveNamedObjects();
    return {text(system.files["Menu"]), text(system.files["Page"])};
}

// A text node over a text that has every line break, wraps and overruns its row, laid out by the style.
TextNode* textRow(Style* style, Data* string) {
    // The style may be null: styleRows passes none for its last row.
    auto* row = new TextNode();
    row->style = style;
    row->string = string;
    return row;
}

// A page of one text row per style kind, each in the one font.
std::string styleRows() {
    test::RecordingSystem system;
    auto* page = new NameNode("Menu");
    system.registerObject(page, nullptr);
    const int font = system.fontHandle("Menu/Font.dif");
    auto* rowDistance = new RowDistanceStyle();
    rowDistance->setRowDistance(30);
    auto* list = new NodeListNode();
    list->itemHeight = 40;
    // The index is a float here and an integer in engineNodes, so the seeds cover both kinds of
    // data. Its value 2 lies within the ten rows added below.
    list->index = new FloatData(2);
    // The element type is spelled out because a braced list of different pointer types cannot be
    // deduced. Each pass makes a fresh row and string, and the font handle is shared.
    for (Style* style : std::initializer_list<Style*>{new Style(nullptr, font), new CenterAlignedStyle(nullptr, font),
             new RightAlignedStyle(nullptr, font), new ScaleYStyle(nullptr, font),
             new CenterAlignedScaleYStyle(nullptr, font), new SizeStyle(nullptr, font, 1.5f),
             new SingleLineSizeStyle(nullptr, font, 0.75f), rowDistance, new SingleLineStyle(nullptr, font)})
        list->nodes().appendObject(system, textRow(style, new StringData("AB\r\nCD\n\nefgh ijkl mnop qrst uvwx yz")));
    // The tenth row has no style and takes its text from a locale string rather than a literal.
    list->nodes().appendObject(system, textRow(nullptr, new LocaleStringData(7)));
    page->setNextNode(0, list);
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// A page through the engine's effects and reshaping nodes to a list of picture rows: a colour from data
// with a locale string for one component, a cull on a variable, a cursor box, a scale, and rows of a
// picture, a picture named by data and one under an effect that hides disabled nodes.
std::string engineNodes() {
    test::RecordingSystem system;
    auto* page = new NameNode("Menu");
    system.registerObject(page, nullptr);
    // The last component is null and the third is a locale string, so the effect meets a missing
    // source and a text one beside two floats.
    auto* colour = new TransitionalEffectNode(
        new VariableColorEffect(new FloatData(1), new FloatData(0.5f), new LocaleStringData(3), nullptr));
    auto* cull = new CullVariableNode();
    // Both sides hold 2, so the node compares equal values; change one alone and the seed takes
    // the other outcome.
    cull->variable = new IntData(2);
    cull->data = new IntData(2);
    auto* curser = new CurserNode();
    curser->width = new FloatData(20);
    curser->height = new FloatData(10);
    curser->x = new FloatData(1);
    curser->y = new FloatData(0.5f);
    auto* scale = new ScaleNode();
    scale->widthScale = new FloatData(8);
    scale->heightScale = new IntData(4);
    auto* named = new VariablePictureNode();
    // Read in order, the parts spell Menu/3.tga, with the middle one coming from an integer.
    named->firstPart = new StringData("Menu/");
    named->middlePart = new IntData(3);
    named->lastPart = new StringData(".tga");
    auto* hidden = new TransitionalEffectNode(new HideDisableEffect());
    // The picture hangs behind the effect node, so appending hidden to the list brings both in as
    // one row.
    hidden->setNextNode(0, new PictureNode(system.pictureHandle("hidden.tga")));
    auto* list = new NodeListNode();
    list->index = new IntData(0);
    list->selectSound = system.soundHandle("select.wav");
    list->upDownSound = system.soundHandle("move.wav");
    list->nodes().appendObject(system, new PictureNode(system.pictureHandle("button.tga")));
    list->nodes().appendObject(system, named);
    list->nodes().appendObject(system, hidden);
    // Only page is registered, so the other nodes reach the file through this chain and the list
    // at its end.
    page->setNextNode(0, colour);
    colour->setNextNode(0, cull);
    cull->setNextNode(0, curser);
    curser->setNextNode(0, scale);
    scale->setNextNode(0, list);
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

// The game's widgets, their data shared by name.
std::string widgetNodes() {
    test::RecordingSystem system;
    auto* page = new NameNode("Menu");
    system.registerObject(page, nullptr);
    auto* value = new FloatData(40, "Value");
    auto* maximum = new FloatData(100, "Maximum");
    auto* colour = new GwColorData("Back");
    colour->setComponents(0.25f, 0.5f, 0.75f, 1);
    // The casts give the braced list one element type, Data*, without which the loop would not
    // compile.
    for (Data* data : {static_cast<Data*>(value), static_cast<Data*>(maximum), static_cast<Data*>(colour)})
        system.registerData(data, "Test");
    auto* fill = new GwColorFillNode();
    fill->picture = system.pictureHandle("bar.tga");
    fill->value = value;
    fill->maximum = maximum;
    fill->color = colour;
    fill->fillColor = colour;
    fill->horizontal = false;
    // The same value object fills the first and last arguments here and is used again by fill,
    // fade and timeout2, so this file refers to one named object from many places. The second
    // argument is left null.
    auto* tint = new EffectNode(new GwMultiplyColorEffect(value, nullptr, maximum, value));
    auto* fade = new EffectNode(new GwMultiplyColorEffect2(1, 1, 1, value));
    auto* seats = new GwOccupiedVehicleData("OccupiedData");
    system.registerData(seats, "Occupied");
    auto* seat = new GwOccupiedVehicleNode();
    seat->data = seats;
    seat->seat = 3;
    auto* picture = new GwVariablePictureNode();
    picture->pictureName = new StringData("dot.tga");
    picture->redraw = new IntData(1);
    auto* timeout = new GwVariableTimeoutActionNode();
    // This timeout comes from the shared maximum, 100, while timeout2 sets a current time of 0.5
    // beside its own timeout of 40. Neither node is given an action.
    timeout->timeout = maximum;
    auto* timeout2 = new GwVariableTimeoutActionNode2();
    timeout2->currentTime = new FloatData(0.5f);
    timeout2->ownTimeout = value;
    page->setNextNode(0, fill);
    fill->setNextNode(0, tint);
    tint->setNextNode(0, fade);
    fade->setNextNode(0, seat);
    seat->setNextNode(0, picture);
    picture->setNextNode(0, timeout);
    timeout->setNextNode(0, timeout2);
    system.saveNamedObjects();
    return text(system.files["Menu"]);
}

std::string oldFormat() {
    test::FileWriter w;
    // The class name is written in place, with no header call as in damaged(). The 3 must match
    // the number of blocks the loop writes.
    w.plain("quor::vyne::test::TestPlain").u32(3);
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = w.begin();
        // Only the middle block carries a name and a class; the first and last hold two empty
        // strings and nothing more.
        w.plain(i == 1 ? "Named" : "").plain(i == 1 ? "quor::vyne::test::TestNode" : "");
        if (i == 1) {
            const std::size_t child = w.begin();
            w.plain("").plain("").end(child);
            // The 2 counts the characters that follow, h and i, so a longer text needs a larger
            // count. The number 1.5 and the picture name come after it.
            w.u32(2).u8('h').u8('i').f32(1.5f).plain("pic");
        }
        // Blocks nest: the child block inside the middle one is closed before its parent is.
        w.end(at);
    }
    return text(w.bytes);
}

std::string damaged() {
    test::FileWriter w;
    // 0xffffffff is the largest value a 32-bit field can hold, and 0x80000000 further down turns
    // negative when read as a signed one.
    w.header({"quor::vyne::test::TestPlain", "Unknown::Kind"}).u16(1).u32(0xffffffffu);
    const std::size_t a = w.begin();
    // The block's content is 2 + 2 + 4 = 8 bytes, far from the 1000 passed to end.
    w.u16(0).u16(2).u32(0x80000000u).end(a, 1000);
    return text(w.bytes);
}
}  // namespace

std::vector<std::string> menuFiles() {
    // These are the four registrations the fuzz target makes, in the same order, so the seeds are
    // written with the classes that will read them.
    registerMenuClasses();
    quor::tal2::menu::registerEngineMenuClasses();
    registerWidgetClasses();
    test::registerTestClasses();
    std::vector<std::string> files{savedMenu(), frameworkObjects(), actionsAndData(), navigateTree(), styleRows(),
        engineNodes(), widgetNodes(), gaugeAndTimedWidgets()};
    // Each of the two files becomes a seed of its own. The target stores its one input as Menu, so
    // the path file loads without Page beside it, and the page file loads under the name Menu.
    for (std::string& file : pathPage())
        files.push_back(std::move(file));
    files.push_back(oldFormat());
    files.push_back(damaged());
    return files;
}

std::vector<std::string> menuFonts() {
    test::DifDescription dif;
    dif.glyphs = {{32, 0, 4, 0, 0, 0, 0, 0, 0}, {65, 1, 7, 2, 11, 0, 0, 7, 12}, {233, 0.5f, 6.5f, 1, 9, 8, 0, 14, 12}};
    // Both codes of the pair, 65 and 233, are among the glyphs above.
    dif.kerning = {{65, 233, -1.5f}};
    // Copied after glyphs and kerning are filled in, so the two files describe the same font and
    // differ in their version.
    test::DifDescription old = dif;
    old.version = 1;
    test::FontDescription font;
    font.texture = "Font/sheet.tga";
    // The target asks for code -23, which is 0xE9 (233) seen as a signed char: 233 - 256 = -23.
    // 0x1234 is 4660, beyond any single byte.
    font.characters = {{"0x41", 10, 20, 8}, {"0xE9", 30, 0, 6}, {"0x1234", 1, 2, 3}};
    // No texture is set here. The target has no texture manager, so a named texture is refused
    // along with the character lines after it.
    test::FontDescription bare;
    bare.characters = {{"0x20", 0, 0, 4}};
    // The first letter picks the reader by its parity: d is 100, even, for metrics text, and e is
    // 101, odd, for a font description. The last seed ends in a comment with no line break after
    // it.
    return {"d" + test::writeDifText(dif), "d" + test::writeDifText(old), "e" + test::writeFontText(font),
        "e" + test::writeFontText(bare) + "# closing comment"};
}

}  // namespace tarvos::fuzz::seeds
