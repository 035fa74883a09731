// The render setup's life after its start: pausing and resuming rendering, the window, text, and letting the
// resources and the renderer go at shut-down.
#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/api/IGameViewHost.h"
#include "game/view/RenderSetup.h"
#include "game/view/WindowMessageHandler.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "tools/api/IRayTracer.h"

namespace quor::gw {

using namespace quor::tal2;

// Drops the movie quad and the shadow manager while rendering is paused, and gives up the
// remaining resources, the window and the renderer at the end. A pause stores the shadow colour in
// a global; resuming makes a new manager through initShadowManager, which hands that colour on.
// The ray tracer is given the main font, so a flag records this, and closeResources or else the
// destructor takes the font back.
Vec4 g_pausedShadowColor(0.0f, 0.0f, 0.0f, 0.0f);
bool g_terrainLightVectorSet = false;

RenderSetup::RenderSetup(IGameViewHost& setup) : RenderSettings(setup), mLoadScreen(setup, *this) {}

RenderSetup::~RenderSetup() {
    if (mRayTracerHasFont && tool::rayTracer)
        tool::rayTracer->setFont(nullptr);
}

void RenderSetup::setBinkVertexBlock(rend::IVertexBlock* block) {
    releaseBinkVertexBlock();
    mBinkVertexBlock.reset(block);
}

void RenderSetup::releaseBinkVertexBlock() {
    // Detached first, so the member is already empty and the count that release() returns can be
    // checked: 1 means one other holder still keeps the quad.
    rend::IVertexBlock* block = mBinkVertexBlock.detach();
    if (!block)
        return;
    if (const int left = block->release(); left != 0)
        debugError() << "could not release bink vertexBlock, refCnt=" << left;
}

void RenderSetup::deleteShadowManager() {
    // With no manager the stored colour stays as it is, so the second call, from initShadowManager
    // on resuming, does not overwrite what the pause saved.
    if (!mShadowManager)
        return;
    g_pausedShadowColor = mShadowManager->getShadowColor();
    mShadowManager.reset();
}

void RenderSetup::setPauseRendering(bool pause) {
    if (pause == mPauseRendering)
        return;
    mPauseRendering = pause;
    if (pause) {
        releaseBinkVertexBlock();
        deleteShadowManager();
        return;
    }
    initShadowManager();
    if (game && geom::standardMeshRenderer)
        geom::standardMeshRenderer->loadLightmapPalette();
}

void* RenderSetup::getWindowHandle() { return mWindow ? mWindow->getHandle() : nullptr; }

void RenderSetup::setWindowVisible(bool visible) {
    if (mWindow)
        mWindow->setVisible(visible);
}

void RenderSetup::validateResources() {
    // Only the Direct3D 8 renderer loses its device.
    if (rend::renderer && rend::renderer->queryInterface(rend::IID_IPCDX8Renderer))
        rend::renderer->validateResources(true);
}

void RenderSetup::drawText(int x, int y, const std::string& text) {
    if (mSetup.getRendering()) {
        if (mMainFont)
            mMainFont->draw(static_cast<float>(x), static_cast<float>(y), text);
    } else if (mTextMode.held()) {
        // Text for (8, 30) lands at (21, 60); while the context is not held the line is dropped.
        mTextMode.textOut(x + 13, y + 30, text);
    }
}

bool RenderSetup::closeResources() {
    releaseBinkVertexBlock();
    mDecalManager.reset();
    mShadowManager.reset();
    releaseConsoleOverlay();
    mPatchShaderBuilder.reset();
    mMainFont.reset();
    mSecondFont.reset();
    // The ray tracer's reference to the main font goes too.
    if (mRayTracerHasFont && tool::rayTracer)
        tool::rayTracer->setFont(nullptr);
    // Cleared so that the destructor does not take the font back a second time.
    mRayTracerHasFont = false;
    return true;
}

void RenderSetup::closeWindow() {
    if (mWindow)
        mWindow->close();
}

bool RenderSetup::shutdownRenderer() {
    mFrameRate.releaseGraph();
    if (mWindow)
        mWindow->removeMessageHandler(&winMessageHandler);
    // Having no renderer to close counts as success.
    return !rend::renderer || rend::renderer->close();
}

}  // namespace quor::gw
