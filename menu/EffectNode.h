#pragma once
// Nodes that paint the rest of their chain through an effect. The kinds differ in when the effect applies
// and at what strength: always, by a variable, while shown or hidden, by the focus, or by the position of
// the Mode between two of its states. They refer to their effect and variable without owning them.
#include "menu/Node.h"

namespace quor::vyne {

class Data;
class Effect;

class EffectNode : public Node {
    VYNE_CLASS(EffectNode)

public:
    EffectNode() = default;
    explicit EffectNode(Effect* nodeEffect) : effect(nodeEffect) {}

    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onStream(System& system, Stream& stream) override;

    Effect* effect = nullptr;

protected:
    // Whether the effect applies to this paint, and at what strength.
    virtual bool strength(System& /*system*/, Mode& /*mode*/, EffectPipe& /*pipe*/, float& value) {
        value = 1.0f;
        return true;
    }
    // The always-on kinds put their effect into a free incoming link instead of pushing one.
    virtual bool usesFreeLink() const { return true; }
};

class VariableEffectNode : public EffectNode {
    VYNE_CLASS(VariableEffectNode)

public:
    using EffectNode::EffectNode;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
};

// Applies while the chain is not fully shown, the transition value as strength.
class TransitionalEffectNode : public EffectNode {
    VYNE_CLASS(TransitionalEffectNode)

public:
    using EffectNode::EffectNode;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
    bool usesFreeLink() const override { return false; }
};

class ShowEffectNode : public TransitionalEffectNode {
    VYNE_CLASS(ShowEffectNode)

public:
    using TransitionalEffectNode::TransitionalEffectNode;
    bool onCreate(System& system) override;
    bool onLoad(System& system, IStream& stream) override;
};

class TransitionalShowEffectNode : public TransitionalEffectNode {
    VYNE_CLASS(TransitionalShowEffectNode)

public:
    using TransitionalEffectNode::TransitionalEffectNode;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
};

class TransitionalHideEffectNode : public TransitionalEffectNode {
    VYNE_CLASS(TransitionalHideEffectNode)

public:
    using TransitionalEffectNode::TransitionalEffectNode;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
};

class FocusEffectNode : public EffectNode {
    VYNE_CLASS(FocusEffectNode)

public:
    using EffectNode::EffectNode;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
    bool usesFreeLink() const override { return false; }
};

class NotFocusEffectNode : public FocusEffectNode {
    VYNE_CLASS(NotFocusEffectNode)

public:
    using FocusEffectNode::FocusEffectNode;

protected:
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
};

// Applies while the Mode's position lies in [from, from + 1), mapped onto a range.
class RangeEffectNode : public EffectNode {
public:
    float minimum = 0.0f;
    float maximum = 1.0f;

protected:
    explicit RangeEffectNode(float from) : mFrom(from) {}
    bool strength(System& system, Mode& mode, EffectPipe& pipe, float& value) override;
    bool usesFreeLink() const override { return false; }
    bool streamRange(Stream& stream);

private:
    float mFrom = 1.0f;
};

class NormalToFocusEffectNode : public RangeEffectNode {
    VYNE_CLASS(NormalToFocusEffectNode)

public:
    NormalToFocusEffectNode() : RangeEffectNode(1.0f) {}
    explicit NormalToFocusEffectNode(Effect* nodeEffect) : NormalToFocusEffectNode() { effect = nodeEffect; }
};

class ExtendedNormalToFocusEffectNode : public NormalToFocusEffectNode {
    VYNE_CLASS(ExtendedNormalToFocusEffectNode)

public:
    using NormalToFocusEffectNode::NormalToFocusEffectNode;
    bool onStream(System& system, Stream& stream) override;
};

class FocusToPressedEffectNode : public RangeEffectNode {
    VYNE_CLASS(FocusToPressedEffectNode)

public:
    FocusToPressedEffectNode() : RangeEffectNode(2.0f) {}
    explicit FocusToPressedEffectNode(Effect* nodeEffect) : FocusToPressedEffectNode() { effect = nodeEffect; }
};

class ExtendedFocusToPressedEffectNode : public FocusToPressedEffectNode {
    VYNE_CLASS(ExtendedFocusToPressedEffectNode)

public:
    using FocusToPressedEffectNode::FocusToPressedEffectNode;
    bool onStream(System& system, Stream& stream) override;
};

void registerEffectNodeClasses();

}  // namespace quor::vyne
