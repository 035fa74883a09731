#pragma once
// A strategic object: everything a level's strategic object keeps per side (status, temperatures,
// strengths, the bots available at, assigned to and present in it, the wanted and assigned strategic
// strength) and the allowed and expelled units. Per-side members are arrays of two, entry side - 1; a side
// outside 1 and 2 changes nothing and reads Neutral, false, 0 or an empty set.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/strategic/EnemyStatistics.h"

#include <list>
#include <set>
#include <utility>

namespace quor::gw::ai {
class ISAI;
class SAIMap;
class Strategy;
}  // namespace quor::gw::ai

namespace quor::gw::ai::strategic {

using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Bit n for 0 <= n <= 31, no bit for any other n.
inline int bitOf(int n) { return n >= 0 && n <= 31 ? static_cast<int>(1u << n) : 0; }
// The entry of a side (1 or 2), -1 for any other.
inline int sideEntry(int side) { return side == 1 || side == 2 ? side - 1 : -1; }

class AIStrategicObject : public IAIStrategicObject, public ai::AIStrategicObject {
public:
    using Status = StatusMap::Status;
    using BotSet = std::set<int>;
    using BotIterator = BotSet::iterator;

    explicit AIStrategicObject(float basicTemperature);
    virtual ~AIStrategicObject();
    AIStrategicObject(const AIStrategicObject&) = delete;
    AIStrategicObject& operator=(const AIStrategicObject&) = delete;

    // 3 for a plain object, 0 for an area.
    int getType() override { return 3; }
    Pos2 getPosition(int side) override;
    virtual void setPosition(int side, const Pos2& position);
    virtual const Pos2& getOrderPos(int vehicle, int side) const = 0;
    virtual float updateTemperature(const ai::Strategy* strategy, int side) = 0;
    virtual void update(int side, SAIMap* map, ISAI* sai, bool& changed) = 0;
    virtual float calculateDefenseNeed(int side) = 0;
    virtual float calculateAttackValue(int side) = 0;
    virtual float calculateAttackCost(int side) = 0;
    virtual bool isNeighbour(AIStrategicObject* object) const = 0;
    virtual bool hasNeighbourWithStatus(Status status, int side) const = 0;
    virtual bool isNeighbouringObject(AIStrategicObject* object) const = 0;
    virtual bool hasNeighbouringObjectWithStatus(Status status, int side) const = 0;
    virtual int getObjectTypeFlags() const { return bitOf(SOTNone); }
    virtual bool hasObjectTypeFlag(StrategicObjectType) const { return false; }
    virtual bool hasObjectTypeFlags(int) const { return false; }
    virtual int getTacticalStatus(int side) const = 0;
    virtual float gravity(const Vec3&, int) { return 0.0f; }
    virtual float gravity(const Vec2&, int) { return 0.0f; }
    virtual float getXExtent(int side) const;
    virtual float getYExtent(int side) const;

    // Side and status.
    void setSide(int side);
    int getSide() const;
    void setStatus(int side, Status status);
    int getStatus(int side) override;
    Status getStatus(int side) const;
    Status getInitialStatus(int side) const;
    void resetStatus();
    void setAttack(bool attack, int side);
    bool isAttack(int side) const;

    // Bots by id, per side.
    bool registerAvailableAttacker(int botId, int side);
    bool registerAvailableDefender(int botId, int side);
    bool unregisterAvailableAttacker(int botId, int side);
    bool unregisterAvailableDefender(int botId, int side);
    // Erase at it and leave it on the next id; false at the set's end.
    bool unregisterAvailableAttacker(BotIterator& it, int side);
    bool unregisterAvailableDefender(BotIterator& it, int side);
    void unregisterAllAvailableAttackers(int side);
    void unregisterAllAvailableDefenders(int side);
    BotSet& getAvailableAttackers(int side) { return setOf(mAvailableAttackers, side); }
    BotSet& getAvailableDefenders(int side) { return setOf(mAvailableDefenders, side); }
    BotSet& getAssignedUnits(int side) { return setOf(mAssignedUnits, side); }
    BotSet& getPresentUnits(int side) { return setOf(mPresentUnits, side); }
    BotSet& getAvailableBots(bool attacker, int side);
    int getNumberOfAvailableAttackers(int side);
    int getNumberOfAvailableDefenders(int side);
    int getNumberOfAssignedUnits(int side);
    int getNumberOfPresentUnits(int side);
    bool isPresentUnit(int botId, int side);
    std::pair<BotIterator, bool> setAsPresentUnit(int botId, int side);
    BotIterator removeAsPresentUnit(int botId, int side);
    void removeAsPresentUnit(BotIterator& it, int side);
    // Whether the bot at it has a current equipment with the unit view; changes no set.
    bool bookBot(bool attacker, int side, BotIterator& it);
    void releaseAssignedResources(int side);
    float getAssignedPartOfWantedStrength(int side) const;
    EnemyStatistics* getBattleStatistics(int side);
    EnemyStatistics* getStrategicStatistics(int side);

    // Values.
    float getTemperature(int side) override;
    float getStaticTemperature(int side) const;
    float getBasicTemperature() const { return basicTemperature; }
    void setBasicTemperature(float value) { basicTemperature = value; }
    float getSecurity(int side) override;
    float getControl(int side) override;
    float getFriendlyBattleStr(int side) override;
    float getHostileBattleStr(int side) override;
    float getRadius(int side) const;
    int getWantedStrength(int side) const;
    int getAssignedStrength(int side) const;
    void setWantedStrength(int side, int strength);
    void setAssignedStrength(int side, int strength);
    int getId() const { return id; }
    void setId(int index) { id = index; }
    int getCategory() const { return category; }
    void setCategory(int value) { category = value; }

    // Allowed groups and expelled vehicle types.
    int addAllowedVehicleGroup(int group);
    int addAllowedVehicleGroup(const std::string& name);
    int addAllowedUnit(int vehicleType);
    int getAllowedVehicleGroups() const { return allowedVehicleGroups; }
    bool isAllowedVehicleGroup(int group) const;
    bool allowsSomeVehicleGroups(int mask) const { return (allowedVehicleGroups & mask) != 0; }
    int addExpelledUnit(int vehicleType);
    int getExpelledVehicleTypes() const { return expelledVehicleTypes; }
    bool isExpelledUnit(int vehicleType) const { return (expelledVehicleTypes & bitOf(vehicleType)) != 0; }

    // The bot collection and orders of the strategic AI's distribution; neutral in a plain object.
    virtual bool collectResources(int side, int& collected);
    virtual int collectAdditionalResources(int count, int side);
    virtual bool releaseSurplus(int side);
    virtual bool retainBot(int side, int botId);
    virtual void setAsDirty(int side);
    virtual void orderBot(int side, const std::list<AIStrategicObject*>& path, int botId);
    // A point of the side's rectangle from two draws of the shared generator; a scale below 1 keeps it off
    // the upper part of each extent.
    void randomizePos(int side, float scale, Vec2& out);

protected:
    // The per-side values an update writes.
    struct SideValues {
        Status status = StatusMap::Neutral;
        Status initialStatus = StatusMap::Neutral;
        Pos2 position{0.0f, 0.0f};
        float radius = 0.0f;
        float temperature = 0.0f;
        float staticTemperature = 0.0f;
        float security = 0.0f;
        float control = 0.0f;
        float friendlyBattleStrength = 0.0f;
        float hostileBattleStrength = 0.0f;
        int wantedStrength = 0;
        int assignedStrength = 0;
        bool attack = true;
    };
    SideValues* valuesOf(int side);
    const SideValues* valuesOf(int side) const;
    // The side's member, none for another side; a write to another side is dropped.
    template <class T>
    T sideValue(int side, T SideValues::*member, T none) const {
        const SideValues* values = valuesOf(side);
        return values ? values->*member : none;
    }
    template <class T>
    void setSideValue(int side, T SideValues::*member, const T& value) {
        if (SideValues* values = valuesOf(side))
            values->*member = value;
    }
    BotSet& setOf(BotSet (&sets)[2], int side);

    EnemyStatistics battleStatistics[2];
    EnemyStatistics strategicStatistics[2];
    BotSet mAvailableAttackers[2];
    BotSet mAvailableDefenders[2];
    BotSet mAssignedUnits[2];
    BotSet mPresentUnits[2];
    SideValues sides[2];
    float basicTemperature;
    int id = -1;
    int allowedVehicleGroups = -1;
    int expelledVehicleTypes = 0;
    int category = -1;

private:
    BotSet mNoBots;
    Pos2 mNoPosition{0.0f, 0.0f};
};

}  // namespace quor::gw::ai::strategic
