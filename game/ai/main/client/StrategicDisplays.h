#pragma once
// What the AI statistics display shows of the strategic AIs: each side's strategy line, and the strategic
// areas and their landing zones as outlines 60 (zones 40) units over the terrain with their ground edges.
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class IAIStrategicArea;
class ISAI;

// Side 1's line at (0, 0), side 2's at (0, 10); a side without strategic AI leaves its line empty.
void renderStrategyLines(quor::tal2::fx::IFont* font, float gameTime, ISAI* side1, ISAI* side2);
void renderStrategicAreaDraw(IAIStrategicArea* area);

}  // namespace quor::gw::ai
