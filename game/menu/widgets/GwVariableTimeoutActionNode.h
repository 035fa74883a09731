#pragma once
// Action nodes that run their action each time a time-out, read from a data object at every update, has
// passed. The first counts the time itself; the second keeps it in a data object of its own, where menus can
// show and reset it. Events that reach either node do not reach its action.
#include "menu/ActionNode.h"

namespace quor::vyne {

class Data;

class GwVariableTimeoutActionNode : public ActionNode {
    VYNE_CLASS(GwVariableTimeoutActionNode)

public:
    bool onStream(System& system, Stream& stream) override;
    // False without a time-out: the nodes after this one are not updated then.
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    using ActionNode::onEvent;
    bool onEvent(System&, Rectangle&, Mode&, EventData&) override { return false; }

    float elapsed = 0.0f;
    Data* timeout = nullptr;

protected:
    // Runs the action with an event whose fields are all 0, when there is one.
    void runTimedAction(System& system, Rectangle& rectangle, Mode& mode);
};

// The inherited elapsed time and time-out are not used.
class GwVariableTimeoutActionNode2 : public GwVariableTimeoutActionNode {
    VYNE_CLASS(GwVariableTimeoutActionNode2)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    Data* currentTime = nullptr;
    Data* ownTimeout = nullptr;
};

}  // namespace quor::vyne
