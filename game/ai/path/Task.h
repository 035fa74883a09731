#pragma once
// A piece of work that a scheduler runs in time slices: each execute does a bounded part and asks to run
// again (rescheduleThisTask) until the task is done. Tasks form a tree: a task's children run before it runs
// again, and a follow-up takes a task's place once it is done. The base does nothing.
namespace quor::gw::ai {

class Scheduler;

class Task {
public:
    Task() = default;
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void execute() {}
    virtual void done() {}
    // Takes the task out of its scheduler's tree when it is in one.
    virtual void abort();

    // Schedules another task in this task's scheduler (nothing without one).
    void scheduleTask(Task* task, double delay, bool asChild);
    // Asks to run again after the delay (-1: at once), links untouched.
    void rescheduleThisTask(double delay);

    const char* getName() const { return mName; }
    int getState() const { return mState; }
    Scheduler* getScheduler() const { return mScheduler; }
    double getDueTime() const { return mDueTime; }
    bool isPending() const { return mPending; }

protected:
    double mDueTime = 0.0;  // seconds; set when the task is inserted
    const char* mName = "Task";
    Scheduler* mScheduler = nullptr;
    Task* mFollowUp = nullptr;
    Task* mNextSibling = nullptr;
    Task* mFirstChild = nullptr;
    double mDelay = 0.0;
    bool mRunAtOnce = false;
    bool mSecondFlag = false;  // cleared whenever the task is scheduled
    int mState = 0;
    bool mPending = false;  // asked to run and not run since

private:
    friend class Scheduler;
};

}  // namespace quor::gw::ai
