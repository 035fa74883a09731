/*
 * Answers the strategic AI interfaces from public fields that a test fills in directly, so no
 * simulation runs behind them. Calls that would change state are mostly ignored or only recorded,
 * and the test then reads the record back. The managers for areas, landing zones and strategies
 * own their objects through unique_ptr and hand out raw pointers, which last only until the object
 * is replaced, cleared or destroyed with its manager. Pointers kept in the other fields, such as
 * neighbours, zones, active strategies and strategic objects, are borrowed, so the test must keep
 * their targets alive.
 */
#pragma once
// The strategic AI as the console and the strategic-area file read it: areas that start as the strategic
// AI's new areas do (Neutral for both sides, takeable, every group allowed, the search radius their corner's
// distance from their position) and keep what the test sets, landing zones, the area manager with its
// categories and objective relations, the landing zones' manager, and the sides' strategic AIs with their
// maps and strategies.
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The name is returned by reference to the member, so it is valid only while the zone lives. The
// corners come back exactly as given; nothing sorts them into a lower and an upper one.
struct FakeLandingZone : quor::gw::ai::IAILandingZone {
    FakeLandingZone(std::string name, quor::tal2::Pos2 min, quor::tal2::Pos2 max,
        quor::gw::ai::LandingZoneDirection beach);
    virtual ~FakeLandingZone();
    const std::string& getName() override { return name; }
    quor::tal2::Pos2 getMinCorner() override { return min; }
    quor::tal2::Pos2 getMaxCorner() override { return max; }
    quor::gw::ai::LandingZoneDirection getBeachDirection() override { return beach; }
    std::string name;
    quor::tal2::Pos2 min, max;
    quor::gw::ai::LandingZoneDirection beach;
};

// Per-side values sit in two slots: side 2 reads slot 1 and every other side number, 0 included,
// reads slot 0.
struct FakeArea : quor::gw::ai::IAIStrategicArea {
    using Pos2 = quor::tal2::Pos2;
    using Status = quor::gw::ai::StatusMap::Status;
    // The search radius is worked out once here from corner and position. A test that moves either
    // field afterwards must set searchRadius itself if the two are to agree.
    FakeArea(std::string name, Pos2 corner, Pos2 position, float temperature);
    virtual ~FakeArea();
    const std::string& getName() override { return name; }
    Pos2 getTopLeftCorner() override { return corner; }
    Pos2 getPosition(int) override { return position; }
    float getBasicTemperature() override { return temperature; }
    int getCategory() override { return category; }
    int getAllowedVehicleGroups() override { return allowedGroups; }
    int getExpelledVehicleTypes() override { return expelled; }
    // The range test comes before the shift because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined. With landingUsers at 5 (binary 101), types 0 and 2 answer true,
    // type 1 false, and type 32 false without shifting.
    bool isLandingZoneUser(int type) override { return type >= 0 && type < 32 && ((landingUsers >> type) & 1u); }
    std::vector<quor::gw::ai::IAILandingZone*> getLandingZones() override { return zones; }
    std::vector<quor::gw::ai::IAIStrategicArea*> getNeighbours() override { return neighbours; }
    int getObjectTypeFlags() override { return static_cast<int>(flags); }
    // Only the search map picks the position; the second argument is ignored. With an entry for
    // map 3 alone, map 3 gets that entry and map 4 gets the area's position.
    Pos2 getOrderPos(int searchMap, int) override {
        auto found = orderPositions.find(searchMap);
        return found == orderPositions.end() ? position : found->second;
    }
    // The side is derived from the initial statuses, not stored. Slot 0 is tested first, so if
    // both slots are Owned the answer is 1; if neither is, it is 0.
    int getSide() override {
        return initial[0] == quor::gw::ai::StatusMap::Owned ? 1 : initial[1] == quor::gw::ai::StatusMap::Owned ? 2 : 0;
    }
    Status getInitialStatus(int side) override { return initial[side == 2 ? 1 : 0]; }
    float getVehicleSearchRadius() override { return searchRadius; }
    bool isTakeable(int side) override { return takeable[side == 2 ? 1 : 0]; }
    // These three calls leave a line of text such as "addAllowedUnit 5" and change nothing else.
    // allowedGroups, expelled and landingUsers keep the test's values, so isLandingZoneUser does
    // not reflect an earlier addToLandingZoneUsers.
    void addAllowedUnit(int type) override { calls.push_back("addAllowedUnit " + std::to_string(type)); }
    void addExpelledUnit(int type) override { calls.push_back("addExpelledUnit " + std::to_string(type)); }
    void addToLandingZoneUsers(int type) override { calls.push_back("addToLandingZoneUsers " + std::to_string(type)); }
    bool getShowNeighbours() override { return showNeighbours; }
    int getControlPointId() override { return controlPoint; }

    std::string name;
    Pos2 corner, position;
    float temperature;
    float searchRadius;
    int category = 0;
    // All bits set, so a test for any group's bit succeeds.
    int allowedGroups = -1;
    int expelled = 0;
    unsigned int landingUsers = 0;  // bit per vehicle type
    std::vector<quor::gw::ai::IAILandingZone*> zones;
    std::vector<quor::gw::ai::IAIStrategicArea*> neighbours;
    unsigned int flags = 0;
    std::map<int, Pos2> orderPositions;  // by search map; the area's position elsewhere
    Status initial[2] = {quor::gw::ai::StatusMap::Neutral, quor::gw::ai::StatusMap::Neutral};
    bool takeable[2] = {true, true};
    std::vector<std::string> calls;  // the vehicle-type settings the console made
    bool showNeighbours = false;
    int controlPoint = -1;
};

// Areas by name, categories in index order, relations by objective name, and the active area.
struct FakeAreaManager : quor::gw::ai::IAIStrategicObjectManager {
    virtual ~FakeAreaManager();
    void objectiveActivated(const std::string&) override {}
    void objectiveDeactivated(const std::string&) override {}
    void reset() override {}
    quor::gw::ai::IAIStrategicArea* getActiveArea() override { return active; }
    // The list is built anew at each call and follows the map's order, by name and not by
    // creation: areas created as "b" then "a" are listed as a, b.
    std::vector<quor::gw::ai::IAIStrategicArea*> getStrategicAreas() override {
        std::vector<quor::gw::ai::IAIStrategicArea*> list;
        for (auto& [name, area] : areas)
            list.push_back(area.get());
        return list;
    }
    int getNumberOfCategories() override { return static_cast<int>(categories.size()); }
    // An index outside the list throws std::out_of_range; a negative one becomes a huge size_t and
    // throws as well.
    std::string getCategoryName(int index) override { return categories.at(static_cast<size_t>(index)); }
    // With duplicate names the lowest index wins; an unknown name gives -1.
    int getCategoryFromName(const std::string& name) override {
        for (size_t i = 0; i < categories.size(); ++i)
            if (categories[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    std::vector<quor::gw::ai::AreaObjectiveRelation> getObjectiveRelations() override {
        std::vector<quor::gw::ai::AreaObjectiveRelation> list;
        for (auto& [objective, relation] : relations)
            list.push_back({objective, relation.first, relation.second});
        return list;
    }
    // A new area, which becomes the active one.
    FakeArea& create(const std::string& name, quor::tal2::Pos2 corner, quor::tal2::Pos2 position, float temperature) {
        // The reference is to the map's slot, found or newly made. Creating a second area under a
        // used name destroys the first, so pointers to it held in neighbours lists or by the test
        // must be renewed.
        auto& area = areas[name];
        area = std::make_unique<FakeArea>(name, corner, position, temperature);
        active = area.get();
        return *area;
    }
    std::map<std::string, std::unique_ptr<FakeArea>> areas;
    std::vector<std::string> categories;
    std::map<std::string, std::pair<float, std::string>> relations;
    FakeArea* active = nullptr;
    bool getDrawVehicleSearchRadius() override { return drawSearchRadii; }
    bool drawSearchRadii = false;
};

struct FakeLandingZoneManager : quor::gw::ai::IAILandingZoneManager {
    virtual ~FakeLandingZoneManager();
    // Destroys the zones, so pointers handed out before, including those copied into an area's
    // zones, must not be used afterwards. The area manager's reset, by contrast, keeps its areas.
    void reset() override { zones.clear(); }
    std::vector<quor::gw::ai::IAILandingZone*> getLandingZones() override {
        std::vector<quor::gw::ai::IAILandingZone*> list;
        for (auto& zone : zones)
            list.push_back(zone.get());
        return list;
    }
    FakeLandingZone& create(const std::string& name, quor::tal2::Pos2 min, quor::tal2::Pos2 max,
        quor::gw::ai::LandingZoneDirection beach) {
        // Each zone has its own allocation, so the returned reference stays valid when the vector
        // grows. Names are not compared: two zones may share one.
        zones.push_back(std::make_unique<FakeLandingZone>(name, min, max, beach));
        return *zones.back();
    }
    std::vector<std::unique_ptr<FakeLandingZone>> zones;
};

struct FakeStrategy : quor::gw::ai::Strategy {
    explicit FakeStrategy(std::string name);
    virtual ~FakeStrategy();
    const std::string& getName() override { return name; }
    std::string name;
};

struct FakeStrategies : quor::gw::ai::IStrategyManager {
    virtual ~FakeStrategies();
    void reset() override {}
    // The first strategy with the name wins; null tells the caller that there is none.
    quor::gw::ai::Strategy* getStrategy(const std::string& name) override {
        for (auto& strategy : strategies)
            if (strategy->name == name)
                return strategy.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<FakeStrategy>> strategies;
};

struct FakeSAIMap : quor::gw::ai::SAIMap {
    virtual ~FakeSAIMap();
    void setFastThreshold(float value) override { threshold = value; }
    float getFastThreshold() override { return threshold; }
    float threshold = 0.0f;
};

// A side's strategic AI with its map, the strategies given to it, and the answers the test sets (the bots'
// positions among them).
struct FakeStrategicSAI : quor::gw::ai::ISAI {
    ~FakeStrategicSAI() override;
    void update(float) override {}
    void addBot(quor::gw::ai::Bot*) override {}
    void removeBot(quor::gw::ai::Bot*) override {}
    void setMapXDimension(int) override {}
    void setMapYDimension(int) override {}
    // Reports success but clears nothing: added strategies, the active one and bot positions stay.
    bool reset() override { return true; }
    // Keeps call order and duplicates. The active strategy is not affected; the test sets it
    // separately.
    void addStrategy(quor::gw::ai::Strategy* strategy) override { added.push_back(strategy); }
    // The index is put into the first component so that a test can tell which strategy was asked
    // for: index 3 gives (3, 0.5).
    quor::tal2::Vec2 getStrategyHeat(unsigned int index) override {
        return quor::tal2::Vec2(static_cast<float>(index), 0.5f);
    }
    // Fixed text, whatever has been added.
    std::string listStrategies() override { return "attack\ndefend\n"; }
    quor::gw::ai::Strategy* getActiveStrategy() override { return active; }
    // The active strategy's heat, prerequisite and activation time, in that order.
    quor::gw::ai::Strategy* getActiveStrategy(float& heat, float& prerequisite, float& activationTime) override {
        heat = activeValues[0];
        prerequisite = activeValues[1];
        activationTime = activeValues[2];
        return active;
    }
    float activeValues[3] = {};
    quor::gw::ai::SAIMap* getMutableStrategicMap() override { return &map; }
    // A bot's current and ordered strategic positions by bot id; -1 when the test set none.
    int getBotCurrentPos(quor::gw::ai::Bot* bot) override { return positionOf(current, bot); }
    int getBotOrderedPos(quor::gw::ai::Bot* bot) override { return positionOf(ordered, bot); }
    // A null bot is looked up under key -1, so it normally gets -1 too, unless the test stores an
    // entry under that key.
    static int positionOf(const std::map<int, int>& table, quor::gw::ai::Bot* bot) {
        auto found = table.find(bot ? bot->getBotId() : -1);
        return found == table.end() ? -1 : found->second;
    }
    std::map<int, int> current, ordered;
    std::vector<quor::gw::ai::Strategy*> added;
    quor::gw::ai::Strategy* active = nullptr;
    FakeSAIMap map;
    // The enemy summaries (one pair for every bot).
    const float* getEnemyStrengths(int) const override { return enemyStrengths; }
    const float* getEnemyTypes(int) const override { return enemyTypes; }
    const float* enemyStrengths = nullptr;
    const float* enemyTypes = nullptr;
};

// A strategic object's values per side (sides 0 to 2).
struct FakeStrategicObject : quor::gw::ai::IAIStrategicObject {
    // The side indexes the rows directly and unchecked, so it must be 0 to 2; unlike in an area,
    // side 1 is row 1. The columns follow the getters' order: setting values[2][1] to 0.5 makes
    // getSecurity(2) return 0.5.
    virtual ~FakeStrategicObject();
    float getTemperature(int side) override { return values[side][0]; }
    float getSecurity(int side) override { return values[side][1]; }
    float getControl(int side) override { return values[side][2]; }
    float getFriendlyBattleStr(int side) override { return values[side][3]; }
    float getHostileBattleStr(int side) override { return values[side][4]; }
    float values[3][5] = {};
};

// The strategic objects by index.
struct FakeStrategicObjects : quor::gw::ai::IAIStrategicObjectManager {
    virtual ~FakeStrategicObjects();
    void objectiveActivated(const std::string&) override {}
    void objectiveDeactivated(const std::string&) override {}
    void reset() override {}
    // Uses find rather than operator[], so asking for an unknown index returns null without adding
    // an entry.
    quor::gw::ai::IAIStrategicObject* getStrategicObject(int index) override {
        auto found = objects.find(index);
        return found == objects.end() ? nullptr : found->second;
    }
    std::map<int, quor::gw::ai::IAIStrategicObject*> objects;
};

}  // namespace tarvos::test
