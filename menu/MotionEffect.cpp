/*
 * Changes a quad's corners on its way down an effect chain, by amounts worked out from Data and
 * the strength in link.effectValue. The slides take over paintQuad, because the clip has to travel
 * with the quad and be put back afterwards; the turns only supply change. The derived classes
 * replace one step each, the easing curve or the point turned about, and inherit the rest.
 */
#include "menu/MotionEffect.h"

#include <cmath>

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(MoveEffect, Effect, "quor::vyne::MoveEffect")
VYNE_DEFINE_CLASS(SinMoveEffect, MoveEffect, "quor::vyne::SinMoveEffect")
VYNE_DEFINE_CLASS(RotateEffect, Effect, "quor::vyne::RotateEffect")
VYNE_DEFINE_CLASS(RotateAroundCoordinateEffect, RotateEffect, "quor::vyne::RotateAroundCoordinateEffect")

bool MoveEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && stream.streamData(system, length, "Move length", nullptr) &&
           stream.streamData(system, direction, "Move direction", nullptr);
}

// The angle is in radians and the offset leads back against it. With direction 0, length 100 and
// strength 0.25, remaining gives 0.75, so the quad sits 75 to the left; at strength 1 it is in
// place.
bool MoveEffect::paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    const float d = valueOr(system, direction, 0);
    const float s = valueOr(system, length, 0) * remaining(link.effectValue);
    const float dx = -std::cos(d) * s, dy = std::sin(d) * s;
    for (Vertex& v : data.vertices) {
        v.x += dx;
        v.y += dy;
    }
    Rectangle* const clip = data.clipRect;
    if (!clip)
        return handOn(data, link.next);
    // The quad stays inside its clip, moved with it for the rest of the chain only.
    Rectangle moved = *clip;
    moved.position.x += dx;
    moved.position.y += dy;
    data.clipRect = &moved;
    const bool result = handOn(data, link.next);
    // The pointer must be restored before returning, since moved is a local that ends with this
    // call.
    data.clipRect = clip;
    return result;
}

// Falls quickly at first and flattens near the end: strength 0.5 leaves about 0.29 of the length,
// where the linear slide leaves 0.5.
float SinMoveEffect::remaining(float strength) const {
    // The product is formed in single precision, with this constant.
    const float angle = 1.57075f * strength;
    return 1.0f - std::sin(angle);
}

bool RotateEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && stream.streamData(system, startAngle, "Start angle", nullptr) &&
           stream.streamData(system, angleMultiplier, "Angle multiplyer", nullptr);
}

Coordinate2 RotateEffect::centre(System&, const PaintData& data) {
    Coordinate3 average;
    data.averageCoordinate(average);
    return Coordinate2{average.x, average.y};
}

// A start of 0.5 with multiplier 2 at strength 0.25 turns by 0.5 + 2 * 0.25 = 1. The virtual
// centre decides the pivot.
void RotateEffect::change(System& system, PaintData& data, EffectPipe& link) {
    const float angle = valueOr(system, startAngle, 0) + valueOr(system, angleMultiplier, 0) * link.effectValue;
    data.rotateZ(centre(system, data), angle);
}

bool RotateAroundCoordinateEffect::onStream(System& system, Stream& stream) {
    return RotateEffect::onStream(system, stream) && stream.streamData(system, x, "X", nullptr) &&
           stream.streamData(system, y, "Y", nullptr);
}

// The pivot ignores the quad, so a quad away from that point swings around it instead of turning
// on the spot.
Coordinate2 RotateAroundCoordinateEffect::centre(System& system, const PaintData&) {
    return Coordinate2{valueOr(system, x, 0), valueOr(system, y, 0)};
}

void registerMotionEffectClasses() {
    MoveEffect::absoluteClass();
    RotateEffect::absoluteClass();
    RotateAroundCoordinateEffect::absoluteClass();
    SinMoveEffect::absoluteClass();
}

}  // namespace quor::vyne
