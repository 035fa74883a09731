/*
 * Paints the rest of the chain when the two data compare equal, and overrides no other pass.
 */
#include "menu/engine/CullVariableNode.h"

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(CullVariableNode, Node, "quor::vyne::CullVariableNode")

void CullVariableNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip,
    EffectPipe& pipe) {
    // With either pointer unset the chain is painted. The floats must match exactly, and a NaN on
    // either side hides the chain.
    if (variable && data && data->value(system) != variable->value(system))
        return;
    Node::iteratePaint(system, mode, rectangle, clip, pipe);
}

bool CullVariableNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr) &&
           stream.streamData(system, data, "Data", nullptr);
}

void registerCullVariableNodeClasses() { CullVariableNode::absoluteClass(); }

}  // namespace quor::vyne
