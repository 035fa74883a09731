#pragma once
// The level's terrain: the one current terrain that everything standing on, moving over or drawing the
// ground asks (heights, normals, materials, light, water), and the terrain templates scripts fill. World
// units: x and z span the ground plane from 0, y points up.
#include "core/Vector.h"
#include "geom/api/IGeometry.h"
#include "io/api/GamePath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
}  // namespace quor::tal2::rend
namespace quor::tal2::fx {
class Shadow;
}

namespace quor::tal2::geom {

class WaterPatch;

inline constexpr unsigned int IID_ITerrain = 0x5FC276FE;
inline constexpr unsigned int IID_ITerrainTemplate = 0x5A64AB1E;
inline constexpr unsigned int CID_NullTerrain = 0x173BE5FF;
// A level terrain answers it with its IGeometry part: what the render setup draws.
inline constexpr unsigned int IID_IRenderable = 0xADCBF4FC;

// Handles of a terrain's pieces (pointers kept as integers); only the terrain that made one reads it.
using TerrainCells = std::vector<std::uintptr_t>;

class ITerrain : public IBase {
public:
    static constexpr unsigned int IID = IID_ITerrain;

    // Extent along x and z in world units.
    virtual float getSizeX() const = 0;
    virtual float getSizeZ() const = 0;
    // While on, writing the lightmap shadow bits also writes a picture of them.
    virtual void setDebugRLEenabled(bool on) = 0;
    virtual bool getDebugRLEenabled() = 0;
    // The part of a mesh's lighting that terrain shadow does not take away (0-255 per component).
    virtual void setShadowAmbient(const Vec3& colour) = 0;
    virtual Vec3& getShadowAmbient() = 0;
    // Seconds over which a mesh's light blends to a new value when it crosses a shadow border.
    virtual void setShadowBorderFadeTime(float seconds) = 0;
    virtual float getShadowBorderFadeTime() = 0;
    // Altitude above the ground from which a position counts as fully lit.
    virtual void setShadowSamplingCullY(float altitude) = 0;
    virtual float getShadowSamplingCullY() = 0;
    // Null when the terrain has no water patches.
    virtual WaterPatch* getWaterPatches() = 0;
    // Objects whose box fits into these extents take their brightness from the terrain.
    virtual void setShadowStaticObjectsCullBox(const Vec3& extents) = 0;
    virtual Vec3& getShadowStaticObjectsCullBox() = 0;
    // Light of the ground at a world position, 0 to 255 (full light); below 100 counts as shadow.
    virtual float getIntensity(const Vec3& position) = 0;
    virtual float getHeight(float x, float z) const = 0;
    // The position's y minus the ground height under it.
    virtual float getAltitude(const Pos3& position) const = 0;
    // 0 where the terrain has no material data.
    virtual int getMaterial(float x, float z) const = 0;
    // The unit normal of the ground.
    virtual void getNormal(float x, float z, Vec3& normal) const = 0;
    virtual float getHeightAndNormal(float x, float z, Vec3& normal) const = 0;
    // Radians between the ground normal and straight up.
    virtual float getSlope(float x, float z) const = 0;
    // Whether any of the count x count slopes getSlope(x + i step, z + j step), i outer and j inner, each
    // from 0, exceeds the limit: the same answer as those calls, in one call (a terrain that knows its
    // triangles reads each one once).
    virtual bool exceedsSlope(float x, float z, int count, float step, float limit) const {
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                if (getSlope(x + float(i) * step, z + float(j) * step) > limit)
                    return true;
        return false;
    }
    // The water surface height (the same everywhere).
    virtual float getWaterLevel(float x, float z) const = 0;
    virtual void setWaterLevel(float height) = 0;
    // Whether the last drawWater drew water.
    virtual bool getWaterVisible() = 0;
    // World units between two neighbouring height samples.
    virtual float getXZScale() const = 0;
    // The sun's direction, handed on to the water.
    virtual void setLightVector(const Vec3& direction) = 0;
    // Appends the handles of the visible pieces.
    virtual void getShadowCells(rend::IRenderView* view, rend::IRenderView* second, TerrainCells& cells) = 0;
    // Appends the handles of the pieces under a projected object shadow to its list.
    virtual void getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) {}
    // Draws pieces by the handles this terrain gave, with the render states the caller set.
    virtual void drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext* context) = 0;
    // Draws the visible terrain at one fixed level of detail.
    virtual void drawLowestLod(rend::IRenderView* view, rend::IRenderContext* context, unsigned int level) = 0;
    virtual void drawWater(rend::IRenderView* view, rend::IRenderContext* context) = 0;
    // Distance scale of the drawn terrain's texture fading.
    virtual float getTextureLodFactor() { return 0.0f; }
    virtual void setTextureLodFactor(float factor) {}

protected:
    ~ITerrain() = default;
};

// A terrain template: each setter stores what the getter of the same name answers; the terrain made
// from it reads them.
class ITerrainTemplate : public IGeometryTemplate {
public:
    static constexpr unsigned int IID = IID_ITerrainTemplate;
    using BaseInterface = IGeometryTemplate;

    // The height-map file.
    virtual void setFile(const io::GamePath& name) = 0;
    virtual const io::GamePath& getFile() const = 0;
    // Base name of the material map file, and its side in entries.
    virtual void setMaterialMap(const io::GamePath& name) = 0;
    virtual const io::GamePath& getMaterialMap() const = 0;
    virtual void setMaterialSize(int size) = 0;
    virtual int getMaterialSize() const = 0;
    // Path prefix of the per-patch colour textures; its folder holds the lightmaps.
    virtual void setTexBaseName(const io::GamePath& name) = 0;
    virtual const io::GamePath& getTexBaseName() const = 0;
    virtual void setDetailTexName(std::string name) = 0;
    virtual const std::string& getDetailTexName() const = 0;
    // Detail texture coordinates per height sample.
    virtual void setDetailTexScale(float scale) = 0;
    virtual float getDetailTexScale() const = 0;
    // Offsets between a patch's column (row) and the number in its texture's name.
    virtual void setTexOffsetX(int offset) = 0;
    virtual int getTexOffsetX() const = 0;
    virtual void setTexOffsetY(int offset) = 0;
    virtual int getTexOffsetY() const = 0;
    // Triangle budget of the ROAM terrain.
    virtual void setTargetTriCount(int count) = 0;
    virtual int getTargetTriCount() const = 0;
    virtual void setWorldSize(float size) = 0;
    virtual float getWorldSize() const = 0;
    // One height-map step is yScale / 256 world units.
    virtual void setYScale(float scale) = 0;
    virtual float getYScale() const = 0;
    virtual void setWaterLevel(float height) = 0;
    virtual float getWaterLevel() const = 0;
    virtual void setWaveHeight(float height) = 0;
    virtual float getWaveHeight() const = 0;
    virtual void setWaterTexName(const std::string& name) = 0;
    virtual const std::string& getWaterTexName() const = 0;
    virtual void setWaterTexScale(const Vec3& scale) = 0;
    virtual const Vec3& getWaterTexScale() const = 0;
    // The height reported where the height map holds 0.
    virtual void setSeaFloorLevel(float height) = 0;
    virtual float getSeaFloorLevel() const = 0;
    // Lightmap texels per world unit.
    virtual void setShadowPrecision(float precision) = 0;
    virtual float getShadowPrecision() = 0;
    // Merges the traced lightmaps into the terrain textures and rebuilds the shadow bits.
    virtual void mergeLightmaps(float first, float second) = 0;

protected:
    ~ITerrainTemplate() = default;
};

// The current terrain, holding one reference; null until the engine installs one (see setTerrainBase in
// geom/terrain/TerrainBase.h), a flat null terrain whenever no level terrain is installed.
extern ITerrain* terrainBase;

}  // namespace quor::tal2::geom
