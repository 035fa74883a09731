/*
 * Plays the queued movies by drawing the front entry's current frame on a screen quad. Each call
 * of renderBink loads the front movie if it has to, asks how much of it has played, and then keeps
 * the picture, draws a new one or ends the movie. Only the front entry is ever loaded; those
 * behind it are just a name and a minimum time. The quad is kept in the render setup, and key
 * presses arrive through the host's frame timing.
 */
#include "game/view/MoviePlayer.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IMenuPages.h"
#include "game/api/IGameViewHost.h"
#include "game/view/RenderSetup.h"
#include "geom/base/ScreenVertex.h"
#include "io/api/IFileManager.h"
#include "io/file/System.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Seconds from the start of a call to the end of its drawing, above which the movie's volume is
// raised.
constexpr float kFrameVolumeDelay = 0.035f;
// Not the pause code: the movie's sound goes to its full volume.
constexpr float kFullVolume = 4711.0f;

float exactNow() { return static_cast<float>(io::exactTime()); }

bool fileExists(const std::string& name) {
    const auto path = io::GamePath::confine(name);
    return path && io::fileManager && io::fileManager->fileExists(*path);
}

void switchVSyncOff() {
    if (rend::renderer)
        rend::renderer->setVSyncEnabled(false, false);
}

}  // namespace

MoviePlayer::MoviePlayer(IGameViewHost& setup, RenderSetup& render) : mSetup(setup), mRender(render) {}

void MoviePlayer::playBink(const std::string& name, float minimumTime) {
    queue(name, minimumTime);
    if (getLowerCase(name).find("quor.bik") != std::string::npos)
        queue("Movies/Tolvo.bik", 5.0f);
}

void MoviePlayer::queue(const std::string& name, float minimumTime) {
    if (!mSetup.getRendering())
        return;
    // Only the front is compared: with A showing and B waiting, another A is refused but another B
    // is added.
    if (!mBinkFiles.empty() && mBinkFiles.front().name == name)
        return;
    if (!fileExists(name))
        return;
    BinkFile& movie = mBinkFiles.emplace_back();
    movie.name = name;
    movie.time = minimumTime;
}

void MoviePlayer::endMovie() {
    if (mBinkFiles.empty())
        return;
    BinkFile& movie = mBinkFiles.front();
    if (movie.video) {
        // The player's own reference goes before the texture manager is told to unload the name.
        // The pop below destroys the entry, so callers must not touch the movie or its video after
        // endMovie.
        movie.video.reset();
        if (rend::textureManager)
            rend::textureManager->unload(movie.name);
    }
    mBinkFiles.pop_front();
    if (mBinkFiles.empty())
        switchVSyncOff();
}

bool MoviePlayer::load(BinkFile& movie, float start) {
    // A key pressed before the movie began must not count against it.
    mSetup.getFrameTiming().pressedAKey = false;
    SmartPtr<rend::ITexture> texture(rend::textureManager ? rend::textureManager->load(movie.name) : nullptr);
    auto* video = texture ? static_cast<rend::IBinkTexture*>(texture->queryInterface(rend::IID_IBinkTexture)) : nullptr;
    if (!video)
        return false;
    // The queried pointer is kept alive by the local texture reference, which ends with this
    // function, so the entry takes a reference of its own.
    movie.video = addRefed(video);
    // Turns the minimum time into a deadline: 5 s for a movie loaded at 100 gives 105.
    movie.time += start;
    return true;
}

bool MoviePlayer::renderBink() {
    if (mBinkFiles.empty() || !mSetup.getRendering())
        return false;
    float start = exactNow();
    BinkFile& movie = mBinkFiles.front();
    if (mRender.isRenderingPaused()) {
        // The movie stays in the queue, and the first call after the pause sets its normal volume
        // again.
        if (movie.video)
            movie.video->setVolume(rend::kBinkPauseVolume);
        return false;
    }
    if (mRender.getFullScreen() && rend::renderer && !rend::renderer->getVSyncEnabled()) {
        rend::renderer->setVSyncEnabled(true, false);
        mSetup.sleepMs(500);
        // The clock is read again so that the half second of sleep is not counted. Otherwise a
        // movie loaded now with a 5 s minimum could be ended after 4.5 s, and the volume test at
        // the end would take this for a slow frame.
        start = exactNow();
    }
    // An entry that failed to load has no video to release or unload, so it is simply popped. The
    // call still claims the screen, and the next one tries the next movie.
    if (!movie.video && !load(movie, start)) {
        mBinkFiles.pop_front();
        if (mBinkFiles.empty())
            switchVSyncOff();
        return true;
    }
    rend::IBinkTexture& video = *movie.video;
    video.setVolume(static_cast<float>(menuPages ? menuPages->getSoundVolume() : 100) / 100.0f);
    auto* proxy = static_cast<rend::ITextureProxy*>(video.queryInterface(rend::IID_ITextureProxy));
    if (!proxy) {
        // Without the proxy there is no frame to show: the movie ends as if it had played through.
        debugError() << "error texture proxy on bink";
        endMovie();
        return true;
    }
    rend::ITexture* frame = proxy->getRealTexture();
    const float played = video.getAmountPlayed();
    // No new frame: nothing is drawn and the last picture stays. A key press is not cleared here,
    // so it is still seen at the next new frame.
    if (played == mLastAmountPlayed)
        return true;
    mLastAmountPlayed = played;
    if (played >= 1.0f || !buildQuad(video)) {
        endMovie();
        return true;
    }
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    if (rend::renderer) {
        rend::renderer->setViewport(0, 0, mode.width, mode.height);
        rend::renderer->clearSurface(3, mRender.getFogColor().deviceValue(), 1.0f, 0);
        rend::renderer->beginFrame();
    }
    // Rendering can have been paused since the first test; the frame just begun is then left
    // without an end.
    if (mRender.isRenderingPaused())
        return true;
    draw(frame);
    const float later = exactNow();
    if (later >= movie.time && mSetup.getFrameTiming().pressedAKey) {
        endMovie();
        return true;
    }
    // A press before the deadline is dropped, not saved up: with a deadline of 105, a key at 103
    // does nothing and one at 106 ends the movie.
    mSetup.getFrameTiming().pressedAKey = false;
    if (later - start > kFrameVolumeDelay)
        video.setVolume(kFullVolume);
    return true;
}

bool MoviePlayer::buildQuad(rend::IBinkTexture& video) {
    if (mRender.getBinkVertexBlock())
        return true;
    rend::IRenderer* renderer = rend::renderer;
    if (!renderer)
        return false;
    using Vertex = geom::ScreenVertexDif1SetTex2D;
    renderer->beginBlockCluster("binkVertexBlock", 0, 0, "");
    SmartPtr<rend::IVertexBlock> block(renderer->createVertexBlock(rend::BF_STATIC, Vertex::format, 6));
    // The cluster is closed before the block is tested, so a failed creation does not leave it
    // open.
    renderer->endBlockCluster();
    void* data = nullptr;
    if (!block || !block->lock(&data, 0, 0) || !data) {
        // An unfilled quad would show nothing: this movie ends, and the next one makes the quad again.
        debugError() << "could not lock vb";
        return false;
    }
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    const float w = static_cast<float>(mode.width);
    const float h = static_cast<float>(mode.height);
    // The picture may fill just part of its texture: a video 640 wide in a texture 1024 wide gives
    // u = 0.625. A zero size gives 0 instead of a division by zero.
    const float u = video.getWidth() ? static_cast<float>(video.getVideoWidth()) / static_cast<float>(video.getWidth())
                                     : 0.0f;
    const float v = video.getHeight()
                        ? static_cast<float>(video.getVideoHeight()) / static_cast<float>(video.getHeight())
                        : 0.0f;
    // Two triangles sharing the diagonal from the top left to the bottom right, as x, y, u, v.
    const float corners[6][4] = {{0, 0, 0, 0}, {w, 0, u, 0}, {w, h, u, v}, {0, 0, 0, 0}, {w, h, u, v}, {0, h, 0, v}};
    auto* bytes = static_cast<unsigned char*>(data);
    std::memset(bytes, 0, 6 * sizeof(Vertex));
    for (int i = 0; i < 6; ++i) {
        Vertex vertex;
        vertex.x = corners[i][0];
        vertex.y = corners[i][1];
        vertex.u = corners[i][2];
        vertex.v = corners[i][3];
        std::memcpy(bytes + i * sizeof(Vertex), &vertex, sizeof(Vertex));
    }
    block->unlock(true);
    // Detaching passes the reference on to the render setup; the local pointer would otherwise
    // release the block on return.
    mRender.setBinkVertexBlock(block.detach());
    return true;
}

void MoviePlayer::draw(rend::ITexture* frame) {
    rend::IRenderer* renderer = rend::renderer;
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        // With depth test, blending and alpha test off, the quad covers the screen whatever state
        // the game left. The push and pop keep these settings from reaching later drawing.
        states->setRenderState(D3DRS_ZENABLE, 0);
        states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        states->setRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states->setRenderState(D3DRS_ALPHATESTENABLE, 0);
        states->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        states->setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        states->setTexture(0, frame);
    }
    renderer->setVertexBlock(mRender.getBinkVertexBlock(), 0);
    renderer->drawBlock(rend::BP_TRIANGLELIST, 0, 2);
    if (states)
        states->pop();
    renderer->endFrame();
    renderer->update();
}

}  // namespace quor::gw
