#include "menu/EffectNode.h"

#include "menu/Data.h"
#include "menu/Effect.h"
#include "menu/EffectPipe.h"
#include "menu/Mode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(EffectNode, Node, "quor::vyne::EffectNode")
VYNE_DEFINE_CLASS(VariableEffectNode, EffectNode, "quor::vyne::VariableEffectNode")
VYNE_DEFINE_CLASS(TransitionalEffectNode, EffectNode, "quor::vyne::TransitionalEffectNode")
VYNE_DEFINE_CLASS(ShowEffectNode, EffectNode, "quor::vyne::ShowEffectNode")
VYNE_DEFINE_CLASS(TransitionalShowEffectNode, EffectNode, "quor::vyne::TransitionalShowEffectNode")
VYNE_DEFINE_CLASS(TransitionalHideEffectNode, EffectNode, "quor::vyne::TransitionalHideEffectNode")
VYNE_DEFINE_CLASS(FocusEffectNode, EffectNode, "quor::vyne::FocusEffectNode")
VYNE_DEFINE_CLASS(NotFocusEffectNode, EffectNode, "quor::vyne::NotFocusEffectNode")
VYNE_DEFINE_CLASS(NormalToFocusEffectNode, EffectNode, "quor::vyne::NormalToFocusEffectNode")
VYNE_DEFINE_CLASS(ExtendedNormalToFocusEffectNode, NormalToFocusEffectNode,
    "quor::vyne::ExtendedNormalToFocusEffectNode")
VYNE_DEFINE_CLASS(FocusToPressedEffectNode, EffectNode, "quor::vyne::FocusToPressedEffectNode")
VYNE_DEFINE_CLASS(ExtendedFocusToPressedEffectNode, FocusToPressedEffectNode,
    "quor::vyne::ExtendedFocusToPressedEffectNode")

namespace {

constexpr const char* kShowWarning =
    "Vyne: Warning: ShowEffectNode is deprecated and will be removed, use TransitionalEffectNode instead!\r\n";

}  // namespace

bool EffectNode::onUpdate(System& system, Mode&, Rectangle&, float seconds) {
    return Effect::update(system, effect, seconds);
}

void EffectNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    float value = 1.0f;
    if (!effect || !strength(system, mode, pipe, value)) {
        Node::iteratePaint(system, mode, rectangle, clip, pipe);
        return;
    }
    if (usesFreeLink() && !pipe.effect) {
        pipe.effect = effect;
        pipe.effectValue = value;
        Node::iteratePaint(system, mode, rectangle, clip, pipe);
        pipe.effect = nullptr;
        return;
    }
    EffectPipe link(&pipe, effect, value);
    Node::iteratePaint(system, mode, rectangle, clip, link);
}

bool EffectNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamEffect(system, effect, "Effect", nullptr);
}

bool VariableEffectNode::strength(System& system, Mode&, EffectPipe&, float& value) {
    value = variable ? variable->value(system) : 1.0f;
    return true;
}

bool VariableEffectNode::onStream(System& system, Stream& stream) {
    return EffectNode::onStream(system, stream) && stream.streamData(system, variable, "Effect level", nullptr);
}

bool TransitionalEffectNode::strength(System&, Mode&, EffectPipe& pipe, float& value) {
    value = pipe.transitionValue;
    return pipe.transitionValue != 1.0f;
}

bool ShowEffectNode::onCreate(System& system) {
    if (!TransitionalEffectNode::onCreate(system))
        return false;
    system.printf("%s", kShowWarning);
    return true;
}

bool ShowEffectNode::onLoad(System& system, IStream& stream) {
    system.printf("%s", kShowWarning);
    return TransitionalEffectNode::onLoad(system, stream);
}

bool TransitionalShowEffectNode::strength(System& system, Mode& mode, EffectPipe& pipe, float& value) {
    return pipe.transitionDirection == 1.0f && TransitionalEffectNode::strength(system, mode, pipe, value);
}

bool TransitionalHideEffectNode::strength(System& system, Mode& mode, EffectPipe& pipe, float& value) {
    return pipe.transitionDirection == -1.0f && TransitionalEffectNode::strength(system, mode, pipe, value);
}

bool FocusEffectNode::strength(System&, Mode& mode, EffectPipe&, float& value) {
    value = 1.0f;
    return mode.focused();
}

bool NotFocusEffectNode::strength(System&, Mode& mode, EffectPipe&, float& value) {
    value = 1.0f;
    return !mode.focused();
}

bool RangeEffectNode::strength(System&, Mode& mode, EffectPipe&, float& value) {
    const float s = mode.position();
    if (s < mFrom || s >= mFrom + 1.0f)
        return false;
    value = minimum + (s - mFrom) * (maximum - minimum);
    return true;
}

bool RangeEffectNode::streamRange(Stream& stream) {
    return stream.streamFloat(minimum, "Min value") && stream.streamFloat(maximum, "Max value");
}

bool ExtendedNormalToFocusEffectNode::onStream(System& system, Stream& stream) {
    return NormalToFocusEffectNode::onStream(system, stream) && streamRange(stream);
}

bool ExtendedFocusToPressedEffectNode::onStream(System& system, Stream& stream) {
    return FocusToPressedEffectNode::onStream(system, stream) && streamRange(stream);
}

void registerEffectNodeClasses() {
    EffectNode::absoluteClass();
    FocusEffectNode::absoluteClass();
    FocusToPressedEffectNode::absoluteClass();
    NormalToFocusEffectNode::absoluteClass();
    NotFocusEffectNode::absoluteClass();
    ShowEffectNode::absoluteClass();
    TransitionalEffectNode::absoluteClass();
    TransitionalHideEffectNode::absoluteClass();
    TransitionalShowEffectNode::absoluteClass();
    VariableEffectNode::absoluteClass();
    ExtendedFocusToPressedEffectNode::absoluteClass();
    ExtendedNormalToFocusEffectNode::absoluteClass();
}

}  // namespace quor::vyne
