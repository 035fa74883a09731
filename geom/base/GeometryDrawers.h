#pragma once
// The drawing halves of the geometry kinds the dedicated server keeps. Their code lives in client-only
// targets (geom/draw, geom/meshdraw, geom/treedraw, geom/terrain/patchdraw); the game's geometry drawing
// module fills these slots as it starts and empties them as it closes. Nothing fills them in the server: an
// empty slot is the null drawer, and its geometry draws nothing (a patch terrain then has the null drawing
// below). Meshes queue for the frame's passes, and trees for their batches, through the api's
// standardMeshRenderer and treeRenderer in the same way.
#include "core/Vector.h"
#include "geom/api/ITerrain.h"

#include <memory>

namespace quor::tal2::rend {
class IRenderContext;
class IRenderView;
}  // namespace quor::tal2::rend

namespace quor::tal2::fx {
class Shadow;
}

namespace quor::tal2::geom {

class BStandardMesh;
class ILightSampling2;
class ParticleSystem;
class PatchTerrain;
class SimpleGeom;
class WaterPatch;

// The standard and animated meshes' drawing of the moment (a shadow, another context's pass); what waits
// for the frame's passes goes to the standard mesh renderer.
class IMeshDrawer {
public:
    // Draws the mesh now, skinned first when it is an animated mesh: no context draws the mesh, a shadow
    // context its shadow, a silhouette context its silhouette.
    virtual void drawNow(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) = 0;

protected:
    ~IMeshDrawer() = default;
};

class IParticleSystemDrawer {
public:
    // Hands every particle in front of the camera and not nearly transparent to the renderer.
    virtual void draw(ParticleSystem& system, rend::IRenderView* view, rend::IRenderContext* context) = 0;

protected:
    ~IParticleSystemDrawer() = default;
};

class ISimpleGeomDrawer {
public:
    // Only the plain drawing: no shadow, silhouette or replaced shader.
    virtual void draw(SimpleGeom& geometry, rend::IRenderView* view, rend::IRenderContext* context) = 0;

protected:
    ~ISimpleGeomDrawer() = default;
};

// The drawing half of one patch terrain: its cells, patches (colour textures and lightmap shadow bits) and
// water, what draws them, and the light the lightmaps give.
class IPatchTerrainDrawing {
public:
    virtual ~IPatchTerrainDrawing() = default;

    // What the terrain's init loads once its sizes, height map and material map are in; what it drops again.
    virtual void load() = 0;
    virtual void drop() = 0;
    // Light of the ground at a world position, 0 to 255.
    virtual float getIntensity(const Vec3& position) = 0;
    virtual WaterPatch* getWater() = 0;
    virtual void setWaterLevel(float height) = 0;
    virtual void setLightVector(const Vec3& direction) = 0;
    virtual bool getWaterVisible() = 0;
    virtual void draw(rend::IRenderView* view, rend::IRenderContext* context) = 0;
    virtual void drawLowestLod(rend::IRenderView* view, rend::IRenderContext* context, unsigned int level) = 0;
    virtual void getShadowCells(rend::IRenderView* view, rend::IRenderView* second, TerrainCells& cells) = 0;
    virtual void getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) = 0;
    virtual void drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext* context) = 0;
    virtual void drawWater(rend::IRenderView* view, rend::IRenderContext* context) = 0;
    // The lightmap ray tracer's samples of the terrain, and their end.
    virtual ILightSampling2* beginLightSampling() = 0;
    virtual bool endLightSampling(ILightSampling2* sampling) = 0;
    // Merges the traced lightmaps into the patch textures and rebuilds the shadow bits.
    virtual void mergeLightmaps(float scale, float threshold) = 0;
};

// Makes the drawing half of each patch terrain as the terrain is made.
class IPatchTerrainDrawer {
public:
    virtual std::unique_ptr<IPatchTerrainDrawing> makeDrawing(PatchTerrain& terrain) = 0;

protected:
    ~IPatchTerrainDrawer() = default;
};

// What a patch terrain has without a drawer: full light, no water cells, nothing drawn, no lightmaps.
class NullPatchTerrainDrawing final : public IPatchTerrainDrawing {
public:
    void load() override {}
    void drop() override {}
    float getIntensity(const Vec3&) override { return 255; }
    WaterPatch* getWater() override { return nullptr; }
    void setWaterLevel(float) override {}
    void setLightVector(const Vec3&) override {}
    bool getWaterVisible() override { return false; }
    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    void drawLowestLod(rend::IRenderView*, rend::IRenderContext*, unsigned int) override {}
    void getShadowCells(rend::IRenderView*, rend::IRenderView*, TerrainCells&) override {}
    void getShadowCellsNew(rend::IRenderView*, fx::Shadow&) override {}
    void drawShadowCells(const TerrainCells&, rend::IRenderView*, rend::IRenderContext*) override {}
    void drawWater(rend::IRenderView*, rend::IRenderContext*) override {}
    ILightSampling2* beginLightSampling() override { return nullptr; }
    bool endLightSampling(ILightSampling2*) override { return true; }
    void mergeLightmaps(float, float) override {}
};

// The slots; null until the game's drawing module starts, always in the dedicated server.
extern IMeshDrawer* meshDrawer;
extern IParticleSystemDrawer* particleSystemDrawer;
extern ISimpleGeomDrawer* simpleGeomDrawer;
extern IPatchTerrainDrawer* patchTerrainDrawer;

}  // namespace quor::tal2::geom
