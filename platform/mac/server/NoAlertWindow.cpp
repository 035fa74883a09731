#include "platform/mac/AlertWindow.h"

// The server program has no windows.
void* AlertHostWindow() { return nullptr; }
