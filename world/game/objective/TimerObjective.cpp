/*
 * Runs the clock of a timer objective and hands out its award. evaluate() adds up the time steps
 * and compares the sum with the template's scaled limit, which getCompletion() turns into a share.
 * The two award calls pass the objective's team to the TeamWinsAward made in the constructor. The
 * completion keys are static, so a change reaches every template.
 */
#include "world/game/objective/TimerObjective.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::world {

std::array<std::string, 2> TimerObjectiveTemplate::m_objectiveCompletetionString1;
bool TimerObjectiveTemplate::m_stringsInitiated = false;

// The flag keeps later templates from overwriting keys set meanwhile. Custom keys have to be set
// after the first template exists, since its constructor fills both entries.
TimerObjectiveTemplate::TimerObjectiveTemplate() {
    if (m_stringsInitiated)
        return;
    m_objectiveCompletetionString1 = {"AXIS_OBJECTIVE_TIMER_TIMED_OUT1", "ALLIES_OBJECTIVE_TIMER_TIMED_OUT1"};
    m_stringsInitiated = true;
}

IObject* TimerObjectiveTemplate::createObject() { return createWithFlags<TimerObjective>(this, kObjectiveCreateFlags); }

std::string TimerObjectiveTemplate::getObjectiveCompletetionString1(int team) const {
    const std::string* key = completionKeyEntry(m_objectiveCompletetionString1, team);
    return key ? *key : std::string();
}

bool TimerObjectiveTemplate::setObjectiveCompletetionString1(const std::string& key, int team) {
    std::string* entry = completionKeyEntry(m_objectiveCompletetionString1, team);
    if (!entry) {
        debugError() << "setObjectiveCompletetionString1: team " << team << " is neither 1 nor 2";
        return false;
    }
    *entry = key;
    return true;
}

// A limit of 600 at 50 percent gives 300; without a setup it stays 600. It is computed afresh at
// every call.
float TimerObjectiveTemplate::getEffectiveTimeLimit() const {
    const int percent = gw::setup ? gw::setup->getServerSettings().objectiveAttackerTicketsMod : 100;
    return objectiveSettings().timeLimit * static_cast<float>(percent) * 0.01f;
}

TimerObjective::TimerObjective(const TimerObjectiveTemplate* objectTemplate) : Objective(objectTemplate) {
    mAward = std::make_unique<TeamWinsAward>();
}

// The result compares strictly, so reaching the limit exactly is not enough. mMet latches and
// stays true even if the limit is raised afterwards.
bool TimerObjective::evaluate(float timeStep) {
    mElapsedTime += timeStep;
    const auto* t = static_cast<const TimerObjectiveTemplate*>(getObjectiveTemplate());
    const bool met = mElapsedTime > (t ? t->getEffectiveTimeLimit() : 0.0f);
    mMet = mMet || met;
    return met;
}

void TimerObjective::triggerImmediateAward() {
    if (mAward)
        mAward->giveVocal(&mTeam, 1, this);
}

void TimerObjective::triggerAward() {
    if (mAward)
        mAward->give(&mTeam, 1, this);
}

float TimerObjective::getCompletion() {
    const auto* t = static_cast<const TimerObjectiveTemplate*>(getObjectiveTemplate());
    const float limit = t ? t->getEffectiveTimeLimit() : 0.0f;
    // No division by a limit of 0 or less: NaN would reach the clients and the ticket rule.
    if (limit <= 0.0f)
        mCompletion = mMet ? 1.0f : 0.0f;
    else
        mCompletion = std::min(mElapsedTime / limit, 1.0f);
    return mCompletion;
}

}  // namespace quor::tal2::world
