#pragma once
// The game application window's message handler, which the render setup adds to the window: it takes the keys
// typed into the console's character ring and notes a key press and a window that needs its rendering device
// back in the application's frame timing.
#include <cstdint>

namespace quor::gw {

// 1 when the message is consumed (a request to change the input language is refused), else 0.
int winMessageHandler(void* window, unsigned int message, std::uintptr_t firstParameter, std::intptr_t secondParameter);

}  // namespace quor::gw
