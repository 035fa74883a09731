#pragma once
// The base of the objective templates: the delay between an objective being met and its award, the team
// it belongs to and the name its completion message shows. Each kind gives the completion message key of
// a team from a table shared by its templates.
#include "world/api/GameObjectKinds.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class ScriptLines;
template <class S>
class SettingRows;

// The settings of every objective kind (each kind's commands set its own).
struct ObjectiveSettings {
    float objectiveDelay = 0.0f;
    int team = 1;
    std::string objectiveName;
    float timeLimit = 0.0f;  // timer objectives
    // Destroy-target objectives: the name of the spawner whose last object is the target.
    std::string targetName;
    // Composite objectives: appended, the list only grows and may name a spawner twice.
    std::vector<std::string> objectiveSpawnerNames;
};
// In the order of the saved lines.
const SettingRows<ObjectiveSettings>& objectiveSettingRows();

class ObjectiveTemplate : public SimpleObjectTemplate {
public:
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == CID_ObjectiveTemplate ? this
                                                        : SimpleObjectTemplate::queryImplementation(templateClassId);
    }
    // The simple object's lines, then each objective setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // The completion message key of team 1 or 2; empty for any other team.
    virtual std::string getObjectiveCompletetionString1(int team) const = 0;

    const ObjectiveSettings& objectiveSettings() const { return mObjective; }
    ObjectiveSettings& objectiveSettings() { return mObjective; }

protected:
    ~ObjectiveTemplate() override = default;

    // Creates an object of the kind and gives it the flags; null without the object pool.
    template <class Object, class Self>
    static IObject* createWithFlags(const Self* objectTemplate, unsigned int flags) {
        auto* object = new Object(objectTemplate);
        if (object)
            object->updateFlags(flags, 0);
        return object;
    }

private:
    ObjectiveSettings mObjective;
};

// The entry of a team's completion key in a two-entry table: team 1 or 2, else null.
template <class Table>
auto* completionKeyEntry(Table& table, int team) {
    return team == 1 || team == 2 ? &table[static_cast<std::size_t>(team - 1)] : nullptr;
}

}  // namespace quor::tal2::world
