#pragma once
// What the fire behaviours share: per bot the kept weapon, per target the generators' feedback records, the
// hand-over of target and weapon to the fire generator, the light evaluation, a full evaluation's reading
// of the bot's own unit and orders, the steps that score one target (FireTargetTerms.cpp), and its end: the
// previous target stays unless a new one scores more than 1.2 times it, and the urgency grows with the best
// score and the bot's fire radio messages.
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
class IPIPhysical;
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
        quor::tal2::Pos3 ownPos{0.0f, 0.0f, 0.0f};
        IPIMobile* ownMobile = nullptr;
        IPIUnit* ownUnit = nullptr;
        IPIArmament* ownArmament = nullptr;
        // The record of what moves the own unit (the unit itself, or the vehicle of a gun seat): its top
        // speed and its vehicle class.
        Information* ownMover = nullptr;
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
        // The target came from the side's known enemies, not from the bot's own sightings.
        bool known = false;
    };

    BBPFire* fireGenerator() const;
    // A bot that does not fire now: no target, the generator switched off, urgency 0.
    float stand(Bot* bot, bool targetChanged);
    // The light evaluation: the stored urgency while the target lasts.
    float keepUp(Bot* bot);
    // The clock, armour values, side and own record, the feedback cleaned up; false without the record.
    bool beginEvaluation(Bot* bot, Evaluation& e);
    // The same for the own record given (null when it does not resolve).
    bool beginEvaluation(Bot* bot, Evaluation& e, Information* own);
    // The own views, strength type, top speed, orders, ordered area and previous target; false without a
    // physical, unit or armament view.
    bool readOwnUnit(Evaluation& e);
    // The same with the mobile view and the record of what moves the own unit given; the armament view is
    // read but not required.
    bool readOwnUnit(Evaluation& e, IPIMobile* mobile, Information* mover);
    // The order factor of a handle the bot is ordered to attack; 1 for any other.
    float orderFactorOf(Evaluation& e, unsigned int handle);
    // Notes a scored target: the previous target's score and weapon, and the best on a strictly higher score.
    static void consider(Evaluation& e, unsigned int handle, float score, int weapon, Best& best, bool known = false);
    // The end of a full evaluation with a best score above 0: the kept or the new target handed to the
    // generator, the urgency stored and returned.
    float choose(Evaluation& e, const Best& best, float factor);
    // The hand-over of choose: the weapon for the best's target (or the kept one) to the generator.
    virtual void handOn(Bot* bot, int weapon, const Best& best);
    // The urgency of a fallback target: the radio factor times the score used times the curve of twice the
    // curve score, stored and added to the fire inclination; an order without a list scales what is stored.
    float settleFallback(Evaluation& e, float used, float curveScore);

    // The body of a target to score; null to skip it: it does not resolve, is of the own side, has no body,
    // is of a type never fired at, is dead, or its strength type lies outside the tables.
    IPIPhysical* scorableBody(Evaluation& e, Information* target);
    // A generator gave up on the target less than 20 s ago.
    bool givenUp(Evaluation& e, unsigned int handle);
    // 1.5 for a target the bot just began to attack, down to 1 over 30 s; 1 for any other.
    static float attackFactor(Evaluation& e, unsigned int handle);
    // The geometry factor of a target at the distance along dir, airborne or not, with its mobile view (null
    // for none) and the record whose top speed it has.
    static float geometryOf(Evaluation& e, bool airborne, IPIMobile* mobile, Information& topRecord,
        const quor::tal2::Vec3& dir, float dist, float maxRange);
    // A target beyond 0.89 of the range still counts only where the own vehicle cannot stand.
    static bool withinReach(Evaluation& e, const quor::tal2::Pos3& at, float dist, float maxRange);
    // Whether the world blocks the line from the bot's camera to the point, moved on by the predicted motion
    // of the mobile view (null for none); reduced asks for the reduced-detail test.
    static bool lineOfFireBlocked(Evaluation& e, Information& target, IPIMobile* mobile, quor::tal2::Vec3 point,
        bool reduced);
    // The value of a temperature target of the strength type in the area factor f.
    float temperatureValue(Evaluation& e, Information& target, unsigned int handle, int type, float f);
    // The value of a unit of the strength type and of its parts in the area factor f, adding their strength
    // against the own unit to the threat.
    float unitValue(Evaluation& e, Information& target, unsigned int handle, int type, float f, float& threat);

private:
    void cleanFeedback(float now);

    PerBotArray<int> mKeptWeapons;
    float mFeedbackCleanUpTime = 0.0f;
    std::map<unsigned int, std::unique_ptr<BBPFeedback>> mFeedback;
};

}  // namespace quor::gw::ai
