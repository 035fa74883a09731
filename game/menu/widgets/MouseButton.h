#pragma once
// The mouse as the widgets' drags read it, for a release that happened outside the game window.
namespace quor::vyne {

// Whether the mouse's first button is up; false without a mouse.
bool mouseButtonUp();

}  // namespace quor::vyne
