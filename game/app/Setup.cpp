// The application object's construction and destruction: each part is made with the siblings it takes, the own
// parts take the places the given ones left empty, the game's view makes the render setup, and the slots point to
// the object while it lives.
#include "game/app/Setup.h"

#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"

#include <cstdlib>

namespace quor::gw {

using namespace quor::tal2;

Setup::Setup(const SetupParts& parts, const SetupHooks& hooks)
    : mProcess(hooks), mParts(parts), mSound(mParts), mRemoteConsole(mParts), mRecord(mCommandLine, mMode),
      mRenderSettings(mParts, mMode), mTaskSwitching(mParts),
      mEngine(mParts, mProcess, mMode, mCommandLine, mRequests, mMod, mProperties, mNametags, mServerLogs, mRecord,
          mSound, mTaskSwitching),
      mOwnLoop(mEngine, mParts, mProcess, mMode, mRenderSettings, mLocalPlayers, mRemoteConsole, mRelaunch, mSound,
          mNametags, mStatusScreen),
      mOwnServerSettings(mRecord, mMode, mMod, mOwnLoop.input(), mParts, mCommandLine, mProcess, mRemoteConsole),
      mOwnContent(mParts, mServerLogs.overlay(), mMod, mCommandLine, mMode, mRequests, mOwnLoop, mNametags,
          mLocalPlayers),
      mOwnMapList(mParts, mRecord, mMode, mMod, mCommandLine, mProperties, mLocalPlayers, mOwnLoop.input(),
          mOwnServerSettings, mOwnContent.mods()),
      mLife(mEngine, mParts, mProcess, mCommandLine, mRequests, mMode, mMod, mRelaunch, mStatusScreen, mServerLogs,
          mRemoteConsole, mRecord, mSound, mOwnContent, mOwnServerSettings) {
    mLife.initProgramState();
    SetupParts own;
    own.serverSettings = &mOwnServerSettings;
    own.loop = &mOwnLoop;
    own.content = &mOwnContent;
    own.mapList = &mOwnMapList;
    mParts.fillEmpty(own);
    if (!mParts.renderSetup()) {
        mOwnRenderSetup = gameView ? gameView->makeRenderSetup(*this) : nullptr;
        SetupParts render;
        render.renderSetup = mOwnRenderSetup.get();
        mParts.fillEmpty(render);
    }
    setup = this;
    soundSetup = this;
    io::archiveIdList = this;
    std::srand(mProcess.seed());
    mRelaunch.openQuitEvent();
}

Setup::~Setup() {
    mOwnRenderSetup.reset();
    mRelaunch.closeQuitEvent();
    mRemoteConsole.stop();
    if (setup == this)
        setup = nullptr;
    if (soundSetup == this)
        soundSetup = nullptr;
    if (io::archiveIdList == this)
        io::archiveIdList = nullptr;
}

void exitCallback() {
    if (setup)
        setup->requestQuit("the console's quit command");
}

}  // namespace quor::gw
