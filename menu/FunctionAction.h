#pragma once
// Actions that call a host function or record where an input came from. None consumes the event.
#include "menu/Action.h"

namespace quor::vyne {

class Function;
class Data;

// Calls its function, discarding the answer.
class CallFunctionAction : public Action {
    VYNE_CLASS(CallFunctionAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Function* function = nullptr;
};

// Calls its function and writes the answer, 1 or 0, into its result data.
class CallFunctionVariableAction : public CallFunctionAction {
    VYNE_CLASS(CallFunctionVariableAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* resultData = nullptr;
};

// Writes the input source counted from 0; events the framework made (input index 0) leave it alone.
class LastInputIndexAction : public Action {
    VYNE_CLASS(LastInputIndexAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* lastInputIndex = nullptr;
};

}  // namespace quor::vyne
