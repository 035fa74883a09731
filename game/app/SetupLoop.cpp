/*
 * Joins the log files, the input step and the frames into one loop part, passing each call on to
 * the member that does the work.
 */
#include "game/app/SetupLoop.h"

#include "game/app/DebugCallback.h"

namespace quor::gw {

// mFrames takes a reference to mInput, so mInput must stay declared before it in the class.
SetupLoop::SetupLoop(SetupEngine& engine, const SetupPartsInUse& parts, const SetupProcess& process, SetupMode& mode,
    SetupRenderSettings& renderSettings, const LocalPlayers& players, SetupRemoteConsole& remoteConsole,
    const SetupRelaunch& relaunch, SoundSetup& sound, const SetupNametags& nametags, SetupStatusScreen& statusScreen)
    : mLogFiles(process, statusScreen), mInput(parts, mode, renderSettings, players),
      mFrames(mInput, engine, parts, process, mode, renderSettings, players, remoteConsole, relaunch, sound, nametags,
          statusScreen) {}

// The qualified name reaches the free function; unqualified, the member would call itself without
// end.
bool SetupLoop::initDebugCallBack() { return quor::gw::initDebugCallBack(); }

bool SetupLoop::openPureLog(const quor::tal2::io::GamePath& path) { return mLogFiles.openPureLog(path); }

void SetupLoop::holdPureLog(const quor::tal2::io::GamePath& path) { mLogFiles.holdPureLog(path); }

bool SetupLoop::openHeldPureLog() { return mLogFiles.openHeldPureLog(); }

// 0 means no threaded input exists.
float SetupLoop::getThreadedInputRate() {
    return mInput.getThreadedInput() ? mInput.getThreadedInput()->getRate() : 0.0f;
}

}  // namespace quor::gw
