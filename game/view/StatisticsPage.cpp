/*
 * Writes counters of the renderer, the engine, the first local player's vehicle and the game as
 * text at fixed screen positions. Drawing changes state: collision and physics counts are zeroed
 * once printed, and allocation calls and the vehicle's speed are differences from the values kept
 * at the previous call. The figures are therefore per call of draw(), and they are per frame only
 * when it runs once a frame. A second call in the same frame would show counts close to nothing.
 */
#include "game/view/StatisticsPage.h"

#include "core/LoadStat.h"
#include "core/MemoryAllocator.h"
#include "core/StringHelpers.h"
#include "fx/api/IShadowManager.h"
#include "fx/api/Particle.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/api/IGameViewHost.h"
#include "game/view/ObjectStates.h"
#include "game/view/RenderSetup.h"
#include "geom/api/ITerrain.h"
#include "geom/collision/Bsp.h"
#include "geom/particle/ParticleSystem.h"
#include "rend/api/IRenderStats.h"
#include "rend/api/IRenderer.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/PhysicsStatistics.h"
#include "world/api/WorldPref.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/physics/PhysicsEngine.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Counted in calls of drawPhysicsLine, not in physics updates.
constexpr int kPhysicsWindow = 200;

// A mean of no updates is 0.
float meanOf(float sum, float count) { return count > 0.0f ? sum / count : 0.0f; }

// The triangles a second as thousands; none for a frame that took no time.
int kiloTrisPerSecond(unsigned int tris, float frameTime) {
    // Negated so that a NaN time also gives 0.
    if (!(frameTime > 0.0f))
        return 0;
    // Worked out in double and capped before the cast, since a value beyond int would be
    // undefined. 49999 triangles in 0.02 s give 50000 / 0.02 = 2500000 a second, shown as 2500.
    // The cap, 2147483, is the largest int divided by 1000.
    const double perSecond = (static_cast<double>(tris) + 1.0) / frameTime;
    return perSecond >= 2147483647.0 ? 2147483 : static_cast<int>(perSecond) / 1000;
}

// The translation stands in row 3, as in Direct3D's row-vector matrices.
Vec3 translationOf(const Mat4& m) { return Vec3(m(3, 0), m(3, 1), m(3, 2)); }

}  // namespace

StatisticsPage::StatisticsPage(IGameViewHost& setup, RenderSetup& render) : mSetup(setup), mRender(render) {}

void StatisticsPage::text(int x, int y, const std::string& line) { mRender.drawText(x, y, line); }

// Only the first local player's vehicle is shown. The physics line needs a local player's id but
// neither a player object nor a vehicle, so it also appears while he has none.
void StatisticsPage::draw() {
    drawRendererBlock();
    drawEngineBlock();
    const std::vector<int>& locals = mSetup.getLocalPlayers();
    if (!locals.empty()) {
        world::IPlayer* player = game ? game->getPlayer(locals.front()) : nullptr;
        if (world::IObject* vehicle = player ? player->getVehicle() : nullptr)
            drawVehicleBlock(*vehicle);
        drawPhysicsLine();
    }
    drawGameBlock();
}

void StatisticsPage::drawRendererBlock() {
    // The statistics are an interface asked of the renderer by id, and the cast is right only for
    // that id. With rendering off, no renderer or no such interface, the whole block is left out.
    auto* stats = mSetup.getRendering() && rend::renderer
                      ? static_cast<rend::IRenderStats*>(rend::renderer->queryInterface(rend::IID_IRenderStats))
                      : nullptr;
    if (!stats)
        return;
    // The counters are unsigned while %d takes an int, so each passes through here.
    const auto n = [](unsigned int value) { return static_cast<int>(value); };
    text(260, 20, formatString("Num Static VB's: %d", n(stats->getNumStaticVertexBlocks())));
    text(260, 30, formatString("Static VB size: %d", n(stats->getAllocSizeBytesStaticVertexBlocks())));
    text(260, 40, formatString("Num Static VertexBuff: %d", n(stats->getNumStaticVertexBuffers())));
    text(260, 50, formatString("Num Dynamic VB's: %d", n(stats->getNumDynamicVertexBlocks())));
    text(260, 60, formatString("Dynamic VB size: %d", n(stats->getAllocSizeBytesDynamicVertexBlocks())));
    text(260, 70, formatString("Num Dynamic VertexBuff : %d", n(stats->getNumDynamicVertexBuffers())));
    text(260, 80, formatString("Num Static IndexBuff : %d", n(stats->getNumStaticIndexBuffers())));
    text(260, 90, formatString("Num Dynamic IndexBuff : %d", n(stats->getNumDynamicIndexBuffers())));
    const unsigned int draws = stats->getDrawCount();
    const unsigned int tris = stats->getTrianglesDrawn();
    text(260, 100, formatString("Num drawCalls: %d", n(draws)));
    // One is added to both sides so that a frame without draw calls does not divide by zero: it
    // shows 1. 999 triangles in 9 calls give 1000 / 10 = 100.
    text(260, 110, formatString("Num tris/drawCalls: %d", n((tris + 1) / (draws + 1))));
    text(400, 4, formatString("Tris: %d", n(tris)));
    text(500, 4, formatString("Tris/s: %dk", kiloTrisPerSecond(tris, WorldPref::mFrameTime)));
    text(500, 20, formatString("Textures loaded: %d", n(stats->getTexturesLoaded())));
    // Whole kilobytes after adding one byte: 1023 bytes show as 1k, 1022 as 0k.
    text(500, 30, formatString("Total Size of textures loaded: %dk", n((stats->getTexturesLoadedSize() + 1) / 1024)));
    text(500, 40,
        formatString("Available texture memory: %dk", n((stats->getAvailableTextureVideoMemory() + 1) / 1024)));
    text(500, 50, formatString("Num of texture switches: %d", n(stats->getTextureSwitches())));
    text(500, 60, formatString("Size of textures loaded: %dk", n(stats->getTexturesUsedSize() / 1024)));
}

void StatisticsPage::drawEngineBlock() {
    text(100, 4, formatString("CollFaces: %d", static_cast<int>(geom::Bsp::getTotalCheckedFaces())));
    // Reset right after it is printed, so the next draw shows the faces checked since this one.
    geom::Bsp::resetTotalCheckedFaces();
    world::PhysicsStatistics& physics = world::physicsStatistics;
    const FrameTiming& timing = mSetup.getFrameTiming();
    text(100, 40, formatString("CheckObjects: %d", static_cast<int>(physics.statCheckObjects)));
    text(100, 60, formatString("CheckVecs: %d", static_cast<int>(physics.statCheckVectors)));
    // The update time is scaled by 1000: 0.004 shows as 4.0.
    text(100, 80,
        formatString("Interpolation Uf:%.1f Of:%.1f phy:%.1f", timing.underflow, timing.overflow,
            1000.0f * timing.realPhyUpdateTime));
    // Zeroed only after both lines above have read them; the sums behind the physics line are
    // reset separately, in drawPhysicsLine.
    physics.statCheckObjects = 0;
    physics.statCheckVectors = 0;
    text(260, 4,
        formatString("Particles: %d",
            fx::particleNoParticlesDebug + static_cast<int>(geom::ParticleSystem::getNumParticles())));
    drawAllocations();
    world::IObjectManager* objects = world::objectManager;
    text(8, 136, formatString("NumObjects: %d", objects ? static_cast<int>(objects->getAllObjectsFromGrid().size()) : 0));
    text(8, 148,
        formatString("NumNoCollObjects: %d",
            objects ? static_cast<int>(objects->getAllNoCollisionObjectsFromGrid().size()) : 0));
    text(8, 160, formatString("NumFileOpens: %d", static_cast<int>(loadStat->mFileOpens)));
    text(8, 172, formatString("NumFileExists: %d", static_cast<int>(loadStat->mFileExistChecks)));
    text(8, 184, formatString("NumBytesRead: %d", static_cast<int>(loadStat->mBytesRead)));
}

// Adds up the four kinds of allocation and shows the calls made since the last draw, with the
// largest and smallest such count of the present window.
void StatisticsPage::drawAllocations() {
    const MemoryAllocator::MemoryInfo& memory = MemoryAllocator::getMemoryInfo();
    const unsigned int allocations = memory.numNew + memory.numQuorNew + memory.numSmallNew + memory.numSmallQuorNew;
    const unsigned int calls =
        memory.numNewCalls + memory.numQuorNewCalls + memory.numSmallNewCalls + memory.numSmallQuorNewCalls;
    text(8, 100, formatString("Allocs: %d", static_cast<int>(allocations)));
    text(8, 112, formatString("Allocs calls: %d", static_cast<int>(calls)));
    // calls is a running total. The unsigned difference stays right when the total wraps around:
    // from 4294967290 to 10 it gives 16.
    const int perFrame = static_cast<int>(calls - mPreviousAllocCalls);
    if (perFrame > mWindowMaximum)
        mWindowMaximum = perFrame;
    if (perFrame < mWindowMinimum)
        mWindowMinimum = perFrame;
    // Starts a new window: the limits go to values that the next ordinary count replaces, both at
    // once. From 100 the countdown falls below zero on the 101st call, which is when the next
    // window starts.
    if (--mWindowCountdown < 0) {
        mWindowCountdown = 100;
        mWindowMinimum = 999999;
        mWindowMaximum = -1;
    }
    text(8, 124, formatString("Calls/frame: %d Max: %d Min: %d", perFrame, mWindowMaximum, mWindowMinimum));
    // Kept for the next call's difference, so it must come after perFrame is worked out.
    mPreviousAllocCalls = calls;
}

// The speed comes from the distance between the vehicle's places at this call and the last, not
// from the physics node, whose own speed has a separate line.
void StatisticsPage::drawVehicleBlock(world::IObject& vehicle) {
    const Vec3 position = translationOf(vehicle.getAbsoluteTransformation());
    const float frameTime = mSetup.getFrameTime();
    // Guards the division. 0.5 moved in 0.02 s is 25 a second, shown as 90 after the factor 3.6.
    if (frameTime > 0.0f) {
        const Vec3 moved(position.x - mProbe.x, position.y - mProbe.y, position.z - mProbe.z);
        text(500, 350, formatString("Speed: %f", moved.getMagnitude() / frameTime * 3.6f));
    }
    // Updated even when no speed was shown, so the next distance covers one call only. It must
    // follow the subtraction above, and the material line below reads the new position from it.
    mProbe = position;
    drawVehicleEngine(vehicle);
    if (world::IPhysicsNode* node = vehicle.getPhysicsNode(); node && node->getIsMobile()) {
        text(500, 380, formatString("posAcceleration: %f", node->getPositionalAcceleration().getMagnitude()));
        text(500, 390, formatString("rotAcceleration: %f", node->getRotationalAcceleration().getMagnitude()));
        text(500, 400, formatString("posSpeed: %f", node->getPositionalSpeed().getMagnitude()));
        text(500, 410, formatString("rotSpeed: %f", node->getRotationalSpeed().getMagnitude()));
    }
    if (geom::terrainBase)
        text(500, 420,
            formatString("Material: %u", static_cast<unsigned int>(geom::terrainBase->getMaterial(mProbe.x, mProbe.z))));
    text(500, 430, formatString("boundingRadius: %f", vehicle.getBoundingRadius()));
    text(500, 440, formatString("position: %f %f %f", position.x, position.y, position.z));
    // Prints the masked bit itself, so a disabled vehicle shows the flag's value, which need not
    // be 1.
    text(500, 450, formatString("disabledFlag: %d", static_cast<int>(vehicle.getFlags() & world::OFIsDisabled)));
    if (vehicle.mNetworkable)
        text(500, 460, formatString("ghostActive: %d", vehicle.mNetworkable->mGhostActive ? 1 : 0));
    if (fx::IShadowManager* shadows = mRender.getShadowManager()) {
        text(500, 470, formatString("Shadow gen: %u", shadows->getGenerationCount()));
        text(500, 480, formatString("Shadow app: %u", shadows->getApplyCount()));
    }
}

// Looks for the engine among the vehicle's children and siblings and writes nothing when any step
// of the search fails.
void StatisticsPage::drawVehicleEngine(world::IObject& vehicle) {
    world::ICompositeObject* engine = nullptr;
    if (!world::getEngineFromChildsAndSiblings(dynamic_cast<world::ICompositeObject*>(&vehicle), engine) || !engine)
        return;
    auto* node = static_cast<world::IPhysicsNode*>(engine->queryComponent(world::IID_IPhysicsNode, world::IID_IPhysicsNode));
    // A cast of null gives null, so the one test below covers both an engine without a physics
    // node and a node of another class.
    auto* power = dynamic_cast<world::PhysicsEngine*>(node);
    if (!power)
        return;
    text(500, 360, formatString("RPM: %f", power->getRpm()));
    text(500, 370, formatString("Gear: %d", power->getGear()));
}

void StatisticsPage::drawPhysicsLine() {
    ++mPhysicsFrames;
    world::PhysicsStatistics& physics = world::physicsStatistics;
    // Means over the physics updates counted in frames, not over the draws; the sums grow until
    // the window ends, so the values steady towards its end.
    text(500, 330,
        formatString("Sleeping:%f  pA:%f  pS:%f  rS:%f", meanOf(physics.sleepingParents, physics.frames),
            meanOf(physics.posAcc, physics.frames), meanOf(physics.posSpeed, physics.frames),
            meanOf(physics.rotSpeed, physics.frames)));
    // The counter is raised before this test, so the reset comes on the 201st call, after its line
    // is drawn. The sums and their count must be cleared together, or the next means would divide
    // by the wrong number.
    if (mPhysicsFrames > kPhysicsWindow) {
        physics.sleepingParents = 0;
        physics.posAcc = 0;
        physics.posSpeed = 0;
        physics.rotSpeed = 0;
        physics.frames = 0;
        mPhysicsFrames = 0;
    }
}

// The server is asked first, so a program with both a server and a client shows the server's line;
// with neither, only the number of players appears.
void StatisticsPage::drawGameBlock() {
    if (!game)
        return;
    const float worldTime = static_cast<float>(WorldPref::mWorldTime);
    if (IGameServer* server = getGameServer()) {
        const float delay = server->getDelayBeforeStartingGame();
        // Before the start the remaining delay is shown as a negative time: 3.5 gives "Time:
        // -3.50". From 0 on the world time stands beside the game's time limit, which the client's
        // line does not show.
        text(4, 350,
            delay > 0.0f ? formatString("Time: -%.2f", delay)
                         : formatString("Time:  %.2f / %.2f", worldTime, static_cast<float>(game->getTimeLimit())));
    } else if (getGameClient()) {
        text(4, 350, formatString("Time:  %.2f", worldTime));
    }
    text(4, 360, formatString("NrOfPlayers: %i/%i", game->getNrOfPlayers(), game->getMaxNrOfPlayers()));
}

}  // namespace quor::gw
