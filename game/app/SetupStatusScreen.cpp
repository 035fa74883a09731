#include "game/app/SetupStatusScreen.h"

#include "game/api/IShell.h"

namespace quor::gw {

SetupStatusScreen::SetupStatusScreen() = default;

SetupStatusScreen::~SetupStatusScreen() = default;

void SetupStatusScreen::show() {
    if (mOn && !mMonitor && shell)
        mMonitor = shell->createStatusMonitor();
}

void SetupStatusScreen::close() { mMonitor.reset(); }

void SetupStatusScreen::update() {
    // A key the screen hands to the console can run a line whose error shows a message box, which deletes
    // the screen: the screen being updated is held here until its update is over, and the box goes over it
    // (the shell's box takes the terminal for itself and the screen is drawn anew afterwards).
    std::unique_ptr<IStatusMonitor> updating = std::move(mMonitor);
    if (!updating)
        return;
    updating->update();
    if (!mMonitor)
        mMonitor = std::move(updating);
}

int SetupStatusScreen::displayErrorWindow(const std::string& text) {
    const bool shown = mMonitor != nullptr;
    mMonitor.reset();
    const int button = shell ? shell->messageBox(text, std::string(), 0) : 0;
    // Without this the screen would be gone for good after the first error.
    if (shown && mOn && shell)
        mMonitor = shell->createStatusMonitor();
    return button;
}

}  // namespace quor::gw
