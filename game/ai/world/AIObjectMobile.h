#pragma once
// The mobile part: the object's speeds and sound, the sector and last portal it passed, and the last place
// where it stood on its vehicle's path map.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"
#include "world/api/IPortalManager.h"

namespace quor::gw::ai {

class AIObjectMobile final : public AIObjectPlugIn {
public:
    // Hears the portal manager's events of the object.
    class PortalEventCallback final : public quor::tal2::world::IPortalEventCallback {
    public:
        explicit PortalEventCallback(AIObjectMobile* mobile) : mMobile(mobile) {}
        void handleEvent(quor::tal2::world::PortalEvent* event) override;

    private:
        AIObjectMobile* mMobile;
    };

    AIObjectMobile(AIObject* owner, IAIMobileTemplate* mobileTemplate);
    ~AIObjectMobile() override;

    int getId() const override { return AIOFMobile; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    void init() override;
    void positionChanged() override;

    // The physics node's speeds; zero without one.
    quor::tal2::Vec3 getSpeed() const;
    quor::tal2::Vec3 getRotationalSpeed() const;
    float getSoundSphereRadius() const;
    float getSoundSphereRadiusMax() const { return mTemplate ? mTemplate->getSoundSphereRadiusMax() : 0.0f; }
    float getHearingProbabilityMax() const { return mTemplate ? mTemplate->getHearingProbabilityMax() : 0.0f; }
    float getHearingProbabilityMin() const { return mTemplate ? mTemplate->getHearingProbabilityMin() : 0.0f; }
    // The first engine of the object's tree, breadth first, not looking inside effect bundles and soldiers;
    // looked up on each call, so an engine that goes first leaves nothing behind. Its heat, 0 without one.
    quor::tal2::world::IObject* getEngine() const;
    float getEngineHeat() const;
    // The AI object of the sector the object is in; null without one.
    AIObject* getSector() const;
    int getLastPassedPortal() const { return mLastPassedPortal; }
    bool getValidPosition(quor::tal2::Pos3& out) const;
    void setValidPosition(const quor::tal2::Pos3& position);
    IAIMobileTemplate* getTemplate() const { return mTemplate; }
    quor::tal2::world::IPortalEventCallback& getPortalEventCallback() { return mCallback; }

    TARVOS_AI_POOLED;

private:
    bool onPathMap(const quor::tal2::Pos3& at) const;
    quor::tal2::IBase* portalPassing() const;

    IAIMobileTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
    int mLastPassedPortal = -1;
    PortalEventCallback mCallback{this};
    bool mSubscribed = false;
    quor::tal2::Pos3 mValidPosition{0.0f, 0.0f, 0.0f};
    bool mValidPositionSet = false;
};

}  // namespace quor::gw::ai
