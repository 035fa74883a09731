// The terrain editor's files: the road map, the height map's save and export into the level folder, and the
// terrain rebuilt from a height-map file.
#include "tools/editors/TerrainEditor.h"

#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IHeightMap.h"
#include "geom/api/ITerrain.h"
#include "geom/heightmap/HeightMap.h"
#include "io/api/GamePath.h"
#include "tools/api/ToolHost.h"

namespace quor::tal2::tool {

namespace {

std::string levelPath() { return toolHost ? toolHost->getLevelPath() : std::string(); }

void saveLevelHeightMap(const std::string& name, bool split) {
    auto* map = geom::heightMap ? static_cast<geom::IHeightMapDeformable*>(
                                      geom::heightMap->queryInterface(geom::IID_IHeightMapDeformable))
                                : nullptr;
    if (!map)
        return;
    if (const std::optional<io::GamePath> target = io::GamePath::confine(levelPath() + name))
        map->save(*target, split, split);
}

geom::ITerrainTemplate* levelTerrainTemplate() {
    auto* geometry = geom::terrainBase
                         ? static_cast<geom::IGeometry*>(geom::terrainBase->queryInterface(geom::IID_IGeometry))
                         : nullptr;
    geom::IGeometryTemplate* geometryTemplate = geometry ? geometry->getTemplate() : nullptr;
    return geometryTemplate ? static_cast<geom::ITerrainTemplate*>(
                                  geometryTemplate->queryInterface(geom::IID_ITerrainTemplate))
                            : nullptr;
}

// Whether the height map of the name loads, tried on a map of its own: a terrain made from a name that does not
// load would leave the level without one.
bool heightMapLoads(const io::GamePath& name) {
    SmartPtr<geom::HeightMap> probe(new geom::HeightMap());
    return probe->load(name);
}

}  // namespace

void TerrainEditor::makeRoadMap() {
    mCellMap = createRoadCellMap ? createRoadCellMap("roadMap", 0, 0, 6, mRoadGridBits, mRoadGridBits) : nullptr;
}

void TerrainEditor::clearRoadMap() {
    mCellMap.reset();
    makeRoadMap();
    clearRoad2Markers();
}

bool TerrainEditor::saveRoadMap() {
    if (!mCellMap)
        return false;
    const std::optional<io::GamePath> folder = io::GamePath::confine(levelPath());
    return folder && mCellMap->save8BitRawFile(*folder);
}

void TerrainEditor::saveHeightMap(const std::string& name) { saveLevelHeightMap(name, false); }

void TerrainEditor::exportHeightMap(const std::string& name) { saveLevelHeightMap(name, true); }

void TerrainEditor::restoreQuickSave() { initRoamTerrain(levelPath() + mQuickSaveName); }

void TerrainEditor::initRoamTerrain(const std::string& name) {
    geom::ITerrainTemplate* terrainTemplate = levelTerrainTemplate();
    if (!terrainTemplate)
        return;
    const std::optional<io::GamePath> file = io::GamePath::confine(name);
    if (!file)
        return;
    if (!heightMapLoads(*file)) {
        debugError() << "TerrainEditor.initRoamTerrain " << name << ": the height map does not load; the terrain stays";
        return;
    }
    const io::GamePath previous = terrainTemplate->getFile();
    terrainTemplate->setFile(*file);
    // The new terrain makes itself the terrain base; the reference returned is ours.
    if (geom::IGeometry* terrain = terrainTemplate->createGeometry()) {
        terrain->release();
        return;
    }
    debugError() << "TerrainEditor.initRoamTerrain " << name << ": no terrain was made; the terrain stays";
    terrainTemplate->setFile(previous);
}

}  // namespace quor::tal2::tool
