/*
 * Builds a two-page menu as a graph of nodes in the System it is given. The functions and settings
 * data are registered first, because the buttons, slider, edit box and bar hold pointers to them.
 * The second page is made before the first, whose button needs it as the page to push. Only when
 * each registration has succeeded is the first page hung under the path node and that node made
 * the System's first, so a false return leaves the first node as it was.
 */
#include "tools/demo/DemoMenu.h"

#include "tools/demo/DemoMenuNodes.h"

#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EditNode.h"
#include "menu/EffectNode.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/NavigateTree.h"
#include "menu/NavigateViewNode.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/SliderNode.h"
#include "menu/System.h"
#include "menu/Tabstop.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"

#include <initializer_list>

namespace quor::tal2::tool {

namespace {

using namespace vyne;

constexpr float kLeft = 250, kTop = 150;

// The breadcrumb's tree: the main menu with its two pages, the second with the player's entry.
NavigateTree* placesTree(System& system) {
    auto* tree = new NavigateTree();
    // A previous sibling wins over the parent: "Second" is given both, and is linked after "First"
    // while the main entry's child stays "First". With neither, the object becomes the root.
    const auto add = [&](TreeObject* parent, TreeObject* previous, const char* description) {
        auto* made =
            static_cast<NavigateTreeObject*>(tree->createTreeObject(system, parent, previous, nullptr, nullptr));
        made->description = new StringData(description);
        if (previous)
            previous->nextSibling = made;
        else if (parent)
            parent->child = made;
        else
            tree->rootSlot() = made;
        return made;
    };
    NavigateTreeObject* main = add(nullptr, nullptr, "Main");
    NavigateTreeObject* first = add(main, nullptr, "First");
    add(main, first, "Second");
    return tree;
}

// A colour of the menu file, by name in "Colours".
GwColorData* colour(System& system, const char* name, float red, float green, float blue) {
    auto* made = new GwColorData(name);
    made->setComponents(red, green, blue, 1.0f);
    return static_cast<GwColorData*>(system.registerData(made, "Colours"));
}

// The bar that shows the volume: its picture in the back colour, filled in the fill colour up to the volume.
GwColorFillNode* volumeBar(System& system, Data* volume, Data* most) {
    auto* bar = new GwColorFillNode();
    bar->picture = system.pictureHandle(kDemoBarPicture);
    bar->value = volume;
    bar->maximum = most;
    bar->color = colour(system, "VolumeBack", 0.3f, 0.2f, 0.1f);
    bar->fillColor = colour(system, "VolumeFill", 0.2f, 0.8f, 0.4f);
    return bar;
}

// Null when the page cannot be registered, which the caller must check before it links the page.
NameNode* page(System& system, const char* name, Node* first) {
    auto* made = new NameNode(name);
    made->setNextNode(0, first);
    return system.registerObject(made, kDemoMenuPages) ? made : nullptr;
}

}  // namespace

bool buildDemoMainMenu(System& system) {
    Function* ok = system.registerFunction(new Function("PlayMenuOk"), "Sound");
    Function* cancel = system.registerFunction(new Function("PlayMenuCancel"), "Sound");
    Data* volume = system.registerData(new FloatData(5.0f, "Volume"), "Settings");
    Data* loudest = system.registerData(new FloatData(10.0f, "VolumeMaximum"), "Settings");
    Data* player = system.registerData(new StringData("", "Player"), "Settings");
    auto* path = new StackPathNode();
    path->setName(kDemoMainMenu);
    // The path node comes last in the test, so it is registered only once the functions and data
    // are.
    if (!ok || !cancel || !volume || !loudest || !player || !system.registerObject(path, nullptr))
        return false;

    auto* view = new NavigateViewNode();
    view->tree = placesTree(system);
    view->font = system.fontHandle(kDemoMenuFont);
    // With no page to push, this press pops the path. The node stands ahead of the rows, so Back
    // does not depend on which row has the focus.
    Node* back = onButton(system, Button::BACK, {cancel, path});
    back->setNextNode(0, rows({{button(system, {cancel, path}), true}, {view, false}}, kLeft, kTop));
    NameNode* second = page(system, "Second", back);

    auto* slider = new SliderNode();
    slider->minimumValue = 0;
    // The same 10 as in VolumeMaximum: the slider and the bar share the volume data, and the bar
    // is full at the slider's end only while the two agree.
    slider->maximumValue = 10;
    slider->data = volume;
    auto* edit = new EditNode();
    edit->textData = player;
    edit->font = system.fontHandle(kDemoMenuFont);
    GwColorFillNode* bar = volumeBar(system, volume, loudest);
    // Rows are 80 apart, so the five tops are 150, 230, 310, 390 and 470. A null second page would
    // turn the second button's push into a pop, but the check below then gives up the menu.
    NameNode* first = page(system, "First",
        rows({{button(system, {ok}), true}, {button(system, {ok, path, second}), true}, {slider, true}, {edit, true},
                 {bar, false}},
            kLeft, kTop));
    if (!first || !second || !bar->color || !bar->fillColor)
        return false;
    path->setNextNode(0, first);
    system.firstNode() = path;
    return true;
}

}  // namespace quor::tal2::tool
