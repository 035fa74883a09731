/*
 * Draws the AI's debug shapes by reducing paths, waypoints and aiming lines to lists of points,
 * which renderAreaLine turns into flat ribbons in a vertex block. Circles go to a separate drawer.
 * The blocks, the drawers and the index of the next block live in one Data object that init makes
 * and shutdown frees; without it the ribbon and circle calls return quietly. init also fills the
 * function pointers through which path finding switches and draws the AI meshes, and shutdown
 * takes them back.
 */
#include "game/ai/render/AIRenderUtil.h"

#include "game/ai/api/AIMeshRendering.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/render/RenderKit.h"
#include "geom/api/ITerrain.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "world/api/IObject.h"

#include <algorithm>
#include <memory>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// The block is created from a format and a vertex count, so this layout must agree with
// kRibbonVertexFormat: 12 bytes of position, then 4 of colour.
struct RibbonVertex {
    Pos3 position;
    rend::Color32 colour;
};
static_assert(sizeof(RibbonVertex) == 16);

// Owns the blocks through plain pointers, hence the release by hand. Slots can be null when init
// found no renderer or a block could not be made.
struct Data {
    ~Data() {
        for (rend::IVertexBlock* block : blocks)
            if (block)
                block->release();
    }
    int next = 0;
    rend::IVertexBlock* blocks[AIRenderUtil::kBlocks] = {};
    std::unique_ptr<rend::ICircleRenderer> circle;
    std::unique_ptr<rend::ILineRenderer> line;
};

// Null before init and after shutdown, which the drawing functions test for. The reference lets
// both replace the pointer.
std::unique_ptr<Data>& data() {
    static std::unique_ptr<Data> made;
    return made;
}

void appendLifted(std::list<Pos3>& points, const MapPos& cell) {
    const float x = static_cast<float>(cell.getX());
    const float z = static_cast<float>(cell.getZ());
    points.emplace_back(x, AIRenderUtil::liftedHeight(x, z), z);
}

// A null path gives an empty list, which renderAreaLine ignores.
std::list<Pos3> liftedPath(const MapPos* path, unsigned short count) {
    std::list<Pos3> points;
    for (unsigned short i = 0; path && i < count; ++i)
        appendLifted(points, path[i]);
    return points;
}

// A circle about the vertical through the middle of the cell.
void cellCircle(float x, float z, float heightX, float heightZ, unsigned int colour) {
    // The cast drops the fraction before the half is added, so any position inside a cell gives
    // its middle: x = 41.7 becomes 41, then 41.5. With radius 0.5 the circle just touches the
    // cell's edges.
    const Vec3 centre(static_cast<float>(static_cast<int>(x)) + 0.5f, AIRenderUtil::liftedHeight(heightX, heightZ),
        static_cast<float>(static_cast<int>(z)) + 0.5f);
    AIRenderUtil::renderCircle(centre, 0.5f, Vec3(0.0f, 1.0f, 0.0f), colour);
}

// Lists the waypoint kinds whose coordinates renderWaypointList reads; any other kind leaves its
// list empty and nothing is drawn.
bool collectsCoordinates(int kind) {
    switch (kind) {
    case WPKMoveTo:
    case WPKPatrol:
    case WPKMoveToBeachLanding:
    case WPKAltitudeMoveTo:
    case WPKAltitudePatrol:
        return true;
    default:
        return false;
    }
}

// Path finding switches the AI-mesh display through these, which only this drawing kit fills.
void initMeshes(IAIPathfinding*) { AIRenderUtil::initAIMeshRendering(); }
void cleanUpMeshes() { AIRenderUtil::cleanUpAIMeshRendering(); }
void renderMeshes(rend::IRenderView*) { AIRenderUtil::renderAIMeshes(); }

}  // namespace

// Succeeds even without a renderer or debug renderers: what could not be made stays null, and the
// drawing functions check for that.
bool AIRenderUtil::init() {
    ai::initAIMeshRendering = &initMeshes;
    ai::cleanUpAIMeshRendering = &cleanUpMeshes;
    ai::renderAIMeshes = &renderMeshes;
    auto made = std::make_unique<Data>();
    for (rend::IVertexBlock*& block : made->blocks) {
        if (!rend::renderer)
            break;
        rend::renderer->beginBlockCluster("", 0, 0, "");
        block = rend::renderer->createVertexBlock(rend::BF_DYNAMIC, kRibbonVertexFormat, kBlockVertices);
        rend::renderer->endBlockCluster();
    }
    if (rend::debugRenderers) {
        made->circle.reset(rend::debugRenderers->createCircleRenderer(10, false));
        made->line.reset(rend::debugRenderers->createLineRenderer(10, true));
    }
    // The new set is complete before it replaces the old one, whose blocks and drawers are freed
    // by this assignment.
    data() = std::move(made);
    return true;
}

void AIRenderUtil::shutdown() {
    // The pointers are cleared only while they still lead to this kit, so functions installed by
    // someone else since then stay in place.
    if (ai::renderAIMeshes == &renderMeshes) {
        ai::initAIMeshRendering = nullptr;
        ai::cleanUpAIMeshRendering = nullptr;
        ai::renderAIMeshes = nullptr;
    }
    AIRenderUtil::cleanUpAIMeshRendering();
    data().reset();
}

float AIRenderUtil::liftedHeight(float x, float z) {
    const geom::ITerrain* terrain = geom::terrainBase;
    return terrain ? std::max(terrain->getWaterLevel(x, z), terrain->getHeight(x, z)) + 1.0f : 1.0f;
}

// Each segment becomes two triangles lying flat at the height of its ends: 3 points give 2
// segments, 12 vertices and 4 triangles. The block is filled and unlocked before the draw.
void AIRenderUtil::renderAreaLine(const std::list<Pos3>& points, unsigned int colour, float halfWidth) {
    Data* kit = data().get();
    if (points.empty() || !kit || !rend::renderer)
        return;
    // The index moves on only after a draw, at the end; a failed lock leaves it, so the next
    // ribbon tries the same block.
    rend::IVertexBlock* block = kit->blocks[kit->next];
    void* memory = nullptr;
    if (!block || !block->lock(&memory, 0, 0) || !memory)
        return;
    auto* vertices = static_cast<RibbonVertex*>(memory);
    const rend::Color32 vertexColour = rend::Color32::fromArgb(colour);
    unsigned int n = 0;
    Vec3 previous = points.front();
    // Room is checked for a whole segment: the last one starts at n = 1014 (1020 < 1024) and
    // brings n to 1020, where 1026 ends the loop. The remaining points are dropped.
    for (auto it = std::next(points.begin()); it != points.end() && n + 6 < kBlockVertices; ++it) {
        const Vec3 current = *it;
        const Vec3 d = current - previous;
        // A horizontal vector at right angles to the segment, of length halfWidth: d = (3, 5, 4)
        // gives (4, 0, -3), then (0.8, 0, -0.6), and at 0.2 (0.16, 0, -0.12). A vertical segment
        // or two equal points give zero, so that piece has no area.
        const Vec3 side = unitOrZero(Vec3(d.z, 0.0f, -d.x)) * halfWidth;
        // Both triangles share the diagonal from previous + side to current - side. Their winding
        // does not matter because the shared states turn culling off.
        const Vec3 corners[6] = {previous - side, previous + side, current - side, previous + side, current + side,
            current - side};
        for (const Vec3& corner : corners)
            vertices[n++] = RibbonVertex{corner, vertexColour};
        previous = current;
    }
    block->unlock(false);

    if (rend::renderStates) {
        rend::IRenderStates& states = *rend::renderStates;
        states.push();
        setFlatColourStates(states);
        // Ribbon vertices have no normals, so lighting must be off for the vertex colour to come
        // through unchanged.
        states.setRenderState(D3DRS_LIGHTING, 0);
        states.setRenderState(D3DRS_ZENABLE, 1);
    }
    rend::renderer->setVertexBlock(block, 0);
    rend::renderer->drawBlock(rend::BP_TRIANGLELIST, 0, n / 3);
    if (rend::renderStates)
        rend::renderStates->pop();
    kit->next = (kit->next + 1) % kBlocks;
}

void AIRenderUtil::renderLineStrip(const std::list<Pos3>& points, unsigned int colour) {
    renderAreaLine(points, colour, 0.2f);
}

void AIRenderUtil::renderCircle(const Vec3& centre, float radius, const Vec3& axis, unsigned int colour) {
    if (Data* kit = data().get(); kit && kit->circle)
        kit->circle->draw(axis, centre, radius, colour);
}

void AIRenderUtil::renderLocalPath(const MapPos* path, unsigned short count, unsigned int colour) {
    renderAreaLine(liftedPath(path, count), colour, 0.2f);
}

void AIRenderUtil::renderStrategicPath(const MapPos* path, unsigned short count, unsigned int colour) {
    renderLineStrip(liftedPath(path, count), colour);
}

void AIRenderUtil::renderWaypointList(Bot* bot) {
    WaypointList* waypoints = bot ? bot->getWaypoints() : nullptr;
    if (!waypoints)
        return;
    std::list<Pos3> points;
    if (collectsCoordinates(waypoints->getId()))
        points = waypoints->getCoords();
    // Tested before the bot's own position is added, so a bot without coordinates to go to gets no
    // ribbon at all.
    if (points.empty())
        return;
    if (IInformation* information = getInformationOf(bot->getCurrentEquipment())) {
        IAIObject* aiObject = information->getAIObject();
        // The line begins at the object the bot is using now. If any link to it is null, the
        // ribbon simply starts at the first waypoint.
        if (world::IObject* object = aiObject ? aiObject->getObject() : nullptr)
            points.push_front(object->getAbsolutePosition());
    }
    renderAreaLine(points, 0xFFFF0000, 0.2f);
}

// Strategic path in yellow, local path in orange, the bot's place on the local path as a magenta
// circle and its goal as a cyan one. The two ribbons use up to two blocks of the rotation.
void AIRenderUtil::renderPathFinding(Bot* bot) {
    if (!bot)
        return;
    std::list<Pos3> strategic;
    for (unsigned short i = 0; i < bot->getStrategicPathLength(); ++i)
        appendLifted(strategic, bot->getStrategicPathCoord(i));
    renderLineStrip(strategic, 0xFFFFFF00);
    std::list<Pos3> local;
    for (unsigned short i = 0; i < bot->getLocalPathLength(); ++i)
        appendLifted(local, bot->getLocalPathCoord(i));
    renderAreaLine(local, 0xFFFF8800, 0.2f);
    const int onPath = bot->getLocalPathPosition();
    // A position of -1 means there is no current cell on the local path, and it must not be cast
    // to an unsigned index.
    if (onPath != -1) {
        const MapPos cell = bot->getLocalPathCoord(static_cast<unsigned short>(onPath));
        const float x = static_cast<float>(cell.getX()), z = static_cast<float>(cell.getZ());
        cellCircle(x, z, x, z, 0xFFFF00FF);
    }
    // The goal is a map position in two dimensions, so its y is the world's z.
    const Pos2 goal = bot->getCurrDesiredGoalPos();
    cellCircle(goal.x, goal.y, goal.x, goal.y, 0xFF00FFFF);
}

void AIRenderUtil::renderAiming(Bot* bot) {
    if (bot)
        renderAreaLine(bot->getAimingPoints(), 0x00FFFF00, 0.2f);
}

}  // namespace quor::gw::ai
