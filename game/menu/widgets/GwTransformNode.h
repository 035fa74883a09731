#pragma once
// Transforms whose child rectangle follows menu data, read after streaming and at every update:
// GwTransformNode takes the child's position from "X" and "Y" data and its size from fixed numbers,
// GwTransformNodeSize the position from fixed numbers and the size from "Width" and "Height" data. The child
// lies under a Mode of its own, as in the framework's transform, whose position, size and child they use.
#include "menu/TransformNode.h"

namespace quor::vyne {

class Data;

class GwTransformNode : public TransformNode {
    VYNE_CLASS(GwTransformNode)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    Data* xSource = nullptr;
    Data* ySource = nullptr;
    Data* widthSource = nullptr;
    Data* heightSource = nullptr;

protected:
    // Each source that is set replaces its number.
    void readSources(System& system);
};

class GwTransformNodeSize : public GwTransformNode {
    VYNE_CLASS(GwTransformNodeSize)

public:
    bool onStream(System& system, Stream& stream) override;
};

}  // namespace quor::vyne
