#include "tools/demo/DemoMenuNodes.h"

#include "tools/demo/DemoMenu.h"

#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/Event.h"
#include "menu/FunctionAction.h"
#include "menu/NameNode.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/System.h"
#include "menu/Tabstop.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"

namespace quor::tal2::tool {

using namespace vyne;

namespace {

constexpr float kWidth = 300, kHeight = 50;

// One list of the press's actions: each event filter of a button needs its own, as an object the file holds
// inline belongs to one place.
Action* actionsOf(System& system, const Press& press) {
    auto* list = new ActionListAction();
    auto* call = new CallFunctionAction();
    call->function = press.sound;
    list->actions().appendObject(system, call);
    if (press.interfacePath) {
        auto* move = new SetPathAction(press.interfacePath, press.push);
        move->inTime = move->outTime = kDemoPageTime;
        list->actions().appendObject(system, move);
    }
    if (press.path) {
        SetPathAction* move = press.push ? static_cast<SetPathAction*>(new PushPathAction())
                                         : static_cast<SetPathAction*>(new PopPathAction());
        move->pathNode = press.path;
        move->destination = press.push;
        move->inTime = move->outTime = kDemoPageTime;
        list->actions().appendObject(system, move);
    }
    if (press.opening) {
        auto* open = new CallFunctionAction();
        open->function = press.opening;
        list->actions().appendObject(system, open);
    }
    for (const auto& [variable, value] : press.sets) {
        auto* set = new SetVariableAction();
        set->variable = variable;
        set->data = new IntData(value);
        list->actions().appendObject(system, set);
    }
    if (press.after) {
        auto* call = new CallFunctionAction();
        call->function = press.after;
        list->actions().appendObject(system, call);
    }
    return list;
}

}  // namespace

// A tabstop manager over the rows, each in a transform of its place; a page shown again has the focus where
// it was left (at first on its first tabstop).
Node* rows(const std::vector<Row>& content, float left, float top, float step) {
    std::vector<PlacedRow> placed;
    for (const Row& row : content) {
        if (row.place) {
            left = row.place->left;
            top = row.place->top;
        }
        placed.push_back({row.content, row.tabstop, left, top, kWidth, kHeight});
        top += step;
    }
    return placedRows(placed);
}

Node* placedRows(const std::vector<PlacedRow>& content) {
    auto* manager = new RememberingTabstopManagerNode();
    Node* previous = manager;
    for (const PlacedRow& row : content) {
        auto* place = new TransformNode();
        place->position() = {row.x, row.y};
        place->size() = {row.width, row.height};
        Node* inner = row.content;
        if (row.tabstop) {
            auto* tabstop = new TabstopNode();
            tabstop->setNextNode(0, inner);
            inner = tabstop;
        }
        place->setNextNode(1, inner);
        previous->setNextNode(0, place);
        previous = place;
    }
    return manager;
}

// An action node that runs the press's actions on a press of that button.
CullEventActionNode* onButton(System& system, int button, const Press& press) {
    auto* filter = new ButtonEvent();
    filter->setButton(button);
    auto* node = new CullEventActionNode();
    node->event = filter;
    node->action = actionsOf(system, press);
    return node;
}

namespace {

// A grey face that the focus colours: the two action nodes, then an untextured picture filling the place, so the
// colours are what it shows.
Node* face(ActionNode* select, ActionNode* enter) {
    // The outer effect comes last on a quad's way out, so the focus's orange covers the grey while the button
    // has the focus (a normal-to-focus node would colour only the way there, and a button without the focus).
    auto* focused = new FocusEffectNode();
    focused->effect = new ColorEffect(1.0f, 0.5f, 0.0f, 1.0f);
    auto* grey = new EffectNode(new ColorEffect(0.5f, 0.5f, 0.5f, 1.0f));
    focused->setNextNode(0, grey);
    grey->setNextNode(0, select);
    select->setNextNode(0, enter);
    enter->setNextNode(0, new PictureNode());
    return focused;
}

// On the button's event: back to first while at last, else one up.
ActionNode* onCycle(System& system, int button, Function* sound, Data* number, Data* atLast, int first, int last) {
    const auto withSound = [&](Action* step) {
        auto* list = new ActionListAction();
        auto* call = new CallFunctionAction();
        call->function = sound;
        list->actions().appendObject(system, call);
        list->actions().appendObject(system, step);
        return list;
    };
    auto* wrap = new SetVariableAction();
    wrap->variable = number;
    wrap->data = new IntData(first);
    auto* up = new ModifyVariableAction();
    up->variable = number;
    up->modifyValue = 1.0f;
    up->limitValue = float(last);
    auto* filter = new ButtonEvent();
    filter->setButton(button);
    auto* node = new IfElseEventActionNode();
    node->event = filter;
    node->variable = atLast;
    node->action = withSound(wrap);
    node->elseAction = withSound(up);
    return node;
}

}  // namespace

// A grey button that the focus colours, acting on Select and on Enter.
Node* button(System& system, const Press& press) {
    return face(onButton(system, Button::SELECT, press), onButton(system, kEnterButton, press));
}

Node* cycleButton(System& system, Function* sound, Data* number, Data* const (&atLast)[2], int first, int last) {
    return face(onCycle(system, Button::SELECT, sound, number, atLast[0], first, last),
        onCycle(system, kEnterButton, sound, number, atLast[1], first, last));
}

void linkPage(System& system, NameNode& page, const Press& leave, const std::vector<Node*>& chain) {
    Node* first = onButton(system, Button::BACK, leave);
    if (!chain.empty())
        first->setNextNode(0, chain.front());
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i]->setNextNode(0, chain[i + 1]);
    page.setNextNode(0, first);
}

}  // namespace quor::tal2::tool
