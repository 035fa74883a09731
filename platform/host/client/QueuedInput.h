#pragma once
// Input a program makes itself, for scripted runs: key strokes, pointer motions and left- and right-button
// clicks queued as the window system's events (the event source takes them as it takes the user's), and a virtual pad that the
// joysticks list like a plugged one.
#include <cstdint>
#include <memory>
#include <string>

namespace tarvos::host {

// A key by the window system's key name ("Down", "Return", "Backspace", "H"); false for an unknown name. A
// key-down of a key that types a character queues its text too (a letter in capitals while a shift key is held).
bool queueKey(const std::string& name, bool down);
bool isKeyName(const std::string& name);
// The buttons at the pointer's last queued pixel.
void queueLeftButton(bool down);
void queueRightButton(bool down);
// The pointer to a pixel of the window (from its top left): a motion by the distance from the last queued
// pixel (the top left before the first), dragging when a queued button is held.
void queueMouseMotion(int x, int y);

// What a virtual pad has, and the ids the joysticks list it by.
struct VirtualPadModel {
    int axes = 6;
    int buttons = 4;
    int hats = 1;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
};

class VirtualPad {
public:
    // The pad, every axis at rest in its middle; null when the window system cannot make one.
    static std::unique_ptr<VirtualPad> plug(const VirtualPadModel& model = {});
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void axis(int index, int value);
    // 0 centred, 1 to 8 from up clockwise.
    void hat(int index, int direction);
    void button(int index, bool down);

private:
    VirtualPad() = default;
    struct Device;
    std::unique_ptr<Device> mDevice;
};

}  // namespace tarvos::host
