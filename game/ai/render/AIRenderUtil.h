#pragma once
// The drawing kit of the AI's debug displays: polylines as flat coloured ribbons, circles, path-map paths
// laid over the terrain, a bot's waypoints, paths, goal and aiming line, and the AI meshes as lit solid
// triangles. Colours are 0xAARRGGBB. Ribbons take the next of eight pre-made vertex blocks in turn, so a
// frame's ribbons never wait for a block the device may still read; a ribbon stops at 170 segments.
#include "core/Vector.h"
#include "game/ai/api/MapPos.h"

#include <list>

namespace quor::gw::ai {

class Bot;

class AIRenderUtil {
public:
    static constexpr int kBlocks = 8;
    static constexpr unsigned int kBlockVertices = 1024;
    static constexpr unsigned int kRibbonVertexFormat = 65;
    static constexpr unsigned int kAIMeshVertexFormat = 17;

    // Makes the vertex blocks and the drawers (again, freeing the previous ones); true.
    static bool init();
    // Frees what init made; drawing then does nothing until the next init.
    static void shutdown();

    static void renderAreaLine(const std::list<quor::tal2::Pos3>& points, unsigned int colour, float halfWidth);
    // A ribbon of half width 0.2.
    static void renderLineStrip(const std::list<quor::tal2::Pos3>& points, unsigned int colour);
    static void renderCircle(const quor::tal2::Vec3& centre, float radius, const quor::tal2::Vec3& axis,
        unsigned int colour);
    // The cells one unit above the higher of water and ground.
    static void renderLocalPath(const MapPos* path, unsigned short count, unsigned int colour);
    static void renderStrategicPath(const MapPos* path, unsigned short count, unsigned int colour);

    static void renderWaypointList(Bot* bot);
    static void renderPathFinding(Bot* bot);
    static void renderAiming(Bot* bot);

    // The AI-mesh display: built once from the objects of the grid, freed, drawn.
    static void initAIMeshRendering();
    static void cleanUpAIMeshRendering();
    static void renderAIMeshes();
    static bool isAIMeshRenderingOn();

    // One unit above the higher of the water level and the terrain height; 1 without terrain.
    static float liftedHeight(float x, float z);
};

}  // namespace quor::gw::ai
