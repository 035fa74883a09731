#pragma once
// The edit boxes driven directly, as the menu's iterators call them: a box over a text in a 200 x 20 rectangle
// at (100, 100), the pointer placed inside or outside it, presses and characters from input 1, and what the
// box handed back to the menu system (the presses queued in the system's pointer messages).
#include <string>
#include <vector>

#include "menu/Action.h"
#include "menu/Button.h"
#include "menu/EffectPipe.h"
#include "menu/EventData.h"
#include "menu/Message.h"
#include "menu/Mode.h"
#include "menu/System.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {

// Counts what fires it.
class CountingAction : public Action {
public:
    bool onEvent(System&, Rectangle&, Mode&, EventData& event) override {
        events.push_back(event);
        return true;
    }
    std::vector<EventData> events;
};

class EditTest : public WidgetTest {
protected:
    EditTest() {
        rect.position = {100, 100};
        rect.size = {200, 20};
        pointInside();
    }
    void pointInside(float x = 150) { system.pointerPosition() = {x, 110}; }
    void pointOutside() { system.pointerPosition() = {50, 50}; }
    bool press(Node& node, int button, int inputIndex = 1) {
        return node.onButtonPress(system, rect, mode, button, inputIndex, 1);
    }
    bool type(Node& node, int character) { return node.onUnicodePress(system, rect, mode, character, 1, 1); }
    void typeText(Node& node, const std::string& characters) {
        for (char c : characters)
            type(node, static_cast<unsigned char>(c));
    }
    std::string shown() { return text.text() ? text.text() : ""; }
    int handedBack() { return system.messageManager()->queuedCount(); }
    int locks() { return system.focusLockCount(); }
    // The glyphs and the cursor bars (as "|") of one paint of the node, in order.
    std::string painted(Node& node) {
        system.painted.clear();
        EffectPipe pipe;
        node.onPaint(system, mode, rect, nullptr, pipe);
        std::string out;
        for (const PaintedQuad& q : system.painted)
            out += q.picture ? '|' : char(q.handle);
        return out;
    }

    StringData text{""};
    Rectangle rect;
    Mode mode{Mode::NORMAL, Mode::NORMAL, false};
};

}  // namespace quor::vyne::test
