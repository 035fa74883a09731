#pragma once
// Leaves that turn events into actions. The kinds differ only in the condition under which they run their
// action: none, an event filter, a non-zero variable, both, an if/else on a variable, or elapsed time. They
// refer to what they use without owning it.
#include <cstdint>

#include "menu/Node.h"

namespace quor::vyne {

class Action;
class Data;
class Event;

class ActionNode : public Node {
    VYNE_CLASS(ActionNode)

public:
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    using Node::onEvent;
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Action* action = nullptr;

protected:
    // False when there is no action.
    bool runAction(System& system, Action* which, Rectangle& rectangle, Mode& mode, EventData& event);
    // Adds the step; at the timeout restarts from 0 and runs the action with an empty record.
    void advanceTimeout(System& system, Mode& mode, Rectangle& rectangle, float seconds, float& elapsed, float timeout);
};

class IfElseEventActionNode : public ActionNode {
    VYNE_CLASS(IfElseEventActionNode)

public:
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    Action* elseAction = nullptr;
    Event* event = nullptr;
};

class CullEventActionNode : public ActionNode {
    VYNE_CLASS(CullEventActionNode)

public:
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Event* event = nullptr;
};

class CullVariableActionNode : public ActionNode {
    VYNE_CLASS(CullVariableActionNode)

public:
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
};

class CullVariableAndEventActionNode : public ActionNode {
    VYNE_CLASS(CullVariableAndEventActionNode)

public:
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    Event* event = nullptr;
};

class TimeoutActionNode : public ActionNode {
    VYNE_CLASS(TimeoutActionNode)

public:
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onEvent(System&, Rectangle&, Mode&, EventData&) override { return false; }
    bool onStream(System& system, Stream& stream) override;

    float timeout = 30.0f;

private:
    float mElapsed = 0.0f;
};

class CullEventTimeoutActionNode : public CullEventActionNode {
    VYNE_CLASS(CullEventTimeoutActionNode)

public:
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    float timeout = 30.0f;

private:
    float mElapsed = 0.0f;
};

// An old kind kept so that old menu files still load; each load says so.
class CullActionNode : public ActionNode {
    VYNE_CLASS(CullActionNode)

public:
    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    bool onLoad(System& system, IStream& stream) override;

    std::uint8_t eventType = 1;
    int eventValue = 1;
};

void registerActionNodeClasses();

}  // namespace quor::vyne
