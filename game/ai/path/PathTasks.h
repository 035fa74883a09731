#pragma once
// The search tasks: A* searches spread over a scheduler's frames on the two shared engines (one owner each at
// a time), a local search between two positions, a local search inside one strategic cell, the area a
// position belongs to found by trial searches, and the whole strategic search of a vehicle chaining them.
// Every Vehicle carries one tree of them; nothing in the game schedules it.
#include "game/ai/api/MapPos.h"
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/AStarStrategicSearch.h"
#include "game/ai/path/Task.h"

namespace quor::gw::ai {

class AStar;
class AStarType;
class Vehicle;

// One A* search on a shared engine, a slice per execute.
class TaskAStarSearch : public Task {
public:
    ~TaskAStarSearch() override;
    // result: -1 no path, else the positions written into path (at most maximumLength; 0 without a path).
    void init(AStarType* kind, int* result, MapPos* path, int* tags, int maximumLength);
    void execute() override;
    // The task that owns the engine, or null.
    static Task* ownerOf(const AStar& engine);

protected:
    TaskAStarSearch(AStar& engine, const char* name) : mEngine(engine), mKindName(name) {}

private:
    AStar& mEngine;
    const char* mKindName;
    bool mContinue = false;
    AStarType* mKind = nullptr;
    int* mResult = nullptr;
    MapPos* mPath = nullptr;
    int* mTags = nullptr;
    int mMaximumLength = 0;
};

// On AStar::Local.
class TaskAStarLocalSearch : public TaskAStarSearch {
public:
    TaskAStarLocalSearch();
};

// On AStar::Strategic.
class TaskAStarStrategicSearch : public TaskAStarSearch {
public:
    TaskAStarStrategicSearch();
};

class TaskPlayerMapSearch : public Task {
public:
    void init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, float radius, MapPos* path, int maximumLength,
        int* result);
    void execute() override;

private:
    MapPos mStart{0, 0, 0}, mGoal{0, 0, 0};
    Vehicle* mVehicle = nullptr;
    float mRadius = 0.0f;
    MapPos* mPath = nullptr;
    int mMaximumLength = 0;
    int* mResult = nullptr;
    AStarLocalSearch mSearch;
    TaskAStarLocalSearch mChild;
};

class TaskStrategicPlayerMapSearch : public Task {
public:
    void init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, MapPos* path, int maximumLength, int* result,
        const MapPos& boxMin, const MapPos& boxMax, float radius);
    void execute() override;

private:
    MapPos mStart{0, 0, 0}, mGoal{0, 0, 0};
    Vehicle* mVehicle = nullptr;
    MapPos* mPath = nullptr;
    int mMaximumLength = 0;
    int* mResult = nullptr;
    MapPos mBoxMin{0, 0, 0}, mBoxMax{0, 0, 0};
    float mRadius = 0.0f;
    AStarLocalSearch mSearch;
    TaskAStarStrategicSearch mChild;
};

// Which area of its cell a position belongs to: a search from it to each area's representative in turn,
// nearest first, until one arrives; -1 when none does.
class TaskGetStrategicCellInfoNo : public Task {
public:
    void init(const MapPos& position, Vehicle* vehicle, int* output, float radius);
    void execute() override;

private:
    MapPos mPosition{0, 0, 0};
    Vehicle* mVehicle = nullptr;
    int* mOutput = nullptr;
    int mChosen = -1;
    unsigned int mTried = 0;
    float mRadius = 0.0f;
    int mChildResult = -1;
    TaskStrategicPlayerMapSearch mChild;
};

class TaskStrategicSearch : public Task {
public:
    void init(const MapPos& start, const MapPos& goal, Vehicle* vehicle, float radius, MapPos* path, int maximumLength,
        int* result);
    void execute() override;
    int getStage() const { return mStage; }
    int getStartArea() const { return mStartArea; }
    int getGoalArea() const { return mGoalArea; }

private:
    int mStage = 0;
    MapPos mStart{0, 0, 0}, mGoal{0, 0, 0};
    Vehicle* mVehicle = nullptr;
    float mRadius = 0.0f;
    MapPos* mPath = nullptr;
    int mMaximumLength = 0;
    int* mResult = nullptr;
    int mStartArea = -1, mGoalArea = -1;
    AStarStrategicSearch mSearch;
    TaskGetStrategicCellInfoNo mLookup;
    TaskAStarStrategicSearch mChild;
};

}  // namespace quor::gw::ai
