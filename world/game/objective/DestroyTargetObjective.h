#pragma once
// Destroy-target objectives: met when the object that a named spawner made last is destroyed; the player
// who destroyed it scores (objective score for the objective's own team, a team-kill penalty otherwise).
// The objective stands where its target stands.
#include "world/game/objective/Objective.h"
#include "world/template/TemplateKind.h"

#include <string>

namespace quor::tal2::world {

class DestroyTargetObjective;
class IArmor;

inline constexpr unsigned int CID_DestroyTargetObjective = 38071;

class DestroyTargetObjectiveTemplate final : public TemplateKind<DestroyTargetObjectiveTemplate, DestroyTargetObjective,
                                                 CID_DestroyTargetObjectiveTemplate, ObjectiveTemplate> {
public:
    IObject* createObject() override;
    std::string getObjectiveCompletetionString1(int team) const override;

private:
    ~DestroyTargetObjectiveTemplate() override = default;
};

class DestroyTargetObjective final : public Objective {
public:
    explicit DestroyTargetObjective(const DestroyTargetObjectiveTemplate* objectTemplate);

    unsigned int getClassID() const override { return CID_DestroyTargetObjective; }
    // The target's place when there is a target (on clients the transformation stays the replicated one).
    Pos3 getAbsolutePosition() override;
    const Mat4& getAbsoluteTransformation() override;

    // Also forgets the destroyer.
    void reset() override;
    // The target's armour (or its nearest armoured ancestor's) is destroyed; notes who destroyed it.
    bool evaluate(float timeStep) override;
    // Scores the destroyer and announces the objective.
    void triggerImmediateAward() override;
    void triggerAward() override {}
    bool object_connected() override { return true; }
    // 1 once completed; 1 minus the armour's share of hit points; 0 without target or armour.
    float getCompletion() override;

    // The object the target spawner made last, or null.
    IObject* getTargetObject() const;
    int getDestroyer() const { return mDestroyer; }

private:
    IArmor* targetArmor() const;

    int mDestroyer = -1;
    std::string mTargetName;
};

}  // namespace quor::tal2::world
