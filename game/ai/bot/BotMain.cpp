/*
 * Joins the parts of the bot: a call goes on to the part that answers it, with the equipment,
 * side, bot id or last firing time added from where the bot keeps it. decisionMaking steps the
 * inclinations and lets the plan runner decide; planExecution clears the requests of the pass
 * before, runs the plan and then the reflexes. Orders and moral changes go to mOrders, after which
 * the moral administrator is called with the bot itself. The time of the last firing event is kept
 * here and handed to hearing.
 */
#include "game/ai/bot/BotMain.h"

#include "game/ai/api/BotMorals.h"
#include "game/ai/bot/BotSelf.h"

namespace quor::gw::ai {

// The unnamed float is accepted and ignored. The order becomes the bot's own through recieveOrder,
// so the caller must not delete it.
BotMain::BotMain(AIPlayer* player, unsigned int botId, float* personality, float moralFactor, float,
    int harmlessThreshold, float moral, BotOrder* order, BotMoralAdmin* moralAdmin, BotMemory* memory,
    PlanInterpreter* planInterpreter, int side, UrgencyGenerator* selector,
    UrgencyGenerator** behaviourUrgencyGenerators)
    : mRecord(player, botId, side, memory, harmlessThreshold), mOrders(personality, moralFactor, moral, moralAdmin),
      mPlans(planInterpreter, selector, behaviourUrgencyGenerators) {
    // All parts exist by now, which the administrator needs: it calls back into the bot for its
    // moral and mode.
    if (moralAdmin)
        moralAdmin->moralUpdate(this);
    if (order)
        recieveOrder(order);
    // The administrator's pass came before the order, so the mods are worked out once more with
    // both in place.
    if (moralAdmin && order)
        calculateMods();
}

// The parts go in the reverse order of their declaration: the plan first, the player last.
BotMain::~BotMain() = default;

// Made anew for each call, so that a part gets the equipment of this moment; one kept across
// updateBotVehicle would name the vehicle left behind.
BotSelf BotMain::self() {
    return {*this, mRecord.getPlayer(), mRecord.getBotId(), mRecord.getSide(), mRecord.getCurrentEquipment()};
}

BotWayInput BotMain::way() {
    return {mRecord.getCurrentEquipment(), mRecord.getSide(), mBody.getChangeTarget(), mOrders.getWaypoints(),
        mRecord.getLodLevel()};
}

void BotMain::reset() {
    mBody.setScouting(false);
    mPlans.dropPlan();
    mOrders.forgetOrderedObjects();
    mPlans.behaviours().uninitAllBehaviours(self());
    mNavigation.resetPathfinding();
    mSenses.reset();
}

// The inclinations step before anything else; a vehicle change ends the pass.
int BotMain::decisionMaking(const double& budget) {
    // Read before the vehicle check, so decide gets the behaviour that was active when the pass
    // began.
    const int active = getActiveBehaviour();
    mBody.stepMoveInclination();
    mBody.stepFireInclination();
    if (mPlans.noticeVehicleChange(self(), *this))
        return 0;
    return mPlans.decide(budget, self(), *this, getMemory(), mOrders.getCurrentBehaviourMods(), active);
}

// The reflexes act whatever the plan says.
bool BotMain::planExecution(const double&) {
    // Cleared before the plan runs, so a change target or scouting flag found right after this
    // call was set during it and is not a leftover.
    mBody.resetChangeTarget();
    mBody.setScouting(false);
    mSenses.shots().takeFireCorrection(mRecord.getBotId());
    mPlans.execute(self(), *this);
    mBody.parachuteReflex(mRecord.getCurrentEquipment(), getPlayerInput());
    // Polled after the plan, so that a pose it requests is handled in the same pass.
    pollRequestedSoldierPose();
    return mPlans.hasPlan();
}

bool BotMain::updatePathfinding(const double& time, bool& pending, bool* noAStar) {
    return mNavigation.updatePathfinding(way(), time, pending, noAStar);
}

void BotMain::getSpawnTarget(int& group, int& kit) {
    group = getSpawnPoint();
    kit = getSpawnKit();
}

void BotMain::resetAllControls(bool steering, bool looking, bool actions) {
    mRecord.resetAllControls(steering, looking, actions, mRecord.getCurrentEquipment());
}

// The change goes in first, because the administrator picks the mode from the moral it reads back.
// Without an administrator the moral moves but no new mode is chosen here.
void BotMain::moralUpdate(float change) {
    mOrders.changeMoral(change);
    if (BotMoralAdmin* admin = mOrders.getMoralAdmin())
        admin->moralUpdate(this);
}

// The other overload takes a non-const reference, so even an order without objects needs a named
// list, which lives only for this call.
bool BotMain::recieveOrder(BotOrder* order) {
    std::list<unsigned int> none;
    return recieveOrder(order, none);
}

// Ownership passes at the call, whatever the result: after a false the order is no longer the
// caller's either.
bool BotMain::recieveOrder(BotOrder* order, std::list<unsigned int>& objects) {
    return mOrders.recieveOrder(std::unique_ptr<BotOrder>(order), objects);
}

float BotMain::getIncommingFireTotalStrengthAgainstSelf() {
    return mSenses.fire().getIncommingFireTotalStrengthAgainstSelf();
}

void BotMain::event_projectile(FireObject* fire, unsigned int attacker) {
    mSenses.fire().event_projectile(fire, attacker);
}

void BotMain::event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point) {
    mSenses.shots().event_shotHit(shotId, object, point, mRecord.getBotId());
}

void BotMain::event_shotMissed(int shotId, const quor::tal2::Vec3& point) {
    mSenses.shots().event_shotMissed(shotId, point, mRecord.getBotId());
}

const quor::tal2::Vec3& BotMain::event_firing(bool& accepted, int shotId, const quor::tal2::Vec3& firePoint) {
    // Stamped before the shot is looked at, so a firing event that comes back with accepted false
    // counts for hearing too.
    lastFiringTime = static_cast<float>(botGameTime());
    return mSenses.shots().event_firing(accepted, shotId, firePoint);
}

void BotMain::event_soundEmitter(unsigned int handle) {
    mSenses.hearing().event_soundEmitter(handle, mRecord.getCurrentEquipment(), lastFiringTime);
}

void BotMain::updateHearingMemory(const double& budget) {
    mSenses.hearing().updateHearingMemory(budget, mRecord.getCurrentEquipment(), lastFiringTime);
}

bool BotMain::soundPerceptionCalculation(unsigned int, Information* info) {
    return mSenses.hearing().soundPerceptionCalculation(mRecord.getCurrentEquipment(), info);
}

std::list<Bot::SoundEmittingObject*>& BotMain::getSoundEmittingEnemyObjects() {
    return mSenses.hearing().getSoundEmittingEnemyObjects();
}

void BotMain::event_SpottedEnemyObject(unsigned int handle, const quor::tal2::Vec3& localPoint, unsigned int senseIndex,
    Information* info) {
    mSenses.memory().spotted(handle, localPoint, senseIndex, info, mRecord.getSide());
}

Bot::SpottedObject* BotMain::getSpottedObjectFromHandle(unsigned int handle) {
    return mSenses.memory().getSpottedObjectFromHandle(handle);
}

std::vector<Bot::SpottedObject*> BotMain::getSpottedEnemyRecords() { return mSenses.memory().getSpottedEnemyRecords(); }

}  // namespace quor::gw::ai
