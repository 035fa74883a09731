#pragma once
// Composite objectives combine the objectives that named spawners made; the AND composite is met when
// every one of them is completed, and its team then wins the round.
#include "world/game/objective/Objective.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

inline constexpr unsigned int CID_CompositeObjectiveTemplate = 38077;
inline constexpr unsigned int CID_ANDCompositeObjective = 38073;

// The base of the composite kinds; it makes no objectives itself, so it does not answer the objective id.
class CompositeObjectiveTemplate : public ObjectiveTemplate {
public:
    unsigned int getClassID() const override { return CID_CompositeObjectiveTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;

    void addObjectiveSpawnerToComposite(const std::string& name) {
        objectiveSettings().objectiveSpawnerNames.push_back(name);
    }

protected:
    ~CompositeObjectiveTemplate() override = default;
};

class ANDCompositeObjectiveTemplate final : public CompositeObjectiveTemplate {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_ANDCompositeObjectiveTemplate; }
    // The AND kind and the objective kind, not the composite base.
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    IObject* createObject() override;
    std::string getObjectiveCompletetionString1(int team) const override;

private:
    ~ANDCompositeObjectiveTemplate() override = default;
};

class CompositeObjective : public Objective {
public:
    explicit CompositeObjective(const CompositeObjectiveTemplate* objectTemplate);

    // Resets the listed objectives too.
    void reset() override;
    void triggerImmediateAward() override;
    void triggerAward() override;
    // The mean completion of the listed objectives that exist; 0 when none does.
    float getCompletion() override;

protected:
    // The objective of each listed spawner, null where there is none, in list order.
    std::vector<Objective*> parts() const;
    // A composite that lists itself, directly or through others, is not entered twice.
    bool mVisiting = false;
};

class ANDCompositeObjective final : public CompositeObjective {
public:
    explicit ANDCompositeObjective(const ANDCompositeObjectiveTemplate* objectTemplate);

    unsigned int getClassID() const override { return CID_ANDCompositeObjective; }
    // Every listed objective exists and is completed; an empty list never is.
    bool evaluate(float timeStep) override;
};

}  // namespace quor::tal2::world
