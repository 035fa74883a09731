#pragma once
// The frame timing the application's main loop keeps for the frames drawn between the ticks, and the
// window's flags that its message handler sets for the loop and the view.

namespace quor::gw {

struct FrameTiming {
    // The time the objects' states were last stored (seconds), and the time the simulation reaches after the
    // ticks that followed (seconds).
    float prevStoredTime = 0.0f;
    float physicTime = 0.0f;
    // Milliseconds: the frames' lateness past physicTime, summed; how far the last view was drawn before
    // prevStoredTime.
    float overflow = 0.0f;
    float underflow = 0.0f;
    // The game update's time of the last frame that ran past physicTime (seconds).
    float realPhyUpdateTime = 0.0f;
    // Seconds the last game update with ticks took.
    float phyUpdateTime = 0.0f;
    // Set when the window needs its rendering device back after losing it.
    bool activateRenderingDevice = false;
    // Set by every key press; the load screen and the movies read and clear it.
    bool pressedAKey = false;
};

}  // namespace quor::gw
