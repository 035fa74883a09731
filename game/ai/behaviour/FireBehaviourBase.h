#pragma once
// What the fire behaviours share: per bot the kept weapon, per target the generators' feedback records, the
// hand-over of target and weapon to the fire generator, the light evaluation, a full evaluation's reading
// of the bot's own unit and orders, and its end: the previous target stays unless a new one scores more
// than 1.2 times it, and the urgency grows with the best score and the bot's fire radio messages.
#include "core/Vector.h"
#include "game/ai/behaviour/BotBehaviour.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace quor::gw::ai {

class BBPFire;
class IAIStrategicArea;
class IPIArmament;
class IPIMobile;
class IPIUnit;

class FireBehaviourBase : public BotBehaviour {
public:
    // When a generator last gave up on a target; -10000 for never.
    struct BBPFeedback {
        float time = -10000.0f;
    };

    FireBehaviourBase(unsigned char behaviourId, unsigned char group, BBPFire* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);
    ~FireBehaviourBase() override;

    // Sets the bot's firing target to its target and initiates the generator with it and the weapon.
    virtual void initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag);

    // The target's record, made on first use; null (reported) when it cannot be allocated.
    BBPFeedback* getBBPFeedback(unsigned int handle);
    int getKeptWeapon(Bot* bot) const { return mKeptWeapons.get(bot); }

protected:
    // What one full evaluation knows of its bot, and of the previous target so far.
    struct Evaluation {
        Bot* bot = nullptr;
        float now = 0.0f;
        const float* armour = nullptr;
        int strengthTypes = 0;
        int side = 0;
        Information* own = nullptr;
        Pos3 ownPos{0.0f, 0.0f, 0.0f};
        IPIMobile* ownMobile = nullptr;
        IPIUnit* ownUnit = nullptr;
        IPIArmament* ownArmament = nullptr;
        int ownType = 0;
        float ownTop = 0.0f;
        float areaFactor = 1.0f;
        // The strategic area the bot was ordered to, null for none.
        IAIStrategicArea* area = nullptr;
        // The order list of the behaviour while the bot follows it, and how many of its handles were met.
        bool ordered = false;
        std::list<unsigned int> orderList;
        int orderedMet = 0;
        unsigned int prevTarget = 0xFFFFFFFFu;
        bool prevFound = false;
        float prevScore = 0.0f;
        int prevPick = -1;
    };
    // The best target of a category so far.
    struct Best {
        unsigned int handle = 0xFFFFFFFFu;
        float score = 0.0f;
        int weapon = -1;
    };

    BBPFire* fireGenerator() const;
    // A bot that does not fire now: no target, the generator switched off, urgency 0.
    float stand(Bot* bot, bool targetChanged);
    // The light evaluation: the stored urgency while the target lasts.
    float keepUp(Bot* bot);
    // The clock, armour values, side and own record, the feedback cleaned up; false without the record.
    bool beginEvaluation(Bot* bot, Evaluation& e);
    // The own views, strength type, top speed, orders, ordered area and previous target; false without a
    // physical, unit or armament view.
    bool readOwnUnit(Evaluation& e);
    // The order factor of a handle the bot is ordered to attack; 1 for any other.
    float orderFactorOf(Evaluation& e, unsigned int handle);
    // Notes a scored target: the previous target's score and weapon, and the best on a strictly higher score.
    static void consider(Evaluation& e, unsigned int handle, float score, int weapon, Best& best);
    // The end of a full evaluation with a best score above 0: the kept or the new target handed to the
    // generator, the urgency stored and returned.
    float choose(Evaluation& e, const Best& best, float factor);

private:
    void cleanFeedback(float now);

    PerBotArray<int> mKeptWeapons;
    float mFeedbackCleanUpTime = 0.0f;
    std::map<unsigned int, std::unique_ptr<BBPFeedback>> mFeedback;
};

}  // namespace quor::gw::ai
