#pragma once
// The bots' part of a world object: its place, side and parts, and the information records each side keeps
// of it. Real objects keep one record per side (the ground truth for their own side, perceptions for the
// others); Shared ones one record all sides read. A primary object stands for a world object's tree and puts
// its handles into the information grids; a secondary one belongs to a primary met in that tree.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/IAIObject.h"
#include "world/api/IObjectComponent.h"
#include "world/api/ObjectKindCast.h"

#include <string>

namespace quor::gw::ai {

class AITemplate;
class AIObjectPlugIn;
class Information;
class InformationPlugIn;
using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;

// The sides a record can belong to: 0 shared, 1 and 2 the teams.
inline constexpr int kAISides = 3;

inline bool isAISide(int side) { return side >= 0 && side < kAISides; }

class AIObject : public quor::tal2::RefCounted<IAIObject, quor::tal2::world::IObjectComponent> {
public:
    static constexpr int kPlugInKinds = 6;
    // Cover and physical: a secondary's records take these views from its primary's parts.
    static const unsigned char m_plugInLinkVec[kPlugInKinds];
    static bool isLinked(int kind) { return kind >= 0 && kind < kPlugInKinds && m_plugInLinkVec[kind] != 0; }

    // The kind the template chooses (secondary, common knowledge), with no parts yet; null after
    // "AI::Allocation failed".
    static AIObject* create(AITemplate* aiTemplate, int side, IObject* object);

    void setObject(IObject* object) override { mObject = object; }
    IObject* getObject() const override { return mObject; }
    const Pos3& getPosition() override;
    const Mat4& getTransformation() override;
    int getSide() override { return mSide; }
    void init() override;
    void update() override;
    bool isOfType(InformationType type) override;
    bool hasPlugIn(AIObjectFlags kind) override { return getPlugIn(kind) != nullptr; }
    void* answeringPart(const void* tag) override {
        return tag == quor::tal2::world::partTag<AIObject>() ? this : nullptr;
    }
    // The AI object behind the interface; null for any other implementation.
    static AIObject* of(IAIObject* object) {
        return object ? static_cast<AIObject*>(object->answeringPart(quor::tal2::world::partTag<AIObject>())) : nullptr;
    }
    IAICoverPortals* getCoverPortals() override;
    IAIObjectUnit* getUnitPlugIn() override;
    std::string getObjectTypeName() override { return getName(); }
    void positionChanged() override;

    std::string getName() const;
    std::string getAIName() const;
    float getAltitude() const { return 0.0f; }
    float getBoundingRadius() const;
    unsigned int createInformation(int side);
    virtual unsigned int createInformation(double time, int side) = 0;
    // The side's handle, its record made first when the handle does not resolve; sides outside 0 to 2 get
    // no record.
    unsigned int getInformation(int side) override;
    virtual void deleteInformation(int side) = 0;
    virtual void deleteAllInformation() = 0;
    // The handle of a team side (Real) or the shared one that resolves to the record, else 0xFFFFFFFF.
    virtual unsigned int getHandle(const Information* record) const = 0;
    int getPlayerControlObjectId() const;
    virtual bool hasSecondaryPosition() const { return false; }
    virtual void registrateSecondaryPosition(AIObject*) {}
    // A secondary that goes away leaves its primary; a primary that goes away leaves its secondaries.
    virtual void forgetSecondary(AIObject*) {}
    AIObject* getFirstSecondaryObject(int& it) override { return it = -1, nullptr; }
    AIObject* getSecondaryObject(int& it) override { return it = -1, nullptr; }
    virtual int getFirstSecondaryObjectIterator() const { return -1; }
    AIObject* getPrimaryObject() override { return this; }
    virtual void setPrimaryObject(AIObject*) {}
    // The primary goes: a secondary drops the views its records took from the primary's parts.
    virtual void forgetPrimary() {}
    AIObjectPlugIn* getPlugIn(int kind) const { return kind >= 0 && kind < kPlugInKinds ? mParts[kind] : nullptr; }
    // Keeps the part in the slot of its kind, deleting a part already there.
    void addPlugIn(AIObjectPlugIn* part);
    // 1 standing, 2 crouching, 3 lying; 0 for no soldier.
    int getSoldierPose() const override;
    // The soldier's camera position in that pose (1 to 3, its own frame); zero for a non-soldier, and after
    // "Unknown pose used" for any other pose.
    Vec3 getSoldierPoseCameraPosition(int pose) const;
    // Through the player-control object at or above the world object (false, null or nothing without one):
    // whether its spawner still holds it, the AI object of the vehicle that carries that spawner, and the
    // spawner letting go of it when it is the object the spawner made last.
    bool getObjectSpawnerHolding() const override;
    AIObject* getObjectSpawner() const override;
    void releaseObjectFromSpawner();
    bool setPosition(const Pos3& position, int side);
    bool setTransformation(const Mat4& transformation, int side);
    unsigned int getFlags() const;
    AITemplate* getTemplate() const { return mTemplate; }

protected:
    AIObject(AITemplate* aiTemplate, int side, IObject* object);
    ~AIObject() override;

    // The record of the own side at init: Real objects make one when they have a side.
    virtual void createOwnInformation() = 0;
    // The handle the own records use in the grids, and the side whose grid holds it.
    virtual unsigned int gridHandle() const = 0;
    virtual int gridSide() const = 0;
    bool unitGrid() const { return (getFlags() >> AIOFUnit & 1u) != 0; }
    // Keeps the record under the held handle when its slot is still the handle's, else under a new handle
    // (0 when the table is full, and then the record is deleted). Returns the handle.
    unsigned int placeRecord(unsigned int held, Information* record, bool reuseSlot);
    // Every part's view for the record; a secondary takes the linked kinds from its primary's parts.
    void attachViews(Information* record, unsigned int handle, int side, bool real);
    // Takes a held record out of the table and deletes it.
    static void dropRecord(unsigned int handle);
    // Deletes the record's views of the linked kinds.
    static void dropLinkedViews(unsigned int handle);
    void setUnitExitTimeUnset();

    int mSide;
    bool mInGrid = false;
    AIObjectPlugIn* mParts[kPlugInKinds] = {};
    AITemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
    IObject* mObject;

private:
    void registerSecondaries(IObject* from);

    Pos3 mPosition;
};

// The AI object of a world object; null when it has none or it is no AIObject.
AIObject* aiObjectOf(IObject* object);

}  // namespace quor::gw::ai
