/*
 * Runs the terrain editor's frame and its typed keys. After enable(), the first update() with a
 * terrain writes the quick save and takes over the world camera's transformation; each update()
 * then copies the input into members that the movement and brush steps read. mState picks the
 * step: 0 flies the camera, 1 moves the marker and works the brush at it. updateState() switches
 * state and mode from the keys and refreshes the display strings. In both matrices rows 0 to 2 are
 * the right, up and forward directions and row 3 is the position.
 */
#include "tools/editors/TerrainEditor.h"

#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "geom/heightmap/HeightMap.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "tools/editors/EditorTool.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/WorldPref.h"

#include <cmath>
#include <cstdio>

namespace quor::tal2::tool {

namespace {

Vec3 row(const Mat4& m, int i) { return m.at(i); }
void setRow(Mat4& m, int i, const Vec3& v) { m.at(i) = v; }

Vec3 normalised(Vec3 v) {
    v.normalize();
    return v;
}

Vec3 normalisedCross(const Vec3& a, const Vec3& b) {
    Vec3 c;
    c.cross(a, b);
    return normalised(c);
}

// The direction with its height dropped, of length 1 (or zero when it pointed straight up or down).
Vec3 flat(const Vec3& v) { return normalised(Vec3(v.x, 0, v.z)); }

// Six decimals, so 50 prints as 50.000000; 64 characters hold even the largest float in this form.
std::string printed(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

}  // namespace

// The brush object exists from the start, so it is used without null checks; update() takes a size
// of 0 to mean that no brush is loaded.
TerrainEditor::TerrainEditor() : mBrush(new geom::HeightMap()) {
    for (int i = 0; i < 16; ++i)
        mCameraMatrix(i) = mActiveTransformation(i) = 0.0f;
}

// Defined here because the header only forward-declares HeightMap, which mBrush's destruction
// needs complete.
TerrainEditor::~TerrainEditor() = default;

int TerrainEditor::getBrushSize() const { return mBrush->getSizeX(); }

void TerrainEditor::enable() {
    // Read before mIsActive is set: enabling an editor that is already active must not count as
    // going active.
    mWentActive = !mIsActive;
    mIsActive = true;
    mFirst = true;
    const int worldSize = static_cast<int>(WorldPref::mWorldMapSizeX);
    // Rounds down to a power of two: a side of 2048 gives 11, and so does 3000. It has to be set
    // before makeRoadMap(), which sizes the map by it.
    mRoadGridBits = worldSize > 0 ? static_cast<int>(std::floor(std::log2(static_cast<double>(worldSize)))) : 0;
    if (setPathGridSizeInBits)
        setPathGridSizeInBits(mRoadGridBits, mRoadGridBits);
    if (!mCellMap)
        makeRoadMap();
}

void TerrainEditor::disable() {
    clearRoadMarkers();
    freeMarkerObjects();
    mBrush->clear();
    mIsActive = false;
}

void TerrainEditor::update(io::PlayerInput& playerInput, io::GameInput& gameInput, float frameTime) {
    if (!mIsActive)
        return;
    geom::ITerrain* terrain = geom::terrainBase;
    // Nothing to edit or stand on until a terrain is back.
    if (!terrain)
        return;
    mTerrainXZScale = terrain->getXZScale();
    // The flag survives the early returns above, so the save and the camera wait for a terrain.
    // Saving comes before any brush step, so the quick save holds the heights from before editing.
    if (mWentActive) {
        saveHeightMap(mQuickSaveName);
        if (world::objectManager && world::objectManager->getCamera())
            mCameraMatrix = world::objectManager->getCamera()->getAbsoluteTransformation();
    }
    // Switches the editor off when the default brush does not load, instead of trying again each
    // frame.
    if (mBrush->getSizeX() == 0 && !loadNewBrush(mDefaultBrush)) {
        mIsActive = false;
        return;
    }
    mPlayerInput = playerInput;
    mGameInput = gameInput;
    mFrameTime = frameTime;
    io::IInputDevice* device = io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFMouse) : nullptr;
    auto* mouse =
        device ? static_cast<io::IAdvancedInputDevice*>(device->queryInterface(io::IID_IAdvancedInputDevice)) : nullptr;
    if (!mouse)
        debugError() << "Failed to get mouse device";
    // The rate is 20, or 2 with walk, 200 with run and 20 with both.
    mThrottleScale = mInputMoveRotateScale = 20.0f;
    if (mPlayerInput.testInput(io::PIWalk))
        mThrottleScale = mInputMoveRotateScale = 20.0f * 0.1f;
    if (mPlayerInput.testInput(io::PIRun)) {
        mThrottleScale *= 10.0f;
        mInputMoveRotateScale *= 10.0f;
    }
    if (mState == 0) {
        moveCamera();
        mTerrainEditorStateString = "MoveCamera";
    } else if (mState == 1) {
        moveMarker();
        mTerrainEditorStateString = "Edit";
        brushStep(mouse);
    }
    if (mForceCameraToGround)
        mCameraMatrix(3, 1) = terrain->getHeight(mCameraMatrix(3, 0), mCameraMatrix(3, 2)) + mCameraHeight;
    mWentActive = false;
}

void TerrainEditor::moveCamera() {
    const float dt = mFrameTime;
    // Yaw has two uses: it rolls the camera about its forward row, or moves it sideways while
    // strafing.
    const float yawInput = mPlayerInput.getInput(io::PIYaw);
    if (yawInput != 0.0f && !mIsStrafing)
        rotateAboutLine(mCameraMatrix, row(mCameraMatrix, 2), -yawInput * dt * mInputMoveRotateScale);
    if (const float v = mPlayerInput.getInput(io::PIMouseLookX))
        rotateAboutLine(mCameraMatrix, row(mCameraMatrix, 1), v * dt * mInputScale);
    if (const float v = mPlayerInput.getInput(io::PIMouseLookY))
        rotateAboutLine(mCameraMatrix, row(mCameraMatrix, 0), v * dt * mInputScale);
    Vec3 position = row(mCameraMatrix, 3);
    position += row(mCameraMatrix, 2) * (mPlayerInput.getInput(io::PIThrottle) * dt * mThrottleScale);
    if (mIsStrafing) {
        position += row(mCameraMatrix, 0) * (yawInput * dt * mInputMoveRotateScale);
        // Takes the roll out: right loses its height, then up and forward are rebuilt from it at
        // right angles. Up needs the old forward row, so the rows are written last; the pitch
        // survives.
        const Vec3 right = flat(row(mCameraMatrix, 0));
        const Vec3 up = normalisedCross(row(mCameraMatrix, 2), right);
        const Vec3 forward = normalisedCross(right, up);
        setRow(mCameraMatrix, 0, right);
        setRow(mCameraMatrix, 1, up);
        setRow(mCameraMatrix, 2, forward);
    }
    setRow(mCameraMatrix, 3, position);
}

void TerrainEditor::moveMarker() {
    const float step = mFrameTime * mInputMoveRotateScale;
    Vec3 position = row(mActiveTransformation, 3);
    if (const float v = mPlayerInput.getInput(io::PIMouseLookY))
        position += flat(row(mCameraMatrix, 2)) * (-v * step);
    if (const float v = mPlayerInput.getInput(io::PIMouseLookX))
        position += flat(row(mCameraMatrix, 0)) * (v * step);
    if (const float v = mPlayerInput.getInput(io::PIThrottle))
        position.y += (mCameraMatrix(1, 1) < 0 ? -1.0f : 1.0f) * v * step;
    // Comes last, so the ground height replaces any height change from the throttle.
    if (mFixToGround && geom::terrainBase)
        position.y = geom::terrainBase->getHeight(position.x, position.z);
    setRow(mActiveTransformation, 3, position);
}

void TerrainEditor::placeMarker() {
    mActiveTransformation.setIdentity();
    setRow(mActiveTransformation, 3, row(mCameraMatrix, 3) + row(mCameraMatrix, 2) * 150.0f);
}

// The argument is ignored. An inactive editor returns before the typed key is taken.
void TerrainEditor::updateState(char) {
    if (!mIsActive)
        return;
    switch (takeTypedCharacter()) {
    case ' ':
        if (mState == 1) {
            mState = 0;
        } else if (mState == 0) {
            mState = 1;
            // The first switch to editing after enable() or a brush load puts the marker before
            // the camera; later ones leave it where it was.
            if (mFirst)
                placeMarker();
            mFirst = false;
        }
        break;
    case '1':
        nextMode();
        break;
    case 'B':
    case 'b':
        if (mState == 1)
            placeMarker();
        break;
    case 'U':
        saveHeightMap(mQuickSaveName);
        break;
    case 'u':
        restoreQuickSave();
        break;
    default:
        break;
    }
    refreshStrings();
}

// Leaving a road mode tidies its markers: the first mode's are removed, the second's thinned out
// and kept.
void TerrainEditor::nextMode() {
    switch (mMode) {
    case TEPaint:
        mMode = TELevel;
        break;
    case TELevel:
        mMode = TERoad;
        break;
    case TERoad:
        clearRoadMarkers();
        mMode = TERoad2;
        break;
    case TERoad2:
        optimizeRoad2Markers();
        clearRoadMarkers();
        mMode = TESmooth;
        break;
    default:
        mMode = TEPaint;
        break;
    }
}

// The console's numbers are not the enum's: 3 means TESmooth, which is 4. TERoad2 is reached
// through nextMode() alone.
void TerrainEditor::setEditMode(int mode) {
    static const int kModes[] = {TEPaint, TELevel, TERoad, TESmooth};
    if (mode >= 0 && mode < 4)
        mMode = kModes[mode];
}

void TerrainEditor::refreshStrings() {
    // Indexed by mMode, so the order must follow TerrainEditMode.
    static const char* const kNames[] = {"Paint Mode", "Level Mode", "Road Mode", "Road2 Mode", "Smooth Mode"};
    mModeStateString = mMode >= 0 && mMode < 5 ? kNames[mMode] : "Invalid Mode";
    mObjectInfoString = mMode == TEPaint ? printed(mBrushStrength) : mMode == TELevel ? printed(mLevel) : "";
}

}  // namespace quor::tal2::tool
