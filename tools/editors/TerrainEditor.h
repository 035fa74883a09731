#pragma once
// The terrain editor: a free camera over the level and a brush that reshapes the level's height map (paint,
// level, smooth, flatten along a recorded road) and marks road cells in a road map. The application drives it
// through the tool::terrainEditor slot while it is active; the console object TerrainEditor tunes it. Marker
// objects show the brush's samples and the road points; they are held by id, since a level change destroys
// them without the editor hearing of it.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "io/api/Input.h"
#include "tools/api/IRoadCellMap.h"
#include "tools/api/ITerrainEditor.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::geom {
class HeightMap;
}  // namespace quor::tal2::geom
namespace quor::tal2::io {
class IAdvancedInputDevice;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::tool {

enum TerrainEditMode : int { TEPaint = 0, TELevel = 1, TERoad = 2, TERoad2 = 3, TESmooth = 4 };

class TerrainEditor final : public ITerrainEditor {
public:
    TerrainEditor();
    ~TerrainEditor();

    // --- the application's frame ---
    bool isActive() override { return mIsActive; }
    Mat4 getCameraMatrix() override { return mCameraMatrix; }
    // Takes one typed key and acts on it, then refreshes the mode strings.
    void updateState(char unused) override;
    void update(io::PlayerInput& playerInput, io::GameInput& gameInput, float frameTime) override;
    std::string getObjectInfoString() override { return mObjectInfoString; }
    std::string getTerrainEditorStateString() override { return mTerrainEditorStateString; }
    std::string getModeStateString() override { return mModeStateString; }

    // --- the console's operations ---
    void enable();
    // Removes the road markers and the brush's markers and clears the brush; the road map, the road-2 markers,
    // the road points and the settings stay.
    void disable();
    bool loadNewBrush(const std::string& name);
    // Loads "brush1", "brush2", ... until one fails; leaves no brush loaded, the default naming the last loaded.
    float getNoBrushes();
    bool saveRoadMap();
    void clearRoadMap();
    void optimizeRoad2Markers();
    // <level>name.raw as 16-bit samples; the export splits them into high bytes (.raw) and low (_d.raw).
    void saveHeightMap(const std::string& name);
    void exportHeightMap(const std::string& name);
    // Rebuilds the terrain from the height map of the name; a name that does not load keeps the terrain.
    void initRoamTerrain(const std::string& name);
    // 0 paint, 1 level, 2 road, 3 smooth; any other value changes nothing.
    void setEditMode(int mode);

    void setStrafing(bool on) { mIsStrafing = on; }
    bool isStrafing() const { return mIsStrafing; }
    void setForceCameraToGround(bool on) { mForceCameraToGround = on; }
    void setCameraHeight(float height) { mCameraHeight = height; }
    void setFixToGround(bool on) { mFixToGround = on; }
    bool getFixToGround() const { return mFixToGround; }
    void setSnapToGrid(bool on) { mSnapToGrid = on; }
    void setBrushStrength(float strength) { mBrushStrength = strength; }
    void setBrushLevel(float level) { mLevel = level; }

    // --- the frame's steps, open to the benchmark and the tests ---
    void moveCamera();
    void moveMarker();
    // Puts marker (j, i) at the brush sample's terrain point, the brush's first sample at the marker's x and z.
    void positionMarkerObjects(const Mat4& marker, int size);
    bool addRoadMarker(const Vec3& point);
    bool addRoad2Marker(const Vec3& point);
    void clearRoadMarkers();
    void clearRoad2Markers();

    int getState() const { return mState; }
    int getMode() const { return mMode; }
    float getLevel() const { return mLevel; }
    float getBrushStrength() const { return mBrushStrength; }
    float getThrottleScale() const { return mThrottleScale; }
    float getMoveRotateScale() const { return mInputMoveRotateScale; }
    const Mat4& getMarker() const { return mActiveTransformation; }
    void setMarker(const Mat4& marker) { mActiveTransformation = marker; }
    void setCamera(const Mat4& camera) { mCameraMatrix = camera; }
    const std::string& getDefaultBrush() const { return mDefaultBrush; }
    int getBrushSize() const;
    const std::vector<Vec3>& getRoadPoints() const { return mRoadPoints; }
    // The brush's marker objects that still live, row after row (null where a sample is 0 or the marker went).
    std::vector<world::IObject*> markerObjects() const;
    std::vector<world::IObject*> roadMarkers() const { return live(mRoadMarkers); }
    std::vector<world::IObject*> road2Markers() const { return live(mRoad2Markers); }
    bool hasRoadMap() const { return mCellMap != nullptr; }

private:
    bool initMarkerObjects(int size);
    void freeMarkerObjects();
    void brushStep(io::IAdvancedInputDevice* mouse);
    // The right button's point of road mode, and its cell of the second road mode, at the brush's first sample.
    void recordRoadPoint(float x, float z);
    void markRoadCell(float x, float z);
    // The height at the brush's centre, (n - 1) x 0.5 samples in from its first sample.
    float centreHeight(float x, float z) const;
    void placeMarker();
    // The terrain from the quick save, read from the level folder where the quick save went.
    void restoreQuickSave();
    void nextMode();
    void refreshStrings();
    void makeRoadMap();
    static void destroyAll(std::vector<unsigned int>& ids);
    static std::vector<world::IObject*> live(const std::vector<unsigned int>& ids);
    // A new marker at the point, its id appended to the list; false without the template.
    bool addMarker(const Vec3& point, std::vector<unsigned int>& ids);

    bool mIsActive = false;
    bool mWentActive = false;
    bool mFirst = false;
    int mState = 0;
    int mMode = TEPaint;
    Mat4 mCameraMatrix;
    Mat4 mActiveTransformation;
    SmartPtr<geom::HeightMap> mBrush;
    std::string mDefaultBrush = "level/brush8";
    std::string mQuickSaveName = "teqsave";
    // One id per brush sample, row after row; 0 where the sample is 0.
    std::vector<unsigned int> mMarkerObjects;
    std::vector<unsigned int> mRoadMarkers;
    std::vector<unsigned int> mRoad2Markers;
    std::vector<Vec3> mRoadPoints;
    std::unique_ptr<IRoadCellMap> mCellMap;
    // The road map's grid, as big as the level: 2^mRoadGridBits cells a side.
    int mRoadGridBits = 0;
    io::PlayerInput mPlayerInput;
    io::GameInput mGameInput;
    float mFrameTime = 0.0f;
    float mThrottleScale = 0.0f;
    float mInputMoveRotateScale = 0.0f;
    float mInputScale = 100.0f;
    float mTerrainXZScale = 1.0f;
    bool mIsStrafing = true;
    float mCameraHeight = 2.0f;
    bool mForceCameraToGround = false;
    bool mFixToGround = true;
    bool mSnapToGrid = false;
    float mBrushStrength = 1.0f;
    float mLevel = 50.0f;
    std::string mModeStateString;
    std::string mObjectInfoString;
    std::string mTerrainEditorStateString;
};

}  // namespace quor::tal2::tool
