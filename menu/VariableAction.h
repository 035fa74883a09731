#pragma once
// Actions that write data: copy a value or a text, toggle a flag, step a number within a limit, write one
// element of an indexed data, or, on the update tick of an action node, move a number towards a target
// (linearly, or braking near it).
#include "menu/Action.h"

namespace quor::vyne {

class Data;

class SetVariableAction : public Action {
    VYNE_CLASS(SetVariableAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    Data* data = nullptr;
};

class SetStringAction : public Action {
    VYNE_CLASS(SetStringAction)

public:
    static constexpr int kTextSize = 1024;

    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    Data* data = nullptr;
};

class ToggleVariableAction : public Action {
    VYNE_CLASS(ToggleVariableAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
};

class ModifyVariableAction : public Action {
    VYNE_CLASS(ModifyVariableAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    float modifyValue = 0.0f;
    float limitValue = 0.0f;
};

class SetVariableSoftAction : public SetVariableAction {
    VYNE_CLASS(SetVariableSoftAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    float speed = 100.0f;

protected:
    // The distance to move in a step of that length with that gap left to the target.
    virtual float step(float seconds, float /*gap*/) const { return seconds * speed; }
};

class SetVariableSineAction : public SetVariableSoftAction {
    VYNE_CLASS(SetVariableSineAction)

public:
    bool onStream(System& system, Stream& stream) override;

    float brakingDistance = 0.0f;

protected:
    float step(float seconds, float gap) const override;
};

// An old name of the sine action; each creation and load says so.
class SetVariableSinusAction : public SetVariableSineAction {
    VYNE_CLASS(SetVariableSinusAction)

public:
    bool onCreate(System& system) override;
    bool onLoad(System& system, IStream& stream) override;
};

class SetVariableArrayAction : public SetVariableAction {
    VYNE_CLASS(SetVariableArrayAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* index = nullptr;
};

void registerVariableActionClasses();

}  // namespace quor::vyne
