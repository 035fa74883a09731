#pragma once
// The bots' window on the world: the objects a side knows near a point, in a view or in a rectangle, the
// strategic values, the game rules' counts, the terrain, lines of fire and sense positions, and the effects
// they ask for. The AI main object makes one at init and owns it. Operations have neutral bodies, so that
// fakes name only what they use.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <list>
#include <vector>

namespace quor::tal2 {
class Frustum;
}
namespace quor::tal2::geom {
class IGeometry;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class AIPlayer;
class Bot;
class IAIInformationGridPredicate;
class IAIObject;
class FireObject;
class IInformationGrid;
class Information;
class Weapon;

// A filter over AI objects; a null filter accepts every one.
class AIObjectPredicate {
public:
    virtual bool predicate(IAIObject* object) = 0;

protected:
    ~AIObjectPredicate() = default;
};

class IAIEnvironment {
public:
    using Handles = std::vector<unsigned int>;
    using AIObjects = std::vector<IAIObject*>;
    using GridPredicate = IAIInformationGridPredicate;
    using Frustum = quor::tal2::Frustum;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    virtual ~IAIEnvironment() = default;

    // The bot's own list of incoming fire; null without a bot.
    virtual std::list<FireObject*>* getIncommingFire(Bot*) { return nullptr; }
    // Object queries. "Clears" means the list is emptied first; the others append.
    virtual void getFriendlyUnits(Handles&, const Pos3&, Bot*) {}
    virtual void getFriendlyObjects(Handles&, const Pos3&, Bot*) {}
    virtual void getFixedWeapons(Handles&, const Pos3&, Bot*) {}
    virtual void getCover(Bot*, Handles&) {}
    // The radius searched: 50 when the bot's vehicle record exists, else 0 (the list stays as it was).
    virtual float getHardware(Handles&, const Pos3&, Bot*) { return 0.0f; }
    // Units of the side within the radius, without the excluded record (when given); clears the list.
    virtual void getHardware(Handles&, const Pos3&, float /*radius*/, int /*side*/, Information* /*excluded*/) {}
    virtual void getNearbyStrangeSounds(Handles&, const Pos3&, Bot*) {}
    // Occupied enemy units around the bot; a negative radius takes the bot's vehicle's default.
    virtual void getEnemyObjects(Handles&, Bot*, float /*radius*/) {}
    virtual void getRadioedObjects(Handles&, Bot*) {}
    virtual void getSuppliesNRepairs(Handles&, Bot*) {}
    virtual void getKnownObjects(Handles&, const Pos3&, float) {}
    // The strategic AI's summaries per strength type; null without one.
    virtual const float* getEnemyStrengths(Bot*) { return nullptr; }
    virtual const float* getEnemyTypes(Bot*) { return nullptr; }
    virtual void update() {}
    virtual void getObjectsWithinRadius(Handles&, float, Bot*, bool /*units*/, GridPredicate*) {}
    // Side 0's grid of the kind, then the side's own (once when the side is 0).
    virtual void getObjectsWithinRadius(Handles&, const Pos3&, float, int /*side*/, bool /*units*/, GridPredicate*) {}
    virtual void getObjectsWithinFrustum(Handles&, const Frustum&, int /*side*/, bool /*units*/, GridPredicate*) {}
    virtual void getObjectsWithinRectangle(Handles&, const Vec2& /*low*/, const Vec2& /*high*/, int /*side*/,
        bool /*units*/, GridPredicate*) {}
    // The AI objects of the world objects in view.
    virtual void getWorldFrustumObjects(AIObjects&, const Frustum&, AIObjectPredicate*) {}

    // Lines and sense positions.
    // True when the segment is blocked by the ground or an object not ignored.
    virtual bool collideLineWithWorld(const Pos3& /*from*/, const Pos3& /*to*/, const AIObjects& /*ignore*/,
        bool /*spheres*/, float /*sphereParameter*/, bool /*seeThrough*/) {
        return false;
    }
    // True when the weapon can lob a shot from from to to over what lies between.
    virtual bool hasIndirectLineOfFire(Weapon*, const Vec3& /*from*/, const Vec3& /*to*/, const AIObjects&) {
        return false;
    }
    // A random point of the object's collision geometry (its position without one), and the same in the
    // object's frame.
    virtual void pickRandomSensePosition(Pos3&, Vec3&, const Pos3&, IAIObject*) {}
    // A random body point of a soldier, or the indexed one; false for anything else.
    virtual bool pickSoldierRandomSensePosition(Pos3&, Vec3&, IAIObject*, unsigned int&) { return false; }
    virtual bool getSoldierSensePosition(Pos3&, Vec3&, IAIObject*, unsigned int) { return false; }
    // The first geometry of the object's tree; null when it has none.
    virtual quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject*) { return nullptr; }
    // The height the bot's path finding puts it at: true when it comes from an object below the bot.
    virtual bool getPathfindingHeightAndNormal(Bot*, float /*x*/, float /*z*/, float& /*height*/, Vec3& /*normal*/,
        float& /*radius*/) {
        return false;
    }

    // Strategic values of the bot's strategic position, or of a strategic object for a side.
    virtual float getTemperature(Bot*) { return 0.0f; }
    virtual float getTemperature(int /*object*/, int /*side*/) { return 0.0f; }
    virtual float getSecurity(Bot*) { return 1.0f; }
    virtual float getSecurity(int, int) { return 1.0f; }
    virtual float getControl(Bot*) { return 0.0f; }
    virtual float getControl(int, int) { return 0.0f; }
    virtual float getFriendlyBattleStr(Bot*) { return 0.0f; }
    virtual float getFriendlyBattleStr(int, int) { return 0.0f; }
    virtual float getHostileBattleStr(Bot*) { return 0.0f; }
    virtual float getHostileBattleStr(int, int) { return 0.0f; }

    // Game rules: tickets, control points and spawn groups.
    virtual int getTickets(int /*team*/) { return 0; }
    virtual int getNumberOfControlPoints(int /*side*/) { return 0; }
    // The place and radius of the control point with that index; false when there is none.
    virtual bool getControlPointInfo(int, quor::tal2::Vec3&, float&) { return false; }
    virtual int getOwnerOfControlPoint(int) { return 0; }
    // The first control point inside the box of that minimum corner and centre; -1 when none.
    virtual int findControlPoint(const Vec2& /*corner*/, const Vec2& /*centre*/) { return -1; }
    virtual std::vector<int> getSpawnPointList(int /*team*/) { return {}; }
    virtual Pos3 getSpawnPointPosition(int /*group*/) { return Pos3(0.0f, 0.0f, 0.0f); }
    virtual bool isEligibleSpawnpoint(int /*side*/, int /*group*/) { return false; }
    virtual bool isEnterOnSpawnSpawnpoint(int /*group*/) { return false; }
    virtual unsigned int getEnterOnSpawnSpawnpointObject(int /*group*/, int /*side*/) { return 0; }
    virtual void teleportBot(AIPlayer*) {}
    virtual void giveDamage(Information* /*target*/, Bot* /*attacker*/, float /*amount*/) {}
    virtual void playEffect(const Pos3&, int, int) {}

    // The terrain.
    virtual float getHeight(float, float) { return 0.0f; }
    virtual float getAltitude(const Pos3& p) { return p.y; }
    virtual int getMaterial(float, float) { return 0; }
    virtual void getNormal(float, float, Vec3& normal) { normal = Vec3(0.0f, 1.0f, 0.0f); }
    virtual float getHeightAndNormal(float, float, Vec3& normal) { return normal = Vec3(0.0f, 1.0f, 0.0f), 0.0f; }
    virtual float getSlope(float, float) { return 0.0f; }
    virtual float getWaterLevel(float, float) { return 0.0f; }

    // A side's unit grid (units true) or object grid; null for a side outside 0 to 2.
    virtual IInformationGrid* getInformationGrid(int /*side*/, bool /*units*/) { return nullptr; }
    virtual const IInformationGrid* getInformationGrid(int /*side*/, bool /*units*/) const { return nullptr; }
    // The physics system's gravity, negative downwards.
    virtual float getGravity() { return 0.0f; }
};

// Makes the bots' environment; null until it is linked in.
extern IAIEnvironment* (*createAIEnvironment)();
// Readies the AI's debug drawing kit (the game's build only); null until it is linked in.
extern void (*initAIRenderUtil)();
// The environment while it exists (IAIEnvironment::instance); it fills and empties the slot itself.
extern IAIEnvironment* aiEnvironment;

}  // namespace quor::gw::ai
