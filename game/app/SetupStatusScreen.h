#pragma once
// The server program's status screen: switched on by default there (and by "+statusMonitor 1"), shown from
// the main loop on and gone while a message box is up.
#include <memory>
#include <string>

namespace quor::gw {

class IStatusMonitor;

class SetupStatusScreen {
public:
    SetupStatusScreen();
    ~SetupStatusScreen();
    SetupStatusScreen(const SetupStatusScreen&) = delete;
    SetupStatusScreen& operator=(const SetupStatusScreen&) = delete;

    void switchOn() { mOn = true; }
    bool isOn() const { return mOn; }
    IStatusMonitor* monitor() const { return mMonitor.get(); }
    // Shows the screen when it is switched on and not shown yet.
    void show();
    void close();
    // One update; what it runs may show a message box.
    void update();
    // Shows the text in a message box, the screen gone meanwhile; the button pressed.
    int displayErrorWindow(const std::string& text);

private:
    bool mOn = false;
    std::unique_ptr<IStatusMonitor> mMonitor;
};

}  // namespace quor::gw
