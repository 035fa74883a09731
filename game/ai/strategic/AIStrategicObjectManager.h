#pragma once
// The one registry of a level's strategic objects and areas: it numbers the objects, finds areas by name,
// keeps the area categories and the objectives' relations to areas, and is what the level's strategic-area
// script talks to (one area active for the commands that follow). One instance, made with the program's
// statics, fills the aiStrategicObjectManager slot; AI.kill resets it between levels.
#include "core/Vector.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/strategic/AIStrategicArea.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai::strategic {

class AIStrategicObjectManager : public IAIStrategicObjectManager {
public:
    using StrategicObjectType = ai::AIStrategicObject::StrategicObjectType;

    AIStrategicObjectManager();
    virtual ~AIStrategicObjectManager();
    AIStrategicObjectManager(const AIStrategicObjectManager&) = delete;
    AIStrategicObjectManager& operator=(const AIStrategicObjectManager&) = delete;

    // Registry.
    int addStrategicObject(AIStrategicObject* object);
    AIStrategicObject* getStrategicObject(int index) override;
    AIStrategicArea* getStrategicArea(int index);
    AIStrategicArea* getStrategicArea(const std::string& name);
    const std::vector<AIStrategicObject*>& getStrategicObjects() const { return objects; }
    // In name order.
    std::vector<IAIStrategicArea*> getStrategicAreas() override;
    const std::map<std::string, std::unique_ptr<AIStrategicArea>>& getAreaMap() const { return areas; }
    // Empty for an index that names no category.
    const std::vector<AIStrategicObject*>& getStrategicObjectsOfCategory(int category) const;
    // The strongest pull; the first of equals wins.
    AIStrategicObject* getClosestObject(const Vec3& position, int side);
    // The same among the objects that take the AI vehicle type, passing over areas where the landing vehicle
    // type (an AI vehicle type, -1 for none) lands; null when nothing pulls.
    AIStrategicObject* getClosestObject(const Vec3& position, int vehicleType, int landingVehicleType, int side);
    void reset() override;
    bool resetAreas() override;

    // Categories.
    void createNewCategory(const std::string& name);
    int getNumberOfCategories() override { return static_cast<int>(categoryNames.size()); }
    // Empty for an index that names no category.
    std::string getCategoryName(int index) override;
    int getCategoryFromName(const std::string& name) override;

    // The console's construction of areas, on the active area.
    bool create(const std::string& name, const Pos2& topLeftCorner, const Pos2& position, float basicTemperature,
        const std::string& categoryName);
    bool setActive(const std::string& name);
    std::string getActive() const;
    IAIStrategicArea* getActiveArea() override;
    AIStrategicArea* getActiveStrategicArea() const { return activeArea; }
    // (0, 0) without an active area.
    Pos2 getPosition() const;
    bool addNeighbour(const std::string& name);
    // Every area's links both ways, and its landing zones.
    void removeAllNeighbours();
    std::string getNeighbours() const;
    int addObjectTypeFlag(StrategicObjectType type);
    int removeObjectTypeFlag(StrategicObjectType type);
    int setObjectTypeFlags(int flags);
    int getObjectTypeFlags() const;
    void removeAllObjectTypeFlags();
    std::string getObjectTypeFlagMapping() const;
    bool setOrderPosition(const std::string& vehicleName, const Pos2& position);
    std::string listOrderPositions() const;
    std::string list() const;
    bool enableDebug(bool enable) { return debugEnabled = enable; }
    bool isDebugEnabled() const { return debugEnabled; }
    bool setDrawVehicleSearchRadi(bool draw) { return drawVehicleSearchRadi = draw; }
    bool getDrawVehicleSearchRadi() const { return drawVehicleSearchRadi; }
    bool getDrawVehicleSearchRadius() override { return drawVehicleSearchRadi; }

    // Objectives raise the temperature of the area they relate to while they are active.
    bool setAreaObjectiveRelation(const std::string& objectiveName, float value, const std::string& areaName);
    void objectiveActivated(const std::string& objectiveName) override;
    void objectiveDeactivated(const std::string& objectiveName) override;
    std::vector<AreaObjectiveRelation> getObjectiveRelations() override;

private:
    // The related area's objective temperature goes up or down by the relation's value.
    void applyObjective(const std::string& objectiveName, float (AIStrategicArea::*change)(float));

    std::vector<AIStrategicObject*> objects;
    std::vector<std::vector<AIStrategicObject*>> objectsOfCategory;
    bool debugEnabled = false;
    std::map<std::string, std::unique_ptr<AIStrategicArea>> areas;
    AIStrategicArea* activeArea = nullptr;
    std::map<std::string, int> categories;
    std::vector<std::string> categoryNames;
    bool drawVehicleSearchRadi = false;
    std::map<std::string, std::pair<float, std::string>> objectiveRelations;
    std::vector<AIStrategicObject*> mNoObjects;
};

}  // namespace quor::gw::ai::strategic
