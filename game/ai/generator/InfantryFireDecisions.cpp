// The infantry fire generator's decision cycle: the weapons for the target, the keep tests of the running
// decision, the random choice among the eligible ones, and the decision's phases written into a new firing
// state, which rebuilds the plan only when it differs from the one the plan came from.
#include "game/ai/generator/InfantryFireCycle.h"

#include "core/Random.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPICover.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

using D = BBPFireInfantery::Data;

// False as soon as the object, its unit part or a unit template is missing.
bool alwaysTargetSoldier(Information& target) {
    AIObject* object = target.getObject();
    auto* unit = object ? static_cast<AIObjectUnit*>(object->getPlugIn(AIOFUnit)) : nullptr;
    auto* kind = unit ? dynamic_cast<const AITemplateUnit*>(unit->getTemplate()) : nullptr;
    return kind && kind->getAlwaysTargetSoldier();
}

// A target that no bot controls counts as full detail, so its line of fire is really tested.
bool lowDetailBot(Information& target) {
    IAIObject* object = target.getAIObject();
    Bot* other = botManager && object ? botManager->getBot(object) : nullptr;
    return other && other->getLodLevel() > BLLFull;
}

// The sector of what a mobile record stands in, its record and its cover view; -1 and nulls without one.
unsigned int sectorOf(Information& record, Information*& sector, IPICover*& cover) {
    sector = nullptr;
    cover = nullptr;
    auto* mobile = static_cast<IPIMobile*>(record.getPlugIn(IPTMobile));
    if (!mobile)
        return 0xFFFFFFFFu;
    const unsigned int handle = mobile->getSector();
    sector = lookUpInformation(handle);
    cover = sector ? static_cast<IPICover*>(sector->getPlugIn(IPTCover)) : nullptr;
    return handle;
}

// Null for a negative index and for an entry that is not a Weapon; callers must test the pointer,
// not the index.
Weapon* weaponAt(IPIArmament& armament, int index) {
    return index >= 0 ? dynamic_cast<Weapon*>(armament.getWeapon(index)) : nullptr;
}

}  // namespace

// Works on the squared length, so the lower limit corresponds to a length of about 0.00035.
// Shorter vectors give zero instead of a division by almost nothing.
Vec3 clippedUnit(const Vec3& v) {
    const float m = v.getMagnitudeSqr();
    if (std::fabs(m - 1.0f) < 1.1920929e-07f)
        return v;
    if (m < 1.1920929e-07f)
        return Vec3(0.0f, 0.0f, 0.0f);
    return v * (1.0f / std::sqrt(m));
}

float uniformDraw() { return quor::tal2::Rand.getUniform(0.0f, 1.0f); }

// Measured against the target's present distance, not the last seen one. With ranges 5 and 100, a
// target at exactly 5 is out of range.
bool BBPFireInfantery::Cycle::inRange(Weapon* w) const {
    if (!w)
        return false;
    return w->getTemplate()->getMinRange() < dist && dist < w->getTemplate()->getMaxRange();
}

int BBPFireInfantery::Cycle::shotsWith(Weapon* w) const { return player && w ? player->getNumShotsFired(w) : 0; }

BBPFireInfantery::BBPFireInfantery(int behaviourId) : mBehaviourId(behaviourId) {
    const int count = perBotCount();
    try {
        mFiringStates.resize(static_cast<std::size_t>(count));
        mData.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        // Both tables are emptied even if only the second failed, so that there is never a state
        // without its data.
        reportAllocationFailure();
        mFiringStates.clear();
        mData.clear();
    }
}

BBPFireInfantery::~BBPFireInfantery() = default;

PlanGenerator* BBPFireInfantery::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPFireInfantery(behaviourId));
}

// Null when the bot has no entry. A bot id that is not allowed is reported here only; dataOf stays
// silent, because init and createPlan ask for both and would otherwise report twice.
BBPFireInfantery::FiringState* BBPFireInfantery::stateOf(Bot* bot) {
    const int id = botIdOf(bot);
    if (reachBotEntry(mFiringStates, id))
        return &mFiringStates[static_cast<std::size_t>(id)];
    if (!isBotIdAllowed(id))
        reportBotOutsideTable(id, static_cast<int>(mFiringStates.size()));
    return nullptr;
}

BBPFireInfantery::Data* BBPFireInfantery::dataOf(Bot* bot) {
    const int id = botIdOf(bot);
    return reachBotEntry(mData, id) ? &mData[static_cast<std::size_t>(id)] : nullptr;
}

const BBPFireInfantery::FiringState* BBPFireInfantery::getFiringState(Bot* bot) const {
    return const_cast<BBPFireInfantery*>(this)->stateOf(bot);
}

void BBPFireInfantery::setFiringState(Bot* bot, const FiringState& state) {
    if (FiringState* f = stateOf(bot))
        *f = state;
}

const BBPFireInfantery::Data* BBPFireInfantery::getData(Bot* bot) const {
    return const_cast<BBPFireInfantery*>(this)->dataOf(bot);
}

// A bot already initiated keeps its decision, history and firing state; createPlan notices a new
// target by comparing it with the one in the state. The test for a fresh bot must come before
// forceInitiated, which would hide it.
void BBPFireInfantery::init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    store(bot, target, weaponIndex, wrapperFlag, secondFlag);
    FiringState* f = stateOf(bot);
    Data* d = dataOf(bot);
    if (!f || !d)
        return;
    if (!isInitiated(bot)) {
        d->decision = D::FDNone;
        d->phase = D::Start;
        d->throwTime = 0.0f;
        // With a throw time of 0 this bars throws until game time 10: at time 4, 4 - 0 is below 10
        // and the bot still waits.
        d->throwPause = 10.0f;
        // A fresh bot counts as deciding now, so that its first cycle keeps the first throw pause.
        d->decisionTime = aiTimer ? aiTimer->getGameTime() : 0.0f;
        f->target = 0xFFFFFFFFu;
    }
    forceInitiated(bot);
}

// Collects the facts of the cycle, lets keepOrAbandon and choose settle the decision, and has
// advance write the outcome into a copy of the firing state. Returns the present plan if it still
// fits or the cycle can't go on, null after dropping it when done, else a newly built one.
BotScript* BBPFireInfantery::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    Cycle c;
    c.bot = bot;
    c.f = stateOf(bot);
    c.d = dataOf(bot);
    c.now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    c.own = lookUpInformation(bot->getCurrentEquipment());
    c.player = bot->getPlayer();
    c.armament = c.own ? armamentViewOf(*c.own) : nullptr;
    IPIPhysical* ownPhysical = c.own ? static_cast<IPIPhysical*>(c.own->getPlugIn(IPTPhysical)) : nullptr;
    if (!c.f || !c.d || !c.armament || !ownPhysical || !c.own->hasPlugIn(IPTControlInfo) || !c.player) {
        unInit(bot);
        return bot->getPlan();
    }
    FiringState& f = *c.f;
    Data& d = *c.d;
    c.eye = Vec3(c.player->getCameraTransformation().at(3));
    c.ownPos = c.own->getPosition();
    c.ownMobile = static_cast<IPIMobile*>(c.own->getPlugIn(IPTMobile));
    if (c.ownMobile) {
        c.separate = separateDriveAndAim(*c.own);
        sectorOf(*c.own, c.ownSector, c.ownCover);
    }
    c.vehicle = vehicleNumberOf(*c.own);

    unsigned int handle = getTarget(bot);
    c.info = lookUpInformation(handle);
    Information* vehicle = nullptr;
    if (c.info && c.info->hasPlugIn(IPTUnit) && alwaysTargetSoldier(*c.info)) {
        // The vehicle's occupier is its soldier; its occupied object would be what the vehicle sits in.
        const unsigned int occupant = static_cast<IPIUnit*>(c.info->getPlugIn(IPTUnit))->getOccupier(bot->getSide());
        // The switch to the soldier inside happens only if the bot has a record of him; otherwise
        // the vehicle stays the target. From here on the handle, record and distances are those of
        // whichever was chosen.
        Information* inside = lookUpInformation(occupant);
        if (inside && bot->getSpottedObjectFromHandle(occupant)) {
            vehicle = c.info;
            handle = occupant;
            c.info = inside;
        }
    }
    c.target = handle;
    c.spotted = bot->getSpottedObjectFromHandle(handle);
    auto* targetPhysical = c.info ? static_cast<IPIPhysical*>(c.info->getPlugIn(IPTPhysical)) : nullptr;
    if (!c.info || !targetPhysical || !c.spotted) {
        unInit(bot);
        return bot->getPlan();
    }
    c.targetPhysical = targetPhysical;
    c.lowLod = lowDetailBot(*c.info);
    c.targetPos = c.info->getPosition();
    c.targetSectorHandle = sectorOf(*c.info, c.targetSector, c.targetCover);
    // The count restarts only on a record not yet blocked, so later cycles do not wipe what has
    // been counted since.
    if (!c.spotted->blocked) {
        c.spotted->blockCount = 0;
        c.spotted->blocked = true;
    }
    // The line of fire starts at the bot and ends in the target, so both bodies are left out of
    // the collision test, as is the vehicle around a targeted soldier.
    c.ignore = {c.own->getAIObject(), c.info->getAIObject()};
    if (vehicle)
        c.ignore.push_back(vehicle->getAIObject());

    // Distance to where the target is now, used for weapon ranges; the last seen position below
    // serves decisions about a target out of sight.
    c.dist = (c.targetPos - c.ownPos).getMagnitude();
    const Vec3 toLast = Vec3(c.spotted->position) - c.ownPos;
    c.dirLast = clippedUnit(toLast);
    c.distLast = toLast.getMagnitude();

    const std::vector<IWeapon*> weapons = c.armament->getWeapons();
    const int strength = targetPhysical->getStrengthType();
    c.primaryIndex = choseWeapon(weapons, getProposedWeapon(bot), c.dist, strength, true, false);
    c.thrownIndex = soldier_choseThrownWeapon(weapons, getProposedWeapon(bot), c.dist, strength);
    c.primary = weaponAt(*c.armament, c.primaryIndex);
    c.thrown = weaponAt(*c.armament, c.thrownIndex);
    if (!c.primary)
        c.primaryIndex = -1;
    if (!c.thrown)
        c.thrownIndex = -1;
    c.current = weaponAt(*c.armament, f.weaponIndex);
    if (!c.primary && !c.thrown) {
        // The same count that blockTarget sets: no weapon serves this target, so the fire
        // behaviours should pass it over.
        c.spotted->blockCount = -100;
        return bot->getPlan();
    }

    // The spotted point is stored in the target's frame, so placing it anew each cycle lets the
    // aim follow a target that moves or turns.
    c.info->getTransformation().transformVec(c.spotted->localPoint, c.aimPoint);
    if (c.spotted->outOfSight)
        c.lof = false;
    else
        c.lof = c.lowLod || !aiEnvironment ||
                !aiEnvironment->collideLineWithWorld(c.eye, c.aimPoint, c.ignore, false, 0.75f, true);

    // A fresh bot's state names no target yet: its first target is no change of target.
    if ((f.target != 0xFFFFFFFFu && f.target != handle) || c.now - d.decisionTime > 5.0f) {
        // Reached on a change of target or after more than 5 seconds without a cycle. Old choices
        // say nothing about the new situation, so the history that dampens repeats goes too, and
        // the zero pause permits a throw at once.
        d.decision = D::FDNone;
        d.history.clear();
        d.coverHandle = 0xFFFFFFFFu;
        d.portal = -1;
        d.throwTime = 0.0f;
        d.throwPause = 0.0f;
    }
    c.r = f.goToPosition ? Vec2(f.movePosition.x - c.ownPos.x, f.movePosition.z - c.ownPos.z).getMagnitude() : 0.0f;

    bool done = false;
    bool keep = true;
    keepOrAbandon(c, done, keep);
    if (!keep) {
        d.decision = D::FDNone;
        d.phase = D::Start;
    }
    // The newest decision is at the front, as choose reads it, so cutting the end forgets the
    // oldest.
    if (d.history.size() > kHistoryLength)
        d.history.resize(kHistoryLength);
    for (int k = 0; k < 8; ++k)
        c.count[k] = static_cast<int>(std::count(d.history.begin(), d.history.end(), static_cast<D::FireDecision>(k)));
    if (choose(c))
        done = true;
    // Stamped every cycle, even if the decision stays, so the 5 second limit above measures the
    // gap between cycles and not the age of the decision.
    d.decisionTime = c.now;

    // Worked on as a copy, because planStays needs the old state for its comparison.
    FiringState s = f;
    s.target = handle;
    advance(c, s, done);
    if (done) {
        dropPlan(bot);
        return nullptr;
    }
    // The new state is not stored when the plan stays, so small shifts add up against the state
    // the plan was built from: an aim point drifting 0.3 per cycle passes at 0.3 and forces a
    // rebuild at 0.6.
    if (planStays(bot, s, f, c.primary))
        return bot->getPlan();
    if (s.goToPosition && aiPathfinding &&
        !aiPathfinding->isValidPosition(c.vehicle, Vec2(s.movePosition.x, s.movePosition.z))) {
        // A failed trace leaves the position as it was rather than at a point never written.
        Pos2 valid;
        // Searches from the wanted position back towards the bot, so the replacement lies on the
        // bot's side of the obstacle.
        if (aiPathfinding->traceValidPoint(c.vehicle, Pos2(s.movePosition.x, s.movePosition.z),
                Pos2(c.ownPos.x, c.ownPos.z), valid)) {
            s.movePosition.x = valid.x;
            s.movePosition.z = valid.y;
        }
    }
    s.arrivalRadius = ownPhysical->getRadius() + bot->getMaxPathPosRemovalDistance();
    // Must be stored before the build, which is handed only the bot and the detail flag, not the
    // state.
    f = s;
    return createPlanInternal(bot, c.lowLod);
}

// Here s is the state wanted now and f the one the running plan came from. A single difference
// that matters is enough for false.
bool BBPFireInfantery::planStays(Bot* bot, const FiringState& s, const FiringState& f, Weapon* primary) {
    if (!bot->hasPlan() || rootBehaviourId(bot->getPlan()) != mBehaviourId)
        return false;
    if (s.target != f.target || s.weaponIndex != f.weaponIndex)
        return false;
    // Only the step from no shots to some forces a rebuild; 0 to 3 does, 3 to 5 does not.
    if (f.shotCount == 0 && s.shotCount != 0)
        return false;
    if (s.separateControls != f.separateControls)
        return false;
    // The limit is squared, so the aim may shift by half a unit. Ceasing to aim at a point does
    // not count as a difference here.
    if (s.aimAtPoint && (!f.aimAtPoint || (s.aimPoint - f.aimPoint).getMagnitudeSqr() > 0.25f))
        return false;
    const float moved = (s.movePosition - f.movePosition).getMagnitudeSqr();
    if (s.goToPosition && (!f.goToPosition || moved > 0.25f))
        return false;
    if (s.movingAway != f.movingAway)
        return false;
    // Matters when the new state walks to no position, since the stricter limit above covers the
    // other case. The shift is squared here as well: a minimum range of 10 gives 16.5, about 4
    // units.
    return !(primary && moved > 1.0f + 1.55f * primary->getTemplate()->getMinRange());
}

// Offers the eligible decisions in a fixed order, each with its own random draw, and takes the
// first accepted. If none is accepted, a running decision goes on and the result is false; an idle
// bot takes the first one offered, or stays at none if nothing was eligible, and the result is
// true.
bool BBPFireInfantery::choose(Cycle& c) {
    Data& d = *c.d;
    const D::FireDecision decision = d.decision;
    const bool mobile = c.ownMobile != nullptr;
    const bool moving =
        mobile && (decision == D::FDCloseIn || decision == D::FDApproachCover || decision == D::FDTakeCover);
    const bool throwing = decision == D::FDThrow || decision == D::FDThrowIntoCover || decision == D::FDThrowAtLastSeen;
    const bool paused = c.now - d.throwTime < d.throwPause;
    const int throwsDone = c.count[D::FDThrow] + c.count[D::FDThrowIntoCover] + c.count[D::FDThrowAtLastSeen];
    const bool lastWasThrow =
        !d.history.empty() && d.history.front() >= D::FDThrow && d.history.front() <= D::FDThrowAtLastSeen;
    // One throw in the history permits a second only if something else was decided in between. A
    // bot with no primary weapon is exempt in the gate below, having nothing else to fire.
    const bool throwsAllowed = throwsDone == 0 || (throwsDone == 1 && !lastWasThrow);
    const bool throwGate = c.thrown && !paused && (moving || decision == D::FDNone) && (throwsAllowed || !c.primary);
    const bool none = decision == D::FDNone;
    // Makes repeats less likely: 0.4 stays 0.4 after one earlier choice and falls to 0.2 after
    // two.
    auto damped = [&](float p, int k) { return c.count[k] > 0 ? p / static_cast<float>(c.count[k]) : p; };
    // Needs a thrown weapon, so throwGate is tested before each call. Low detail targets skip the
    // trajectory test and count as reachable.
    auto lobs = [&](const Vec3& point) { return c.lowLod || indirectLineOfFire(c.thrown, *c.own, *c.info, point); };

    D::FireDecision remembered = D::FDNone;
    bool accepted = false;
    // The first candidate is remembered even when its draw fails, which gives the fallback for an
    // idle bot.
    auto offer = [&](D::FireDecision candidate, float p) {
        if (remembered == D::FDNone)
            remembered = candidate;
        if (uniformDraw() < p) {
            remembered = candidate;
            accepted = true;
        }
        return accepted;
    };
    // Runs a single time; the loop exists so that an accepted offer can break past the remaining
    // candidates.
    for (;;) {
        if (c.primary && decision != D::FDBurst) {
            // Ten bursts in the history still give 1, twenty give 0.5. Values above 1 always win
            // the draw. While moving, four bursts give 2.5 / 5 = 0.5.
            float p = c.count[D::FDBurst] < 1 ? 1.0f : 1.0f / (0.1f * static_cast<float>(c.count[D::FDBurst]));
            if (moving)
                p /= 5.0f;
            // Draws are above 0, so a zero chance can't win and a throw being carried out is not
            // cut short by a burst.
            if (throwing && d.phase == D::Firing)
                p = 0.0f;
            if (offer(D::FDBurst, p))
                break;
        }
        if (throwGate && offer(D::FDThrow, lobs(c.aimPoint) ? 0.5f : 0.05f))
            break;
        if (throwGate && c.targetCover) {
            AIObjectCover* cover = infantery_positions::coverPartOf(*c.targetSector);
            const float n = cover ? static_cast<float>(cover->getPortalCount()) : 0.0f;
            // More portals make it likelier: none gives 0, one about 0.67, two about 0.89.
            if (offer(D::FDThrowIntoCover, 1.0f - 1.0f / (2.0f * n * n + 1.0f)))
                break;
        }
        // Aims 5 units short of the last seen position, on the bot's side of it.
        if (throwGate && lobs(Vec3(c.spotted->position) - c.dirLast * 5.0f) && offer(D::FDThrowAtLastSeen, 0.5f))
            break;
        if (mobile && c.ownCover && none) {
            AIObjectCover* cover = infantery_positions::coverPartOf(*c.ownSector);
            const float value = cover && cover->getTemplate() ? cover->getTemplate()->getCoverValue() : 0.0f;
            // A cover value of 1 gives 0.5, 2 gives 0.8 and 0 never wins, before earlier choices
            // dampen it.
            if (offer(D::FDTakeCover, damped(1.0f - 1.0f / (value * value + 1.0f), D::FDTakeCover)))
                break;
        }
        if (mobile && c.targetCover && none && offer(D::FDApproachCover, damped(0.4f, D::FDApproachCover)))
            break;
        // Within one unit of the last seen position there is nothing left to close in on.
        if (mobile && !c.lof && none && c.distLast > 1.0f && offer(D::FDCloseIn, damped(0.3f, D::FDCloseIn)))
            break;
        break;
    }
    if (!accepted && !none)
        return false;
    d.decision = remembered;
    // A new decision begins with its first phase, even if it is the same kind as the one before.
    d.phase = D::Start;
    return true;
}

}  // namespace quor::gw::ai
