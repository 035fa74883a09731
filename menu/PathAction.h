#pragma once
// Actions that switch menu pages on path nodes: send one to a page, push a page on a stack path node while
// remembering the one left, or go back to the page remembered last. The timings travel with each action.
#include "menu/Action.h"

namespace quor::vyne {

class Node;

class SetPathAction : public Action {
    VYNE_CLASS(SetPathAction)

public:
    SetPathAction() = default;
    SetPathAction(Node* path, Node* destinationNode) : pathNode(path), destination(destinationNode) {}

    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Node* pathNode = nullptr;
    Node* destination = nullptr;
    float inTime = 1.0f;
    float outTime = 1.0f;
    float inWaitTime = 0.0f;
    float outWaitTime = 0.0f;
    bool paintOutOverIn = false;

protected:
    bool streamTimes(Stream& stream);
};

class PushPathAction : public SetPathAction {
    VYNE_CLASS(PushPathAction)

public:
    using SetPathAction::SetPathAction;
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
};

class PopPathAction : public SetPathAction {
    VYNE_CLASS(PopPathAction)

public:
    explicit PopPathAction(Node* path = nullptr) : SetPathAction(path, nullptr) {}
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
};

void registerPathActionClasses();

}  // namespace quor::vyne
