// The area lookup of a position by trial searches, and the whole strategic search that chains the lookups of
// its start and goal with the search over the areas.
#include "game/ai/path/PathTasks.h"

#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"

#include <algorithm>
#include <cstdlib>

namespace quor::gw::ai {

// The output starts at -1, so whoever reads it sees "no area" until a trial search has succeeded.
void TaskGetStrategicCellInfoNo::init(const MapPos& position, Vehicle* vehicle, int* output, float radius) {
    mName = "TaskGetStrategicCellInfoNo";
    mPosition = position;
    mVehicle = vehicle;
    mOutput = output;
    mRadius = radius;
    mChosen = -1;
    mTried = 0;
    mChildResult = -1;
    if (mOutput)
        *mOutput = -1;
}

// Each run first judges the trial before it: a child result of 0 or more confirms the chosen area
// and ends the task. Otherwise the cheapest area not yet tried gets a trial search and the task
// asks to run again, so at most four trials are made. On the first run mChosen is -1, which leads
// straight to the choice.
void TaskGetStrategicCellInfoNo::execute() {
    if (mChosen >= 0 && mChildResult >= 0) {
        if (mOutput)
            *mOutput = mChosen;
        return;
    }
    const StrategicMap* map = mVehicle ? mVehicle->getStrategicMap() : nullptr;
    const StrategicCell* cell = map ? &map->cellAt(mPosition) : nullptr;
    int best = -1, bestCost = 1048576;
    MapPos bestTarget{0, 0, 0};
    for (int area = 0; cell && area < 4; ++area) {
        if (!cell->has(area) || (mTried >> area) & 1u)
            continue;
        MapPos target = map->getPosition(mPosition, area);
        AStarLocalSearch::getLevel(mVehicle, target);
        const int dx = std::abs(target.x - mPosition.x), dz = std::abs(target.z - mPosition.z);
        const int low = std::min(dx, dz), high = std::max(dx, dz);
        // Offsets of 3 and 10 cost 23 * 3 + 7 = 76, while offsets of 0 and 40 cost 40 and are
        // tried earlier.
        const int cost = int(static_cast<std::int16_t>(23 * low)) + (high - low);
        // The strict comparison lets the lower area index win a tie.
        if (cost < bestCost) {
            best = area;
            bestCost = cost;
            bestTarget = target;
        }
    }
    mChosen = best;
    // No area is left, or there is no map: the task ends here because it does not reschedule
    // itself.
    if (best < 0) {
        if (mOutput)
            *mOutput = -1;
        return;
    }
    // The area is marked before its trial runs, so a failed trial moves on to another area instead
    // of repeating this one. The child result is cleared so that an old value cannot pass for
    // success.
    mTried |= 1u << best;
    mChildResult = -1;
    // Masking the low six bits gives the corner of the position's strategic cell: x = 130 gives
    // 128, and the opposite corner passed with it is at 192.
    const MapPos origin(mPosition.x & ~63, 0, mPosition.z & ~63);
    mChild.init(mPosition, bestTarget, mVehicle, nullptr, 0, &mChildResult, origin,
        MapPos(origin.x + 64, 0, origin.z + 64), mRadius);
    scheduleTask(&mChild, 0.0, false);
    rescheduleThisTask(0.0);
}

void TaskStrategicSearch::init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, float radius, MapPos* path,
    int maximumLength, int* result) {
    mName = "TaskStrategicSearch";
    mStage = 0;
    mStart = start;
    mGoal = goal;
    mVehicle = vehicle;
    mRadius = radius;
    mPath = path;
    mMaximumLength = maximumLength;
    mResult = result;
    mStartArea = mGoalArea = -1;
}

// Stage 0 looks up the start's area, stage 1 the goal's, stage 2 starts the search over the areas,
// and stage 3 does nothing more. Each stage reads what the task scheduled before it has written,
// so that task must have run first.
void TaskStrategicSearch::execute() {
    auto finish = [this](int result) {
        if (mResult)
            *mResult = result;
        mStage = 3;
    };
    switch (mStage) {
    case 0:
        if (mStartArea < 0) {
            mLookup.init(mStart, mVehicle, &mStartArea, 0.0f);
            scheduleTask(&mLookup, 0.0, false);
        }
        mStage = 1;
        rescheduleThisTask(0.0);
        break;
    case 1:
        if (mStartArea < 0) {
            finish(-1);
            break;
        }
        // A wide goal radius takes the first area without looking.
        if (mGoalArea < 0 && mRadius > 64.0f)
            mGoalArea = 0;
        if (mGoalArea < 0) {
            // The same lookup task served the start, so it may be set up again only now that the
            // start's area has been read.
            mLookup.init(mGoal, mVehicle, &mGoalArea, mRadius);
            scheduleTask(&mLookup, 0.0, false);
        }
        mStage = 2;
        rescheduleThisTask(0.0);
        break;
    case 2: {
        if (mGoalArea < 0) {
            finish(-1);
            break;
        }
        // The area index goes into y, which makes these encoded positions: a start at x 100, z 40
        // in area 2 becomes (100, 2, 40).
        const MapPos start(mStart.x, mStartArea, mStart.z), goal(mGoal.x, mGoalArea, mGoal.z);
        mSearch.init(mVehicle, start, goal, mRadius, MapPos(0, 0, 0), MapPos(0, 0, 0));
        // The child is handed the caller's result and path pointers directly, so nothing is copied
        // back afterwards.
        mChild.init(&mSearch, mResult, mPath, nullptr, mMaximumLength);
        scheduleTask(&mChild, 0.0, false);
        // The search runs as this task's child: this task waits for it and then ends.
        mStage = 3;
        rescheduleThisTask(0.0);
        break;
    }
    default:
        break;
    }
}

}  // namespace quor::gw::ai
