#pragma once
// The patch terrain's geometry template ("quor.tal2.geom.GeometryTemplate.PatchTerrain"): every setting
// of the level terrain, which its createGeometry turns into a PatchTerrain, the patch shader builder the
// water draws with, and its script lines.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITerrain.h"
#include "world/api/IConsoleSaveable.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int CID_PatchTerrainTemplate = 0x3AB14E7E;
// The console command's floor of lodDistance.
inline constexpr float kMinLodDistance = 335.0f;

class PatchTerrainTemplate : public RefCounted<ITerrainTemplate, world::IConsoleSaveable> {
public:
    static constexpr float kDefaultShadowPrecision = 4;
    static constexpr float kDefaultLodDistance = 500;

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_PatchTerrainTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    // The terrain, loaded and installed as the current terrain, with a reference for the caller; null
    // when it does not load.
    IGeometry* createGeometry() override;

    void setFile(const std::string& name) override { file = name; }
    const std::string& getFile() const override { return file; }
    void setMaterialMap(const std::string& name) override { materialMap = name; }
    const std::string& getMaterialMap() const override { return materialMap; }
    void setMaterialSize(int size) override { materialSize = size; }
    int getMaterialSize() const override { return materialSize; }
    void setTexBaseName(std::string name) override { texBaseName = std::move(name); }
    const std::string& getTexBaseName() const override { return texBaseName; }
    void setDetailTexName(std::string name) override { detailTexName = std::move(name); }
    const std::string& getDetailTexName() const override { return detailTexName; }
    void setDetailTexScale(float scale) override { detailTexScale = scale; }
    float getDetailTexScale() const override { return detailTexScale; }
    void setTexOffsetX(int offset) override { texOffsetX = offset; }
    int getTexOffsetX() const override { return texOffsetX; }
    void setTexOffsetY(int offset) override { texOffsetY = offset; }
    int getTexOffsetY() const override { return texOffsetY; }
    void setTargetTriCount(int count) override { targetTriCount = count; }
    int getTargetTriCount() const override { return targetTriCount; }
    void setWorldSize(float size) override { worldSize = size; }
    float getWorldSize() const override { return worldSize; }
    void setYScale(float scale) override { yScale = scale; }
    float getYScale() const override { return yScale; }
    void setWaterLevel(float height) override { waterLevel = height; }
    float getWaterLevel() const override { return waterLevel; }
    void setWaveHeight(float height) override { waveHeight = height; }
    float getWaveHeight() const override { return waveHeight; }
    void setWaterTexName(const std::string& name) override { waterTexName = name; }
    const std::string& getWaterTexName() const override { return waterTexName; }
    void setWaterTexScale(const Vec3& scale) override { waterTexScale = scale; }
    const Vec3& getWaterTexScale() const override { return waterTexScale; }
    void setSeaFloorLevel(float height) override { seaFloorLevel = height; }
    float getSeaFloorLevel() const override { return seaFloorLevel; }
    void setShadowPrecision(float precision) override { shadowPrecision = precision; }
    float getShadowPrecision() override { return shadowPrecision; }
    // Merges the lightmaps of the patch terrain made last; nothing without one (and in the server build).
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

    std::string file;
    std::string materialMap = "materialmap";
    int materialSize = 256;
    std::string texBaseName = "gw";
    std::string detailTexName = "detailmap.tga";
    float detailTexScale = 0.5f;
    int texOffsetX = 4;
    int texOffsetY = 4;
    int targetTriCount = 5000;
    float worldSize = 4096;
    float yScale = 0.6f;
    float waterLevel = 70;
    float waveHeight = 0;
    std::string waterTexName = "Texture/Water";
    Vec3 waterTexScale{0.004f, 0.012f, 0.01f};
    float seaFloorLevel = 5;
    float shadowPrecision = kDefaultShadowPrecision;
    bool cullBackFaces = true;
    float lodDistance = kDefaultLodDistance;

private:
    ~PatchTerrainTemplate() override;

    std::string mName;
    SmartPtr<IPatchShaderBuilder> mShaderBuilder;
};

}  // namespace quor::tal2::geom
