// The frame steps both programs share: pacing, the game update, the end of the frame, files and the
// console, the camera of the local players, a pending pause and the remote console.
#include "game/app/MainLoop.h"

#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IRenderSetup.h"
#include "game/app/InputProcessing.h"
#include "game/app/LocalPlayers.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/app/SetupRenderSettings.h"
#include "io/api/Console.h"
#include "io/api/IFileChangeManager.h"
#include "io/api/IFileManager.h"
#include "io/console/InputHandler.h"
#include "io/console/Server.h"
#include "io/file/SteppedClock.h"
#include "io/file/System.h"
#include "tools/api/ITerrainEditor.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kPaused = 4;

// The console's character ring: a character is there while the count or the indexes say so.
bool takeConsoleKey(char& key) {
    using io::InputHandler;
    if (InputHandler::mNumConsoleKeys == 0 && InputHandler::mHead == InputHandler::mTail)
        return false;
    if (InputHandler::mHead > 255)
        InputHandler::mHead = 0;
    key = InputHandler::mConsoleBuffer[InputHandler::mHead++];
    if (InputHandler::mNumConsoleKeys > 0)
        --InputHandler::mNumConsoleKeys;
    return true;
}

// The keys that toggle the console never reach its line.
bool togglesConsole(char key) { return key == '`' || key == '~' || static_cast<unsigned char>(key) == 0xA7; }

}  // namespace

MainLoop::MainLoop(InputProcessing& input, SetupEngine& engine, const SetupPartsInUse& parts,
    const SetupProcess& process, SetupMode& mode, const SetupRenderSettings& renderSettings,
    const LocalPlayers& players, SetupRemoteConsole& remoteConsole, const SetupRelaunch& relaunch, SoundSetup& sound,
    const SetupNametags& nametags, SetupStatusScreen& statusScreen)
    : mParts(parts), mInput(input), mEngine(engine), mMode(mode), mProcess(process), mRenderSettings(renderSettings),
      mRemoteConsole(remoteConsole), mSound(sound), mPlayers(players), mRelaunch(relaunch), mNametags(nametags),
      mStatusScreen(statusScreen) {}

double MainLoop::period() const {
    // A limit of 0 or less would never end a wait: no pacing then.
    const float limit = mMode.getLockFps();
    return limit > 0.0f ? 1.0 / limit : 0.0;
}

void MainLoop::setFrameTime(float frameTime) {
    mFrameTime = frameTime;
    WorldPref::mFrameTime = frameTime;
}

double MainLoop::pace() {
    // A stepped game clock stands still within the frame: the period passes on the real clock, and the frame's
    // time is the game clock's step.
    if (io::SteppedClock::step() > 0.0) {
        mRealFrameStart = waitUntil(mRealFrameStart + period(), &io::SteppedClock::realTime);
        const double now = io::exactTime();
        setFrameTime(static_cast<float>(now - mFrameStart));
        return now;
    }
    const double now = waitUntil(mFrameStart + period(), io::exactTime);
    setFrameTime(static_cast<float>(now - mFrameStart));
    return now;
}

double MainLoop::waitUntil(double end, double (*clock)()) const {
    // Sleeps to just before the end, then reads the clock for the last microseconds only: frames start on time
    // without a core spent polling.
    double now = clock();
    if (end - now > kPacingPollSeconds) {
        mProcess.sleepUntil(end - kPacingPollSeconds);
        now = clock();
    }
    while (now < end)
        now = clock();
    return now;
}

void MainLoop::updateGame() {
    if (!game)
        return;
    const double start = io::exactTime();
    const int ticks = mInput.getTicksDue();
    if (ticks > 0 && mParts.renderSetup())
        mParts.renderSetup()->storeObjectStateOfVisibleObjects();
    // A server runs its network every frame, ticks or not.
    if (ticks > 0 || getGameServer())
        game->update(ticks, mMode.getTickLength());
    if (ticks > 0)
        mTiming.phyUpdateTime = static_cast<float>(io::exactTime() - start);
}

bool MainLoop::finishFrame(double newStart) {
    mFrameStart = newStart;
    if (game && game->getGameStatus() != kPaused && world::objectManager)
        world::objectManager->handleFrameUpdates(mFrameTime);
    if (io::fileManager)
        io::fileManager->update();
    if (io::fileChangeManager)
        io::fileChangeManager->update();
    updateConsole();
    if (mRenderSettings.getConsoleOverlay()) {
        if (mMode.getQuit())
            return false;
    } else if (tool::terrainEditor && tool::terrainEditor->isActive()) {
        updateTerrainEditor();
    } else {
        updateStandard();
    }
    // A pause toggle never happens in the middle of a frame.
    if (mPauseRequestPending)
        mParts.toggleGamePause(mPauseRequestMessage);
    if (mRemoteConsole.isRunning() && mRemoteConsole.server())
        mRemoteConsole.server()->run();
    return true;
}

void MainLoop::updateConsole() {
    if (mCurrentLinePending) {
        mCurrentLinePending = false;
        if (io::remoteConsole)
            io::remoteConsole->setCurrentLine(mRemoteConsoleLine);
    }
    if (!mRenderSettings.getConsoleOverlay())
        return;
    // Bounded by the ring's size, whatever its indexes say.
    char key = 0;
    for (int taken = 0; taken <= 256 && takeConsoleKey(key); ++taken) {
        if (key == 0)
            break;
        if (!togglesConsole(key) && io::mainConsole)
            io::mainConsole->updateAsciiKey(key);
    }
}

void MainLoop::updateStandard() {
    for (int playerId : mPlayers.get())
        takeCameraOf(playerId, true);
}

void MainLoop::updateTerrainEditor() {
    const std::vector<int>& players = mPlayers.get();
    if (players.empty())
        return;
    tool::terrainEditor->updateState(0);
    takeCameraOf(players.front(), false);
}

void MainLoop::takeCameraOf(int playerId, bool setFieldOfView) {
    world::IPlayer* player = game ? game->getPlayer(playerId) : nullptr;
    world::ICameraObject* camera = player && player->getVehicle() ? player->getCamera() : nullptr;
    if (!camera)
        return;
    Mat4 view;
    camera->getTransformation(0.0f, view);
    if (world::IObject* cameraObject = world::objectManager ? world::objectManager->getCamera() : nullptr)
        cameraObject->setAbsoluteTransformation(view);
    if (!setFieldOfView || player->getIsRemote() || player->getIsAIPlayer())
        return;
    IGWPlayer* gamePlayer = getGWPlayer(player);
    if (gamePlayer && gamePlayer->getRenderView())
        camera->setVehicleFOV(gamePlayer->getRenderView());
}

void MainLoop::setRemoteConsoleCurrentLine(const std::string& line) {
    mRemoteConsoleLine = line;
    mCurrentLinePending = true;
}

void MainLoop::setPauseRequest(bool pending, bool showMessage) {
    mPauseRequestPending = pending;
    mPauseRequestMessage = showMessage;
}

}  // namespace quor::gw
