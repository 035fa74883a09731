/*
 * Paints by altering what the rest of the effect chain sees, then calling handOn, and leaves the
 * quad's vertices alone. The clip effects lend the paint data a window for the length of that
 * call; the moving one only supplies a different window. The split builds temporary links on the
 * stack, so they are valid only until handOn returns.
 */
#include "menu/ClipEffect.h"

#include <cmath>

#include "menu/EffectPipe.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ClipEffect, Effect, "quor::vyne::ClipEffect")
VYNE_DEFINE_CLASS(MoveClipEffect, ClipEffect, "quor::vyne::MoveClipEffect")
VYNE_DEFINE_CLASS(SplitEffect, Effect, "quor::vyne::SplitEffect")

namespace {

// A link with the values of another, its own effect and next.
EffectPipe linkLike(const EffectPipe& link, Effect* effect, EffectPipe* next) {
    EffectPipe copy = link;
    copy.effect = effect;
    copy.next = next;
    return copy;
}

}  // namespace

bool ClipEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && clipRectangle.stream(stream);
}

bool ClipEffect::paintQuad(System&, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    Rectangle* const previous = data.clipRect;
    Rectangle own = window(link);
    // The window replaces the one in force. It points at a local, so the previous pointer must be
    // back in place before this returns.
    data.clipRect = &own;
    const bool result = handOn(data, link.next);
    data.clipRect = previous;
    return result;
}

bool MoveClipEffect::onStream(System& system, Stream& stream) {
    return ClipEffect::onStream(system, stream) && stream.streamFloat(moveLength, "Move length") &&
           stream.streamFloat(moveDirection, "Move direction");
}

Rectangle MoveClipEffect::window(const EffectPipe& link) const {
    // Full strength leaves the window at rest. With moveLength 100, direction 0 (radians) and
    // strength 0.25, s is 75 and the window sits 75 to the left.
    const float s = moveLength * (1.0f - link.effectValue);
    Rectangle moved = clipRectangle;
    moved.position.x += -std::cos(moveDirection) * s;
    moved.position.y += std::sin(moveDirection) * s;
    return moved;
}

bool SplitEffect::onUpdate(System& system, float seconds) {
    return QuadEffect::onUpdate(system, seconds) && Effect::update(system, effect1, seconds) &&
           Effect::update(system, effect2, seconds);
}

bool SplitEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && stream.streamEffect(system, effect1, "Effect 1", nullptr) &&
           stream.streamEffect(system, effect2, "Effect 2", nullptr);
}

bool SplitEffect::paintQuad(System&, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    if (effect1 && effect2) {
        // Built back to front: second runs effect2 and leads to first, which runs effect1 and
        // leads to the old next link.
        EffectPipe first = linkLike(link, effect1, link.next);
        EffectPipe second = linkLike(link, effect2, &first);
        return handOn(data, &second);
    }
    if (effect1 || effect2) {
        EffectPipe only = linkLike(link, effect1 ? effect1 : effect2, link.next);
        return handOn(data, &only);
    }
    return handOn(data, link.next);
}

void registerClipEffectClasses() {
    ClipEffect::absoluteClass();
    SplitEffect::absoluteClass();
    MoveClipEffect::absoluteClass();
}

}  // namespace quor::vyne
