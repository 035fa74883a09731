/*
 * Makes the widgets, conditions and named data of the menu pages and hands them back as nodes for
 * the caller to link. Objects with a path go through named(), which asks the System first, so two
 * widgets naming one variable share one object. Widgets are wrapped by at() in a transform, and
 * chain() links such pieces in order. A failed registration or a colour not found clears mOk,
 * which nothing here sets back, so a caller can build whole pages and ask ok() once at the end.
 */
#include "tools/demo/DemoHudBuilder.h"

#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/ChainNodes.h"
#include "menu/ColorEffect.h"
#include "menu/EditNode.h"
#include "menu/EffectNode.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/ListData.h"
#include "menu/NameNode.h"
#include "menu/OperatorData.h"
#include "menu/PictureNode.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/engine/CullVariableNode.h"
#include "menu/engine/VariablePictureNode.h"
#include "tools/demo/DemoHud.h"
#include "tools/demo/DemoMenu.h"

namespace quor::tal2::tool {

using namespace vyne;

// Takes over the object passed in: go on with the returned pointer, since the new object is killed
// when the path is taken or the registration fails. An object at the path that is not a T does not
// count as known.
template <class T>
T* HudBuilder::named(const char* path, T* object) {
    // A path already named (a variable two widgets show) is the object made for it the first time.
    if (auto* known = classCast<T>(mSystem.findNamedObject(path))) {
        object->kill();
        return known;
    }
    // Splits at the last slash: "HudContent/Colours/Axis" gives the name "Axis" in the folder
    // "HudContent/Colours", while "ShowMap" is registered with a null folder.
    const std::string whole(path);
    const std::size_t slash = whole.rfind('/');
    object->setName(whole.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    const std::string folder = slash == std::string::npos ? std::string() : whole.substr(0, slash);
    if (!mSystem.registerObject(object, folder.empty() ? nullptr : folder.c_str())) {
        object->kill();
        mOk = false;
        return nullptr;
    }
    return object;
}

Data* HudBuilder::number(const char* path) { return named(path, new FloatData()); }
Data* HudBuilder::text(const char* path) { return named(path, new WstringData()); }
Data* HudBuilder::narrowText(const char* path) { return named(path, new StringData()); }
GwListBoxData* HudBuilder::list(const char* path) { return named(path, new GwListBoxData()); }
GwEditData* HudBuilder::editData(const char* path) { return named(path, new GwEditData()); }
Function* HudBuilder::function(const char* path) { return named(path, new Function()); }

// A name used twice keeps its one object but takes the components of the later call.
GwColorData* HudBuilder::colour(const char* name, const HudColour& c) {
    GwColorData* made = named((mContent + "/Colours/" + name).c_str(), new GwColorData());
    if (made)
        made->setComponents(c.red, c.green, c.blue, c.alpha);
    return made;
}

// The number counts the first time a name is used; a later call with another number gets the
// earlier object unchanged.
Data* HudBuilder::value(const char* name, float number) {
    return named((mContent + "/Values/" + name).c_str(), new FloatData(number));
}

Style* HudBuilder::style() {
    if (!mStyle)
        mStyle = named((mContent + "/Styles/Text").c_str(), new GwStyle(nullptr, mSystem.fontHandle(kDemoMenuFont)));
    return mStyle;
}

NameNode* HudBuilder::page(const char* name, Node* first) {
    NameNode* made = named((std::string(kDemoHudPages) + "/" + name).c_str(), new NameNode());
    if (made && first)
        made->setNextNode(0, first);
    return made;
}

// Null entries are skipped, and with no nodes left the result is null.
Node* HudBuilder::chain(std::initializer_list<Node*> nodes) {
    Node* first = nullptr;
    Node* last = nullptr;
    for (Node* node : nodes) {
        if (!node)
            continue;
        if (last)
            last->setNextNode(0, node);
        else
            first = node;
        last = node;
        // A piece may already have followers, so the next one goes after its tail. A node shared
        // between chains, as the debriefing page is, must therefore stand last in them, or what
        // follows it in one would show up in the others.
        while (last->next())
            last = last->next();
    }
    return first;
}

// The node hangs inside the transform, not after it, so the transform's own next link stays free
// for chain().
Node* HudBuilder::at(const HudRect& rect, Node* node) {
    auto* placed = new TransformNode();
    placed->position() = {rect.x, rect.y};
    placed->size() = {rect.width, rect.height};
    placed->transformedNode = node;
    return placed;
}

Node* HudBuilder::when(const char* variable, float equals) {
    auto* cull = new CullVariableNode();
    cull->variable = number(variable);
    // The name comes from the number cut to an int, so conditions testing for 1 share "Is1". Pass
    // whole numbers: 1.5 would get the name "Is1" too.
    cull->data = value(("Is" + std::to_string(static_cast<int>(equals))).c_str(), equals);
    return cull;
}

Node* HudBuilder::screen(Node* node) { return at({0, 0, 800, 600}, node); }

Node* HudBuilder::shownWhen(const char* variable, float equals, Node* node) {
    // The screen transform closes the condition in: the cull node governs the rest of its own
    // chain, which ends inside the transform.
    return screen(chain({when(variable, equals), node}));
}

Data* HudBuilder::equals(const char* variable, float number) {
    auto* made = new EqualData();
    made->mData1 = this->number(variable);
    made->mData2 = value(("Is" + std::to_string(static_cast<int>(number))).c_str(), number);
    return made;
}

Node* HudBuilder::presentWhile(const char* variable, float number) {
    auto* cull = new CullNode();
    cull->data = equals(variable, number);
    return cull;
}

Node* HudBuilder::presentWhen(const char* variable, float number, Node* node) {
    return screen(chain({presentWhile(variable, number), node}));
}

Node* HudBuilder::presentUnless(const char* variable, float number, Node* node) {
    auto* differs = new NotEqualData();
    differs->mData1 = this->number(variable);
    differs->mData2 = value(("Is" + std::to_string(static_cast<int>(number))).c_str(), number);
    auto* cull = new CullNode();
    cull->data = differs;
    return screen(chain({cull, node}));
}

Node* HudBuilder::gauge(const HudRect& rect, const char* shown, const char* maximum, const char* pictureName,
    const char* back, const char* fill) {
    auto* bar = new GwColorFillNode();
    bar->picture = mSystem.pictureHandle(pictureName);
    bar->value = number(shown);
    bar->maximum = number(maximum);
    // Colours are looked up here, not made, so colour() must have run for both names before.
    // Otherwise the gauge is still returned, but ok() turns false.
    bar->color = classCast<GwColorData>(mSystem.findNamedObject((mContent + "/Colours/" + back).c_str()));
    bar->fillColor = classCast<GwColorData>(mSystem.findNamedObject((mContent + "/Colours/" + fill).c_str()));
    mOk = mOk && bar->color && bar->fillColor;
    return at(rect, bar);
}

Node* HudBuilder::label(const HudRect& rect, const char* variable) {
    auto* node = new GwTextNode();
    node->string = text(variable);
    node->type = value("Plain", 0);
    node->style = style();
    return at(rect, node);
}

Node* HudBuilder::words(const HudRect& rect, const char* text) {
    auto* node = new TextNode();
    node->string = new StringData(text);
    return at(rect, node);
}

Node* HudBuilder::picture(const HudRect& rect, const char* name, const char* colourName) {
    Node* shown = new PictureNode(mSystem.pictureHandle(name));
    if (colourName) {
        auto* tint = classCast<GwColorData>(mSystem.findNamedObject((mContent + "/Colours/" + colourName).c_str()));
        mOk = mOk && tint;
        if (tint) {
            // The colour's components are read once, while building. The effect node leads and the
            // picture follows it, inside the transform, so that the tint applies to this picture.
            auto* tinted =
                new EffectNode(new ColorEffect(tint->getRed(), tint->getGreen(), tint->getBlue(), tint->getAlpha()));
            tinted->setNextNode(0, shown);
            shown = tinted;
        }
    }
    return at(rect, shown);
}

Node* HudBuilder::listBox(const HudRect& rect, const char* variable) {
    auto* node = new GwNewListBoxNode();
    node->setData(list(variable));
    node->font = mSystem.fontHandle(kDemoMenuFont);
    node->selectable = false;
    node->border = false;
    return at(rect, node);
}

Node* HudBuilder::pickList(const HudRect& rect, const char* variable, const char* picked, float rowHeight) {
    auto* node = new GwNewListBoxNode();
    node->setData(list(variable));
    node->font = mSystem.fontHandle(kDemoMenuFont);
    node->border = false;
    node->rowHeight = rowHeight;
    auto* call = new CallFunctionAction();
    call->function = function(picked);
    // A pick reaches the game through focusAction; unlike listBox(), this list leaves selectable
    // at its default.
    node->focusAction = call;
    return at(rect, node);
}

Node* HudBuilder::button(const HudRect& rect, const char* pictureName, const char* called) {
    auto* node = new GwButtonNode();
    node->picture = node->mouseOverPicture = mSystem.pictureHandle(pictureName);
    node->width = rect.width;
    node->height = rect.height;
    auto* call = new CallFunctionAction();
    call->function = function(called);
    node->action = call;
    return at(rect, node);
}

Node* HudBuilder::edit(const HudRect& rect, const char* variable) {
    auto* node = new EditNode();
    node->textData = narrowText(variable);
    node->font = mSystem.fontHandle(kDemoMenuFont);
    // A dark box with a light rim under the text, so the box shows before anything is typed.
    auto* rim = new EffectNode(new ColorEffect(0.75f, 0.75f, 0.75f, 1.0f));
    rim->setNextNode(0, new PictureNode());
    auto* fill = new EffectNode(new ColorEffect(0.05f, 0.05f, 0.08f, 1.0f));
    fill->setNextNode(0, new PictureNode());
    // The parts are placed relative to the outer rectangle and linked rim, fill, text, so that the
    // later ones lie on top. In a 260 by 40 box the fill is 258 by 38 at (1, 1), leaving a rim one
    // unit wide, and the text is 252 wide, four units in from either side.
    Node* box = at({0, 0, rect.width, rect.height}, rim);
    Node* inside = at({1, 1, rect.width - 2, rect.height - 2}, fill);
    Node* text = at({4, 0, rect.width - 8, rect.height}, node);
    box->setNextNode(0, inside);
    inside->setNextNode(0, text);
    return at(rect, box);
}

Node* HudBuilder::shownWhenEmpty(const char* list, Node* node) {
    // The list's row count is the variable here, compared with the same "Is0" value that when()
    // uses for 0.
    auto* rows = new IndexCountData();
    rows->mData = this->list(list);
    auto* cull = new CullVariableNode();
    cull->variable = rows;
    cull->data = value("Is0", 0);
    return screen(this->chain({cull, node}));
}

Node* HudBuilder::followedPicture(const HudRect& rect, const char* name) {
    auto* node = new VariablePictureNode();
    node->firstPart = narrowText(name);
    return at(rect, node);
}

// Holds no node itself, so it must stand in a chain ahead of the nodes it shifts.
Node* HudBuilder::shifted(const char* x, const char* y) {
    auto* node = new TranslateNode();
    node->xData = number(x);
    node->yData = number(y);
    return node;
}

Node* HudBuilder::seatDot(const HudRect& rect, int seat) {
    auto* node = new GwOccupiedVehicleNode();
    // The dots share one data object: the first call registers it, later calls get it back and
    // their new one is killed.
    node->data = named("Occupied/OccupiedData", new GwOccupiedVehicleData());
    node->seat = seat;
    return at(rect, node);
}

}  // namespace quor::tal2::tool
