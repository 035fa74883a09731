#pragma once
// The bots' component of a world object (component and interface id 9990001), in its slot order after the
// IBase operations; the AI templates make it. The operations its callers do not use yet have neutral bodies,
// so that fakes name only what they use; the AI objects replace every one.
#include "core/IBase.h"
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/api/InformationType.h"

#include <string>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

inline constexpr unsigned int IID_IAIObject = 9990001;

// The kinds of an AI object's parts, as indexes of its part slots.
enum AIObjectFlags : int {
    AIOFCover = 0,
    AIOFPhysical = 1,
    AIOFMobile = 2,
    AIOFUnit = 3,
    AIOFArmament = 4,
    AIOFControlInfo = 5,
};

// The doors of an object as cover: the portals of its portal mesh (corners in the object's frame) with the
// centre and normal measured from its AI mesh.
class IAICoverPortals {
public:
    virtual unsigned int getPortalCount() = 0;
    virtual unsigned int getPortalVertexCount(unsigned int portal) = 0;
    virtual quor::tal2::Vec3 getPortalVertex(unsigned int portal, unsigned int vertex) = 0;
    virtual quor::tal2::Vec3 getPortalNormal(unsigned int portal) = 0;
    virtual quor::tal2::Vec3 getPortalCenter(unsigned int portal) = 0;

protected:
    ~IAICoverPortals() = default;
};

// The unit part of an AI object: whether a player occupies it, when the last one left, and its strengths.
class IAIObjectUnit {
public:
    virtual bool isOccupied() = 0;
    virtual void setTimeLastPlayerExited(float gameTime) = 0;
    // The unit's strength of the battle-strength class (0 to 5).
    virtual int getBattleStrength(int) const { return 0; }
    // The AI vehicle type of the unit's template that indexes the settings' tables; -1 without one.
    virtual int getEquipmentType() const { return -1; }

protected:
    ~IAIObjectUnit() = default;
};

class IAIObject : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IAIObject;

    // The world object the part belongs to.
    virtual void setObject(quor::tal2::world::IObject*) {}
    virtual quor::tal2::world::IObject* getObject() const { return nullptr; }
    // The object's place as the bots see it.
    virtual const quor::tal2::Pos3& getPosition() {
        static const quor::tal2::Pos3 origin(0.0f, 0.0f, 0.0f);
        return origin;
    }
    virtual const quor::tal2::Mat4& getTransformation() {
        static const quor::tal2::Mat4 identity(quor::tal2::Mat4::getIdentity());
        return identity;
    }
    // The team of the soldier that now controls the object; a component that has no side ignores it.
    virtual void setSide(int) {}
    virtual int getSide() { return 0; }
    virtual void init() = 0;
    // The soldier's items or kit changed; a component that does not look at them ignores it.
    virtual void update() {}
    // Out of the bots' spatial grid while its soldier rides in a vehicle, and back in; a component
    // that is in no grid ignores them.
    virtual void removeFromGrid() {}
    virtual void reInsertInGrid() {}
    // Whether the AI template's types hold the type.
    virtual bool isOfType(InformationType) { return false; }
    // Whether the object has a part of the kind.
    virtual bool hasPlugIn(AIObjectFlags) { return false; }
    // The cover part's doors; null without a cover part.
    virtual IAICoverPortals* getCoverPortals() { return nullptr; }
    // A seat or part of a vehicle is secondary; its primary object is the vehicle (null when none).
    virtual bool isPrimary() { return true; }
    virtual IAIObject* getPrimaryObject() { return nullptr; }
    // The object's information handle as the side knows it (0 or -1 when none).
    virtual unsigned int getInformation(int) { return 0; }
    // The secondary objects of a primary one through one cursor; null at the end.
    virtual IAIObject* getFirstSecondaryObject(int&) { return nullptr; }
    virtual IAIObject* getSecondaryObject(int&) { return nullptr; }
    // The unit part; null without one.
    virtual IAIObjectUnit* getUnitPlugIn() { return nullptr; }
    // The object moved: the bots evaluate it again.
    virtual void positionChanged() {}
    // The name of the world object's template.
    virtual std::string getObjectTypeName() { return std::string(); }
    // What a bot reads of its body and of its obstacles: whether an object spawner still holds the object and
    // the AI object of the vehicle that carries that spawner, and the soldier's pose (0 for no soldier).
    virtual bool getObjectSpawnerHolding() const { return false; }
    virtual IAIObject* getObjectSpawner() const { return nullptr; }
    virtual int getSoldierPose() const { return 0; }
    // The implementation behind the interface when it is the one the tag names (a tag as partTag gives),
    // else null: how the bots' per-frame code reaches it without a cast.
    virtual void* answeringPart(const void* /*tag*/) { return nullptr; }

protected:
    ~IAIObject() = default;
};

}  // namespace quor::gw::ai
