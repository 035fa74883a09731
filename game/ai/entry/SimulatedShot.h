#pragma once
// The outcome of one shot at a bot that runs at reduced detail, drawn instead of simulated: the strength
// ratio of weapon and target and the bots' skill make a hit likely, a hit registers damage with the bot
// manager, tells the target it is under fire and shows the impact on it; a miss lands near the target and
// shows only when it comes down near the ground. The collision handler hears of the shot either way.
#include "core/Vector.h"

namespace quor::gw::ai {

class Bot;
class Information;
class Weapon;

struct SimulatedShot {
    Bot* shooter;
    Information* equipment;
    Weapon* weapon;
    int weaponIndex;
    Bot* targetBot;
    Information* target;
    unsigned int targetHandle;

    // Draws from the core random generator.
    void resolve();

private:
    // Attack over defence, and the attack strength.
    float strengthRatio(float& attack) const;
    void hit(float edge, float attack, const quor::tal2::Vec3& towardShooter);
    void miss(const quor::tal2::Vec3& towardShooter);
    void tellCollisionHandler();
};

}  // namespace quor::gw::ai
