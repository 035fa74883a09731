#pragma once
// Leaves the rest of its chain unpainted while a data's value differs from a variable's; updates and
// searches go on as usual.
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class CullVariableNode : public Node {
    VYNE_CLASS(CullVariableNode)

public:
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
    Data* data = nullptr;
};

void registerCullVariableNodeClasses();

}  // namespace quor::vyne
