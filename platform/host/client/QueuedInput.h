#pragma once
// Input a program makes itself, for scripted runs: key strokes and left-button clicks queued as the window
// system's events (the event source takes them as it takes the user's), and a virtual pad that the
// joysticks list like a plugged one.
#include <memory>
#include <string>

namespace tarvos::host {

// A key by the window system's key name ("Down", "Return", "Backspace", "H"); false for an unknown name. A
// key-down of a key that types a character queues its text too.
bool queueKey(const std::string& name, bool down);
bool isKeyName(const std::string& name);
void queueLeftButton(bool down);

class VirtualPad {
public:
    // A pad of 6 axes, 4 buttons and a hat; null when the window system cannot make one.
    static std::unique_ptr<VirtualPad> plug();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // 0 centred, 1 to 8 from up clockwise.
    void hat(int direction);
    void button(int index, bool down);

private:
    VirtualPad() = default;
    struct Device;
    std::unique_ptr<Device> mDevice;
};

}  // namespace tarvos::host
