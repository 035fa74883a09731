#pragma once
// The first part of both turret aim entries: the aim vector of the operated gun's active weapon at the aim
// statement's target, from the statement's ballistic aim or, failing that, the plain direction to the target.
// Seated-gun aims and aircraft aims both serve, so a fixed gun can be steered onto a target.
#include "core/Matrix4.h"

namespace quor::gw::ai {

class BAPAAimAt;
class BAPAAimAt3d;
class BAPCondition;
class BAPStatement;
class Bot;
class IPIControlInfo;
class Information;
class Weapon;

// An aim statement of either family as the turret entries use it. The aim errors (radians) stay in the
// statement between ticks: in the first two entry angles of a seated-gun aim, in the first two entry floats
// of an aircraft aim (horizontal first).
class TurretAimStatement {
public:
    // False, with ok false and finished true, for a statement of neither family.
    bool read(BAPStatement* statement, const char* entry, bool& ok, bool& finished);
    BAPCondition* getBreakCondition() const;
    bool getVectorToTarget(const quor::tal2::Pos3& from, quor::tal2::Vec3& out);
    void getPredictedPosition(quor::tal2::Pos3& out);
    float& horizontalError();
    float& verticalError();
    // The family's own ballistic aim for the weapon moving at the speed.
    bool getAimVec(Weapon& weapon, const quor::tal2::Mat4& transformation, const quor::tal2::Vec3& speed, Bot* bot,
        quor::tal2::Vec3& aim);

private:
    BAPAAimAt* mSeated = nullptr;
    BAPAAimAt3d* mAircraft = nullptr;
};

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
bool computeTurretAim(TurretAimStatement& statement, Bot* bot, bool& ok, bool& finished, TurretAim& out);

}  // namespace quor::gw::ai
