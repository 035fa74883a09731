#pragma once
// What the ground, driver and guided fire generators share: the known-target flags with the six-argument
// init, the start of a plan request, the aim point and the indirect line of fire, the keep test of their fire
// wrappers, the approach move, the firing plan, and the block of a target they cannot serve.
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/BBPFire.h"
#include "game/ai/generator/PlanBuild.h"

#include <functional>

namespace quor::gw::ai {

class BAPCondition;
class BAPStatement;
template <class T>
class BAPVariable;
class IPIArmament;
class Information;
class Weapon;

class GroundFireGenerator : public BBPFire {
public:
    explicit GroundFireGenerator(int behaviourId) : mBehaviourId(behaviourId), mKnownTargets(0) {}

    void init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) override {
        init(bot, target, weaponIndex, wrapperFlag, secondFlag, false);
    }
    // With the known-target flag: the target came from the side's known enemies, not the bot's own sightings.
    void init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag, bool knownTarget);

    int getBehaviourIdOfPlans() const { return mBehaviourId; }
    bool getKnownTarget(Bot* bot) const { return mKnownTargets.get(bot) != 0; }

protected:
    // Steps every request begins with: false (the plan state cleared and the plan dropped) for a bot that is
    // not initiated; else the movement axes and buttons are released.
    bool beginRequest(Bot* bot);
    // The root when the bot's plan is a fire wrapper of this generator for the target in the mode.
    BotScript* keptRoot(Bot* bot, unsigned int target, int mode);
    // The plan state cleared and the plan dropped before a new tree.
    static void replacePlan(Bot* bot);
    // The fire wrapper around the body (null when either is missing), parent this generator.
    BotScript* wrap(PlanBuild& parts, Bot* bot, unsigned int target, bool secondFlag, int weapon, int mode,
        BAPStatement* body);
    // The drive to the target: a path to ground near it, or to the first valid ground point on the line from
    // it to the vehicle; null when there is no such point.
    BAPStatement* approachMove(PlanBuild& parts, Bot* bot, Information& own, Information& target, unsigned int handle,
        float distance, float minRange, float maxRange);
    // What a request fires with and at.
    struct Shot {
        Information* own = nullptr;
        Information* target = nullptr;
        unsigned int handle = 0xFFFFFFFFu;
        float distance = 0.0f;
        int weaponIndex = -1;
        Weapon* weapon = nullptr;
    };
    // The own unit, the bot's firing target and the weapon chosen for it at their distance, made active; false
    // when the unit (with its armament, and its control-info view when asked), the target or its body is
    // missing, or when no weapon serves (the unit's parts are then refreshed so that its weapon list is
    // current next time).
    bool takeShot(Bot* bot, bool needsControlInfo, Shot& shot);
    // The approach move with a look at the target (within the tolerance, radians) beside it; null without a
    // move.
    BAPStatement* approachAndLook(PlanBuild& parts, Bot* bot, Information& own, Information& target,
        unsigned int handle, float distance, float minRange, float maxRange, float lookTolerance);
    // How the weapon points at the target during a shot: the pointing statement, and the condition under
    // which the trigger is pressed.
    using ShotAim = std::function<BAPStatement*(PlanBuild& parts, BAPCondition*& press)>;
    // The firing plan; the release of the drive runs beside it for a separate drive and aim, else before it.
    BAPStatement* firingPlan(PlanBuild& parts, Bot* bot, Information& own, unsigned int handle, int weaponIndex,
        Weapon& weapon, bool separate, const ShotAim& aim);

    int mBehaviourId;

private:
    BAPStatement* fireCycle(PlanBuild& parts, Bot* bot, Information& own, unsigned int handle, Weapon& weapon,
        BAPVariable<Weapon*>* weaponVar, BAPVariable<unsigned int>* targetVar, const ShotAim& aim);

    PerBotArray<unsigned char> mKnownTargets;
};

// The target's spotted point placed by its transformation when the bot holds a record, else its position.
quor::tal2::Pos3 fireAimPoint(Information& target, const Bot::SpottedObject* spotted);
// Whether the weapon lobs a shot from its own position to the point, past the two objects.
bool indirectLineOfFire(Weapon* weapon, Information& own, Information& target, const quor::tal2::Pos3& point);
// The bot's record of the target, made when missing, blocked (counter -100) so the fire behaviours skip it.
void blockTarget(Bot* bot, unsigned int handle, Information& target);
// The control-info template's masks as a statement's 64-bit mask (sign-widened); 0 without the template.
std::uint64_t driveControlsOf(Information& record);
std::uint64_t aimControlsOf(Information& record);
std::uint64_t lookControlsOf(Information& record);
bool separateDriveAndAim(Information& record);
// The control-info template's steering input; 55 (none) without the template.
int driveTurnControlOf(Information& record);
// The mobile template's vehicle number (-1), top speed (0) and turnability (false); defaults without one.
int vehicleNumberOf(Information& record);
float maxSpeedOf(Information& record);
bool turnableOf(Information& record);
IPIArmament* armamentViewOf(Information& record);
// The mobile template's turn radius; 0 without one.
float turnRadiusOf(Information& record);

}  // namespace quor::gw::ai
