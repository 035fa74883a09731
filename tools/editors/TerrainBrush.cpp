// The terrain editor's brush: loading brushes, the marker objects that show its samples, what the buttons do in
// each mode, and the road markers.
#include "tools/editors/TerrainEditor.h"

#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "geom/heightmap/HeightMap.h"
#include "io/api/GamePath.h"
#include "io/api/IInputDevice.h"
#include "tools/editors/EditorUtils.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <cmath>
#include <cstdio>

namespace quor::tal2::tool {

namespace {

constexpr const char* kMarkerTemplate = "terrainMarker";

world::IObjectTemplate* markerTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getTemplate(kMarkerTemplate) : nullptr;
}

float groundAt(float x, float z) { return geom::terrainBase ? geom::terrainBase->getHeight(x, z) : 0.0f; }

world::IObject* makeMarker(world::IObjectTemplate& objectTemplate, const Vec3& at) {
    world::IObject* object = objectTemplate.createObject();
    if (!object)
        return nullptr;
    Mat4 placed = Mat4::getIdentity();
    placed.at(3) = at;
    object->setAbsoluteTransformation(placed);
    object->init();
    return object;
}

}  // namespace

// Old markers and samples go first, so after a failed load no marker objects remain. mDefaultBrush
// changes on success alone, so a bad name does not become the one update() reloads. mFirst makes
// the next switch to editing place the marker anew in front of the camera.
bool TerrainEditor::loadNewBrush(const std::string& name) {
    freeMarkerObjects();
    mBrush->clear();
    const std::optional<io::GamePath> path = io::GamePath::confine(name);
    if (!path || !mBrush->load(*path))
        return false;
    if (!initMarkerObjects(mBrush->getSizeX()))
        return false;
    mDefaultBrush = name;
    mFirst = true;
    return true;
}

// Counts by really loading, and stops at the first gap: with brush1, brush2 and brush4 present,
// loading brush3 fails and the result is 2.
float TerrainEditor::getNoBrushes() {
    int count = 0;
    while (true) {
        char name[32];
        std::snprintf(name, sizeof name, "brush%d", count + 1);
        if (!loadNewBrush(name))
            break;
        ++count;
    }
    return static_cast<float>(count);
}

bool TerrainEditor::initMarkerObjects(int size) {
    world::IObjectTemplate* objectTemplate = markerTemplate();
    if (!objectTemplate) {
        debugError() << "terrainMarker.con Template not found";
        return false;
    }
    // Each sample starts at id 0, meaning no marker, so index i * size + j stays the sample in
    // column j of row i even where none is made. positionMarkerObjects() turns the index back into
    // column and row.
    mMarkerObjects.assign(static_cast<std::size_t>(size) * size, 0);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            if (mBrush->getHeight(j, i) < 1)
                continue;
            if (world::IObject* marker = makeMarker(*objectTemplate, Vec3(2048, 100, 2048)))
                mMarkerObjects[static_cast<std::size_t>(i) * size + j] = marker->mId;
        }
    return true;
}

void TerrainEditor::freeMarkerObjects() { destroyAll(mMarkerObjects); }

std::vector<world::IObject*> TerrainEditor::markerObjects() const { return live(mMarkerObjects); }

// The first sample lies half a cell back from the marker in x and z: with a scale of 4 and the
// marker at x = 10, the columns stand at 8, 12, 16 and so on.
void TerrainEditor::positionMarkerObjects(const Mat4& marker, int size) {
    const float s = mTerrainXZScale;
    const float x0 = marker(3, 0) - s * 0.5f;
    const float z0 = marker(3, 2) - s * 0.5f;
    // Bounded by the list too, since it is empty when a brush loaded but the marker template was
    // missing. A size of 0 gives no rounds, so k % size cannot divide by zero.
    const std::size_t count = std::min(mMarkerObjects.size(), static_cast<std::size_t>(size) * size);
    for (std::size_t k = 0; k < count; ++k) {
        // Markers that went with a level (or were never made) are skipped.
        world::IObject* object = liveObject(mMarkerObjects[k]);
        if (!object)
            continue;
        const float x = x0 + static_cast<float>(k % size) * s;
        const float z = z0 + static_cast<float>(k / size) * s;
        object->setAbsolutePosition(Vec3(x, groundAt(x, z), z));
    }
}

float TerrainEditor::centreHeight(float x, float z) const {
    const float half = mTerrainXZScale * static_cast<float>(mBrush->getSizeX() - 1) * 0.5f;
    return groundAt(x + half, z + half);
}

// Snapping changes mActiveTransformation for this step only and is undone at the end; otherwise
// moves smaller than a cell would be pulled back each frame and the marker could not leave its
// cell. The marker objects and the height map calls use the snapped x and z.
void TerrainEditor::brushStep(io::IAdvancedInputDevice* mouse) {
    const Vec3 unsnapped = mActiveTransformation.at(3);
    const float s = mTerrainXZScale;
    if (mSnapToGrid && s != 0.0f) {
        // Snaps to the middle of a cell, so that the half cell positionMarkerObjects() takes off
        // puts the samples on grid lines: at scale 4, x = 9 becomes 10 and the first sample 8.
        mActiveTransformation(3, 0) = s * (std::floor(unsnapped.x / s) + 0.5f);
        mActiveTransformation(3, 2) = s * (std::floor(unsnapped.z / s) + 0.5f);
    }
    const float x = mActiveTransformation(3, 0);
    const float z = mActiveTransformation(3, 2);
    const int n = mBrush->getSizeX();
    positionMarkerObjects(mActiveTransformation, n);
    auto* map = geom::terrainBase ? static_cast<geom::IHeightMapDeformable*>(
                                        geom::terrainBase->queryInterface(geom::IID_IHeightMapDeformable))
                                  : nullptr;
    if (map && (mMode == TERoad || mMode == TERoad2) && mGameInput.testInput(io::GIEscape)) {
        if (mMode == TERoad)
            mRoadPoints.clear();
        clearRoadMarkers();
    }
    // Without a mouse the buttons do nothing; the message has been given.
    const bool left = mouse && mouse->buttonDown(io::InputDeviceButtons(1));
    const bool right = mouse && mouse->buttonDown(io::InputDeviceButtons(2));
    if (map && mouse) {
        geom::IHeightMap* brush = mBrush.get();
        switch (mMode) {
        case TEPaint:
            if (left)
                map->addArea(x, z, brush, mBrushStrength / 256.0f);
            if (right)
                map->subArea(x, z, brush, mBrushStrength / 256.0f);
            break;
        case TELevel:
            if (left)
                map->setArea(x, z, brush, mLevel);
            if (right) {
                // Integer division lands on a whole sample: 8 samples give 3 cells in, where
                // centreHeight() takes 3.5.
                const float half = s * static_cast<float>((n - 1) / 2);
                mLevel = groundAt(x + half, z + half);
            }
            break;
        case TERoad:
            if (right)
                recordRoadPoint(x, z);
            // Each recorded point is set to its own height p.y, not to mLevel, so a road can
            // climb. The points stay recorded and can be applied again.
            if (left)
                for (const Vec3& p : mRoadPoints)
                    map->setArea(p.x, p.z, brush, p.y);
            break;
        case TERoad2:
            if (right)
                markRoadCell(x, z);
            break;
        case TESmooth:
            if (left)
                map->smoothArea(x, z, brush, mBrushStrength);
            break;
        default:
            break;
        }
    }
    mActiveTransformation.at(3) = unsnapped;
}

// The point keeps the brush's first sample, since setArea() takes it as it takes brushStep()'s x
// and z, while the marker goes to the brush's centre. With 8 samples at scale 4, x = 100 is stored
// as 100 and marked at 114.
void TerrainEditor::recordRoadPoint(float x, float z) {
    const float h = centreHeight(x, z);
    const float half = mTerrainXZScale * static_cast<float>(mBrush->getSizeX() - 1) * 0.5f;
    mLevel = h;
    mRoadPoints.push_back(Vec3(x, h, z));
    addRoadMarker(Vec3(x + half, h, z + half));
}

void TerrainEditor::markRoadCell(float x, float z) {
    const float h = centreHeight(x, z);
    mLevel = h;
    if (mCellMap) {
        // The bits are bounded because a shift by a negative count or by the full width of int is
        // undefined; 11 bits give 2048 cells a side.
        const int whole = mRoadGridBits >= 32 ? 0 : 1 << (mRoadGridBits < 0 ? 0 : mRoadGridBits);
        mCellMap->unPack(0, 0, whole, whole);
        mCellMap->setPixel(static_cast<int>(x), static_cast<int>(z), 1);
        mCellMap->unPack(0, 0, whole, whole);
    }
    addRoad2Marker(Vec3(x, h, z));
}

bool TerrainEditor::addMarker(const Vec3& point, std::vector<unsigned int>& ids) {
    world::IObjectTemplate* objectTemplate = markerTemplate();
    world::IObject* object = objectTemplate ? makeMarker(*objectTemplate, point) : nullptr;
    if (!object)
        return false;
    ids.push_back(object->mId);
    return true;
}

bool TerrainEditor::addRoadMarker(const Vec3& point) { return addMarker(point, mRoadMarkers); }
bool TerrainEditor::addRoad2Marker(const Vec3& point) { return addMarker(point, mRoad2Markers); }
void TerrainEditor::clearRoadMarkers() { destroyAll(mRoadMarkers); }
void TerrainEditor::clearRoad2Markers() { destroyAll(mRoad2Markers); }

void TerrainEditor::optimizeRoad2Markers() {
    Vec3 previous(0, 0, 0);
    std::vector<unsigned int> kept;
    for (unsigned int id : mRoad2Markers) {
        world::IObject* object = liveObject(id);
        if (!object)
            continue;
        const Vec3 position = object->getAbsolutePosition();
        // Compares with the last marker kept, not the last one seen, and height counts too. After
        // one kept at x = 10, a marker at 11 goes (squared distance 1) and one at 12 stays (4).
        if ((position - previous).getMagnitudeSqr() <= 2.0f) {
            object->destroy();
            continue;
        }
        previous = position;
        kept.push_back(id);
    }
    mRoad2Markers = std::move(kept);
}

void TerrainEditor::destroyAll(std::vector<unsigned int>& ids) {
    // Only the markers that still resolve: a level change may have destroyed the others already.
    for (unsigned int id : ids)
        if (world::IObject* object = liveObject(id))
            object->destroy();
    ids.clear();
}

// Keeps a null for each id that does not resolve, so positions in the result still match positions
// in the list.
std::vector<world::IObject*> TerrainEditor::live(const std::vector<unsigned int>& ids) {
    std::vector<world::IObject*> objects;
    for (unsigned int id : ids)
        objects.push_back(liveObject(id));
    return objects;
}

}  // namespace quor::tal2::tool
