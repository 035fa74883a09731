/*
 * Builds a small menu out of nodes for tests and tells them where its tabstops lie. Control runs
 * down chains of next nodes: the path node leads to page A, whose chain runs from its name node
 * through a column of rows to a recording node. Page B is built before page A, because the push
 * action under page A's first tabstop needs its pointer. The layout constants are shared by the
 * code that places the rows and by centre, so the two agree as long as both use them.
 */
#include "tests/support/menu/TwoPageMenu.h"

#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/EditNode.h"
#include "menu/Event.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/SliderNode.h"
#include "menu/System.h"
#include "menu/Tabstop.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "tests/support/menu/TestNodes.h"

namespace quor::vyne::test {
namespace {

constexpr float kLeft = 100, kTop = 100, kRow = 100, kWidth = 200, kHeight = 40;

// An action node that runs the action on a press of that button.
Node* onPress(int button, Action* action) {
    auto* filter = new ButtonEvent();
    filter->setButton(button);
    auto* node = new CullEventActionNode();
    node->event = filter;
    node->action = action;
    return node;
}

template <class T>
T* timed(T* action) {
    action->inTime = TwoPageMenu::kPageTime;
    action->outTime = TwoPageMenu::kPageTime;
    return action;
}

// A tabstop manager over three tabstops in a column, each in a transform, with content after the tabstop.
Node* column(Node* const (&content)[3]) {
    auto* manager = new TabstopManagerNode();
    // Rows are chained through slot 0 (manager, row 0, row 1, row 2) and each carries its tabstop
    // in slot 1. The last row's slot 0 stays open, which is where page later hangs its recording
    // node.
    Node* previous = manager;
    for (int i = 0; i < 3; ++i) {
        auto* row = new TransformNode();
        row->position() = {kLeft, kTop + kRow * static_cast<float>(i)};
        row->size() = {kWidth, kHeight};
        auto* tabstop = new TabstopNode();
        // The content may be null, as in all three tabstops of page B.
        tabstop->setNextNode(0, content[i]);
        row->setNextNode(1, tabstop);
        previous->setNextNode(0, row);
        previous = row;
    }
    return manager;
}

NameNode* page(System& system, const char* name, Node* first, RecordingNode*& probe) {
    auto* made = new NameNode(name);
    system.registerObject(made, nullptr);
    made->setNextNode(0, first);
    // Walks to the end of the chain so that the recording node comes after everything else; first
    // must not be null.
    Node* last = first;
    while (last->next())
        last = last->next();
    probe = new RecordingNode();
    probe->tag = name;
    last->setNextNode(0, probe);
    return made;
}

}  // namespace

Coordinate2 TwoPageMenu::centre(System& system, int tabstop) {
    const Coordinate2 origin = system.clipRect().position;
    // For tabstop 2 at an origin of 0/0 this is x = 100 + 100 = 200 and y = 100 + 200 + 20 = 320.
    return {origin.x + kLeft + 0.5f * kWidth, origin.y + kTop + kRow * static_cast<float>(tabstop) + 0.5f * kHeight};
}

TwoPageMenu TwoPageMenu::build(System& system) {
    TwoPageMenu menu;
    menu.volume = new FloatData(5.0f, "Volume");
    system.registerData(menu.volume, "Settings");
    menu.player = new StringData("", "Player");
    system.registerData(menu.player, "Settings");

    menu.path = new StackPathNode();
    menu.path->setName("Menu");
    system.registerObject(menu.path, nullptr);

    // Back's node heads page B's chain with the column behind it, so it belongs to the page and
    // not to one tabstop, unlike the push on page A.
    Node* back = onPress(Button::BACK, timed(new PopPathAction(menu.path)));
    back->setNextNode(0, column({nullptr, nullptr, nullptr}));
    menu.pageB = page(system, "PageB", back, menu.probeB);

    menu.slider = new SliderNode();
    menu.slider->minimumValue = 0;
    menu.slider->maximumValue = 10;
    menu.slider->data = menu.volume;
    menu.edit = new EditNode();
    menu.edit->textData = menu.player;
    menu.pageA = page(system, "PageA",
        column({onPress(Button::SELECT, timed(new PushPathAction(menu.path, menu.pageB))), menu.slider, menu.edit}),
        menu.probeA);

    // Page B is not linked here; the push action holds the pointer to it.
    menu.path->setNextNode(0, menu.pageA);
    system.firstNode() = menu.path;
    return menu;
}

}  // namespace quor::vyne::test
