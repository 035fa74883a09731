#pragma once
// The engine's entry: the application object's whole life on the Win32 part of the command line.
#include "platform/mac/Win32Types.h"

// 1 when the program's start succeeded, else 0.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// Without menus the game plays the map list's current level at once (the developer option --no-menus).
void SetMenusWanted(bool wanted);
