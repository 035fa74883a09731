/*
 * Each handler works through a pointer that streaming fills in, and does nothing when that pointer
 * is null. A function's answer is not passed on as the handler's own; it reaches the menu only
 * through result data.
 */
#include "menu/FunctionAction.h"

#include "menu/Data.h"
#include "menu/EventData.h"
#include "menu/Function.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(CallFunctionAction, Action, "quor::vyne::CallFunctionAction")
VYNE_DEFINE_CLASS(CallFunctionVariableAction, CallFunctionAction, "quor::vyne::CallFunctionVariableAction")
VYNE_DEFINE_CLASS(LastInputIndexAction, Action, "quor::vyne::LastInputIndexAction")

bool CallFunctionAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (function)
        function->call(system);
    return false;
}

bool CallFunctionAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamFunction(system, function, "Function", nullptr);
}

bool CallFunctionVariableAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (!function)
        return false;
    const bool answer = function->call(system);
    // The function has already run here, so without result data the answer is lost but the call
    // still counts.
    if (resultData)
        resultData->set(system, answer ? 1.0f : 0.0f);
    return false;
}

bool CallFunctionVariableAction::onStream(System& system, Stream& stream) {
    // The function is streamed before the result data, and loading depends on that order.
    return CallFunctionAction::onStream(system, stream) &&
           stream.streamData(system, resultData, "Result data", nullptr);
}

bool LastInputIndexAction::onEvent(System& system, Rectangle&, Mode&, EventData& event) {
    // Input 1 is stored as 0 and input 3 as 2; the test keeps 0 from being stored as -1.
    if (lastInputIndex && event.inputIndex != 0)
        lastInputIndex->set(system, static_cast<float>(event.inputIndex - 1));
    return false;
}

bool LastInputIndexAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, lastInputIndex, "Last input index", nullptr);
}

}  // namespace quor::vyne
