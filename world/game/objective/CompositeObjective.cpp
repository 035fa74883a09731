/*
 * Combines the objectives of named spawners into one. The parts are looked up by name on each call
 * and never stored, so an objective that a spawner makes later is picked up without further work.
 * Resetting and measuring pass down to the parts and may come back through a cycle of composites,
 * which the visiting flag cuts short. The AND kind checks only the parts' completed flags and
 * gives its team the win.
 */
#include "world/game/objective/CompositeObjective.h"

#include "core/IModule.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

// Marks the composite as being visited for as long as it lives.
class Visit {
public:
    // The flag is no counter: a second Visit on the same flag would clear it too early when it
    // ends, so callers test the flag before they make one.
    explicit Visit(bool& visiting) : mVisiting(visiting) { mVisiting = true; }
    ~Visit() { mVisiting = false; }

private:
    bool& mVisiting;
};

}  // namespace

IObjectTemplate* CompositeObjectiveTemplate::queryImplementation(unsigned int templateClassId) {
    if (templateClassId == CID_CompositeObjectiveTemplate)
        return this;
    // The objective id is refused here, before the simple object's lookup, and the objective
    // template's own answer is not consulted.
    return templateClassId == CID_ObjectiveTemplate ? nullptr
                                                    : SimpleObjectTemplate::queryImplementation(templateClassId);
}

IBase* ANDCompositeObjectiveTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<ANDCompositeObjectiveTemplate>(iid, outer);
}

IObjectTemplate* ANDCompositeObjectiveTemplate::queryImplementation(unsigned int templateClassId) {
    // Answering the objective id matters: the manager asks for it before it accepts a spawned
    // object as an objective, which also lets one composite list another.
    if (templateClassId == CID_ANDCompositeObjectiveTemplate || templateClassId == CID_ObjectiveTemplate)
        return this;
    return templateClassId == CID_CompositeObjectiveTemplate
               ? nullptr
               : SimpleObjectTemplate::queryImplementation(templateClassId);
}

IObject* ANDCompositeObjectiveTemplate::createObject() {
    return createWithFlags<ANDCompositeObjective>(this, kObjectiveCreateFlags);
}

std::string ANDCompositeObjectiveTemplate::getObjectiveCompletetionString1(int team) const {
    static const std::string keys[2] = {"AXIS_OBJECTIVE_ACCOMPLISHED1", "ALLIES_OBJECTIVE_ACCOMPLISHED1"};
    const std::string* key = completionKeyEntry(keys, team);
    return key ? *key : std::string();
}

CompositeObjective::CompositeObjective(const CompositeObjectiveTemplate* objectTemplate) : Objective(objectTemplate) {}

// Missing objectives keep their place as null: with three names of which the second spawner has
// made nothing, the result is first, null, third. Without a manager every entry is null.
std::vector<Objective*> CompositeObjective::parts() const {
    std::vector<Objective*> objectives;
    const auto* t = static_cast<const CompositeObjectiveTemplate*>(getObjectiveTemplate());
    ObjectiveManager* manager = ObjectiveManager::current();
    if (!t)
        return objectives;
    for (const std::string& name : t->objectiveSettings().objectiveSpawnerNames)
        objectives.push_back(
            manager ? manager->getObjectiveFromSpawner(manager->getObjectiveSpawnerFromName(name)) : nullptr);
    return objectives;
}

void CompositeObjective::reset() {
    Objective::reset();
    // With A listing B and B listing A, resetting A resets B, which enters A again; A's own state
    // is reset a second time and the walk ends here.
    if (mVisiting)
        return;
    Visit visit(mVisiting);
    for (Objective* part : parts())
        if (part)
            part->reset();
}

void CompositeObjective::triggerImmediateAward() {
    if (mAward)
        mAward->giveVocal(&mTeam, 1, this);
}

void CompositeObjective::triggerAward() {
    if (mAward)
        mAward->give(&mTeam, 1, this);
}

float CompositeObjective::getCompletion() {
    // Entered again through a cycle, it answers the value stored by the last full pass.
    if (mVisiting)
        return mCompletion;
    Visit visit(mVisiting);
    float sum = 0.0f;
    int count = 0;
    for (Objective* part : parts()) {
        if (part) {
            sum += part->getCompletion();
            ++count;
        }
    }
    // Parts at 1.0 and 0.5 plus a missing one give 1.5 / 2 = 0.75, as the missing one is not
    // counted.
    mCompletion = count ? sum / static_cast<float>(count) : 0.0f;
    return mCompletion;
}

ANDCompositeObjective::ANDCompositeObjective(const ANDCompositeObjectiveTemplate* objectTemplate)
    : CompositeObjective(objectTemplate) {
    mAward = std::make_unique<TeamWinsAward>();
}

bool ANDCompositeObjective::evaluate(float) {
    const std::vector<Objective*> objectives = parts();
    // Without this test the loop would find nothing against an empty list and the team would win
    // at once.
    if (objectives.empty())
        return false;
    for (Objective* part : objectives)
        if (!part || !part->isCompleted())
            return false;
    return true;
}

}  // namespace quor::tal2::world
