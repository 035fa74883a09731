// The capture rules of a control point: who is inside its radius each tick, and the transitions between
// lost, losing, getting and controlled that follow.
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/IAuthority.h"
#include "world/api/IPlayer.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/controlpoint/ControlPointTemplate.h"

namespace quor::tal2::world {

namespace {

// Each player of the taking team inside the radius gets this score when scoreAttackers runs.
constexpr ScoreMsg kAttackScore{1};

// The player's game side when it lives and what it controls lies within the radius of the position.
gw::IGWPlayer* livingPlayerWithin(IPlayer* player, const Pos3& position, float radius) {
    // A null player passes through here and is refused below, because its vehicle then stays null.
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (!gwPlayer || !gwPlayer->getIsAlive() || !vehicle)
        return nullptr;
    // The distance is measured in three dimensions from the controlled object, so height counts
    // too. A player exactly on the radius is inside, since only a greater distance is refused.
    const Vec3 d = Vec3(vehicle->getAbsolutePosition()) - Vec3(position);
    return d.getMagnitude() > radius ? nullptr : gwPlayer;
}

}  // namespace

void ControlPoint::handleFrameUpdate(float timeStep) {
    // captureStep and scoreAttackers use playerManager and gw::game without checking them, so this
    // gate has to stay in front of them. Frames refused here never reach mCaptureStep and add
    // nothing to its time.
    if (!isAuthority() || !gw::game || gw::game->getGameStatus() != 1 || !playerManager)
        return;
    float stepTime = 0.0f;
    if (mCaptureStep.due(timeStep, stepTime))
        captureStep(stepTime);
}

// One pass sorts the living players inside into defenders and attackers, then exactly one
// transition is chosen from who is present, the owner and the timers. The lose timer and the get
// timer run one after the other: an owned point must first fall to team 0 before the getting
// branch can be reached.
void ControlPoint::captureStep(float timeStep) {
    const Pos3 position = getAbsolutePosition();
    bool defenders = false;
    unsigned int attackers = 0;
    int attackingTeam = 0;
    for (IPlayer* player : playerManager->getPlayers()) {
        gw::IGWPlayer* inside = livingPlayerWithin(player, position, getRadius());
        if (!inside)
            continue;
        const int team = inside->getTeam();
        if (team == mTeam) {
            defenders = true;
            continue;
        }
        // Two attacking teams freeze the point.
        if (attackers > 0 && team != attackingTeam)
            return;
        ++attackers;
        attackingTeam = team;
    }
    if (defenders && attackers == 0) {
        // A defender alone refills both timers, so a half finished loss starts again from the full
        // time.
        control(0);
    } else if (defenders) {
        // With this setting off, attackers cannot run the lose timer down while a defender is
        // inside; at most the point is disabled.
        if (pointSettings().loseControlWhenEnemyClose) {
            if (mLoseTimer > 0.0f)
                losingControl(attackingTeam, timeStep);
            else if (mState == Losing)
                lostControl(attackingTeam);
        } else {
            control(pointSettings().disableIfEnemyInsideRadius ? attackingTeam : 0);
        }
    } else if (attackers == 0) {
        if (mTeam == 0) {
            faildGettingControl();
        } else if (pointSettings().loseControlWhenNotClose) {
            // Here -1 stands for nobody attacking. allowedFor lets it pass when onlyTakeableByTeam
            // is 0.
            if (mLoseTimer > 0.0f)
                losingControl(-1, timeStep);
            else if (mState == Losing)
                lostControl(-1);
        } else {
            control(0);
        }
    } else if (mTeam != 0) {
        if (mLoseTimer > 0.0f)
            losingControl(attackingTeam, timeStep);
        else
            lostControl(attackingTeam);
    } else if ((mGettingTeam == 0 || mGettingTeam == attackingTeam) &&
               attackers >= pointSettings().minNrToTakeControl) {
        // Taking happens one step after the timer runs out. With 5 seconds to get control and
        // steps of 0.5, ten steps bring the timer to 0 and the eleventh calls gotControl.
        if (mGetTimer > 0.0f) {
            gettingControl(attackingTeam, timeStep);
        } else {
            gotControl(attackingTeam);
            // A team the point refuses has taken nothing to score for.
            if (mTeam == attackingTeam)
                scoreAttackers(attackingTeam);
        }
    } else {
        // Too few attackers, or a team other than the one already getting the point, clear the
        // progress; a new team can start on the next step.
        faildGettingControl();
    }
}

void ControlPoint::scoreAttackers(int team) {
    const Pos3 position = getAbsolutePosition();
    for (IPlayer* player : playerManager->getPlayers()) {
        gw::IGWPlayer* inside = livingPlayerWithin(player, position, getRadius());
        if (inside && inside->getTeam() == team)
            gw::game->handleScore(inside->asGWPlayer(), kAttackScore, nullptr, -1, -1);
    }
}

// This guards losing as well as getting. With onlyTakeableByTeam at 2, team 1 cannot even run the
// lose timer down.
bool ControlPoint::allowedFor(int team) const {
    const unsigned int only = pointSettings().onlyTakeableByTeam;
    return only == 0 || static_cast<int>(only) == team;
}

void ControlPoint::restartTimers() {
    mGetTimer = pointSettings().timeToGetControl;
    mLoseTimer = pointSettings().timeToLoseControl;
}

void ControlPoint::faildGettingControl() {
    mGettingTeam = 0;
    restartTimers();
}

void ControlPoint::gettingControl(int team, float timeStep) {
    if (!allowedFor(team))
        return;
    mState = Getting;
    mGettingTeam = team;
    mGetTimer -= timeStep;
}

void ControlPoint::gotControl(int team) {
    if (!allowedFor(team))
        return;
    mState = Controlled;
    restartTimers();
    setTeam(static_cast<unsigned int>(team));
    CPEnable();
}

// The argument is only tested against 0, which is why captureStep can pass the attacking team as
// the flag.
void ControlPoint::control(int disable) {
    mState = Controlled;
    restartTimers();
    if (disable == 0)
        CPEnable();
    else
        CPDisable();
}

void ControlPoint::losingControl(int team, float timeStep) {
    if (!allowedFor(team))
        return;
    mState = Losing;
    mLoseTimer -= timeStep;
    if (pointSettings().disableWhenLosingControl)
        CPDisable();
    else
        CPEnable();
}

void ControlPoint::lostControl(int team) {
    if (!allowedFor(team))
        return;
    mState = Lost;
    // Team 0 makes the point neutral, so later steps go to the getting branch.
    setTeam(0);
    CPDisable();
}

}  // namespace quor::tal2::world
