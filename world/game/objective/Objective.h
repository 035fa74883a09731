#pragma once
// Objective: a world object of one team that, on the server, checks its condition every tick while the
// game is being played and gives its award when the condition holds, after the template's delay. Clients
// do not evaluate; they follow the completion the server replicates and announce it when it reaches 1.
#include "world/game/objective/Award.h"
#include "world/game/objective/ObjectiveTemplate.h"
#include "world/template/SimpleObject.h"

#include <memory>

namespace quor::tal2::world {

inline constexpr unsigned int CID_Objective = 38068;
// Flags of every objective kind's objects: in the update list, may be destroyed.
inline constexpr unsigned int kObjectiveCreateFlags = OFHasUpdate | OFIsAlive;

class Objective : public SimpleObject {
public:
    explicit Objective(const ObjectiveTemplate* objectTemplate);
    ~Objective() override;

    // The simple object's update, then the objective's step while the game is being played.
    void handleUpdate(float timeStep, unsigned int pass) override;
    // The objective's networkable when the template names networkable information.
    bool initNetworkableComp() override;
    unsigned int getClassID() const override { return CID_Objective; }

    // Back to waiting: not completed, no delay running.
    virtual void reset();
    // True when the condition is met this tick.
    virtual bool evaluate(float timeStep) = 0;
    // What happens at once when the condition is met, and when the delay has passed.
    virtual void triggerImmediateAward() = 0;
    virtual void triggerAward() = 0;
    virtual bool object_connected() { return false; }
    // The fraction done, 0 to 1; kept in the completion field.
    virtual float getCompletion() = 0;
    // The condition was met longer ago than the objective's delay.
    virtual bool hasDelayPassed() { return mDelayTimer > 0.0f && mDelayTimer > mObjectiveDelay; }

    const ObjectiveTemplate* getObjectiveTemplate() const;
    int getTeam() const { return mTeam; }
    bool isCompleted() const { return mCompleted; }
    bool isShownOnMap() const { return mShownOnMap; }
    float getStoredCompletion() const { return mCompletion; }
    // The networkable writes the server's completion on clients.
    void setStoredCompletion(float completion) { mCompletion = completion; }

protected:
    // The server's step: award after the delay, or count the delay, or evaluate.
    void updateOnServer(float timeStep);
    // Tells the bots that this objective is done, on an AI level.
    void deactivateForBots();

    float mCompletion = 0.0f;
    float mObjectiveDelay;
    float mDelayTimer = 0.0f;
    int mTeam;
    bool mCompleted = false;
    bool mShownOnMap = false;
    std::unique_ptr<Award> mAward;
};

}  // namespace quor::tal2::world
