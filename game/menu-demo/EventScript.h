#pragma once
// The scripted input of a headless run, one event a line: the frame it comes in (0 the first), the event and
// its argument; blank lines and lines from '#' on are skipped.
//   12 key-down Return     12 key-up Return     (the window system's key names: Down, Backspace, H, ...)
//   30 mouse-down          31 mouse-up          (the left button)
//   40 hat down            44 hat centre        (centre, up, right, down, left)
//   50 pad-down 0          51 pad-up 0          (the pad's buttons 0 to 3)
#include <optional>
#include <string>
#include <vector>

namespace quor::gw::menudemo {

struct ScriptedEvent {
    enum Kind { KeyDown, KeyUp, MouseDown, MouseUp, Hat, PadDown, PadUp };
    int frame = 0;
    Kind kind = KeyDown;
    std::string key;  // of a key event
    int value = 0;    // a hat's direction (0 centred, 1 to 8 from up clockwise) or a pad button
};

// The events in frame order (a frame's in the order written); none, with error naming the file and the line
// ("events.txt:3: ..."), when a line does not read.
std::optional<std::vector<ScriptedEvent>> parseEventScript(const std::string& text, const std::string& fileName,
    std::string& error);

}  // namespace quor::gw::menudemo
