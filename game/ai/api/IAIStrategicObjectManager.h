#pragma once
// The bots' strategic-object manager, as far as the objectives tell it which of them exist, AI.kill empties
// it (it is reset, not deleted), and the console and the strategic-area file read the areas, categories and
// objective relations it holds. Operations the objectives and the module do not use have neutral bodies, so
// that fakes name only what they use.
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

class IAIStrategicArea;

// An objective's relation to an area: the temperature the objective gives the area while it is active.
struct AreaObjectiveRelation {
    std::string objective;
    float value = 0.0f;
    std::string area;
};

// A strategic object's values as a side sees them.
class IAIStrategicObject {
public:
    virtual float getTemperature(int side) = 0;
    virtual float getSecurity(int side) = 0;
    virtual float getControl(int side) = 0;
    virtual float getFriendlyBattleStr(int side) = 0;
    virtual float getHostileBattleStr(int side) = 0;
    // Where the object lies for the side, its neighbours, and its status for the side (Owned 0, Hostile 1,
    // Neutral 2, Unknown 3).
    virtual quor::tal2::Pos2 getPosition(int /*side*/) { return quor::tal2::Pos2(0.0f, 0.0f); }
    virtual std::vector<IAIStrategicObject*> getNeighbours() { return {}; }
    virtual int getStatus(int /*side*/) { return 3; }
    // Its type (0 an area), its child objects and, for an area, its top-left corner.
    virtual int getType() { return -1; }
    virtual std::vector<IAIStrategicObject*> getChildren() { return {}; }
    virtual quor::tal2::Pos2 getTopLeftCorner() { return quor::tal2::Pos2(0.0f, 0.0f); }
    // The object as an area, as the behaviours and the console read areas; null for any other object.
    virtual IAIStrategicArea* getStrategicArea() { return nullptr; }

protected:
    ~IAIStrategicObject() = default;
};

class IAIStrategicObjectManager {
public:
    // An objective of the template exists, or is done.
    virtual void objectiveActivated(const std::string& templateName) = 0;
    virtual void objectiveDeactivated(const std::string& templateName) = 0;
    virtual void reset() = 0;
    // The areas start the level over; false when one could not.
    virtual bool resetAreas() { return true; }

    // The area the console selected last, or null.
    virtual IAIStrategicArea* getActiveArea() { return nullptr; }
    // Every area, in name order.
    virtual std::vector<IAIStrategicArea*> getStrategicAreas() { return {}; }
    virtual int getNumberOfCategories() { return 0; }
    // An index below the number of categories.
    virtual std::string getCategoryName(int) { return std::string(); }
    // The first index of that name; -1 when none has it.
    virtual int getCategoryFromName(const std::string&) { return -1; }
    // In objective name order.
    virtual std::vector<AreaObjectiveRelation> getObjectiveRelations() { return {}; }
    // Whether the debug display draws the areas' vehicle search radii.
    virtual bool getDrawVehicleSearchRadius() { return false; }
    // The strategic object of that index; null outside the list.
    virtual IAIStrategicObject* getStrategicObject(int) { return nullptr; }

protected:
    ~IAIStrategicObjectManager() = default;
};

// The strategic-object manager of the bots; null while there is none.
extern IAIStrategicObjectManager* aiStrategicObjectManager;

// The slot's manager as the AI's own class (the program's own, made with its statics, unless a test put
// another there); null when the slot holds none of that class.
namespace strategic {
class AIStrategicObjectManager;
}  // namespace strategic
strategic::AIStrategicObjectManager* aiStrategicObjectManagerImpl();

}  // namespace quor::gw::ai
