#pragma once
// The ROAM terrain's geometry template ("quor.tal2.geom.GeometryTemplate.RoamTerrain"): the settings a
// RoamTerrain is made from, the world transform its drawing uses, and its script lines.
#include "core/Matrix4.h"
#include "geom/terrain/TerrainTemplateSettings.h"

#include <vector>

namespace quor::tal2::geom {

inline constexpr unsigned int CID_RoamTerrainTemplate = 0x8A769EFD;

class RoamTerrain;

class RoamTerrainTemplate : public TerrainTemplateSettings {
public:
    RoamTerrainTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    // The template answers the persistence id too.
    IBase* queryInterface(unsigned int iid) override;
    unsigned int getClassID() override { return CID_RoamTerrainTemplate; }
    // A new terrain, initialised and installed as the current terrain, with a reference for the caller;
    // null (the terrain destroyed) when it does not initialise.
    IGeometry* createGeometry() override;

    // The world size is kept in whole world units (truncated towards zero).
    void setWorldSize(float size) override;
    // Lightmaps are the patch terrain's: nothing to keep or merge here.
    void setShadowPrecision(float) override {}
    float getShadowPrecision() override { return 0; }
    void mergeLightmaps(float, float) override {}

    // The create, file and budget lines, then every other setting that differs from a new template's;
    // true when the stream took all of it.
    bool makeScript(io::IStream* stream) override;

    // The terrains it made that still exist; no reference held.
    const std::vector<RoamTerrain*>& getTerrains() const { return mTerrains; }
    void forgetTerrain(RoamTerrain* terrain);

    // Samples to world units; written by the terrain's init, used by its drawing.
    Mat4 mScaleMatrix;

private:
    ~RoamTerrainTemplate() override = default;

    std::vector<RoamTerrain*> mTerrains;
};

}  // namespace quor::tal2::geom
