#pragma once
// Menu transitions: while a "go" variable is non-zero, a value moves to an end value in two timed phases after a
// delay (a share of the change in the first phase, the rest in the second), then go returns to 0; the Next form
// then fires an action. They paint nothing; their effect is never set or streamed. Rates are fixed when a run
// starts; a phase time of 0 or less gives a rate of 0, so a time changed during the run cannot make one infinite.
#include "menu/EffectNode.h"

namespace quor::vyne {

class Action;
class Data;

// What the two share: the variables, the run's state and the update.
class TwoPhaseRun : public EffectNode {
public:
    // False while a variable is missing (the nodes after it are not updated then).
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    // The delay counts as over once no more than this is left.
    static constexpr float kDelayDone = 0.01f;

    Data* value = nullptr;
    Data* endValue = nullptr;
    Data* startTime = nullptr;
    Data* startPercentage = nullptr;
    Data* endTime = nullptr;
    Data* delay = nullptr;
    float delayLeft = 0.0f;
    // Must be set; its value is not used.
    Data* up = nullptr;
    Data* go = nullptr;
    float elapsed = 0.0f;
    float change = 0.0f;
    float firstPart = 0.0f, secondPart = 0.0f;
    float firstRate = 0.0f, secondRate = 0.0f;
    bool runStartPending = true;

protected:
    // The variables in their file order, the Next form's action after "Up".
    bool streamRun(System& system, Stream& stream, Action** next);
    // In the update in which the value reaches the end value.
    virtual void onArrive(System&, Rectangle&, Mode&) {}

private:
    void startRun(System& system);
};

class GwAddSubEffectNode : public TwoPhaseRun {
    VYNE_CLASS(GwAddSubEffectNode)

public:
    bool onStream(System& system, Stream& stream) override;
};

class GwAddSubNextEffectNode : public TwoPhaseRun {
    VYNE_CLASS(GwAddSubNextEffectNode)

public:
    bool onStream(System& system, Stream& stream) override;

    Action* nextAction = nullptr;

protected:
    // A button press with the other values 0.
    void onArrive(System& system, Rectangle& rectangle, Mode& mode) override;
};

}  // namespace quor::vyne
