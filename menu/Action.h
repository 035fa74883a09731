#pragma once
// What menu content does when something happens. An action answers true when it consumed the event; the
// composites run their members by that answer. Actions refer to what they use without owning it.
#include "menu/Object.h"
#include "menu/ObjectList.h"

namespace quor::vyne {

class Mode;
struct Rectangle;
struct EventData;

class Action : public Object {
    VYNE_CLASS(Action)

public:
    virtual bool onEvent(System& /*system*/, Rectangle& /*rect*/, Mode& /*mode*/, EventData& /*event*/) {
        return false;
    }
};

// Runs its actions in order up to the first that consumes the event.
class ActionListAction : public Action {
    VYNE_CLASS(ActionListAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    ObjectList& actions() { return mActions; }

private:
    ObjectList mActions{Action::absoluteClass()};
};

// Runs both halves whatever the first answers.
class SplitAction : public Action {
    VYNE_CLASS(SplitAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Action* action1 = nullptr;
    Action* action2 = nullptr;
};

// Consumes the event and does nothing else: it ends an action list.
class RemoveEventAction : public Action {
    VYNE_CLASS(RemoveEventAction)

public:
    bool onEvent(System&, Rectangle&, Mode&, EventData&) override { return true; }
};

void registerActionClasses();

}  // namespace quor::vyne
