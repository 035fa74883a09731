#pragma once
// The first part of both turret aim entries: the aim vector of the operated gun's active weapon at the aim
// statement's target, from the statement's ballistic aim or, failing that, the plain direction to the target.
// Seated-gun aims and aircraft aims both serve, so a fixed gun can be steered onto a target.
#include "core/Matrix4.h"

namespace quor::gw::ai {

class Bot;
class IAimStatement;
class IPIControlInfo;
class Information;
class Weapon;

struct TurretAim {
    Information* equipment = nullptr;
    Weapon* weapon = nullptr;
    IPIControlInfo* controls = nullptr;
    quor::tal2::Mat4 transformation;  // the weapon's, its position in row 3
    quor::tal2::Vec3 aim{0.0f, 0.0f, 0.0f};
};

// False when the statement ended here: by its break condition (ok and finished), or failed (ok false,
// finished true) without equipment, control-info view, armament, active weapon or any aim; both leave the
// horizontal aim error at pi. True with finished false and the aim filled in.
bool computeTurretAim(IAimStatement& statement, Bot* bot, bool& ok, bool& finished, TurretAim& out);

}  // namespace quor::gw::ai
