#pragma once
// The infantry fire generator and the firing positions its plans need. Per bot a small tactical state
// machine (InfantryFireDecisions.cpp) chooses among bursts, throws, closing in and cover moves and writes a
// firing state; the plan is a pure function of that state (InfantryFirePlans.cpp). The away search is shared
// with the driver, which backs off with it. The position functions are the generator's own helpers,
// declared here for it and for their tests.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/generator/BBPFire.h"

#include <vector>

namespace quor::gw::ai {

class AIObjectCover;
class BAPStatement;
class IPICover;
class IPIControlInfo;
class IPIMobile;
class IPIPhysical;
class Information;
class Weapon;
template <class T>
class BAPVariable;

class BBPFireInfantery : public BBPFire {
public:
    // What the bot's current plan was built from.
    struct FiringState {
        unsigned int target = 0xFFFFFFFFu;
        int weaponIndex = -1;
        // Trigger presses to fire; 0 none, negative until the target is dead.
        int shotCount = -1;
        bool hasPose = false;
        SoldierPose pose = SPStanding;
        bool mayCloseIn = false;
        bool movingAway = false;
        bool separateControls = false;
        bool goToPosition = false;
        quor::tal2::Vec3 movePosition{0.0f, 0.0f, 0.0f};
        bool needsLineOfFire = false;
        bool aimAtPoint = false;
        quor::tal2::Vec3 aimPoint{0.0f, 0.0f, 0.0f};
        float arrivalRadius = 0.0f;
    };

    // The bot's decision memory.
    struct Data {
        enum FireDecision : int {
            FDNone = 0,
            FDBurst = 1,
            FDThrow = 2,
            FDThrowIntoCover = 3,
            FDThrowAtLastSeen = 4,
            FDCloseIn = 5,
            FDApproachCover = 6,
            FDTakeCover = 7,
        };
        enum Phase : int { Start = 0, Positioning = 1, Retreating = 2, Firing = 3 };
        float decisionTime = 0.0f;
        FireDecision decision = FDNone;
        // Finished decisions, most recent first.
        std::vector<FireDecision> history;
        int phase = Start;
        float throwTime = 0.0f;
        float throwPause = 10.0f;
        quor::tal2::Vec3 throwDirection{0.0f, 0.0f, 0.0f};
        quor::tal2::Vec3 decisionTargetPosition{0.0f, 0.0f, 0.0f};
        int shotsAtStart = 0;
        unsigned int coverHandle = 0xFFFFFFFFu;
        int portal = -1;
    };
    static constexpr std::size_t kHistoryLength = 8;

    explicit BBPFireInfantery(int behaviourId);
    ~BBPFireInfantery() override;
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getImplementationType() override { return 5; }
    // A bot that was not initiated starts without a decision and may throw only after the first pause.
    void init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) override;
    // The bot's plan: kept while its firing state is unchanged, rebuilt from a changed one, or none.
    BotScript* createPlan(Bot* bot) override;
    // The plan of the bot's firing state; null when the state names nothing the bot can do.
    BotScript* createPlanInternal(Bot* bot, bool lowLodTarget);
    // The firing sequence that runs inside every plan that fires.
    BAPStatement* createFirePlan(Bot* bot, const FiringState* state, BAPVariable<Weapon*>* weaponVar,
        BAPVariable<unsigned int>* targetVar, BAPVariable<bool>* validVar, BAPVariable<quor::tal2::Vec3>* aimVectorVar,
        Weapon* weapon, Information* own, IPIControlInfo* ownControl, Information* target, IPIPhysical* targetPhysical);

    const FiringState* getFiringState(Bot* bot) const;
    // The state the bot's next plan is built from, as a decision would leave it.
    void setFiringState(Bot* bot, const FiringState& state);
    const Data* getData(Bot* bot) const;
    int getBehaviourIdOfPlans() const { return mBehaviourId; }

    // The farthest point from the threat that the path finder reaches from `from` on a circle of the radius
    // around the threat, trying the away direction first and then 15 degrees either side in turn up to 90;
    // from itself (y 0) when no trace succeeds or none gets farther.
    static void calculateAwayPosition(const quor::tal2::Pos3& from, const quor::tal2::Pos3& threat, int pathSearchType,
        quor::tal2::Vec3& result, float radius);

private:
    struct Cycle;
    FiringState* stateOf(Bot* bot);
    Data* dataOf(Bot* bot);
    void keepOrAbandon(Cycle& c, bool& done, bool& keep);
    bool shotTest(Cycle& c, Weapon* arm);
    bool choose(Cycle& c);
    void advance(Cycle& c, FiringState& s, bool& done);
    void advanceBurst(Cycle& c, FiringState& s, bool& done);
    void advanceThrows(Cycle& c, FiringState& s, bool& done);
    void advanceMoves(Cycle& c, FiringState& s, bool& done);
    bool planStays(Bot* bot, const FiringState& s, const FiringState& f, Weapon* primary);

    int mBehaviourId;
    std::vector<FiringState> mFiringStates;
    std::vector<Data> mData;
};

namespace infantery_positions {

// The cover part of a cover record; null without one.
AIObjectCover* coverPartOf(Information& coverInfo);
// The portal's world centre; false without a cover part or such a portal.
bool portalCentre(Information& coverInfo, int portal, quor::tal2::Vec3& centre);

// The first pose (lie, crouch, stand) whose eye sees the aim point, or lying at once with skipTest; found
// false for a unit that is no soldier or when every pose is blocked.
void findFiringPose(bool& found, SoldierPose& pose, Information& own, Information& target,
    const quor::tal2::Pos3& aimPoint, bool skipTest);
// The portal of a cover to work with (a cover is given by its record): 0 for the own cover alone, -1 for
// both or none; of the target's cover
// alone the one of lowest score (its width, 0.3 x the way to its throw point, the target's distance to its
// inside), -1 without portals.
int chooseCoverPortal(Information& own, Weapon& weapon, Information* ownCoverInfo, IPICover* ownCover,
    Information& target, Information* targetCoverInfo, IPICover* targetCover);
// A random point between the first valid ground point past the minimum range out of the portal and where a
// trace from there towards the maximum range ends, at the portal's height, with the direction back to the
// portal. False, outputs untouched, without a valid point.
bool portalThrowPosition(quor::tal2::Vec3& position, quor::tal2::Vec3& direction, Information& own,
    IPIMobile* ownMobile, Weapon& weapon, Information& target, Information& coverInfo, IPICover* cover, int portal);
// The first valid ground point on the way from the own cover's portal 100 into the cover. False, position
// untouched, when there is none.
bool coverRetreatPosition(quor::tal2::Vec3& position, Information& own, IPIMobile* ownMobile, Information& coverInfo,
    IPICover* cover, Weapon& weapon, Information& target, int portal);
// The aim point 10 short of the last known position and, when that lies outside the weapon's ranges, where
// to move so that it lies 3 inside the nearer limit: true then. A failed trace keeps the desired point.
bool throwRangePosition(quor::tal2::Vec3& movePosition, quor::tal2::Vec3& aimPoint, Information& own,
    IPIMobile* ownMobile, Weapon& weapon, Information& target, const quor::tal2::Pos3& lastKnown);

}  // namespace infantery_positions

}  // namespace quor::gw::ai
