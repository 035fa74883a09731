#pragma once
// The physical part: the object's physics node, health, geometry box and footprint.
#include "core/BoundingBox.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"

#include <list>

namespace quor::tal2 {
class BoundingBox;
}

namespace quor::gw::ai {

class AIObjectPhysical final : public AIObjectPlugIn {
public:
    AIObjectPhysical(AIObject* owner, IAIPhysicalTemplate* physicalTemplate);
    // A frozen or sleeping node is woken when the part goes.
    ~AIObjectPhysical() override;

    int getId() const override { return AIOFPhysical; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    void init() override;

    // The object has a physics node that is awake.
    bool hasPhysicsEnabled() const;
    // Only for the owner's side and an object with a physics node: asleep for good, or awake.
    bool disablePhysics(int side);
    bool enablePhysics(int side);
    // Hit points less critical damage; 0 without armour.
    float getHealth() const;
    // The box of the object's first geometry (empty without one), its centre and its radius.
    const quor::tal2::LocalBoundingBox& getLocalBoundingBox();
    quor::tal2::Vec3 getSphereLocalOffset();
    float getSmallestRadius();
    // The local box placed by the object's transformation; the caller's, null after "AI::Allocation failed".
    quor::tal2::BoundingBox* getCurrentBoundingBox();
    // The world object's material; 0 for an object that has none of its own.
    int getMaterial() const;
    bool isTouchingLand(quor::tal2::Vec3& out);
    // Circles along the longer side of the footprint (local x-z points appended); returns their radius.
    float getSubSpheres2d(std::list<quor::tal2::Pos2>& points);
    IAIPhysicalTemplate* getTemplate() const { return mTemplate; }

    TARVOS_AI_POOLED;

private:
    IAIPhysicalTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
    quor::tal2::LocalBoundingBox mBox;
};

}  // namespace quor::gw::ai
