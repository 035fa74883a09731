#pragma once
// Runs tasks in time slices. Nothing in the game drives one; whoever does calls runFrame once a frame with the
// frame's start and budget, which runs every due task that asked to run and has no children left, earliest
// due time first (the tree's order among equals), once each. A task that did not ask to run again is done:
// it leaves the tree and its follow-up takes its place.
#include "game/ai/path/Task.h"

#include <vector>

namespace quor::gw::ai {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Delay -1 runs at once. Outside an execute, or asked to, a task becomes a child of the executing task
    // (of the root outside execute), after its other children. Otherwise it waits for the executing task's
    // slice to end: it becomes that task's child when the task asked to run again (the task waits for it),
    // its follow-up when not (it takes the task's place). Always true.
    bool scheduleTask(Task* task, double delay, bool asChild);
    void insertTask(Task* task, bool asChild);
    // Takes the task and its descendants out of the tree; false when it is not in it.
    bool removeTask(Task* task);
    double getFrameTimeLeft() const;

    // Returns the number of tasks executed.
    int runFrame(double frameStart, double frameBudget);
    Task* getExecuting() const { return mExecuting; }
    const Task& getRoot() const { return mRoot; }

private:
    // The link (a parent's first child or a sibling's next) that holds the task; null when none does.
    Task** findLink(Task& parent, Task* task, Task*& owner);
    void collectRunnable(Task* first, double now, std::vector<Task*>& out);
    void detach(Task* task);

    Task mRoot;
    double mFrameStart = 0.0;
    double mFrameBudget = 0.0;
    Task* mExecuting = nullptr;
    Task* mLastScheduled = nullptr;
    std::vector<Task*> mHeld;  // scheduled by the executing task, not yet linked
};

}  // namespace quor::gw::ai
