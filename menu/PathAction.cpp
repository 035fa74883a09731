/*
 * Turns an event into a call on a path node: each onEvent casts the stored node to the kind it
 * needs, passes on the timings and returns false whether or not the cast succeeded. The node then
 * only notes the request, and the visible move starts in its next update. The three actions share
 * the fields and streamTimes() of the first, but each streams its own node references.
 */
#include "menu/PathAction.h"

#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SetPathAction, Action, "quor::vyne::SetPathAction")
VYNE_DEFINE_CLASS(PushPathAction, SetPathAction, "quor::vyne::PushPathAction")
VYNE_DEFINE_CLASS(PopPathAction, SetPathAction, "quor::vyne::PopPathAction")

bool SetPathAction::onEvent(System&, Rectangle&, Mode&, EventData&) {
    // setPath is virtual, so on a StackPathNode this also empties the remembered destinations. A
    // null destination is passed on and leads to an empty path node.
    if (auto* path = classCast<PathNode>(pathNode))
        path->setPath(classCast<NameNode>(destination), inTime, outTime, inWaitTime, outWaitTime, paintOutOverIn);
    return false;
}

// The order of the fields is part of the streamed layout for all three actions; a failure skips
// the fields after it.
bool SetPathAction::streamTimes(Stream& stream) {
    return stream.streamFloat(inTime, "In time") && stream.streamFloat(outTime, "Out time") &&
           stream.streamFloat(inWaitTime, "In wait time") && stream.streamFloat(outWaitTime, "Out wait time") &&
           stream.streamBool(paintOutOverIn, "Paint outnode over innode");
}

bool SetPathAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) &&
           stream.streamNode(system, pathNode, "Path node", PathNode::absoluteClass()) &&
           stream.streamNode(system, destination, "Destination node", NameNode::absoluteClass()) && streamTimes(stream);
}

bool PushPathAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (auto* stack = classCast<StackPathNode>(pathNode))
        stack->insertPath(system, classCast<NameNode>(destination), inTime, outTime, inWaitTime, outWaitTime,
            paintOutOverIn);
    return false;
}

// Starts from Object::onStream, not SetPathAction's version, which would stream the node
// references a second time and accept any PathNode.
bool PushPathAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) &&
           stream.streamNode(system, pathNode, "Stack path node", StackPathNode::absoluteClass()) &&
           stream.streamNode(system, destination, "Destination node", NameNode::absoluteClass()) && streamTimes(stream);
}

bool PopPathAction::onEvent(System&, Rectangle&, Mode&, EventData&) {
    // A plain PathNode has no stack, so the cast yields null and nothing happens.
    if (auto* stack = classCast<StackPathNode>(pathNode))
        stack->removePath(inTime, outTime, inWaitTime, outWaitTime, paintOutOverIn, 1);
    return false;
}

// No destination is streamed, because the stack supplies it.
bool PopPathAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) &&
           stream.streamNode(system, pathNode, "Stack path node", StackPathNode::absoluteClass()) &&
           streamTimes(stream);
}

void registerPathActionClasses() {
    SetPathAction::absoluteClass();
    PushPathAction::absoluteClass();
    PopPathAction::absoluteClass();
}

}  // namespace quor::vyne
