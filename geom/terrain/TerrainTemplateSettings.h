#pragma once
// What every terrain template keeps: its name and the settings of the ITerrainTemplate operations, each
// setter storing what the getter of the same name answers. The patch and ROAM terrain templates build on
// it with their own defaults, the operations they answer otherwise, and their script lines.
#include "core/RefCounted.h"
#include "geom/api/ITerrain.h"
#include "world/api/IConsoleSaveable.h"

#include <ostream>
#include <string>

namespace quor::tal2::geom {

class TerrainTemplateSettings : public RefCounted<ITerrainTemplate, world::IConsoleSaveable> {
public:
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }

    void setFile(const io::GamePath& name) override { file = name; }
    const io::GamePath& getFile() const override { return file; }
    void setMaterialMap(const io::GamePath& name) override { materialMap = name; }
    const io::GamePath& getMaterialMap() const override { return materialMap; }
    void setMaterialSize(int size) override { materialSize = size; }
    int getMaterialSize() const override { return materialSize; }
    void setTexBaseName(const io::GamePath& name) override { texBaseName = name; }
    const io::GamePath& getTexBaseName() const override { return texBaseName; }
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

    io::GamePath file;
    io::GamePath materialMap = *io::GamePath::confine("materialmap");
    int materialSize = 256;
    io::GamePath texBaseName = *io::GamePath::confine("gw");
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

protected:
    ~TerrainTemplateSettings() override = default;

    // Writes "GeometryTemplate.<command> <value>" and a line end, the value read back as it is.
    template <class T>
    static void writeSettingLine(std::ostream& out, const char* command, const T& value);
    // The setting lines of every setting but file and targetTriCount that differs from the defaults'.
    void writeChangedSettings(std::ostream& out, const TerrainTemplateSettings& defaults) const;

    std::string mName;
};

}  // namespace quor::tal2::geom
