#pragma once
// The demo's control layout as the controls page binds it: W, A, S and D move, the mouse looks, its left button
// fires and its wheel picks the next and previous item; the first pad's left stick moves, its first button
// fires and its second is the action.
#include <span>

namespace quor::tal2::tool {

struct DemoBinding {
    int slot;             // the controls page's key slot
    const char* key;      // the key text ("IDKey_W", "Mouse_IDButton_0", "Joystick_IDAxis_1")
    bool alternate = false;
    int selector = 0;     // 1 a pad's button or an axis' " +" half, 2 its " -" half
    bool invert = false;
};

std::span<const DemoBinding> demoControlsLayout();

}  // namespace quor::tal2::tool
