#pragma once
// Where the system pointer is over the game's main window: what an absolute pointer (a tablet, a remote desktop,
// a virtual machine's) tells, which the mouse's relative movement alone does not.

// Its place in fractions of the main window's content (0 at the left and top edges, 1 at the right and bottom
// ones); false without a main window on the window system or while the pointer is outside its content.
bool GetCursorInMainWindow(float& x, float& y);
