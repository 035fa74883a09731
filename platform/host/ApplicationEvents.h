#pragma once
// Handlers of the application's mouse events, as the Mac's event targets had them: the event source runs
// them on each click, move and wheel step before the event pump sees the event; an event a handler consumes
// goes no further (it makes no message). Main thread only.
#include <cstdint>

namespace tarvos::host {

// The kinds, numbered as the Mac's mouse event kinds.
enum MouseEventKind : std::uint32_t {
    kEventMouseDown = 1,
    kEventMouseUp = 2,
    kEventMouseMoved = 5,
    kEventMouseDragged = 6,
    kEventMouseWheelMoved = 10,
};
constexpr std::uint32_t mouseKindBit(MouseEventKind kind) { return 1u << kind; }

struct MouseEvent {
    MouseEventKind kind = kEventMouseMoved;
    int button = 0;               // clicks: 1 left, 2 right, 3 middle, then the extra buttons
    std::uint16_t modifiers = 0;  // the event records' modifier bits; Ctrl is the control key here
    float deltaX = 0;             // moves: pixels
    float deltaY = 0;
    int wheelAxis = 1;   // wheel: 1 vertical, 0 horizontal
    int wheelDelta = 0;  // positive: away from the user
};

class ApplicationEventHandler {
public:
    // True: consumed.
    virtual bool handleMouseEvent(const MouseEvent& event) = 0;

protected:
    ~ApplicationEventHandler() = default;
};

// The handler gets the kinds of the mask (mouseKindBit); installing it again replaces its mask.
void installApplicationEventHandler(ApplicationEventHandler* handler, std::uint32_t kinds);
void removeApplicationEventHandler(ApplicationEventHandler* handler);
void addApplicationEventKinds(ApplicationEventHandler* handler, std::uint32_t kinds);
void removeApplicationEventKinds(ApplicationEventHandler* handler, std::uint32_t kinds);
// Runs the handlers of the event's kind, the last installed first, until one consumes it; true then.
bool runApplicationEventHandlers(const MouseEvent& event);

}  // namespace tarvos::host
