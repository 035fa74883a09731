#pragma once
// The cover part: the portals of the object's portal mesh as doors, measured by the cover template from
// the object's AI mesh.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"

namespace quor::tal2::geom {
class IPortalMesh;
}

namespace quor::gw::ai {

class AIObjectCover final : public AIObjectPlugIn, public IAICoverPortals {
public:
    AIObjectCover(AIObject* owner, IAICoverTemplate* coverTemplate);

    int getId() const override { return AIOFCover; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    void init() override;

    // 0 for an object without a portal mesh, and for a portal it does not have.
    unsigned int getPortalCount() override;
    unsigned int getPortalVertexCount(unsigned int portal) override;
    quor::tal2::Vec3 getPortalVertex(unsigned int portal, unsigned int vertex) override;
    quor::tal2::Vec3 getPortalNormal(unsigned int portal) override;
    quor::tal2::Vec3 getPortalCenter(unsigned int portal) override;
    float getPortalXZExtentR(unsigned int portal) const;
    float getPortalXZExtentL(unsigned int portal) const;
    IAICoverTemplate* getTemplate() const { return mTemplate; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::geom::IPortalMesh* portalMesh() const;

    IAICoverTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
};

}  // namespace quor::gw::ai
