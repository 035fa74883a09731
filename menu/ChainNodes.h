#pragma once
// Small nodes that change how the rest of their chain is painted, updated or reached, painting nothing of
// their own: a clip to the node's rectangle, a fade under a variable, a Mode that follows a variable between
// enabled and disabled, and a pointer moved to a position the data give. Data are referred to, not owned.
#include "menu/Mode.h"
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class ClipNode : public Node {
    VYNE_CLASS(ClipNode)

public:
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
};

class CullNode : public Node {
    VYNE_CLASS(CullNode)

public:
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    float visibility() const { return mVisibility; }

    Data* data = nullptr;
    float inTime = 0.0f;
    float outTime = 0.0f;

private:
    bool hidden(System& system) const;

    float mVisibility = 0.0f;
};

class DisableNode : public Node {
    VYNE_CLASS(DisableNode)

public:
    Mode* mode() override { return &mMode; }
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;
    bool onLoad(System& system, IStream& stream) override;

    bool enabled() const { return mEnabled; }

    Data* disableData = nullptr;

private:
    bool mEnabled = true;
    Mode mMode{Mode::NORMAL, Mode::NORMAL, false};
};

class FocusNode : public Node {
    VYNE_CLASS(FocusNode)

public:
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    Data* focusX = nullptr;
    Data* focusY = nullptr;

private:
    // Runs a pass of the node base with the pointer at the focus position, then puts the pointer back.
    template <class Pass>
    auto atFocus(System& system, Pass pass);
};

void registerChainNodeClasses();

}  // namespace quor::vyne
