#pragma once
// The scripted input of a headless run, one event a line: the frame it comes in (0 the first), the event and
// its arguments; blank lines and lines from '#' on are skipped.
//   12 key-down Return     12 key-up Return     (the window system's key names: Down, Backspace, Left Ctrl, ...)
//   30 mouse-down          31 mouse-up          (the left button)
//   32 right-down          33 right-up          (the right button)
//   34 mouse-move 400 300                       (the pointer to that pixel of the window, from its top left)
//   40 hat down            44 hat centre        (centre, up, right, down, left)
//   50 pad-down 0          51 pad-up 0          (the pad's buttons 0 to 3)
//   60 screenshot shot.tga                      (the picture of the frame once it is drawn, as a TGA)
#include <optional>
#include <string>
#include <vector>

namespace quor::gw {

struct ScriptedEvent {
    enum Kind { KeyDown, KeyUp, MouseDown, MouseUp, RightDown, RightUp, MouseMove, Hat, PadDown, PadUp, Screenshot };
    int frame = 0;
    Kind kind = KeyDown;
    std::string text;  // a key event's key, a screenshot's file
    int value = 0;     // a hat's direction (0 centred, 1 to 8 from up clockwise) or a pad button
    int x = 0;         // a pointer motion's pixel
    int y = 0;
};

// The events in frame order (a frame's in the order written); none, with error naming the file and the line
// ("events.txt:3: ..."), when a line does not read.
std::optional<std::vector<ScriptedEvent>> parseEventScript(const std::string& text, const std::string& fileName,
    std::string& error);

// Whether a script moves a pad (which the program then has to plug).
bool usesPad(const std::vector<ScriptedEvent>& events);

}  // namespace quor::gw
