#pragma once
// The common ground of the vehicle-change behaviours: the fire and move shares of the bot, the value of a
// position for it (the vehicle rating against the enemies around), the order factor, the radio's call to
// leave, and the reset and choose steps that switch their generator off or on a target. The behaviours
// keep, per bot, the position they chose last (-1: none).
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBPChangePattern;
class IAIEnvironment;

class ChangeBehaviour : public BotBehaviour {
public:
    ChangeBehaviour(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
        float* weights);

protected:
    // What one full pass reads once.
    struct Pass {
        Bot* bot;
        unsigned int current;        // the current equipment's handle
        Information* currentRecord;  // null when it does not resolve
        // The vehicle of the current position, the current position when it is primary or has none.
        unsigned int vehicle;
        Information* vehicleRecord;
        int side;
        float fireShare, moveShare;
        const float* enemyStrengths;
        const float* enemyTypes;
    };
    static Pass passOf(Bot* bot);
    // The rating of the position; the occupancy check is off for the bot's own positions.
    static float value(const Pass& pass, Information* position, bool occupancyCheck);
    // The memory's order factor when the bot follows an order for this behaviour with no objects; else 1.
    float orderFactorFor(Bot* bot) const;
    // The radio's call to abandon ship for a naval vehicle, to bail out for any other.
    static float leaveStrength(Bot* bot, Information* vehicle);
    // The generator off; the target flag says whether it was on; urgency 0.
    float resetChange(Bot* bot);
    // The target flag says whether the target differs; the generator on the target.
    void choose(Bot* bot, unsigned int target, bool seatChange);
    // Leaves the position: the target forgotten, the generator on the best handle to get out.
    void leaveFor(Bot* bot, unsigned int best);
    // D(0.5 B / P), or D(0.5 B) when P is 0 (and, with atMostZero, below it).
    static float curve(float best, float current, bool atMostZero);
    void setChangeTarget(Bot* bot, unsigned int handle) { setTarget(bot, handle); }

    BBPChangePattern* mChange;
};

// The weights of the bot's current position, the driver position and the other positions in the seat
// choice of the landing craft and the teleport: one row per situation.
struct SeatWeights {
    float current, driver, other;
};
struct SeatWeightTable {
    SeatWeights driving, driverTaken, naval, ground, air;
};
// The row of the situation: the bot drives, the driver position is taken, or it is free in a vehicle whose
// current position is naval, ground or air (any other counts as ground).
SeatWeights seatWeightsFor(const SeatWeightTable& table, Information* current, Information* primary);

}  // namespace quor::gw::ai
