#pragma once
// The terminal dialogs' shared vocabulary: statuses, four-character codes, control ids and kinds, cell
// rectangles, and the events handlers answer.
#include <cstdint>
#include <functional>

namespace tarvos::host::tui {

class Control;
class Window;

using Status = std::int32_t;
inline constexpr Status kNoError = 0;
inline constexpr Status kParamError = -50;
inline constexpr Status kUserCancelled = -128;
inline constexpr Status kOutOfMemory = -108;
inline constexpr Status kEventNotHandled = -9874;
// The loop's clock ended it (a test's script ran out).
inline constexpr Status kLoopTimedOut = -9875;
inline constexpr Status kUnknownControl = -30584;
inline constexpr Status kWindowNotFound = -5600;

constexpr std::uint32_t fourCC(const char (&code)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<unsigned char>(code[3]);
}

// The default button's and the cancel button's commands.
inline constexpr std::uint32_t kCommandOk = fourCC("ok  ");
inline constexpr std::uint32_t kCommandCancel = fourCC("not!");
// The quit command: Ctrl-Q presses the control that has it.
inline constexpr std::uint32_t kCommandQuit = fourCC("quit");
inline constexpr int kKeyControlQ = 17;

struct ControlId {
    std::uint32_t signature = 0;
    std::int32_t id = 0;
    bool operator==(const ControlId&) const = default;
};

enum class ControlKind {
    PushButton,
    CheckBox,
    RadioButton,
    RadioGroup,
    StaticText,
    EditText,
    Popup,
    Tabs,
    LittleArrows,
    Slider,
    ListView,
    UserPane,
};

// Parts a hit reports.
inline constexpr int kPartMenu = 2;
inline constexpr int kPartButton = 10;
inline constexpr int kPartCheckBox = 11;
inline constexpr int kPartUpButton = 20;
inline constexpr int kPartDownButton = 21;
inline constexpr int kPartIndicator = 129;

// Rows and columns of cells; inside a window, counted from its content's top left cell.
struct CellRect {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    bool contains(int r, int c) const { return r >= row && r < row + rows && c >= column && c < column + columns; }
    bool operator==(const CellRect&) const = default;
};

enum class EventKind {
    ControlHit,     // a control was pressed or changed
    ControlClick,   // the mouse went down on a control
    Command,        // a command id, from a control's hit or sent
    WindowShowing,  // the window is about to show
};

struct Event {
    EventKind kind = EventKind::Command;
    Window* window = nullptr;
    Control* control = nullptr;
    int part = 0;
    int clickCount = 0;
    // Where a click was, in the window's content cells.
    int row = 0;
    int column = 0;
    std::uint32_t command = 0;
};

class HandlerChain;
// A handler answers kNoError when it dealt with the event, kEventNotHandled to pass it on; next() runs the
// handlers after it at once (the standard behaviour at the end).
struct HandlerCall {
    HandlerChain* chain = nullptr;
    std::size_t position = 0;
    Status next(Event& event) const;
};
using Handler = std::function<Status(const HandlerCall& call, Event& event)>;

}  // namespace tarvos::host::tui
