#pragma once
// Nodes that change the rectangle the passes carry for what lies below them: a transform places a child
// chain at an offset and a fixed size under a Mode of its own (a window is one by another name, a drag
// window one the pointer drags); a translate node shifts the rest of its chain by two data, a zoom node
// moves it in depth by one. Data are read anew in every pass.
#include "menu/Mode.h"
#include "menu/Node.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class Data;

class TransformNode : public Node {
    VYNE_CLASS(TransformNode)

public:
    int nextNodeCount() override { return 2; }
    Node*& nextNode(int index) override { return index == 1 ? transformedNode : Node::nextNode(index); }
    void setNextNode(int index, Node* node) override;
    Mode* mode() override { return &mChildMode; }

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void iterateFlushCache() override;
    bool onStream(System& system, Stream& stream) override;

    Coordinate2& position() { return mPosition; }
    Coordinate2& size() { return mSize; }
    // The rectangle the child chain lies in, under the given one.
    Rectangle transformed(const Rectangle& rectangle) const;

    Node* transformedNode = nullptr;

private:
    Coordinate2 mPosition;
    Coordinate2 mSize{20.0f, 20.0f};
    Mode mChildMode{Mode::NORMAL, Mode::NORMAL, false};
};

class WindowNode : public TransformNode {
    VYNE_CLASS(WindowNode)
};

class DragWindowNode : public WindowNode {
    VYNE_CLASS(DragWindowNode)

public:
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    bool onButtonRelease(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    bool onPointerMove(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPointerMoveOutside(System& system, Rectangle& rectangle, Mode& mode) override;

    bool dragging() const { return mDragging; }

private:
    bool follow(System& system);

    Coordinate2 mDragOrigin;
    bool mDragging = false;
};

class TranslateNode : public Node {
    VYNE_CLASS(TranslateNode)

public:
    Mode* mode() override { return &mMode; }
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    Data* xData = nullptr;
    Data* yData = nullptr;

private:
    Rectangle shifted(System& system, const Rectangle& rectangle) const;

    Mode mMode{Mode::NORMAL, Mode::NORMAL, false};
};

class ZoomNode : public Node {
    VYNE_CLASS(ZoomNode)

public:
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    Data* zData = nullptr;

private:
    Rectangle zoomed(System& system, const Rectangle& rectangle) const;
};

void registerTransformNodeClasses();

}  // namespace quor::vyne
