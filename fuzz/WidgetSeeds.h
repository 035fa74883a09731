#pragma once
// A menu file of the game's bars, gauges, crosshair, movie, animation, scrolling texts, timed values and player
// information widgets, their data shared by name (WidgetSeeds.cpp).
#include <string>

namespace tarvos::fuzz::seeds {

std::string gaugeAndTimedWidgets();

}  // namespace tarvos::fuzz::seeds
