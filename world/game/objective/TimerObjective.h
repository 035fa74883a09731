#pragma once
// Timer objectives: met by playing time alone; when the time limit (scaled by the server's
// objectiveAttackerTicketsMod percentage) runs out the objective's team wins the round.
#include "world/game/objective/Objective.h"
#include "world/template/TemplateKind.h"

#include <array>
#include <string>

namespace quor::tal2::world {

class TimerObjective;

class TimerObjectiveTemplate
    : public TemplateKind<TimerObjectiveTemplate, TimerObjective, CID_TimerObjectiveTemplate, ObjectiveTemplate> {
public:
    // The first one sets the completion keys to their defaults.
    TimerObjectiveTemplate();

    IObject* createObject() override;
    std::string getObjectiveCompletetionString1(int team) const override;
    // Sets the completion key of team 1 or 2 for every timer objective template; any other team is
    // reported and refused (false).
    static bool setObjectiveCompletetionString1(const std::string& key, int team);
    // Whether a timer objective template has set the keys to their defaults yet.
    static bool completionKeysInitiated() { return m_stringsInitiated; }

    // The time limit scaled by the server's percentage.
    float getEffectiveTimeLimit() const;

protected:
    ~TimerObjectiveTemplate() override = default;

private:
    static std::array<std::string, 2> m_objectiveCompletetionString1;
    static bool m_stringsInitiated;
};

class TimerObjective : public Objective {
public:
    explicit TimerObjective(const TimerObjectiveTemplate* objectTemplate);

    // Counts the step; true once the playing time exceeds the effective limit.
    bool evaluate(float timeStep) override;
    void triggerImmediateAward() override;
    void triggerAward() override;
    // The elapsed share of the effective limit, at most 1; with a limit of 0 or less, 0 until met and 1 after.
    float getCompletion() override;

    float getElapsedTime() const { return mElapsedTime; }

private:
    float mElapsedTime = 0.0f;
    bool mMet = false;
};

}  // namespace quor::tal2::world
