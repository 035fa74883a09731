/*
 * Runs menu actions that are made up of other actions and passes their members through a Stream.
 * An event is handed down by onEvent, and the answer comes back up: a list stops at the first
 * true, while a split asks both halves and joins their answers.
 */
#include "menu/Action.h"

#include "menu/FunctionAction.h"
#include "menu/SoundAction.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Action, Object, "quor::vyne::Action")
VYNE_DEFINE_CLASS(ActionListAction, Action, "quor::vyne::ActionListAction")
VYNE_DEFINE_CLASS(SplitAction, Action, "quor::vyne::SplitAction")
VYNE_DEFINE_CLASS(RemoveEventAction, Action, "quor::vyne::RemoveEventAction")

bool ActionListAction::onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) {
    for (List::Handle h = mActions.firstHandle(); h != 0; h = mActions.nextHandle(h)) {
        // An entry for which the cast gives null is passed over, and the list goes on.
        auto* action = classCast<Action>(mActions.objectFromHandle(h));
        if (action && action->onEvent(system, rect, mode, event))
            return true;
    }
    return false;
}

bool ActionListAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamList(system, mActions, "Action list");
}

bool SplitAction::onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) {
    // Each half has its own statement because a single || expression would skip the second half
    // once the first had consumed the event.
    const bool first = action1 && action1->onEvent(system, rect, mode, event);
    const bool second = action2 && action2->onEvent(system, rect, mode, event);
    return first || second;
}

bool SplitAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamAction(system, action1, "Action 1", nullptr) &&
           stream.streamAction(system, action2, "Action 2", nullptr);
}

void registerActionClasses() {
    Action::absoluteClass();
    ActionListAction::absoluteClass();
    SplitAction::absoluteClass();
    RemoveEventAction::absoluteClass();
    CallFunctionAction::absoluteClass();
    CallFunctionVariableAction::absoluteClass();
    LastInputIndexAction::absoluteClass();
    SoundAction::absoluteClass();
    VolumedSoundAction::absoluteClass();
}

}  // namespace quor::vyne
