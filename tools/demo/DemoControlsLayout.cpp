#include "tools/demo/DemoControlsLayout.h"

namespace quor::tal2::tool {

namespace demo_controls {

constexpr bool kAlt = true;
constexpr int kPad = 1;

// By the page's key slots (the groups' tables of the controls page). The page's flag on a pad axis other than
// the second and third reads the other way round: set, the stick's right is the positive half.
constexpr DemoBinding kLayout[] = {
    // Common to every player: use, chat, map and its zoom, score board, camera, pause, the map vote, the
    // answers to a vote and the radio.
    {0, "IDKey_E"},
    {2, "IDKey_J"},
    {3, "IDKey_K"},
    {56, "IDKey_M"},
    {57, "IDKey_N"},
    {58, "IDKey_Tab"},
    {66, "IDKey_C"},
    {64, "IDKey_P"},
    {80, "IDKey_V"},
    {81, "IDKey_F7"},
    {82, "IDKey_F8"},
    // The radio: Q opens its category list (its eighth key), the seven keys right of it and below pick a line.
    {69, "IDKey_T"},
    {70, "IDKey_Y"},
    {71, "IDKey_U"},
    {72, "IDKey_I"},
    {73, "IDKey_O"},
    {74, "IDKey_H"},
    {75, "IDKey_L"},
    {76, "IDKey_Q"},
    // Infantry: move, fire, the wheel over the items, the items by number, stances.
    {6, "IDKey_W"},
    {7, "IDKey_S"},
    {8, "IDKey_D"},
    {9, "IDKey_A"},
    {6, "Joystick_IDAxis_1", kAlt, kPad, true},
    {8, "Joystick_IDAxis_0", kAlt, kPad, true},
    {10, "IDKey_Space"},
    {10, "Joystick_IDButton_1", kAlt, kPad},
    {11, "IDKey_LeftShift"},
    {13, "Mouse_IDButton_0"},
    {13, "Joystick_IDButton_0", kAlt, kPad},
    {14, "IDKey_R"},
    {15, "Mouse_IDButton_1"},
    {16, "MWheelUp"},
    {17, "MWheelDown"},
    {18, "IDKey_1"},
    {19, "IDKey_2"},
    {20, "IDKey_3"},
    {21, "IDKey_4"},
    {22, "IDKey_5"},
    {23, "IDKey_6"},
    {24, "IDKey_X"},
    {25, "IDKey_Z"},
    {59, "IDKey_G"},
    // Land and sea vehicles: drive, aim, fire, the seats by number.
    {26, "IDKey_W"},
    {27, "IDKey_S"},
    {28, "IDKey_D"},
    {29, "IDKey_A"},
    {26, "Joystick_IDAxis_1", kAlt, kPad, true},
    {28, "Joystick_IDAxis_0", kAlt, kPad, true},
    {30, "IDKey_ArrowUp"},
    {31, "IDKey_ArrowDown"},
    {34, "Mouse_IDButton_1"},
    {35, "IDKey_F1"},
    {36, "IDKey_F2"},
    {37, "IDKey_F3"},
    {38, "IDKey_F4"},
    {39, "IDKey_F5"},
    {40, "IDKey_F6"},
    {62, "Mouse_IDButton_0"},
    {62, "Joystick_IDButton_0", kAlt, kPad},
    // Aircraft: throttle, rudder, stick, fire, the seats by number. The demo aircraft, as the bots fly it, lowers
    // its nose and its left wing on a positive pitch and roll: the up arrow, or the stick pushed forward, lowers
    // the nose, the down arrow or the stick pulled back raises it; the left arrow or the stick to the left rolls
    // left, the right arrow or the stick to the right rolls right.
    {43, "IDKey_W"},
    {44, "IDKey_S"},
    {45, "IDKey_D"},
    {46, "IDKey_A"},
    {47, "IDKey_ArrowUp"},
    {48, "IDKey_ArrowDown"},
    {49, "IDKey_ArrowLeft"},
    {50, "IDKey_ArrowRight"},
    {47, "Joystick_IDAxis_1", kAlt, kPad, true},
    {49, "Joystick_IDAxis_0", kAlt, kPad},
    {51, "Mouse_IDButton_1"},
    {53, "IDKey_F1"},
    {54, "IDKey_F2"},
    {55, "IDKey_F3"},
    {63, "Mouse_IDButton_0"},
    {63, "Joystick_IDButton_0", kAlt, kPad},
    {77, "IDKey_F4"},
    {78, "IDKey_F5"},
    {79, "IDKey_F6"},
};

}  // namespace demo_controls

std::span<const DemoBinding> demoControlsLayout() { return demo_controls::kLayout; }

}  // namespace quor::tal2::tool
