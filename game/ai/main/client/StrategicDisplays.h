#pragma once
// What the AI statistics display shows of the strategic AIs: each side's strategy line, and the strategic
// areas' text blocks, and the areas and their landing zones as outlines 60 (zones 40) units over the terrain with their
// ground edges.
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class IAIEnvironment;
class IAIStrategicArea;
class ISAI;

// Side 1's line at (0, 0), side 2's at (0, 10); a side without strategic AI leaves its line empty.
void renderStrategyLines(quor::tal2::fx::IFont* font, float gameTime, ISAI* side1, ISAI* side2);
// The environment, when given, places the area's control point.
void renderStrategicAreaDraw(IAIStrategicArea* area, IAIEnvironment* environment);
// The area's text block over its position (65 over the terrain) and its landing zones' names (45 over the
// terrain), each where it is on screen.
void renderStrategicAreaText(quor::tal2::fx::IFont* font, IAIStrategicArea* area);

}  // namespace quor::gw::ai
