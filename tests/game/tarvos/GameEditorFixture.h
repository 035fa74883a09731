#pragma once
// The object editor in the running demo: switched on by the start-up script, two demo crates selected by real
// mouse events, and the overlay's colours the screenshots are read for.
#include "rend/api/Color32.h"
#include "tests/game/tarvos/GameDemoFixture.h"

#include <fstream>
#include <string>

namespace tarvos::test {

inline const quor::tal2::rend::Color32 kPointerGreen(0, 255, 0, 255);
// The brackets of the first selected object and of the others, and the selection list's lines.
inline const quor::tal2::rend::Color32 kFirstBoxGreen(128, 255, 0, 255);
inline const quor::tal2::rend::Color32 kOtherBoxOrange(255, 128, 0, 255);
inline const quor::tal2::rend::Color32 kListLineGreen(0, 170, 0, 255);

// The pixels of a colour in the box [x0, x1) x [y0, y1).
inline unsigned int countIn(const Picture& picture, const quor::tal2::rend::Color32& colour, unsigned int x0,
    unsigned int x1, unsigned int y0, unsigned int y1) {
    unsigned int found = 0;
    for (unsigned int y = y0; y < y1; ++y)
        for (unsigned int x = x0; x < x1; ++x)
            found += near(picture.at(x, y), colour, 2) ? 1 : 0;
    return found;
}

// The column most pixels of the pointer's green are in (its cross's vertical arm), -1 when none is.
inline int pointerColumn(const Picture& picture) {
    int best = -1;
    unsigned int most = 0;
    for (unsigned int x = 0; x < picture.width; ++x) {
        unsigned int green = 0;
        for (unsigned int y = 0; y < picture.height; ++y)
            green += near(picture.at(x, y), kPointerGreen, 2) ? 1 : 0;
        if (green > most) {
            most = green;
            best = int(x);
        }
    }
    return most >= 20 ? best : -1;
}

// The events that select the far white crate right of the crossing with a click and then the near one at the
// bottom left with a Ctrl-click, which puts it at the selection's front; out of camera mode from frame 6 on,
// both selected by frame 46. Screenshots after each are the caller's.
inline const char* const kSelectTwoCrates =
    "5 key-down Space\n"
    "6 key-up Space\n"
    "20 mouse-move 1000 1000  # the parking jump\n"
    "25 mouse-move 1187 1225\n"
    "30 mouse-down\n"
    "32 mouse-up\n"
    "35 mouse-move 636 1575\n"
    "40 key-down Left Ctrl\n"
    "42 mouse-down\n"
    "44 mouse-up\n"
    "46 key-up Left Ctrl\n";

class GameEditor : public GameDemo {
protected:
    // The default settings' script runs once the tools are registered; the editor starts in camera mode, its
    // pointer's cross in the middle of the screen.
    void switchTheEditorOn() {
        std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
            << "\nToolHandler.setToolActive ObjectEditor 1\n";
    }
};

}  // namespace tarvos::test
