#pragma once
// Drives a System as its host does: the pointer, buttons and characters go in through the System (its
// pointer queues them) and each is followed by the update that delivers it; updates step the menus' time.
#include <string>
#include <vector>

namespace quor::vyne {
class System;
}  // namespace quor::vyne

namespace quor::vyne::test {

class MenuDriver {
public:
    explicit MenuDriver(System& system) : mSystem(system) {}

    // One update; false when a node stopped the pass (nothing after it was updated, no input was delivered).
    bool update(float seconds);
    // The answers of count updates of the step each.
    std::vector<bool> updates(int count, float seconds);
    void pointTo(float x, float y);
    void press(int button, int inputIndex = 0, int repeatCount = 1);
    void release(int button, int inputIndex = 0);
    // Pointer to (x, y), then Select pressed and released there.
    void click(float x, float y, int inputIndex = 0);
    // Each character pressed and released.
    void type(const std::wstring& text, int inputIndex = 0);

private:
    System& mSystem;
};

}  // namespace quor::vyne::test
