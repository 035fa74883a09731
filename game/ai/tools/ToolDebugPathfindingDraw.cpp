// The path-finding tool's screen: the eye's place and area, the mode, both points with their strategic
// positions, the search time and failure, and the mode's paths and circles over the terrain.
#include "fx/api/IFont.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/render/AIRenderUtil.h"
#include "game/ai/tools/ToolDebugPathfinding.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IDebugRenderers.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// Colours are packed as 0x00RRGGBB, so red sits in bits 16 to 23 and blue in the lowest byte.
constexpr unsigned int kGreen = 0x0000FF00;
constexpr unsigned int kRed = 0x00FF0000;
constexpr unsigned int kBlue = 0x000000FF;

// Indexed by the Mode value: Local 0, Strategic 1, Full 2. Both stream operators rely on this
// order, so a new mode needs its word at the matching place and a wider range in each of them.
const char* const kModeWords[] = {"local", "strategic", "full"};

// Without a terrain the height is 0, so markers are still drawn, at a fixed level.
float groundHeight(float x, float z) { return geom::terrainBase ? geom::terrainBase->getHeight(x, z) : 0.0f; }

std::string triple(const Vec3& v) {
    std::ostringstream out;
    out << v.x << "/" << v.y << "/" << v.z;
    return out.str();
}

// Scales a world position to path map cells. The cast cuts towards zero, so a scaled 12.7 becomes
// cell 12 and -0.7 becomes cell 0.
MapPos eyeCell(const Vec3& p) {
    return MapPos(static_cast<int>(p.x * MapPos::mInvScaleX), static_cast<int>(p.y * MapPos::mInvScaleY),
        static_cast<int>(p.z * MapPos::mInvScaleZ));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, ToolDebugPathfinding::Mode mode) {
    // The bounds keep a value cast from some other integer from indexing past the three words.
    if (mode >= 0 && mode <= 2)
        out << kModeWords[mode];
    return out;
}

std::istream& operator>>(std::istream& in, ToolDebugPathfinding::Mode& mode) {
    std::string word;
    // A failed extraction has already set the stream's fail state, so nothing more is needed here.
    if (!(in >> word))
        return in;
    for (int m = 0; m < 3; ++m)
        if (word == kModeWords[m]) {
            mode = static_cast<ToolDebugPathfinding::Mode>(m);
            return in;
        }
    in.setstate(std::ios::failbit);
    return in;
}

void ToolDebugPathfinding::markPoint(const Vec3& point) const {
    // The marker is centred on its whole-number square: x 12.7 is cut to 12 and drawn at 12.5,
    // where radius 0.5 just reaches the square's sides. The height is taken at the uncut point and
    // raised by 1 to lift the circle off the ground.
    if (mCircleDrawer)
        mCircleDrawer->draw(Vec3(0, 1, 0),
            Vec3(static_cast<float>(static_cast<int>(point.x)) + 0.5f, groundHeight(point.x, point.z) + 1.0f,
                static_cast<float>(static_cast<int>(point.z)) + 0.5f),
            0.5f, 0x00FFFFFF);
}

void ToolDebugPathfinding::drawPointLine(fx::IFont* font, float y, bool set, const Vec3& point, bool valid, bool found,
    const Vec3& strategic) const {
    if (!set)
        return;
    std::string line = triple(point);
    // Validity is tested first, so an invalid point never shows a strategic position, even if one
    // was found. A valid point gets the suffix in strategic mode only.
    if (!valid)
        line += " : Not valid";
    else if (mMode == Strategic)
        line += found ? " -> Strategic: " + triple(strategic) : std::string(" -> Strategic: Not valid");
    font->draw(0.0f, y, line);
    markPoint(point);
}

void ToolDebugPathfinding::draw(fx::IFont* font, rend::IRenderView*) {
    if (!mActive || !aiPathfinding || !font)
        return;
    font->draw(0.0f, 160.0f,
        "Pos: " + triple(mEye) +
            (aiPathfinding->isValidPosition(mVehicle, Vec2(mEye.x, mEye.z)) ? " Valid" : " Invalid"));
    MapPos strategic;
    std::ostringstream area;
    // The area number shown is the Y of the strategic position, not a height; it is read only when
    // the lookup succeeds.
    if (aiPathfinding->getStrategicPosition(mVehicle, eyeCell(mEye), strategic))
        area << " Area: " << strategic.getY();
    else
        area << " Area: N/A";
    font->draw(0.0f, 170.0f, area.str());
    std::ostringstream count;
    count << " AreaCount: " << aiPathfinding->areaInStrategicRegionCount(mVehicle, eyeCell(mEye), nullptr);
    font->draw(0.0f, 180.0f, count.str());
    switch (mMode) {
    case Local:
        font->draw(0.0f, 200.0f, "Localsearch: Not implemented");
        drawLocalSearch();
        break;
    case Strategic:
        font->draw(0.0f, 200.0f, "Strategicsearch");
        drawStrategicSearch();
        break;
    case Full:
        font->draw(0.0f, 200.0f, "Fullsearch: Not implemented");
        drawFullSearch();
        break;
    default:
        break;
    }
    // These two lines stay empty for a point that isn't set, while the lines below keep their
    // fixed heights.
    drawPointLine(font, 210.0f, mStartSet, mStart, mStartValid, mStartStrategicFound, mStartStrategic);
    drawPointLine(font, 220.0f, mGoalSet, mGoal, mGoalValid, mGoalStrategicFound, mGoalStrategic);
    char time[64];
    // The timer counts in seconds, so 0.0125 prints as "12.5 ms".
    std::snprintf(time, sizeof time, "SearchTime: %.1f ms", mTimer.getDeltaTime() * 1000.0);
    font->draw(0.0f, 230.0f, time);
    // The flag starts out false, so this line also shows before the first search has succeeded.
    if (!mSearchSucceeded)
        font->draw(0.0f, 240.0f, "Search failed");
}

void ToolDebugPathfinding::drawLocalSearch() const {
    // The paths exist only while the tool holds its resources, and the list can be empty; front()
    // needs both checks.
    if (mLocalPaths && !mLocalPaths->empty()) {
        const std::vector<MapPos>& path = mLocalPaths->front();
        AIRenderUtil::renderLocalPath(path.data(), static_cast<unsigned short>(path.size()), 0x00FF00FF);
    }
}

void ToolDebugPathfinding::drawStrategicSearch() const {
    if (!mStrategicResult)
        return;
    const StrategicResult& result = *mStrategicResult;
    // The path's length counts for all the result's lists: strategic, decoded and the flag lists
    // are read by the same index and must hold at least n entries.
    const auto n = static_cast<unsigned short>(result.path.size());
    AIRenderUtil::renderStrategicPath(result.path.data(), n, kRed);
    AIRenderUtil::renderStrategicPath(result.strategic.data(), n, kGreen);
    AIRenderUtil::renderStrategicPath(result.decoded.data(), n, kBlue);
    if (!mCircleDrawer)
        return;
    // Takes whole cell coordinates, so adding 0.5 puts the circle in the middle: cell 12 is drawn
    // at 12.5.
    const auto circle = [this](const MapPos& cell, unsigned int colour) {
        const float x = static_cast<float>(cell.getX()), z = static_cast<float>(cell.getZ());
        mCircleDrawer->draw(Vec3(0, 1, 0), Vec3(x + 0.5f, groundHeight(x, z) + 1.0f, z + 0.5f), 0.5f, colour);
    };
    // Each step gets circles for its path cell, its strategic position and the decoded position,
    // green when valid and red when not; a found strategic position gets a blue one as well.
    for (unsigned short i = 0; i < n; ++i) {
        circle(result.path[i], result.pathValid[i] ? kGreen : kRed);
        if (result.strategicFound[i])
            circle(result.strategic[i], kBlue);
        circle(result.strategic[i], result.strategicValid[i] ? kGreen : kRed);
        circle(result.decoded[i], result.decodedValid[i] ? kGreen : kRed);
    }
}

}  // namespace quor::gw::ai
