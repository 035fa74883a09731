#pragma once
// The level's strategic-area script "AI/StrategicAreas.con": console lines that build the vehicle groups,
// the categories, the areas, the landing zones, each area's settings and the objective relations again when
// the script runs. Every setting the area commands make that differs from a new area's is written (the debug
// switches are not level content); names are written as script arguments and floats in their shortest exact
// form, so the file reads back to the same areas.
#include <string>

namespace quor::gw::ai {

// The script of the areas as the strategic-object manager, the landing zones, the settings and path finding
// hold them now.
std::string strategicAreaScript();

// Writes the script below the running game's level folder, beside the old file and then over it; false, with
// nothing written and the old file as it was, without a game, for a level path that does not stay inside the
// game's folders, or when any write fails.
bool saveStrategicAreas();

}  // namespace quor::gw::ai
