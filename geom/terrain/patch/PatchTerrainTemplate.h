#pragma once
// The patch terrain's geometry template ("quor.tal2.geom.GeometryTemplate.PatchTerrain"): every setting
// of the level terrain, which its createGeometry turns into a PatchTerrain, the patch shader builder the
// water draws with, and its script lines.
#include "core/SmartPtr.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/terrain/TerrainTemplateSettings.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int CID_PatchTerrainTemplate = 0x3AB14E7E;
// The console command's floor of lodDistance.
inline constexpr float kMinLodDistance = 335.0f;

class PatchTerrainTemplate : public TerrainTemplateSettings {
public:
    static constexpr float kDefaultShadowPrecision = 4;
    static constexpr float kDefaultLodDistance = 500;

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_PatchTerrainTemplate; }
    // The terrain, loaded and installed as the current terrain, with a reference for the caller; null
    // when it does not load.
    IGeometry* createGeometry() override;

    void setShadowPrecision(float precision) override { shadowPrecision = precision; }
    float getShadowPrecision() override { return shadowPrecision; }
    // Merges the lightmaps of the patch terrain made last (its drawing half's); nothing without one.
    void mergeLightmaps(float scale, float threshold) override;

    void setCullBackFaces(bool on) { cullBackFaces = on; }
    bool getCullBackFaces() { return cullBackFaces; }
    void setLodDistance(float distance) { lodDistance = distance; }
    float getLodDistance() { return lodDistance; }
    // No reference added; null until a createGeometry found the "PatchTerrain" builder.
    IPatchShaderBuilder* getShaderBuilder() const { return mShaderBuilder.get(); }

    // The create line and the sixteen setting lines, then every other setting that differs from its
    // default; true when the stream took all of it.
    bool makeScript(io::IStream* stream) override;

    float shadowPrecision = kDefaultShadowPrecision;
    bool cullBackFaces = true;
    float lodDistance = kDefaultLodDistance;

private:
    ~PatchTerrainTemplate() override;

    SmartPtr<IPatchShaderBuilder> mShaderBuilder;
};

}  // namespace quor::tal2::geom
