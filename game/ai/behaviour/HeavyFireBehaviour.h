#pragma once
// What the guided and the large-bore fire behaviours share: weapons that need no line of sight from the bot
// itself score, besides the bot's own sightings, the enemies its side knows near it. Each evaluation keeps
// a regular best and a fallback best (harmless or directly fired-at targets); without a regular target the
// fallback one is used, its urgency from its own score without the weight factor. Both hand the generator a
// third flag: whether the target came from the side's known enemies.
#include "game/ai/behaviour/FireBehaviourBase.h"
#include "game/ai/behaviour/FireTerms.h"

namespace quor::gw::ai {

class AIObjectControlInfo;

class HeavyFireBehaviour : public FireBehaviourBase {
public:
    using FireBehaviourBase::FireBehaviourBase;
    using FireBehaviourBase::initializeGenerator;

    // Sets the bot's firing target to its target; a ground fire generator also learns the known flag.
    virtual void initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag, bool known);
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // The evaluation for the unit given (a gun seat for an artillery driver) with the mobile view of what
    // moves it; without the unit (or its body or unit view) the bot stands.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor, Information* own, IPIMobile* mobile);

protected:
    struct Evaluation : FireBehaviourBase::Evaluation {
        AIObjectControlInfo* ownControl = nullptr;
    };
    struct Round {
        Best regular;
        Best fallback;
    };
    // A known enemy as a pass sees it: where it is, the weapon against it, attack and geometry factors.
    struct Sighting {
        Information* target = nullptr;
        int type = 0;
        float attack = 1.0f;
        Pos3 tpos{0.0f, 0.0f, 0.0f};
        float dist = 0.5f;
        Vec3 dir{0.0f, 0.0f, 0.0f};
        FireWeaponPick pick;
        float g = 0.0f;
    };

    // The search of a full evaluation over what the evaluation knows of its unit.
    virtual void search(Evaluation& e, Round& round) = 0;
    // The known enemy seen from the unit; false to skip it (not to be fired at, no weapon for it, out of
    // reach).
    bool sightKnown(Evaluation& e, unsigned int handle, Sighting& s);
    // The area factor for a target at the position.
    static float areaFactorAt(Evaluation& e, const Pos3& tpos);
    // A known enemy goes into the regular best (noting the previous target's score) or, when harmless, into
    // the fallback best.
    static void offer(Evaluation& e, Round& round, bool harmless, unsigned int handle, float score, int weapon);
    static void offerFallback(Round& round, unsigned int handle, float score, int weapon, bool known);
    void handOn(Bot* bot, int weapon, const Best& best) override;

private:
    float conclude(Evaluation& e, Round& round, float factor);
};

}  // namespace quor::gw::ai
