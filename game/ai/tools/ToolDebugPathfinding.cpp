/*
 * Lets a player or a script run path searches and keeps the results for display. Points come
 * either from two fire clicks on the terrain or from pathfindingTrigger; both routes end in
 * update, which hands them to the search of the current mode. Input flows from updateInput, which
 * detects a click, to update, which uses it up. The result buffers exist only while the tool is
 * active, so the searches and path getters check for them first. Each search borrows an A* engine
 * from aiPathfinding and returns it when done.
 */
#include "game/ai/tools/ToolDebugPathfinding.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IPathBuffer.h"
#include "game/ai/tools/ToolViews.h"
#include "io/api/Input.h"
#include "rend/api/IDebugRenderers.h"

#include <cmath>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// Appends what a search finds to the vector it was made for.
class PathBufferWrapper : public IPathBuffer {
public:
    // Holds a reference, so the vector must outlive the wrapper; both searches keep the wrapper on
    // the stack.
    explicit PathBufferWrapper(std::vector<MapPos>& path) : mPath(path) {}
    void push_back(const MapPos& position) override { mPath.push_back(position); }

private:
    std::vector<MapPos>& mPath;
};

// The casts cut toward zero: a scaled 2.9 becomes 2 and -2.9 becomes -2.
MapPos mapPositionOf(const Vec3& p) {
    return MapPos(static_cast<int>(p.x * MapPos::mInvScaleX), static_cast<int>(p.y * MapPos::mInvScaleY),
        static_cast<int>(p.z * MapPos::mInvScaleZ));
}

Vec3 asVec3(const MapPos& p) {
    return Vec3(static_cast<float>(p.getX()), static_cast<float>(p.getY()), static_cast<float>(p.getZ()));
}

}  // namespace

ToolDebugPathfinding::ToolDebugPathfinding() = default;

ToolDebugPathfinding::~ToolDebugPathfinding() {
    if (mActive)
        releaseResources();
}

// Returns a copy, empty while the tool is inactive or before a search has filled it.
std::vector<MapPos> ToolDebugPathfinding::getLocalPath() const {
    return mLocalPaths && !mLocalPaths->empty() ? mLocalPaths->front() : std::vector<MapPos>();
}

std::vector<MapPos> ToolDebugPathfinding::getStrategicPath() const {
    return mStrategicResult ? mStrategicResult->path : std::vector<MapPos>();
}

// Acts only on a change, so activating an active tool keeps its points and results.
void ToolDebugPathfinding::setActive(bool active) {
    if (active && !mActive)
        requireResources();
    else if (!active && mActive)
        releaseResources();
    mActive = active;
}

void ToolDebugPathfinding::requireResources() {
    // Activation clears the operator, so a player set before it is lost and has to be set again.
    mOperator = nullptr;
    // Counts the button as already down, so a press still held from before activation is no click
    // until it is released and pressed again.
    mFireHeld = true;
    mFireClicked = false;
    mWaitingForGoal = false;
    mSearchSucceeded = false;
    mGoalRadius = 0.01f;
    mVehicle = 0;
    mStartSet = mGoalSet = mStartValid = mGoalValid = false;
    mStartStrategicFound = mGoalStrategicFound = false;
    mEye = Vec3();
    mCircleDrawer.reset(rend::debugRenderers ? rend::debugRenderers->createCircleRenderer(10, true) : nullptr);
    // Holds exactly one path from the start, which is why the local search may call front() once
    // the pointer is known to be set.
    mLocalPaths = std::make_unique<std::vector<std::vector<MapPos>>>(1);
    mStrategicResult = std::make_unique<StrategicResult>();
}

void ToolDebugPathfinding::releaseResources() {
    mCircleDrawer.reset();
    mStrategicResult.reset();
    mLocalPaths.reset();
}

void ToolDebugPathfinding::updateInput(float, io::GameInput&, io::PlayerInput& input, rend::IRenderView*) {
    if (!mActive)
        return;
    const bool pressed = input.testInput(io::PIFire);
    // Only the change from up to down is a click: the samples up, down, down, up give one, at the
    // first down.
    mFireClicked = pressed && !mFireHeld;
    mFireHeld = pressed;
}

void ToolDebugPathfinding::setPathfindingMode(Mode mode) {
    // A success belongs to the mode that reached it, so another mode starts without one; setting
    // the same mode again keeps it.
    if (mode != mMode)
        mSearchSucceeded = false;
    mMode = mode;
}

void ToolDebugPathfinding::setPathfindingVehicle(int vehicle) {
    // Any other number leaves the old vehicle: with 4 vehicles, 0 to 3 are taken and 4 or -1
    // ignored.
    if (aiPathfinding && vehicle >= 0 && vehicle < static_cast<int>(aiPathfinding->getNVehicles()))
        mVehicle = vehicle;
}

void ToolDebugPathfinding::setGoalRadius(float radius) { mGoalRadius = std::fabs(radius); }

bool ToolDebugPathfinding::vehicleInRange() const {
    return aiPathfinding && mVehicle >= 0 && mVehicle < static_cast<int>(aiPathfinding->getNVehicles());
}

bool ToolDebugPathfinding::isValid(const Vec3& point) const {
    return aiPathfinding && aiPathfinding->isValidPosition(mVehicle, Vec2(point.x, point.z));
}

// Writes both outputs only when a position is found; otherwise they keep what they held.
void ToolDebugPathfinding::strategicPositionOf(const Vec3& point, Vec3& out, bool& found) const {
    MapPos strategic;
    if (aiPathfinding && aiPathfinding->getStrategicPosition(mVehicle, mapPositionOf(point), strategic)) {
        out = asVec3(strategic);
        found = true;
    }
}

void ToolDebugPathfinding::pathfindingTrigger(const Vec3& start, const Vec3& goal) {
    if (!vehicleInRange())
        return;
    mStart = start;
    mGoal = goal;
    // The search itself waits for the next update that gets past its checks; a second trigger
    // before then replaces the points of the first.
    mTriggerPending = true;
    mStartValid = isValid(start);
    mGoalValid = isValid(goal);
    mStartSet = mGoalSet = true;
    if (mMode != Strategic)
        return;
    if (mStartValid)
        strategicPositionOf(start, mStartStrategic, mStartStrategicFound);
    if (mGoalValid)
        strategicPositionOf(goal, mGoalStrategic, mGoalStrategicFound);
}

// Only the full search uses the arguments. The local and strategic ones read the members, so the
// caller has to set points, validity and strategic positions first.
void ToolDebugPathfinding::runModeSearch(const Vec3& start, const Vec3& goal) {
    switch (mMode) {
    case Local:
        pathfinding_localSearch(mVehicle, 1.0f, mStart, mGoal);
        break;
    case Strategic:
        pathfinding_strategicSearch(mVehicle, mStartStrategic, mGoalStrategic, 0.0f);
        break;
    case Full:
        pathfinding_fullSearch(mVehicle, start, goal);
        break;
    default:
        break;
    }
}

void ToolDebugPathfinding::update(float) {
    if (!mActive || !vehicleInRange())
        return;
    Mat4 camera;
    const bool hasCamera = cameraTransformation(mOperator, camera);
    // Without a camera the eye stays where it was last seen.
    if (hasCamera)
        mEye = camera.at(3);
    // A trigger goes before the mouse: it drops a half-made pair of clicks and the click of this
    // update, so the next click sets a new start.
    if (mTriggerPending) {
        runModeSearch(mStart, mGoal);
        mWaitingForGoal = false;
        mTriggerPending = false;
        mFireClicked = false;
    }
    Vec3 hit;
    // The ray starts at the eye and follows the camera's third row, scaled by 10000. A click that
    // misses the terrain changes neither point.
    if (mFireClicked && hasCamera && terrainHit(mEye, Vec3(camera.at(2)) * 10000.0f, hit)) {
        if (!mWaitingForGoal) {
            mFirstClickPoint = hit;
            mWaitingForGoal = true;
            mStartSet = true;
            mGoalSet = false;
            mStart = hit;
            mStartValid = isValid(hit);
            // A new start makes the strategic positions of the previous pair out of date, the
            // goal's included.
            mStartStrategicFound = mGoalStrategicFound = false;
            if (mMode == Strategic && mStartValid)
                strategicPositionOf(hit, mStartStrategic, mStartStrategicFound);
        } else {
            mGoalSet = true;
            mGoal = hit;
            mGoalValid = isValid(hit);
            if (mMode == Strategic && mGoalValid)
                strategicPositionOf(hit, mGoalStrategic, mGoalStrategicFound);
            runModeSearch(mFirstClickPoint, hit);
            mWaitingForGoal = false;
        }
    }
    // Used up even when nothing was hit, so one click cannot act in two updates.
    mFireClicked = false;
}

void ToolDebugPathfinding::pathfinding_localSearch(int vehicle, float, const Vec3& start, const Vec3& goal) {
    if (!mLocalPaths)
        return;
    std::vector<MapPos>& path = mLocalPaths->front();
    // Cleared before the checks, so a refused search leaves an empty path and not the previous
    // one.
    path.clear();
    if (!aiPathfinding || !mStartValid || !mGoalValid)
        return;
    int engine = -1;
    if (!aiPathfinding->requireAStar(engine))
        return;
    mTimer.update();
    PathBufferWrapper buffer(path);
    MapPos from = mapPositionOf(start);
    bool unfinished = false;
    mSearchSucceeded = aiPathfinding->localSearch(engine, vehicle, from, mapPositionOf(goal), mGoalRadius, 1000000000.0,
        buffer, unfinished, false, nullptr);
    mTimer.update();
    // Every return above comes before an engine was obtained; from there on the release must be
    // reached, whatever the search answers.
    aiPathfinding->releaseAStar(engine);
    if (mSearchSucceeded && !path.empty()) {
        // The ends take x and z from the requested points, cut to whole numbers, and keep the
        // height the search gave.
        path.front() = MapPos(static_cast<int>(start.x), path.front().getY(), static_cast<int>(start.z));
        path.back() = MapPos(static_cast<int>(goal.x), path.back().getY(), static_cast<int>(goal.z));
    }
}

void ToolDebugPathfinding::pathfinding_strategicSearch(int vehicle, const Vec3& start, const Vec3& goal, float) {
    mSearchSucceeded = false;
    if (!mStrategicResult)
        return;
    StrategicResult& result = *mStrategicResult;
    result.path.clear();
    int engine = -1;
    if (!(mStartStrategicFound || mGoalStrategicFound) || !aiPathfinding || !aiPathfinding->requireAStar(engine))
        return;
    mTimer.update();
    PathBufferWrapper buffer(result.path);
    bool unfinished = false;
    mSearchSucceeded = aiPathfinding->strategicSearch(engine, vehicle, mapPositionOf(start), mapPositionOf(goal),
        mGoalRadius, 10000000000000.0, buffer, unfinished, false);
    mTimer.update();
    if (mSearchSucceeded) {
        const std::size_t n = result.path.size();
        // The per-cell lists grow but never shrink: after a path of 12 cells and then one of 5
        // they still hold 12 entries, and only the first 5 belong to the current path. Readers
        // must go by the size of path.
        if (result.pathValid.size() < n)
            for (auto* bits : {&result.pathValid, &result.strategicValid, &result.strategicFound, &result.decodedValid})
                bits->resize(n, false);
        result.strategic.resize(std::max(result.strategic.size(), n));
        result.decoded.resize(std::max(result.decoded.size(), n));
        for (std::size_t i = 0; i < n; ++i) {
            const MapPos& cell = result.path[i];
            result.pathValid[i] = aiPathfinding->isValidPosition(vehicle, cell);
            MapPos strategic;
            result.strategicFound[i] = aiPathfinding->getStrategicPosition(vehicle, cell, strategic);
            // A cell without a strategic position stands in for itself and passes on its own
            // validity, so the entry is filled either way.
            result.strategic[i] = result.strategicFound[i] ? strategic : cell;
            result.strategicValid[i] =
                result.strategicFound[i] ? aiPathfinding->isValidPosition(vehicle, strategic) : result.pathValid[i];
            aiPathfinding->getStrategicPositionFromEncMapPos(vehicle, cell, result.decoded[i]);
            result.decodedValid[i] = aiPathfinding->isValidPosition(vehicle, result.decoded[i]);
        }
    } else {
        // Drops whatever a failed search had already appended.
        result.path.clear();
    }
    aiPathfinding->releaseAStar(engine);
}

}  // namespace quor::gw::ai
