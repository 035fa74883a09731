#pragma once
// The null terrain ("quor.tal2.geom.Terrain.Null"): a flat ground at height 10 under water at 70 that
// stands in whenever no level terrain is installed. It is never drawn (it answers no IGeometry) and
// stores nothing but its water level. Its code is with the terrain base's (TerrainBase.cpp).
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "geom/api/ITerrain.h"

namespace quor::tal2::geom {

class NullTerrain : public RefCounted<ITerrain, IVectorCollider> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    float getSizeX() const override { return -1.0f; }
    float getSizeZ() const override { return -1.0f; }
    void setDebugRLEenabled(bool) override {}
    bool getDebugRLEenabled() override { return false; }
    void setShadowAmbient(const Vec3&) override {}
    // A shared (0, 0, 0).
    Vec3& getShadowAmbient() override;
    void setShadowBorderFadeTime(float) override {}
    float getShadowBorderFadeTime() override { return 0.0f; }
    void setShadowSamplingCullY(float) override {}
    float getShadowSamplingCullY() override { return 0.0f; }
    WaterPatch* getWaterPatches() override { return nullptr; }
    void setShadowStaticObjectsCullBox(const Vec3&) override {}
    // A shared (0, 0, 0).
    Vec3& getShadowStaticObjectsCullBox() override;
    float getIntensity(const Vec3&) override { return 0.0f; }
    float getHeight(float, float) const override { return kGroundHeight; }
    float getAltitude(const Pos3& position) const override { return position.y - kGroundHeight; }
    int getMaterial(float, float) const override { return 0; }
    void getNormal(float, float, Vec3& normal) const override { normal.set(0, 1, 0); }
    float getHeightAndNormal(float, float, Vec3& normal) const override;
    float getSlope(float, float) const override { return 0.0f; }
    float getWaterLevel(float, float) const override { return mWaterLevel; }
    void setWaterLevel(float height) override { mWaterLevel = height; }
    bool getWaterVisible() override { return false; }
    float getXZScale() const override { return 0.0f; }
    void setLightVector(const Vec3&) override {}
    void getShadowCells(rend::IRenderView*, rend::IRenderView*, TerrainCells&) override {}
    void drawShadowCells(const TerrainCells&, rend::IRenderView*, rend::IRenderContext*) override {}
    void drawLowestLod(rend::IRenderView*, rend::IRenderContext*, unsigned int) override {}
    void drawWater(rend::IRenderView*, rend::IRenderContext*) override {}

    // The plane y = 10: a start at or below it hits when the movement points into it. facing is the
    // movement's part along the normal, depth and distance the start's height above the plane.
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;

    static constexpr float kGroundHeight = 10.0f;

private:
    float mWaterLevel = 70.0f;
};

}  // namespace quor::tal2::geom
