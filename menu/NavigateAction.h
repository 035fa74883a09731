#pragma once
// Actions that step through a navigate tree: move the focus's current child among its siblings, move the
// focus in or out, and run the action of the entry reached. A tree of another kind is left alone.
#include "menu/Action.h"

namespace quor::vyne {

class NavigateTree;
class Tree;

class NavigateAction : public Action {
    VYNE_CLASS(NavigateAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Tree* tree = nullptr;

protected:
    virtual void navigate(System& /*system*/, NavigateTree& /*tree*/, Rectangle& /*rect*/, Mode& /*mode*/) {}
};

#define VYNE_NAVIGATE_ACTION(T)                                                                  \
    class T : public NavigateAction {                                                            \
        VYNE_CLASS(T)                                                                            \
                                                                                                 \
    protected:                                                                                   \
        void navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) override; \
    };

VYNE_NAVIGATE_ACTION(NavigateNextSiblingAction)
VYNE_NAVIGATE_ACTION(NavigatePreviousSiblingAction)
VYNE_NAVIGATE_ACTION(NavigateFirstSiblingAction)
VYNE_NAVIGATE_ACTION(NavigateLastSiblingAction)
VYNE_NAVIGATE_ACTION(NavigateParentAction)
VYNE_NAVIGATE_ACTION(NavigateChildAction)
VYNE_NAVIGATE_ACTION(NavigateRunAction)
VYNE_NAVIGATE_ACTION(NavigateRunAndChildAction)
VYNE_NAVIGATE_ACTION(NavigateChildAndRunAction)
VYNE_NAVIGATE_ACTION(NavigateParentAndRunAction)

#undef VYNE_NAVIGATE_ACTION

class NavigateSiblingIndexAction : public NavigateAction {
    VYNE_CLASS(NavigateSiblingIndexAction)

public:
    bool onStream(System& system, Stream& stream) override;

    int index = 0;

protected:
    void navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) override;
};

void registerNavigateActionClasses();

}  // namespace quor::vyne
