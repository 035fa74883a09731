#pragma once
// The game display back at its start state, for tests over a display of their own.
#include "platform/mac/GameDisplay.h"

inline void resetGameDisplay() {
    GameDisplay::mCurrent = {};
    GameDisplay::mPreviousDisplayMode.reset();
    GameDisplay::mBlankingWindow = {};
    GameDisplay::mSuspendCount = 0;
    GameDisplay::mSuspendedDisplayMode.reset();
    GameDisplay::mSuspendedCapture = false;
    GameDisplay::mSuspendedDrawable = 0;
    GameDisplay::mFadedDown = false;
    GameDisplay::mFadeEnabled = true;
    GameDisplay::mCaptured = false;
    GameDisplay::mSuspendedInBackground = false;
    GameDisplay::mBackgroundCursorLevel = 0;
    g_forceWindowMode = false;
    GameDisplay::SetPreferenceStore(nullptr);
}
