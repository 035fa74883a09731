// The A* tasks and the two player-map searches.
#include "game/ai/path/PathTasks.h"

#include "game/ai/path/AStar.h"
#include "game/ai/path/Scheduler.h"

namespace quor::gw::ai {

namespace {

// The task whose search currently occupies each shared engine, null while the engine is free. The
// slots are common to all tasks, so tasks of different vehicles wait for one another here.
Task* sLocalOwner = nullptr;
Task* sStrategicOwner = nullptr;

// Every engine other than AStar::Local falls to the strategic slot.
Task*& ownerSlot(const AStar& engine) { return &engine == &AStar::Local ? sLocalOwner : sStrategicOwner; }

}  // namespace

Task* TaskAStarSearch::ownerOf(const AStar& engine) { return ownerSlot(engine); }

TaskAStarSearch::~TaskAStarSearch() {
    Task*& owner = ownerSlot(mEngine);
    // A task destroyed between two slices must give the engine back, or the slot would keep
    // pointing at it and the other tasks would wait without end.
    if (owner == this) {
        mEngine.restore();
        owner = nullptr;
    }
}

void TaskAStarSearch::init(AStarType* kind, int* result, MapPos* path, int* tags, int maximumLength) {
    mName = mKindName;
    mKind = kind;
    mResult = result;
    mPath = path;
    mTags = tags;
    mMaximumLength = maximumLength;
    mContinue = false;
    mState = 2;
}

void TaskAStarSearch::execute() {
    const double timeLeft = mScheduler ? mScheduler->getFrameTimeLeft() : 0.0;
    Task*& owner = ownerSlot(mEngine);
    // While another task holds the engine, or before init has supplied a kind, the task just
    // queues itself again and leaves the result untouched.
    if ((owner && owner != this) || !mKind) {
        rescheduleThisTask(0.0);
        return;
    }
    owner = this;
    bool unfinished = false;
    const bool ok = mEngine.performSearch(*mKind, mContinue, unfinished, timeLeft);
    // Ownership is kept between slices, so the half-done search stays in the engine until this
    // task resumes it.
    mContinue = ok && unfinished;
    if (mContinue) {
        mState = 1;
        rescheduleThisTask(0.0);
        return;
    }
    // The path is read before the engine is restored, and the slot is cleared last so that the
    // next task finds the engine restored.
    const int written = ok && mMaximumLength > 0 && mPath ? mEngine.makePath(mPath, mMaximumLength, mTags) : 0;
    if (mResult)
        *mResult = ok ? written : -1;
    mEngine.restore();
    owner = nullptr;
}

TaskAStarLocalSearch::TaskAStarLocalSearch() : TaskAStarSearch(AStar::Local, "TaskAStarLocalSearch") {}

TaskAStarStrategicSearch::TaskAStarStrategicSearch() : TaskAStarSearch(AStar::Strategic, "TaskAStarStrategicSearch") {}

void TaskPlayerMapSearch::init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, float radius, MapPos* path,
    int maximumLength, int* result) {
    mStart = start;
    mGoal = goal;
    mVehicle = vehicle;
    mRadius = radius;
    mPath = path;
    mMaximumLength = maximumLength;
    mResult = result;
}

void TaskPlayerMapSearch::execute() {
    // The box around the goal first: it leaves the kind in box mode, which the normal search then replaces.
    mSearch.initSearchBox(mVehicle, mStart, mGoal);
    mSearch.initNormal(mVehicle, mStart, mGoal, mRadius, -1.0f);
    // The child keeps pointers to mSearch and to the caller's buffers, so this task and those
    // buffers must outlive the search. The child writes the result; this task does not.
    mChild.init(&mSearch, mResult, mPath, nullptr, mMaximumLength);
    scheduleTask(&mChild, 0.0, false);
}

void TaskStrategicPlayerMapSearch::init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, MapPos* path,
    int maximumLength, int* result, const MapPos& boxMin, const MapPos& boxMax, float radius) {
    mName = "TaskStrategicPlayerMapSearch";
    mStart = start;
    mGoal = goal;
    mVehicle = vehicle;
    mPath = path;
    mMaximumLength = maximumLength;
    mResult = result;
    mBoxMin = boxMin;
    mBoxMax = boxMax;
    mRadius = radius;
}

void TaskStrategicPlayerMapSearch::execute() {
    // A local search kind set up for strategic use, run by a child on AStar::Strategic; it
    // therefore waits for that engine's owner, not the local one's.
    mSearch.initStrategic(mVehicle, mStart, mGoal, mBoxMin, mBoxMax);
    mChild.init(&mSearch, mResult, mPath, nullptr, mMaximumLength);
    scheduleTask(&mChild, 0.0, false);
}

}  // namespace quor::gw::ai
