#pragma once
// The menus' pointer: an arrow of the project's own, white inside a black edge on a clear ground, its tip in the
// picture's top left texel, which is the pointer's hot spot (the menus draw the picture from there).
#include <string>

namespace quor::tal2::tool {

// A 16 x 16 TGA of 32 bits (blue, green, red, alpha), its rows from the top.
std::string demoPointerTga();

}  // namespace quor::tal2::tool
