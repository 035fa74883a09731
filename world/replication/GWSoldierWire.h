#pragma once
// What the soldier networkable's writer, reader and prediction share: the quanta and widths of its fields,
// the baseline record, the angles' ranges from the template, the animation states' range and the first
// active kit part.
#include "core/Vector.h"

#include <array>

namespace quor::tal2::world {

class ActiveKitPart;
class GWSoldier;

namespace soldierwire {

inline constexpr float kSoldierPositionScale = 0.001f;
inline constexpr float kSoldierSpeedScale = 0.001f;
inline constexpr float kSoldierFineScale = 0.0001f;  // accelerations and frictions
inline constexpr int kSoldierAngleBits = 16;
// Bit 15 of the state bits is not sent.
inline constexpr unsigned int kSentStateBits = 0x7FFF;

// The 18 floats of the baseline record; all zero when there is no baseline, so the vectors are sent
// relative to nothing.
struct BaseLineRecord {
    enum : int { Position = 0, Speed = 3, Acceleration = 6, Friction = 9, Rotation = 12, Pitch = 16, Turn = 17 };
    Vec3 vector(int first) const { return Vec3(floats[first], floats[first + 1], floats[first + 2]); }
    float floats[18] = {};
};
BaseLineRecord readRecord(const unsigned char* at);

// The larger magnitude of the template's two limits: the range of the replicated turn and pitch angles.
float turnRange(const GWSoldier& soldier);
float pitchRange(const GWSoldier& soldier);
// The last state of the active animation state machine (0 for a machine with at most one state); false,
// with max 0 and "No animstatemachine found" on the error channel, without a machine.
bool stateRange(unsigned int& max);

ActiveKitPart* firstActiveKitPart(GWSoldier& soldier);

}  // namespace soldierwire

}  // namespace quor::tal2::world
