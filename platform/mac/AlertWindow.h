#pragma once
// The host window alerts are shown over: the main window's, 0 when there is none (always in the server).
#include <cstdint>

std::uint32_t AlertHostWindow();
