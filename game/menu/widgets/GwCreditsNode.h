#pragma once
// Scrolling credits: while a "go" variable is non-zero, a value falls towards an end value by whole units, at
// least one a frame, and is put back to a reset value the frame after it has passed the end. The speed is taken
// once, from the first value and the time for the whole fall; a time of 0 or less gives no speed at all.
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class GwCreditsNode : public Node {
    VYNE_CLASS(GwCreditsNode)

public:
    bool onStream(System& system, Stream& stream) override;
    // False without a value or a go variable.
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    Data* value = nullptr;
    float endValue = 0.0f;
    // Seconds for the whole fall.
    float time = 0.0f;
    float resetValue = 0.0f;
    Data* go = nullptr;
    float change = 0.0f;
    float speed = 0.0f;
    // This frame's move; the part of a unit not applied is dropped.
    float step = 0.0f;
    bool speedPending = true;
};

}  // namespace quor::vyne
