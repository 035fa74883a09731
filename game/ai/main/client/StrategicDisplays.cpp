/*
 * Draws the strategic AIs' state as screen text and as lines in the world. The text functions
 * project a point above the terrain to the screen and write from there, while
 * renderStrategicAreaDraw hands point lists to AIRenderUtil for the area, its landing zones,
 * neighbour links and circles. Ground positions are Pos2 values whose y is the world's z, and the
 * helper over turns them into points at a height above the terrain. The functions read the areas
 * and sides afresh on each call and keep nothing themselves.
 */
#include "game/ai/main/client/StrategicDisplays.h"

#include "fx/api/IFont.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/render/AIRenderUtil.h"
#include "game/ai/util/AIWords.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderView.h"
#include "rend/api/TransformUtil.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <sstream>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

constexpr unsigned int kAreaColour = 0x000099FF;
constexpr unsigned int kZoneColour = 0x00007733;
constexpr unsigned int kBeachColour = 0x00005522;

// With no terrain loaded the ground counts as height 0, so the displays still get usable points.
float groundHeight(float x, float z) { return geom::terrainBase ? geom::terrainBase->getHeight(x, z) : 0.0f; }

Pos3 over(float x, float z, float height) { return Pos3(x, groundHeight(x, z) + height, z); }

// The rectangle's outline at the height over the terrain, corner by corner and back to the first.
void outline(const Pos2 (&corners)[4], float height, unsigned int colour, float width) {
    std::list<Pos3> points;
    for (const Pos2& corner : corners)
        points.push_back(over(corner.x, corner.y, height));
    // Repeating the first point closes the outline; without it the fourth side would be absent.
    points.push_back(points.front());
    AIRenderUtil::renderAreaLine(points, colour, width);
}

// Each side from its lower end every 2 units (short of the upper end), 1 above water or ground.
void groundEdges(const Pos2& low, const Pos2& high, unsigned int colour, float width) {
    // One helper serves both directions: alongX says which coordinate runs while the other stays
    // fixed. A side from 0 to 5 gets points at 0, 2 and 4.
    const auto edge = [&](bool alongX, float fixed) {
        std::list<Pos3> points;
        // The loop only climbs, so low must hold the smaller coordinates; a reversed pair would
        // produce no points.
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
    // The corners go round the rectangle in order, since outline joins neighbours in the array and
    // any other order would cross the middle.
    const Pos2 corners[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    outline(corners, 40.0f, kZoneColour, 0.5f);
    groundEdges(low, high, kZoneColour, 0.5f);
    std::list<Pos3> beach;
    // The direction picks the side to highlight: 0 is the low x side, 1 the low z side, 2 the high
    // x side and 3 the high z side. Another value leaves the list empty. The line lies at 39, one
    // unit under the zone's outline, so the two do not coincide.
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
    // A thin line ties the zone's centre to the area's label point, showing which area the zone
    // belongs to.
    AIRenderUtil::renderAreaLine({over(cx, cz, 40.0f), label}, kBeachColour, 0.2f);
}

// The screen position of the point; false when it is not on screen.
bool onScreen(const Pos3& point, Vec3& screen) {
    return rend::TransformUtil::convertWorldPosToScreenPos(point, screen, rend::renderView);
}

// Bit g of the mask stands for vehicle group g. With three groups, 5 lists the first and third
// names, each followed by "|". Only -1 gives "All"; a mask of 7 lists the three names instead.
std::string acceptedGroups(int allowed) {
    const int groups = aiSettings ? aiSettings->getNumberOfVehicleGroups() : 0;
    bool all = allowed == -1;
    std::string names;
    // The bound of 32 keeps the shift within the width of the mask.
    for (int g = 0; g < groups && g < 32; ++g) {
        if ((allowed >> g) & 1)
            names += aiSettings->getVehicleGroupName(g) + "|";
        else
            all = false;
    }
    return all ? "All" : names;
}

// The side number selects both the unit counts and the status, so label and side have to be passed
// as a matching pair.
std::string sideUnits(const char* label, IAIStrategicArea& area, int side) {
    const AreaUnits units = area.getUnits(side);
    std::ostringstream line;
    line << label << "P: " << units.present << " A: " << units.attackers << " D: " << units.defenders
         << " Ass: " << units.assigned << " St: " << area.getStatus(side);
    return line.str();
}

void strategyLine(fx::IFont* font, float y, const char* sideName, float gameTime, ISAI* sai) {
    if (!sai)
        return;
    // How long the strategy has been active, then its heat and prerequisite.
    float heat = 0.0f, prerequisite = 0.0f, activationTime = 0.0f;
    // The call fills the three numbers through its parameters; they are printed only when a
    // strategy comes back.
    Strategy* strategy = sai->getActiveStrategy(heat, prerequisite, activationTime);
    std::ostringstream line;
    // The activation time is a moment on the game clock, so the difference is the strategy's age:
    // activated at 90 and shown at 120, it reads 30.
    if (strategy)
        line << sideName << strategy->getName() << " " << gameTime - activationTime << " : " << heat << "/"
             << prerequisite;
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

void renderStrategicAreaText(fx::IFont* font, IAIStrategicArea* area) {
    if (!font || !area)
        return;
    const Pos2 centre = area->getPosition(1);
    Vec3 anchor;
    if (!onScreen(over(centre.x, centre.y, 65.0f), anchor))
        return;
    const float x = std::floor(anchor.x);
    float y = std::floor(anchor.y);
    const auto line = [&](const std::string& text) {
        font->draw(x, y, text);
        y += 10.0f;
    };
    std::ostringstream title;
    title << area->getId() << " " << area->getName();
    const int category = area->getCategory();
    // The category is checked against the manager's range before the lookup, so an area with an
    // unknown category simply shows no category name.
    if (aiStrategicObjectManager && category >= 0 && category < aiStrategicObjectManager->getNumberOfCategories())
        title << " " << aiStrategicObjectManager->getCategoryName(category);
    // Bit 16 of the object type flags adds the [CP] tag.
    if ((area->getObjectTypeFlags() >> 16) & 1)
        title << " [CP]";
    line(title.str());
    std::ostringstream temperature;
    temperature << "Temp: Axis: " << area->getTemperature(1) << " Allies: " << area->getTemperature(2);
    line(temperature.str());
    line("Accepts: " + acceptedGroups(area->getAllowedVehicleGroups()));
    line(sideUnits("Axis: ", *area, 1));
    line(sideUnits("Allies: ", *area, 2));
    for (IAILandingZone* zone : area->getLandingZones()) {
        Vec3 at;
        if (!zone)
            continue;
        const Pos2 low = zone->getMinCorner(), high = zone->getMaxCorner();
        const float cx = 0.5f * (low.x + high.x), cz = 0.5f * (low.y + high.y);
        // A zone off screen is passed over alone; the zones after it still get their names.
        if (!onScreen(over(cx, cz, 45.0f), at))
            continue;
        std::ostringstream name;
        name << zone->getId() << " " << zone->getName();
        // The name goes to the zone's own screen position, not into the area's block, so y does
        // not advance.
        font->draw(std::floor(at.x), std::floor(at.y), name.str());
    }
}

void renderStrategicAreaDraw(IAIStrategicArea* area, IAIEnvironment* environment) {
    if (!area)
        return;
    const Pos2 centre = area->getPosition(1);
    const Pos2 corner = area->getTopLeftCorner();
    // Half the area's extent on each axis, with a sign that depends on which side of the centre
    // the corner lies.
    const float hx = centre.x - corner.x, hz = centre.y - corner.y;
    const Pos2 corners[4] = {{centre.x + hx, centre.y + hz}, {centre.x + hx, centre.y - hz},
        {centre.x - hx, centre.y - hz}, {centre.x - hx, centre.y + hz}};
    outline(corners, 60.0f, kAreaColour, 0.5f);
    // Sorting is needed because the half extents may be negative. Centre (100, 100) with corner
    // (80, 130) gives 20 and -30, hence low (80, 70) and high (120, 130).
    const Pos2 low(std::min(centre.x - hx, centre.x + hx), std::min(centre.y - hz, centre.y + hz));
    const Pos2 high(std::max(centre.x - hx, centre.x + hx), std::max(centre.y - hz, centre.y + hz));
    groundEdges(low, high, kAreaColour, 0.5f);
    // The links from landing zones and neighbours all meet at this point, level with the area's
    // outline.
    const Pos3 label = over(centre.x, centre.y, 60.0f);
    for (IAILandingZone* zone : area->getLandingZones())
        if (zone)
            renderLandingZoneDraw(*zone, label);
    if (area->getShowNeighbours())
        for (IAIStrategicArea* neighbour : area->getNeighbours())
            if (neighbour) {
                const Pos2 there = neighbour->getPosition(1);
                AIRenderUtil::renderAreaLine({over(there.x, there.y, 60.0f), label}, 0x000066FF, 0.2f);
            }
    Vec3 point;
    float radius = 0.0f;
    const int controlPoint = area->getControlPointId();
    // An id of -1 means the area has no control point. Point and radius are used only after the
    // lookup has succeeded, and the circle lies 20 above the ground at that point.
    if (controlPoint != -1 && environment && environment->getControlPointInfo(controlPoint, point, radius))
        AIRenderUtil::renderCircle(over(point.x, point.z, 20.0f), radius, Vec3(0, 1, 0), 0xFF0000FF);
    // The label is 60 above the terrain, so taking off 55 leaves this circle 5 above the ground at
    // the area's centre.
    if (aiStrategicObjectManager && aiStrategicObjectManager->getDrawVehicleSearchRadius())
        AIRenderUtil::renderCircle(Vec3(label.x, label.y - 55.0f, label.z), area->getVehicleSearchRadius(),
            Vec3(0, 1, 0), 0xFFFFFFFF);
}

}  // namespace quor::gw::ai
