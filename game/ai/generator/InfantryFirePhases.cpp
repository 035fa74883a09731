// The infantry fire generator's running decision: whether its current phase is complete and whether it stays
// (the keep tests), and what each decision writes into the new firing state as it passes its phases.
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/InfantryFireCycle.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

using D = BBPFireInfantery::Data;
using namespace infantery_positions;

// The newest decision goes to the front, so the history reads from latest to oldest.
void pushHistory(D& d) { d.history.insert(d.history.begin(), d.decision); }

// A missing weapon counts as range 0 to 0, so a minimum range test passes at any distance above 0
// while a maximum range test fails.
float minRangeOf(Weapon* w) { return w ? w->getTemplate()->getMinRange() : 0.0f; }
float maxRangeOf(Weapon* w) { return w ? w->getTemplate()->getMaxRange() : 0.0f; }

// The presses of one burst: up to the magazine for a burst weapon (10 for an unknown or large one), else 2 to 4.
int burstLength(Weapon& w) {
    const WeaponTemplateImpl& kind = *w.getTemplate();
    if (kind.getBurst()) {
        float m = static_cast<float>(kind.getAmmoAtInit());
        if (m < 1.0f || m >= 10.0f)
            m = 10.0f;
        // The cast cuts off the fraction: a magazine of 5 and a draw of 0.5 give 1 + 4 * 0.5 = 3
        // presses, and a magazine of 1 gives 1 whatever the draw.
        return static_cast<int>(1.0f + (m - 1.0f) * uniformDraw());
    }
    return static_cast<int>(2.0f + 3.0f * uniformDraw());
}

}  // namespace

// Tells whether the firing phase is over. A shotCount of -1 means firing until the target's health
// is gone; any other count is compared with the shots made since shotsAtStart, so a start of 12
// and a count of 3 end it at 15. An empty weapon ends both. The arm is dereferenced, so callers
// test it for null first. A true result also enters the decision in the history.
bool BBPFireInfantery::shotTest(Cycle& c, Weapon* arm) {
    const FiringState& f = *c.f;
    bool done = false;
    if (f.shotCount != -1)
        done = c.shotsWith(arm) - c.d->shotsAtStart >= f.shotCount || arm->getAmmo() == 0;
    else
        done = c.targetPhysical->getHealth() <= 0.0f || arm->getAmmo() == 0;
    if (done)
        pushHistory(*c.d);
    return done;
}

// Sets two independent answers: done says the current phase is complete, keep says the decision
// stays. A phase that no branch below handles, such as Start, leaves done false and keep true.
void BBPFireInfantery::keepOrAbandon(Cycle& c, bool& done, bool& keep) {
    const FiringState& f = *c.f;
    Data& d = *c.d;
    Weapon* arm = c.current;
    const bool mobile = c.ownMobile != nullptr;
    done = false;
    keep = true;
    auto lose = [&] { done = false, keep = false; };
    // Phase 1 of a burst or a throw: arrived in range, or at the move position.
    auto positioned = [&](bool needsSight) {
        // The order matters: closing in follows the target and needs nothing but range, while a
        // fixed move position was worked out for the target's old place. Once the target is more
        // than 10 away from that place, the decision is dropped instead of being walked to its
        // end.
        if (!arm)
            done = true;
        else if (f.mayCloseIn)
            done = c.inRange(arm);
        else if (f.goToPosition && (c.targetPos - d.decisionTargetPosition).getMagnitude() > 10.0f)
            done = true, keep = false;
        else if (f.goToPosition)
            done = (!needsSight || c.lof) && (c.r < f.arrivalRadius || c.inRange(arm));
    };
    auto firing = [&](bool missing) {
        // The short circuit keeps a null weapon out of shotTest; a throw that ends because of
        // missing also leaves no history entry.
        done = missing || shotTest(c, arm);
        keep = !done;
    };
    switch (d.decision) {
    case D::FDNone:
        done = true, keep = false;
        break;
    case D::FDBurst:
        if (!c.primary) {
            lose();
        } else if (d.phase == D::Retreating && mobile) {
            // The distance that ends the retreat is the one below which advanceBurst starts it:
            // with a minimum range of 4, both switch at 5.
            if (!arm)
                done = true;
            else if (f.mayCloseIn)
                done = c.dist > 1.0f + minRangeOf(arm);
            else
                done = true, keep = false;
        } else if (d.phase == D::Positioning && mobile) {
            positioned(true);
        } else if (d.phase == D::Firing) {
            if (!arm) {
                done = true;
            } else if (!((mobile || c.dist > minRangeOf(arm)) && c.dist < maxRangeOf(arm))) {
                // A mobile bot may be nearer than the minimum range, because advanceBurst can make
                // it retreat. An immobile one has to be beyond it, and both have to be inside the
                // maximum.
                done = true;
            } else if (!c.lof && c.now - c.spotted->lostSightTime > 5.0f + 15.0f * uniformDraw()) {
                // The limit of 5 to 20 is drawn anew on each test without a line of fire. With
                // sight lost for 12.5, this test ends the burst when the draw is below 0.5.
                done = true;
            } else {
                done = shotTest(c, arm);
            }
            keep = !done;
        }
        break;
    case D::FDThrow:
        // While firing, range is checked for an immobile bot alone, since the state of a mobile
        // one lets it close in.
        if (!c.thrown)
            lose();
        else if (d.phase == D::Positioning && mobile)
            positioned(false);
        else if (d.phase == D::Firing)
            firing(!arm || (!mobile && !c.inRange(arm)));
        break;
    case D::FDThrowIntoCover:
        if (!c.thrown) {
            lose();
        } else if (d.phase == D::Positioning && mobile) {
            Vec3 portal;
            // The portal vector is filled in by portalCentre, so the facing test below may read it
            // only when known is true.
            const bool known = c.targetSector && lookUpInformation(d.coverHandle) &&
                               portalCentre(*lookUpInformation(d.coverHandle), d.portal, portal);
            // The dot product of 0.94 allows about 20 degrees between the two directions if both
            // have unit length. The bot must also be nearer to the target than the planned throw
            // position is to the portal.
            const bool facing = known && clippedUnit(portal - c.ownPos).dot(d.throwDirection) > 0.94f &&
                                minRangeOf(arm) < c.dist && c.dist < (f.movePosition - portal).getMagnitude();
            done = !arm || c.r < f.arrivalRadius || facing;
        } else if (d.phase == D::Firing) {
            firing(!arm);
        }
        break;
    case D::FDThrowAtLastSeen:
        if (!c.thrown)
            lose();
        else if (d.phase == D::Positioning && mobile)
            done = c.r < f.arrivalRadius;
        else if (d.phase == D::Firing)
            firing(!arm);
        break;
    case D::FDCloseIn:
    case D::FDApproachCover:
    case D::FDTakeCover:
        if (d.phase == D::Positioning) {
            // Closing in without a line of fire accepts twice the radius, so an arrival radius of
            // 3 becomes 6.
            const float radius = d.decision == D::FDCloseIn && !c.lof ? 2.0f * f.arrivalRadius : f.arrivalRadius;
            done = c.r < radius;
            keep = !done;
            if (done)
                pushHistory(d);
        }
        break;
    }
}

// On entry, done says whether the current phase is complete. On return, true means the decision
// has nothing left to do, either because it finished or because it could not be carried out.
void BBPFireInfantery::advance(Cycle& c, FiringState& s, bool& done) {
    Data& d = *c.d;
    switch (d.decision) {
    case D::FDNone:
        s.goToPosition = false;
        s.needsLineOfFire = false;
        // With no weapon index, createPlanInternal builds no plan.
        s.weaponIndex = -1;
        done = true;
        return;
    case D::FDBurst:
        advanceBurst(c, s, done);
        return;
    case D::FDThrow:
    case D::FDThrowIntoCover:
    case D::FDThrowAtLastSeen:
        advanceThrows(c, s, done);
        return;
    default:
        advanceMoves(c, s, done);
        return;
    }
}

// Runs in two steps: first the phase moves on from Start or Positioning to Firing, then the
// distance check at the end may turn any of these into a retreat. An immobile bot skips
// Positioning and waits in Start until done comes in true.
void BBPFireInfantery::advanceBurst(Cycle& c, FiringState& s, bool& done) {
    Data& d = *c.d;
    const bool mobile = c.ownMobile != nullptr;
    const bool startsFiring = (d.phase == D::Start || d.phase == D::Positioning) && done;
    if (d.phase == D::Start && mobile) {
        // A count of 0 makes the plan move without firing. If done is already true in Start, the
        // firing block below overwrites these values in the same call.
        s.shotCount = 0;
        s.weaponIndex = c.primaryIndex;
        s.aimAtPoint = false;
        s.needsLineOfFire = true;
        s.movingAway = false;
        s.mayCloseIn = true;
        s.goToPosition = false;
        s.separateControls = c.separate;
        d.phase = D::Positioning;
        d.decisionTargetPosition = c.targetPos;
    }
    if (startsFiring && c.primary) {
        s.weaponIndex = c.primaryIndex;
        s.shotCount = burstLength(*c.primary);
        s.separateControls = c.separate;
        s.goToPosition = false;
        s.mayCloseIn = mobile;
        s.aimAtPoint = false;
        s.movingAway = false;
        s.needsLineOfFire = true;
        findFiringPose(s.hasPose, s.pose, *c.own, *c.info, c.aimPoint, c.lowLod);
        d.phase = D::Firing;
        d.decisionTargetPosition = c.targetPos;
        // This is the baseline that shotTest subtracts, so it has to be taken when the firing
        // phase begins.
        d.shotsAtStart = c.shotsWith(c.primary);
        done = false;
    } else if (d.phase == D::Firing && done) {
        d.phase = D::Start;
    } else {
        if (d.phase == D::Positioning || d.phase == D::Firing)
            s.movingAway = false;
        done = false;
    }

    const float minRange = minRangeOf(c.primary);
    // Runs after the phase change so that it can override a burst that has just begun. The weapon
    // and shot count written above stay in the state during the retreat.
    if (mobile && c.primary && (c.targetPos - c.ownPos).getMagnitudeSqr() < (1.0f + minRange) * (1.0f + minRange)) {
        // A minimum range of 4 starts the retreat below a distance of 5 and asks for 2 * 4 + 5 =
        // 13, well past the point where it ends.
        const float z = 2.0f * minRange + 5.0f;
        // The retreat aims at the target where it is now, and stays on its position while that keeps away.
        s.aimAtPoint = true;
        s.aimPoint = c.targetPos;
        const bool stays = d.phase == D::Retreating && (c.f->movePosition - c.targetPos).getMagnitudeSqr() > 0.75f * z;
        if (!stays) {
            calculateAwayPosition(c.ownPos, c.targetPos, c.vehicle, s.movePosition, z);
            s.movingAway = true;
            d.phase = D::Retreating;
        }
        done = false;
    } else if (d.phase == D::Retreating) {
        // Far enough away again: the decision ends here and goes back to Start, so a new burst
        // begins from the first phase.
        d.phase = D::Start;
        s.movingAway = false;
        done = true;
    }
}

void BBPFireInfantery::advanceThrows(Cycle& c, FiringState& s, bool& done) {
    Data& d = *c.d;
    const bool mobile = c.ownMobile != nullptr;
    auto throwStamp = [&] {
        // The target position, shot baseline, time and pause belong to one throw and are set
        // together; a draw of 0.4 gives a pause of 7.
        d.decisionTargetPosition = c.targetPos;
        d.shotsAtStart = c.shotsWith(c.thrown);
        d.throwTime = c.now;
        d.throwPause = 5.0f + 5.0f * uniformDraw();
    };
    auto quietThrow = [&] {
        // Leaves goToPosition and aimAtPoint alone, so the caller must have set them for its kind
        // of throw.
        s.weaponIndex = c.thrownIndex;
        s.shotCount = 1;
        s.mayCloseIn = false;
        s.separateControls = false;
        s.needsLineOfFire = false;
        d.phase = D::Firing;
        throwStamp();
        done = false;
    };
    auto readyToWalk = [&] {
        s.weaponIndex = c.thrownIndex;
        s.shotCount = 0;
        s.aimAtPoint = false;
        s.mayCloseIn = false;
        s.separateControls = false;
        s.needsLineOfFire = false;
    };
    if (d.phase == D::Firing) {
        // While the throw is still running, the state is left as it was written at its start.
        if (done)
            d.phase = D::Start;
        return;
    }
    if (d.decision == D::FDThrow) {
        if (d.phase != D::Start) {
            done = false;
            return;
        }
        s.weaponIndex = c.thrownIndex;
        s.shotCount = 1;
        s.goToPosition = false;
        s.aimAtPoint = false;
        s.needsLineOfFire = false;
        s.separateControls = c.separate;
        // This throw has no walking phase of its own; a mobile bot closes in as part of the firing
        // plan.
        s.mayCloseIn = mobile;
        d.phase = D::Firing;
        throwStamp();
        done = false;
        return;
    }
    if (d.decision == D::FDThrowIntoCover) {
        if (d.phase == D::Start) {
            d.coverHandle = c.targetSectorHandle;
            d.portal = c.targetSector && c.thrown ? chooseCoverPortal(*c.own, *c.thrown, nullptr, nullptr, *c.info,
                                                        c.targetSector, c.targetCover)
                                                  : -1;
            if (!mobile) {
                // An immobile bot cannot walk to a throw position, so done lets it fall through to
                // the throw below in the same call.
                done = true;
            } else {
                readyToWalk();
                s.goToPosition = true;
                const bool found =
                    c.targetSector && portalThrowPosition(s.movePosition, d.throwDirection, *c.own, c.ownMobile,
                                          *c.thrown, *c.info, *c.targetSector, c.targetCover, d.portal);
                // Without a position the phase stays at Start and done goes out true, which gives
                // the decision up.
                d.phase = found ? D::Positioning : D::Start;
                if (found)
                    d.decisionTargetPosition = c.targetPos;
                done = !found;
                return;
            }
        }
        if (!done)
            return;
        // The aim point already in the state is the fallback when the cover can no longer be
        // looked up.
        Vec3 portal = s.aimPoint;
        if (Information* cover = lookUpInformation(d.coverHandle))
            portalCentre(*cover, d.portal, portal);
        s.goToPosition = true;
        s.aimAtPoint = true;
        s.aimPoint = portal;
        quietThrow();
        return;
    }
    if (d.phase == D::Start) {
        if (!mobile) {
            done = true;
            return;
        }
        readyToWalk();
        // Fills in both the move position and the aim point from where the target was last seen.
        // When it returns false, done becomes true and the block below throws at once from the
        // present place.
        s.goToPosition = throwRangePosition(s.movePosition, s.aimPoint, *c.own, c.ownMobile, *c.thrown, *c.info,
            c.spotted->position);
        d.phase = D::Positioning;
        d.decisionTargetPosition = c.targetPos;
        done = !s.goToPosition;
    }
    if (d.phase == D::Positioning && done) {
        s.aimAtPoint = true;
        quietThrow();
    }
}

// These decisions write their state once, in Start; after that keepOrAbandon alone decides when
// they end.
void BBPFireInfantery::advanceMoves(Cycle& c, FiringState& s, bool& done) {
    Data& d = *c.d;
    if (d.phase != D::Start) {
        done = false;
        return;
    }
    Weapon* fireWeapon = c.primary ? c.primary : c.thrown;
    if (d.decision != D::FDCloseIn) {
        d.coverHandle = c.targetSectorHandle;
        // Taking cover picks a portal of the bot's own sector, approaching cover one of the
        // target's sector, with -1 when that sector is missing.
        d.portal = d.decision == D::FDTakeCover
                       ? chooseCoverPortal(*c.own, *fireWeapon, c.ownSector, c.ownCover, *c.info, nullptr, nullptr)
                   : c.targetSector ? chooseCoverPortal(*c.own, *fireWeapon, nullptr, nullptr, *c.info, c.targetSector,
                                          c.targetCover)
                                    : -1;
    }
    if (!c.ownMobile) {
        done = true;
        d.phase = D::Start;
        return;
    }
    s.shotCount = 0;
    s.aimAtPoint = false;
    d.decisionTargetPosition = c.targetPos;
    if (d.decision == D::FDCloseIn) {
        // Closing in prefers the primary weapon; the two cover moves below prefer the thrown one.
        s.weaponIndex = c.primary ? c.primaryIndex : c.thrownIndex;
        s.goToPosition = false;
        s.mayCloseIn = true;
        s.separateControls = c.separate;
        s.needsLineOfFire = true;
        d.phase = D::Positioning;
        done = false;
        return;
    }
    s.weaponIndex = c.thrown ? c.thrownIndex : c.primaryIndex;
    s.mayCloseIn = false;
    s.separateControls = false;
    s.needsLineOfFire = false;
    if (d.decision == D::FDApproachCover) {
        s.goToPosition = true;
        const bool found = c.targetSector && portalThrowPosition(s.movePosition, d.throwDirection, *c.own, c.ownMobile,
                                                 *fireWeapon, *c.info, *c.targetSector, c.targetCover, d.portal);
        d.phase = found ? D::Positioning : D::Start;
        done = !found;
        return;
    }
    // A missing position merely clears goToPosition here; the decision still enters Positioning,
    // and its keep test decides when it ends.
    s.goToPosition = c.ownSector && coverRetreatPosition(s.movePosition, *c.own, c.ownMobile, *c.ownSector, c.ownCover,
                                        *fireWeapon, *c.info, d.portal);
    d.phase = D::Positioning;
    done = false;
}

}  // namespace quor::gw::ai
