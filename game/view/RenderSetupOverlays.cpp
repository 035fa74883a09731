// The render setup's overlays: the network statistics, the console over the 3D view and as text, the text
// statistics, the terrain drawing step, the bots' debugging tools and the terrain editor's lines.
#include "core/Debug.h"
#include "fx/api/Sky.h"
#include "game/ai/api/IAIDebugTool.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameViewHost.h"
#include "game/view/NetworkStatistics.h"
#include "game/view/RenderSetup.h"
#include "geom/api/ITerrain.h"
#include "io/api/Console.h"
#include "rend/api/IRenderer.h"
#include "tools/api/ITerrainEditor.h"

#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Draws overlays with the main font over the 3D frame or, without rendering, as text in the
// window's context. The text variants take that context with getDC, write, and give it back with
// releaseDC, because drawText reaches it only while it is held. The terrain step and the debugging
// tools find their objects through globals at each call and return quietly without a terrain or a
// tool.
constexpr int kConsoleLines = 20;

// The console's last lines; false, reported, without a console.
bool consoleLines(std::vector<std::string>& lines) {
    if (!io::mainConsole) {
        debugError() << "io::mainConsole " << static_cast<const void*>(io::mainConsole);
        return false;
    }
    io::mainConsole->getLines(kConsoleLines, lines);
    return true;
}

}  // namespace

void RenderSetup::drawNetworkStats() { drawNetworkStatistics(*this); }

void RenderSetup::drawStatsAndFps() {
    if (getShowStats()) {
        drawStats();
        drawFPS();
    } else if (getShowFPS()) {
        drawFPS();
    }
}

void RenderSetup::drawConsole() {
    if (!io::mainConsole || !rend::renderer || !mMainFont) {
        debugError() << "io::mainConsole " << static_cast<const void*>(io::mainConsole);
        return;
    }
    std::vector<std::string> lines;
    io::mainConsole->getLines(kConsoleLines, lines);
    const int lineHeight = mMainFont->getHeight() + 1;
    if (rend::IOverlayTexture* background = getConsoleOverlayTexture()) {
        unsigned int x = 0, y = 0, width = 0, height = 0;
        rend::renderer->getViewport(x, y, width, height);
        // The background covers just the lines in use: 20 lines of a 12 pixel font take 20 * 13 +
        // 4 = 264 pixels, which is 0.44 of a viewport 600 high. The 4 leaves 2 pixels above the
        // first line and 2 below the last.
        const float used = static_cast<float>(static_cast<int>(lines.size()) * lineHeight + 4);
        background->setSize(Vec2(1.0f, used / static_cast<float>(height)));
        background->draw();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        mMainFont->draw(2.0f, static_cast<float>(static_cast<int>(i) * lineHeight + 2), lines[i]);
}

void RenderSetup::drawTextConsole() {
    std::vector<std::string> lines;
    // The lines are fetched first, so a missing console returns before the context is taken and
    // nothing has to be released.
    if (!consoleLines(lines) || !getDC())
        return;
    mTextMode.prepare();
    // Written straight to the context, without drawText's offset: the first line is at y 30, the
    // twentieth at 30 + 14 * 19 = 296.
    for (std::size_t i = 0; i < lines.size(); ++i)
        mTextMode.textOut(8, 30 + 14 * static_cast<int>(i), lines[i]);
    releaseDC();
}

void RenderSetup::drawTextStats() {
    if (!getDC())
        return;
    mTextMode.prepare();
    drawStatsAndFps();
    if (getShowNetGraph() || getShowStats() || getShowClientPredictionStatus())
        drawNetworkStats();
    releaseDC();
}

void RenderSetup::drawTerrain(rend::IRenderView* view, bool water) {
    geom::ITerrain* terrain = geom::terrainBase;
    auto* renderable =
        terrain ? static_cast<geom::IGeometry*>(terrain->queryInterface(geom::IID_IRenderable)) : nullptr;
    if (!renderable)
        return;
    // The flag is set only once a sky exists, so a call without one leaves the light to a later
    // call. The direction is normalised in a copy, and the sky's own vector stays unchanged.
    if (!g_terrainLightVectorSet && fx::mySky) {
        Vec3 sun = fx::mySky->mSunLightDirection;
        sun.normalize();
        terrain->setLightVector(sun);
        g_terrainLightVectorSet = true;
    }
    if (water)
        terrain->drawWater(view, nullptr);
    else
        renderable->draw(view, nullptr);
}

void RenderSetup::drawAIDebugging(ai::IAIDebugTool* tool) {
    const std::vector<int>& locals = mSetup.getLocalPlayers();
    if (!tool || !game || locals.empty())
        return;
    world::IPlayer* player = game->getPlayer(locals.front());
    if (!player)
        return;
    // The tool gets its operator and is switched on even when the player has no view or the font
    // is missing; only the drawing depends on those.
    tool->setOperator(player);
    tool->setActive(true);
    IGWPlayer* gamePlayer = getGWPlayer(player);
    rend::IRenderView* view = gamePlayer ? gamePlayer->getRenderView() : nullptr;
    if (view && mMainFont)
        tool->draw(mMainFont.get(), view);
}

void RenderSetup::drawAIPathfindingDebugging() { drawAIDebugging(ai::toolDebugPathfinding); }

void RenderSetup::drawAISensingDebugging() { drawAIDebugging(ai::toolDebugSensing); }

void RenderSetup::drawTerrainEditor() {
    tool::ITerrainEditor* editor = tool::terrainEditor;
    if (!editor || !editor->isActive())
        return;
    // At a height of 600 the object line is at (0, 580), the editor state at (680, 560) and the
    // mode below it at (680, 580). The 680 is fixed, whatever the width.
    const int height = static_cast<int>(rend::currentVideoMode().height);
    const auto line = [this](int x, int y, const std::string& text) {
        if (!text.empty())
            drawText(x, y, text);
    };
    line(0, height - 20, editor->getObjectInfoString());
    line(680, height - 40, editor->getTerrainEditorStateString());
    line(680, height - 20, editor->getModeStateString());
}

}  // namespace quor::gw
