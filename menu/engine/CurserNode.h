#pragma once
// Nodes that hand the rest of their chain a rectangle made from the incoming one and data: a box centred on
// a point given relative to it, or the rectangle scaled. Paint, update and searches all use it.
#include "menu/Node.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class Data;

class ReshapingNode : public Node {
public:
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    // What the rest of the chain lies in; data are read anew in every pass.
    virtual Rectangle handedOn(System& system, const Rectangle& rectangle) = 0;
};

// A box of width x height data centred at (x, y) data, given as fractions of the incoming rectangle.
class CurserNode : public ReshapingNode {
    VYNE_CLASS(CurserNode)

public:
    Rectangle handedOn(System& system, const Rectangle& rectangle) override;
    bool onStream(System& system, Stream& stream) override;

    Data* width = nullptr;
    Data* height = nullptr;
    Data* x = nullptr;
    Data* y = nullptr;
};

// The incoming rectangle with its size multiplied by two data.
class ScaleNode : public ReshapingNode {
    VYNE_CLASS(ScaleNode)

public:
    Rectangle handedOn(System& system, const Rectangle& rectangle) override;
    bool onStream(System& system, Stream& stream) override;

    Data* widthScale = nullptr;
    Data* heightScale = nullptr;
};

void registerCurserNodeClasses();

}  // namespace quor::vyne
