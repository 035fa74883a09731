#include "game/ai/main/client/StrategicDisplays.h"

#include "fx/api/IFont.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/render/AIRenderUtil.h"
#include "geom/api/ITerrain.h"

#include <algorithm>
#include <list>
#include <sstream>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

constexpr unsigned int kAreaColour = 0x000099FF;
constexpr unsigned int kZoneColour = 0x00007733;
constexpr unsigned int kBeachColour = 0x00005522;

float groundHeight(float x, float z) { return geom::terrainBase ? geom::terrainBase->getHeight(x, z) : 0.0f; }

Pos3 over(float x, float z, float height) { return Pos3(x, groundHeight(x, z) + height, z); }

// The rectangle's outline at the height over the terrain, corner by corner and back to the first.
void outline(const Pos2 (&corners)[4], float height, unsigned int colour, float width) {
    std::list<Pos3> points;
    for (const Pos2& corner : corners)
        points.push_back(over(corner.x, corner.y, height));
    points.push_back(points.front());
    AIRenderUtil::renderAreaLine(points, colour, width);
}

// Each side from its lower end every 2 units (short of the upper end), 1 above water or ground.
void groundEdges(const Pos2& low, const Pos2& high, unsigned int colour, float width) {
    const auto edge = [&](bool alongX, float fixed) {
        std::list<Pos3> points;
        const float from = alongX ? low.x : low.y, to = alongX ? high.x : high.y;
        for (float t = from; t < to; t += 2.0f) {
            const float x = alongX ? t : fixed, z = alongX ? fixed : t;
            points.emplace_back(x, AIRenderUtil::liftedHeight(x, z), z);
        }
        AIRenderUtil::renderAreaLine(points, colour, width);
    };
    edge(true, low.y);
    edge(true, high.y);
    edge(false, low.x);
    edge(false, high.x);
}

void renderLandingZoneDraw(IAILandingZone& zone, const Pos3& label) {
    const Pos2 low = zone.getMinCorner(), high = zone.getMaxCorner();
    const Pos2 corners[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    outline(corners, 40.0f, kZoneColour, 0.5f);
    groundEdges(low, high, kZoneColour, 0.5f);
    std::list<Pos3> beach;
    switch (static_cast<int>(zone.getBeachDirection())) {
    case 0:
        beach = {over(low.x, low.y, 39.0f), over(low.x, high.y, 39.0f)};
        break;
    case 1:
        beach = {over(low.x, low.y, 39.0f), over(high.x, low.y, 39.0f)};
        break;
    case 2:
        beach = {over(high.x, low.y, 39.0f), over(high.x, high.y, 39.0f)};
        break;
    case 3:
        beach = {over(low.x, high.y, 39.0f), over(high.x, high.y, 39.0f)};
        break;
    default:
        break;
    }
    AIRenderUtil::renderAreaLine(beach, kBeachColour, 1.0f);
    const float cx = 0.5f * (low.x + high.x), cz = 0.5f * (low.y + high.y);
    AIRenderUtil::renderAreaLine({over(cx, cz, 40.0f), label}, kBeachColour, 0.2f);
}

void strategyLine(fx::IFont* font, float y, const char* sideName, float gameTime, ISAI* sai) {
    if (!sai)
        return;
    float start = 0.0f, first = 0.0f, second = 0.0f;
    Strategy* strategy = sai->getActiveStrategy(start, first, second);
    std::ostringstream line;
    if (strategy)
        line << sideName << strategy->getName() << " " << gameTime - start << " : " << first << "/" << second;
    else
        line << "*** No choosen strategy ***";
    font->draw(0.0f, y, line.str());
}

}  // namespace

void renderStrategyLines(fx::IFont* font, float gameTime, ISAI* side1, ISAI* side2) {
    if (!font)
        return;
    strategyLine(font, 0.0f, "Axis: ", gameTime, side1);
    strategyLine(font, 10.0f, "Allies: ", gameTime, side2);
}

void renderStrategicAreaDraw(IAIStrategicArea* area) {
    if (!area)
        return;
    const Pos2 centre = area->getPosition(1);
    const Pos2 corner = area->getTopLeftCorner();
    const float hx = centre.x - corner.x, hz = centre.y - corner.y;
    const Pos2 corners[4] = {{centre.x + hx, centre.y + hz}, {centre.x + hx, centre.y - hz},
        {centre.x - hx, centre.y - hz}, {centre.x - hx, centre.y + hz}};
    outline(corners, 60.0f, kAreaColour, 0.5f);
    const Pos2 low(std::min(centre.x - hx, centre.x + hx), std::min(centre.y - hz, centre.y + hz));
    const Pos2 high(std::max(centre.x - hx, centre.x + hx), std::max(centre.y - hz, centre.y + hz));
    groundEdges(low, high, kAreaColour, 0.5f);
    const Pos3 label = over(centre.x, centre.y, 60.0f);
    for (IAILandingZone* zone : area->getLandingZones())
        if (zone)
            renderLandingZoneDraw(*zone, label);
}

void AIMain::drawStrategicAreas() {
    if (aiStrategicObjectManager)
        for (IAIStrategicArea* area : aiStrategicObjectManager->getStrategicAreas())
            renderStrategicAreaDraw(area);
}

}  // namespace quor::gw::ai
