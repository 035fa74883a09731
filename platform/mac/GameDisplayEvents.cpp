// The game display's share of the shell's events: leaving full screen while the game is in the background.
#include "platform/mac/GameDisplay.h"

bool GameDisplay::mSuspendedInBackground = false;
int GameDisplay::mBackgroundCursorLevel = 0;

namespace {

constexpr int kShowNormal = 5;

bool isSuspendResume(const EventRecord& event) {
    return event.what == tarvos::host::kOSEvent && (event.message & tarvos::host::kSuspendResumeMessage) != 0;
}

}  // namespace

bool GameDisplay::HandleMacOSEvent(EventRecord* event) {
    if (!event || !isSuspendResume(*event))
        return false;
    const bool resume = (event->message & 1) != 0;
    if (!resume && IsFullScreen() && !mSuspendedInBackground) {
        // The main window stays shown: a window system without a dock has no other way back to the game.
        mSuspendedInBackground = true;
        SuspendGameDisplay();
        mBlankingWindow.visible = false;
        mBackgroundCursorLevel = MacForceWin32CursorLevel(0);
    } else if (resume && mSuspendedInBackground) {
        // Balanced with the suspension even when the mode changed meanwhile.
        mSuspendedInBackground = false;
        MacForceWin32CursorLevel(mBackgroundCursorLevel);
        ResumeGameDisplay();
        if (IsFullScreen()) {
            AdaptBlankingWindowToDesktop();
            mBlankingWindow.visible = mBlankingWindow.made && (mCurrent.flags & kFlagBlankOthers) != 0;
            GameDisplayHost::ShowMainWindow(kShowNormal);
        }
    }
    // The blanking window is state only here (the host's full screen covers the other screens): no click or
    // activation is ever its own, so nothing is consumed.
    return false;
}
