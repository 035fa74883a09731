#include "tests/programs/HeadlessGame.h"

#include "core/Debug.h"
#include "core/Vector.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/app/SetupContent.h"
#include "game/net/client/GameClient.h"
#include "game/net/GameClasses.h"
#include "rend/api/IRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tarvos::test {

namespace {

using namespace quor::tal2;

// connectToServer's answer for a connection made.
constexpr int kConnected = 1;

// The log channels go to stderr, which the test keeps: errors and warnings always, the rest when tracing.
void toStderr(DebugType type, const std::string&, const std::string& file, int line, const std::string&,
    const std::string& text, const std::string&) {
    std::fprintf(stderr, "%s %s:%d: %s\n", debugTypeName(type), file.c_str(), line, text.c_str());
}

void logToStderr() {
    const bool tracing = std::getenv("TARVOS_HEADLESS_TRACE") != nullptr;
    for (int type = 0; type < kDebugTypeCount; ++type) {
        const auto channel = static_cast<DebugType>(type);
        if (tracing || channel == DebugType::Error || channel == DebugType::Warning || channel == DebugType::Assert)
            setDebugCallback(channel, &toStderr);
    }
}

bool step(bool ok, const char* name) {
    if (!ok)
        std::fprintf(stderr, "headless game: %s failed\n", name);
    return ok;
}

}  // namespace

HeadlessGame::HeadlessGame() {
    // Nothing opens a window or a sound device; should a library look, it finds SDL's dummies.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

HeadlessGame::~HeadlessGame() {
    if (!mEngine)
        return;
    if (mClient)
        mClient->disconnect(quor::gw::GameClient::kReasonDisconnected);
    mClient = nullptr;
    // The world goes with the game, then the engine.
    if (mSetup.parts().worldLoaded())
        mSetup.getContent().unloadWorld();
    mSetup.engine().closeEngine(false);
}

bool HeadlessGame::start() {
    mEngine = true;
    logToStderr();
    // The game's own engine start, so that level content runs as in a player's game (scripts' paths count from
    // their folders); its log callbacks give way to the standard error again. Without drawing, the game runs on
    // the renderer without a device (as it does serving): its texture and shader managers and the renderer start
    // as in the game's engine start, so that level content finds the programs it asks for.
    rend::useNullDeviceRenderer = true;
    mSetup.mode().stopRendering();
    const bool started = step(mSetup.engine().initEngineCore(false), "the engine's start");
    logToStderr();
    if (!started || !startRenderer())
        return false;
    if (!step(mSetup.engine().initConsole(), "initConsole") || !step(mSetup.engine().initTime(), "initTime"))
        return false;
    mSetup.mode().setDedicated(false);
    if (!step(mSetup.getContent().loadWorld(), "loadWorld"))
        return false;
    mSetup.mode().setGameMode(quor::gw::GMClient);
    quor::gw::setGame(quor::gw::CID_GameClient);
    mClient = dynamic_cast<quor::gw::GameClient*>(quor::gw::getGameClient());
    if (std::getenv("TARVOS_HEADLESS_TRACE"))
        for (const std::string& path : mSetup.getModSearchPaths())
            std::fprintf(stderr, "mod path %s\n", path.c_str());
    return step(mClient && quor::gw::game->init(), "the game client");
}

bool HeadlessGame::startRenderer() {
    quor::gw::IRenderSetup* render = mSetup.getRenderSetup();
    if (!step(render != nullptr, "the render setup"))
        return false;
    if (!step(render->initTextureManager(), "initTextureManager"))
        return false;
    if (quor::gw::gameView)
        quor::gw::gameView->setTextureLoadingDisabled(true);
    return step(render->initShaderManager(), "initShaderManager") && step(render->initRenderer(), "initRenderer");
}

bool HeadlessGame::join(int port, const std::string& name, int team, float dropRatio, Clock::time_point deadline) {
    if (!mClient)
        return false;
    // A player on the same machine chooses the LAN link, as the options menu offers: its packets go every
    // tick, so each action travels in three of them. The joining type's ten packets a second would leave
    // every fourth action out of the three-action window.
    mClient->setConnectionType(quor::gw::CTLanT1);
    // The connect handshake itself may lose its datagrams: try again until the deadline.
    int attempts = 1;
    while (mClient->connectToServer("127.0.0.1", port, "", 3.0f) != kConnected) {
        if (Clock::now() > deadline)
            return false;
        ++attempts;
    }
    if (std::getenv("TARVOS_HEADLESS_TRACE"))
        std::fprintf(stderr, "connected after %d attempts\n", attempts);
    mClient->setPacketDropRatio(dropRatio);
    // As the game's join makes its player: the request, answered while the client runs its frames.
    const int player = mClient->createPlayer(name, team, nullptr, Pos3(0.0f, 0.0f, 0.0f), false);
    if (std::getenv("TARVOS_HEADLESS_TRACE"))
        std::fprintf(stderr, "player %d: %s, last kick message \"%s\"\n", player, mClient->getStateString().c_str(),
            mClient->getLastKickMessage().c_str());
    if (player < 0)
        return false;
    while (!joined() && Clock::now() < deadline && mClient->getConnection()) {
        mClient->update(1, 1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return joined();
}

bool HeadlessGame::joined() const {
    return mClient && !mClient->getGameLevelPath().empty() && mClient->getLocalPlayer() && mClient->simulationActive();
}

}  // namespace tarvos::test
