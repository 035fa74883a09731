/*
 * Keeps tasks in a tree and runs the leaves that are due. Scheduling links a task below the
 * executing one or below the root, or holds it back while another task executes. runFrame gathers
 * the due leaves, executes them in order and then reads the task's pending mark to see whether it
 * stays or gives up its place. The scheduler holds plain pointers and deletes no task, so a task
 * takes itself out of the tree when it is destroyed. mExecuting and mHeld describe one task's
 * slice and are reset after it.
 */
#include "game/ai/path/Scheduler.h"

#include "game/ai/api/IAITimer.h"

#include <algorithm>
#include <chrono>

namespace quor::gw::ai {

namespace {

double exactTime() {
    if (aiTimer)
        return aiTimer->getUpdateTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Task::~Task() { abort(); }

// detach clears mScheduler, so a second abort, such as the destructor's after an explicit one,
// does nothing.
void Task::abort() {
    if (mScheduler)
        mScheduler->removeTask(this);
}

void Task::scheduleTask(Task* task, double delay, bool asChild) {
    if (mScheduler && task)
        mScheduler->scheduleTask(task, delay, asChild);
}

// Sets the marks and leaves the tree alone: runFrame reads mPending once execute has returned and
// then sets the due time to the frame's start plus this delay.
void Task::rescheduleThisTask(double delay) {
    mRunAtOnce = delay == -1.0;
    mDelay = mRunAtOnce ? 0.0 : delay;
    mSecondFlag = false;
    mPending = true;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Removing a first child can put its follow-up in the same place, so the loop goes on until
    // the follow-ups are gone too.
    while (mRoot.mFirstChild)
        removeTask(mRoot.mFirstChild);
}

bool Scheduler::scheduleTask(Task* task, double delay, bool asChild) {
    if (task->mScheduler)
        task->mScheduler->removeTask(task);
    // The -1 is a mark and not a time. The stored delay becomes 0, so due times summed from it are
    // not moved back by a second.
    task->mRunAtOnce = delay == -1.0;
    task->mDelay = task->mRunAtOnce ? 0.0 : delay;
    task->mScheduler = this;
    task->mSecondFlag = false;
    task->mPending = true;
    if (mExecuting && !asChild) {
        // Held until the executing task ends its slice: its children if it runs again, its follow-ups if not.
        mHeld.push_back(task);
        mLastScheduled = task;
        return true;
    }
    insertTask(task, true);
    mLastScheduled = task;
    return true;
}

void Scheduler::insertTask(Task* task, bool asChild) {
    task->mFollowUp = task->mNextSibling = task->mFirstChild = nullptr;
    if (asChild || !mLastScheduled) {
        Task& parent = mExecuting ? *mExecuting : mRoot;
        // The delay counts from the parent's due time, not from the clock: a parent due at 12 and
        // a delay of 1 give 13.
        task->mDueTime = parent.mDueTime + task->mDelay;
        // After the others, so that children run in the order they were scheduled.
        Task** link = &parent.mFirstChild;
        while (*link)
            link = &(*link)->mNextSibling;
        *link = task;
        return;
    }
    // Goes to the end of the chain, so tasks held in the order B, C behind A run as A, B, C.
    Task* last = mExecuting ? mExecuting : mLastScheduled;
    while (last->mFollowUp)
        last = last->mFollowUp;
    last->mFollowUp = task;
}

// owner becomes the node whose field is the link: the parent for a first child, the preceding
// sibling for a later one.
Task** Scheduler::findLink(Task& parent, Task* task, Task*& owner) {
    Task** link = &parent.mFirstChild;
    owner = &parent;
    for (Task* child = parent.mFirstChild; child; child = child->mNextSibling) {
        if (child == task)
            return link;
        Task* inner = nullptr;
        if (Task** found = findLink(*child, task, inner)) {
            owner = inner;
            return found;
        }
        link = &child->mNextSibling;
        owner = child;
    }
    return nullptr;
}

// Clears the task's own state; the caller has to take it out of its link first. A caller that
// wants the follow-ups to live on must clear mFollowUp before the call.
void Scheduler::detach(Task* task) {
    // A follow-up never reached the tree: it goes with its predecessor.
    for (Task* follow = task->mFollowUp; follow; follow = follow->mFollowUp)
        follow->mScheduler = nullptr;
    if (mLastScheduled == task)
        mLastScheduled = nullptr;
    if (mExecuting == task)
        mExecuting = nullptr;
    task->mScheduler = nullptr;
    task->mPending = false;
    task->mFollowUp = task->mNextSibling = task->mFirstChild = nullptr;
}

bool Scheduler::removeTask(Task* task) {
    Task* owner = nullptr;
    Task** link = task ? findLink(mRoot, task, owner) : nullptr;
    if (!link) {
        // A follow-up waiting behind another task: unchain it.
        auto unchain = [&](auto& self, Task* from) -> bool {
            // Looks through the follow-up chain of each sibling, then below it. Removing B from A,
            // B, C leaves A, C, because mFollowUp is cleared before detach walks the chain.
            for (Task* t = from; t; t = t->mNextSibling) {
                for (Task* f = t; f->mFollowUp; f = f->mFollowUp)
                    if (f->mFollowUp == task) {
                        f->mFollowUp = task->mFollowUp;
                        task->mFollowUp = nullptr;
                        detach(task);
                        return true;
                    }
                if (self(self, t->mFirstChild))
                    return true;
            }
            return false;
        };
        return task && unchain(unchain, mRoot.mFirstChild);
    }
    while (task->mFirstChild)
        removeTask(task->mFirstChild);
    // The follow-up inherits the link and the siblings, and its delay starts to count here, from
    // the finished task's due time.
    if (Task* follow = task->mFollowUp) {
        follow->mNextSibling = task->mNextSibling;
        follow->mDueTime = task->mDueTime + follow->mDelay;
        *link = follow;
        task->mFollowUp = nullptr;
    } else {
        *link = task->mNextSibling;
        owner->mDueTime = task->mDueTime;
    }
    detach(task);
    return true;
}

// Negative once the budget is spent. The frame start given to runFrame must come from the clock
// exactTime reads, or the difference means nothing.
double Scheduler::getFrameTimeLeft() const { return mFrameStart + mFrameBudget - exactTime(); }

void Scheduler::collectRunnable(Task* first, double now, std::vector<Task*>& out) {
    for (Task* task = first; task; task = task->mNextSibling) {
        if (task->mFirstChild)
            collectRunnable(task->mFirstChild, now, out);
        else if (task->mPending && (task->mRunAtOnce || task->mDueTime <= now))
            out.push_back(task);
    }
}

int Scheduler::runFrame(double frameStart, double frameBudget) {
    mFrameStart = frameStart;
    mFrameBudget = frameBudget;
    std::vector<Task*> runnable;
    // Collected before anything executes, since execute may change the tree; a task linked during
    // this frame waits for the next one.
    collectRunnable(mRoot.mFirstChild, frameStart, runnable);
    std::stable_sort(runnable.begin(), runnable.end(),
        [](const Task* a, const Task* b) { return a->mDueTime < b->mDueTime; });
    int executed = 0;
    for (std::size_t i = 0; i < runnable.size(); ++i) {
        Task* task = runnable[i];
        // An earlier task of this frame may have taken it out.
        Task* owner = nullptr;
        if (task->mScheduler != this || !findLink(mRoot, task, owner))
            continue;
        task->mPending = false;
        mExecuting = task;
        mLastScheduled = nullptr;
        mHeld.clear();
        task->execute();
        ++executed;
        // detach clears mExecuting when the task is removed during its own execute. Comparing the
        // pointers shows this without reading the task, which may be gone by then.
        const bool present = mExecuting == task;
        if (present && task->mPending)
            task->mDueTime = frameStart + task->mDelay;
        // Linked after the new due time is set, because children add their delay to it, and before
        // the removal below, which moves the first follow-up into the task's place.
        for (Task* held : mHeld)
            if (held->mScheduler == this)
                insertTask(held, !present || task->mPending);
        if (present && !task->mPending) {
            task->done();
            removeTask(task);
        }
        mHeld.clear();
        mExecuting = nullptr;
        mLastScheduled = nullptr;
    }
    return executed;
}

}  // namespace quor::gw::ai
