/*
 * Resolves the command line's override before either write, so the program's mode and the record
 * receive the same value.
 */
#include "game/app/SetupServerRecord.h"

#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"

namespace quor::gw {

void SetupServerRecord::setServerGamePlayMode(GamePlayMode mode) {
    if (mCommandLine.getContentCrc())
        mode = mCommandLine.getGamePlayMode();
    mMode.setGamePlayMode(mode);
    mRecord.gamePlayMode = mode;
}

}  // namespace quor::gw
