#include "platform/mac/AlertWindow.h"

// The server program has no windows.
std::uint32_t AlertHostWindow() { return 0; }
