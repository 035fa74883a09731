#pragma once
// The cover template: an object as cover for the bots, measured once from the first object of the kind that
// has a geometry. Its ground outline and height come from the geometry's box, its cover value (on request)
// from the box's volume and the armour, its doors from the portal mesh and its solid triangles from the AI
// mesh's triangle file.
#include "game/ai/path/AIMeshFile.h"
#include "game/ai/templates/AITemplatePlugIn.h"

#include <memory>
#include <vector>

namespace quor::tal2::geom {
class IGeometry;
class IPortalMesh;
}  // namespace quor::tal2::geom

namespace quor::gw::ai {

class AITemplateCover final : public AITemplatePlugInOf<IAICoverTemplate> {
public:
    using PFPlane = AIMeshTriangle;

    AITemplateCover();
    ~AITemplateCover() override;

    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    int getId() const override { return 0; }
    // Without a first geometry the template stays unmeasured for the next object.
    void initFromObject(IAIObject* aiObject) override;
    bool isInitialised() const override { return mInitialised; }

    // -1 asks the measuring to compute it.
    void setCoverValue(float value) { mCoverValue = value; }
    float getCoverValue() const override { return mCoverValue; }
    void setTransparency(float value) { mTransparency = value; }
    float getTransparency() const override { return mTransparency; }
    float getHeight() const { return mHeight; }
    const quor::tal2::PlanePolygon* getPolygon() const override { return mPolygon.get(); }

    // Zero answers for a portal the template did not measure.
    unsigned int getPortalCount() const { return static_cast<unsigned int>(mPortals.centres.size()); }
    quor::tal2::Vec3 getPortalCenter(unsigned int portal) const override;
    quor::tal2::Vec3 getPortalNormal(unsigned int portal) const override;
    float getPortalXZExtentR(unsigned int portal) const override;
    float getPortalXZExtentL(unsigned int portal) const override;

    int getTriangleCount() const { return static_cast<int>(mTriangles.size()); }
    const PFPlane* getTriangles() const { return mTriangles.empty() ? nullptr : mTriangles.data(); }

private:
    struct Portals {
        std::vector<float> extentsR;
        std::vector<float> extentsL;
        std::vector<quor::tal2::Vec3> centres;
        std::vector<quor::tal2::Vec3> normals;
    };

    void measureBox(IAIObject& aiObject, quor::tal2::geom::IGeometry& geometry);
    void measurePortals(quor::tal2::geom::IPortalMesh* mesh);
    void readTriangles(quor::tal2::geom::IGeometry& geometry);

    std::unique_ptr<quor::tal2::PlanePolygon> mPolygon;
    float mCoverValue = 1.0f;
    float mHeight = 0.0f;
    float mTransparency = 0.0f;
    bool mInitialised = false;
    Portals mPortals;
    std::vector<PFPlane> mTriangles;
};

}  // namespace quor::gw::ai
