#pragma once
// A piece of work that a scheduler runs in time slices: each execute does a bounded part and asks to run
// again until the task is done. Tasks form a tree (children, siblings and a follow-up that runs after them).
// The base does nothing; the searches' task kinds and the scheduler that runs them build on it.
namespace quor::gw::ai {

class Scheduler;

class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void execute() {}
    virtual void done() {}
    // Takes the task out of its scheduler's tree when it is in one.
    virtual void abort() {}

    const char* getName() const { return mName; }
    int getState() const { return mState; }
    Scheduler* getScheduler() const { return mScheduler; }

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
};

}  // namespace quor::gw::ai
