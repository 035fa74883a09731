/*
 * Measures how long named, nested stretches of code take and keeps the figures in a tree of
 * timers. startTimer descends from the timer on top of the stack to its child for the id, made on
 * first use, and stopTimer closes the top one, so starts and stops must nest. startGlobalTimer and
 * stopGlobalTimer bracket a frame around the root, and a request to enable takes hold at the next
 * startGlobalTimer. A timer may own a graph, which is fed at each stop and drawn from one list
 * shared by all profilers.
 */
#include "core/Profiler.h"

#include "core/Debug.h"
#include "core/ProfilerGraph.h"
#include "core/StringHelpers.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quor::tal2 {

Profiler* profiler = nullptr;
Profiler consoleProfiler(false);

namespace {

// One list for the whole program, most recently attached first. Never destroyed: the console profiler's
// nodes leave it during the exit of the program.
std::vector<ProfilerGraph*>& profilerGraphs() {
    static auto* graphs = new std::vector<ProfilerGraph*>();
    return *graphs;
}

void detachGraph(ProfilerGraph* graph) {
    auto& graphs = profilerGraphs();
    graphs.erase(std::remove(graphs.begin(), graphs.end(), graph), graphs.end());
}

ProfilerGraphFactory gGraphFactory = nullptr;
ProfilerBlockGraphFactory gBlockGraphFactory = nullptr;

std::uint64_t counterNow() {
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return std::uint64_t(count.QuadPart);
}

std::uint64_t counterFrequency() {
    static const std::uint64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return std::uint64_t(f.QuadPart);
    }();
    return frequency;
}

// A replacement for the platform counter; while it is null, now() and frequency() both use the
// platform's.
std::uint64_t (*gClock)() = nullptr;
std::uint64_t gClockFrequency = 0;

// Each component times 255, truncated; the low eight bits kept. Values no integer holds give 0.
std::uint8_t colourByte(float component) {
    float v = component * 255.0f;
    // Written as a negated comparison so that NaN gives 0 too; converting such values to int would
    // be undefined.
    if (!(std::fabs(v) < 2147483648.0f))
        return 0;
    // The value wraps instead of saturating: 1.5 gives 382, and 382 & 0xff is 126.
    return std::uint8_t(int(v) & 0xff);
}

// The minimum restarts from here after each window. A longer interval does not raise it, so such a
// window adds at most 10000000 to sumMinTime.
constexpr std::uint64_t kMinTimeAfterWindow = 10000000ull;
constexpr std::uint64_t kMinThreadTimeAtRegistration = 10000000000ull;
constexpr std::uint64_t kMinUserTimeAfterClear = 1000000000000000000ull;
constexpr std::uint64_t kMinKernelTimeAfterClear = 10000000000000000000ull;

// The last* times stay as they are; startGlobalTimer zeroes those each frame.
void clearThreadTimes(Profiler::ThreadInfo& info) {
    info.userTime = info.kernelTime = info.maxUserTime = info.maxKernelTime = 0;
    info.minUserTime = kMinUserTimeAfterClear;
    info.minKernelTime = kMinKernelTimeAfterClear;
}

}  // namespace

void setProfilerGraphFactory(ProfilerGraphFactory factory) { gGraphFactory = factory; }

ProfilerGraphFactory getProfilerGraphFactory() { return gGraphFactory; }

void setProfilerBlockGraphFactory(ProfilerBlockGraphFactory factory) { gBlockGraphFactory = factory; }

ProfilerBlockGraphFactory getProfilerBlockGraphFactory() { return gBlockGraphFactory; }

// --- clock ------------------------------------------------------------------------------------------

void Profiler::setClock(std::uint64_t (*clock)(), std::uint64_t frequency) {
    // Change the clock only while no timer runs: an interval is the difference of two readings and
    // both must come from the same counter. With a clock, frequency must not be 0, because
    // stopTimer divides by it for graphs.
    gClock = clock;
    gClockFrequency = clock ? frequency : 0;
}

std::uint64_t Profiler::now() { return gClock ? gClock() : counterNow(); }

std::uint64_t Profiler::frequency() { return gClock ? gClockFrequency : counterFrequency(); }

// --- Timer ------------------------------------------------------------------------------------------

Profiler::Timer::~Timer() {
    // The node owns its graph and its children. The graph leaves the list before it is deleted,
    // because drawGraph walks that list's plain pointers.
    if (graph) {
        detachGraph(graph);
        delete graph;
    }
    for (Timer* child : children)
        delete child;
}

// Clears the whole subtree. startTime is kept, so a timer running now can still be stopped, and
// its interval then reaches back before the clear.
void Profiler::Timer::clear() {
    totalTime = 0;
    callCount = 0;
    maxTime = 0;
    sumMaxTime = 0;
    sumMinTime = 0;
    minTime = 100000000000ull;
    for (Timer* child : children)
        if (child)
            child->clear();
}

// --- Profiler ---------------------------------------------------------------------------------------

Profiler::Profiler(bool enable) : mEnabled(enable), mEnableRequested(enable) {
    // Slot 0 holds the root for good, so startTimer finds a parent even at depth 0. Id 0 is taken
    // with it, and named timers are numbered from 1.
    mTimerStack[0] = &mRootTimer;
    mTimerInfos[0].name = "GlobalTimer";
    mTimerCount = 1;
}

Profiler::~Profiler() = default;

void Profiler::closeInterval(Timer& timer, std::uint64_t interval) {
    timer.totalTime += interval;
    timer.startTime = 0;
    timer.maxTime = std::max(timer.maxTime, interval);
    timer.minTime = std::min(timer.minTime, interval);
    // callCount was raised at the start, so this holds on every kWindow-th call. The window's
    // extremes then go into the sums, which divided by the number of windows give the average peak
    // and low.
    if (timer.callCount % kWindow == 0) {
        timer.sumMaxTime += timer.maxTime;
        timer.sumMinTime += timer.minTime;
        timer.minTime = kMinTimeAfterWindow;
        timer.maxTime = 0;
    }
}

void Profiler::startGlobalTimer() {
    // Drops whatever was gathered between the request and this frame, so the figures start with a
    // whole frame.
    if (mEnableRequested && mEnableRequested != mEnabled)
        clearTimers();
    mEnabled = mEnableRequested;
    if (!mEnabled)
        return;
    mRootTimer.startTime = now();
    ++mRootTimer.callCount;
    mProcessInfo.lastUserTime = mProcessInfo.lastKernelTime = 0;
    for (auto& [handle, info] : mThreadInfos)
        info.lastUserTime = info.lastKernelTime = 0;
}

void Profiler::stopGlobalTimer() {
    if (!mEnabled)
        return;
    closeInterval(mRootTimer, now() - mRootTimer.startTime);
    ++mFrameCount;
}

// id belongs to the caller and keeps the number found here, so the search by name runs only while
// it is kNoId. Callers using the same name, case included, share one id.
void Profiler::startTimer(unsigned& id, const char* name) {
    std::string timerName = name ? name : "";
    if (id == kNoId) {
        for (unsigned i = 0; i < mTimerCount; ++i) {
            if (mTimerInfos[i].name == timerName) {
                id = i;
                break;
            }
        }
        if (id == kNoId) {
            if (mTimerCount >= kMaxTimers) {
                Debug(DebugType::Error) << "Profiler: no room for timer \"" << timerName << "\", all "
                                        << kMaxTimers << " are in use";
                return;
            }
            id = mTimerCount++;
        }
    }
    if (id >= kMaxTimers)
        return;
    Timer* parent = mTimerStack[mStackDepth];
    Timer*& child = parent->children[id];
    // Done before the enabled test, so a disabled timer still has a node and a name by which it
    // can be found later.
    if (!child) {
        child = new Timer(id);
        mTimerInfos[id].name = timerName;
    }
    if (!mTimerInfos[id].enabled)
        return;
    // The root occupies one slot, which leaves kStackSlots - 1 for nested timers.
    if (mStackDepth + 1 >= int(kStackSlots)) {
        // Deeper than the stack holds: not timed, but its stop must still match it.
        ++mSkippedStarts;
        return;
    }
    child->startTime = now();
    ++child->callCount;
    mTimerStack[++mStackDepth] = child;
}

void Profiler::stopTimer(unsigned id) {
    if (id >= kMaxTimers || !mTimerInfos[id].enabled)
        return;
    // Skipped starts are the innermost ones, so the next stops belong to them: after two skipped
    // starts, two stops only count down and the third closes a real timer.
    if (mSkippedStarts) {
        --mSkippedStarts;
        return;
    }
    if (mStackDepth == 0)
        return;  // no named timer runs: nothing to stop
    // The timer closed is the top of the stack, whatever the id; the id only decides whether the
    // stop counts.
    Timer& timer = *mTimerStack[mStackDepth];
    std::uint64_t interval = now() - timer.startTime;
    if (timer.graph)
        timer.graph->addSample(timer.graphScale * 1000.0f * float(interval) / float(frequency()));
    closeInterval(timer, interval);
    --mStackDepth;
}

void Profiler::setEnable(bool enable) {
    mEnableRequested = enable;
    if (enable) {
        clearTimers();
        return;
    }
    // Disabling works at once and abandons the running timers. Their stops then find depth 0 and
    // do nothing.
    mStackDepth = 0;
    mSkippedStarts = 0;
    mEnabled = false;
}

void Profiler::clearTimers() {
    mRootTimer.clear();
    mFrameCount = 0;
    clearThreadTimes(mProcessInfo);
    for (auto& [handle, info] : mThreadInfos)
        clearThreadTimes(info);
}

void Profiler::enableTimer(unsigned id) {
    if (validId(id))
        mTimerInfos[id].enabled = true;
}

void Profiler::disableTimer(unsigned id) {
    if (validId(id))
        mTimerInfos[id].enabled = false;
}

void Profiler::enableVTuneForTimer(unsigned id) {
    if (validId(id))
        mTimerInfos[id].vtune = true;
}

void Profiler::disableVTuneForTimer(unsigned id) {
    if (validId(id))
        mTimerInfos[id].vtune = false;
}

void Profiler::enableTimerFromName(const std::string& name) { enableTimer(getIdFromName(name)); }

void Profiler::disableTimerFromName(const std::string& name) { disableTimer(getIdFromName(name)); }

void Profiler::enableVTuneForTimerFromName(const std::string& name) { enableVTuneForTimer(getIdFromName(name)); }

void Profiler::disableVTuneForTimerFromName(const std::string& name) { disableVTuneForTimer(getIdFromName(name)); }

void Profiler::enableAllTimers() {
    for (TimerInfo& info : mTimerInfos)
        info.enabled = true;
}

void Profiler::disableAllTimers() {
    // Covers the whole table, including ids not handed out yet, so timers first started later are
    // disabled as well.
    for (TimerInfo& info : mTimerInfos)
        info.enabled = false;
}

unsigned Profiler::getIdFromName(const std::string& name) const {
    for (unsigned i = 0; i < mTimerCount; ++i)
        if (equalsIgnoreCase(mTimerInfos[i].name, name, int(name.size())))
            return i;
    return kNoId;
}

Profiler::Timer* Profiler::findTimer(Timer* node, unsigned id) {
    if (!node)
        return nullptr;
    if (node->id == id)
        return node;
    // Depth first. An id started under several parents has a node under each, and the first one
    // met is returned.
    for (Timer* child : node->children)
        if (Timer* found = findTimer(child, id))
            return found;
    return nullptr;
}

void Profiler::enableGraphForTimer(unsigned id, float scale, float c0, float c1, float c2) {
    if (!validId(id))
        return;
    Timer* node = findTimer(&mRootTimer, id);
    // Does nothing for a timer that has not been started yet, as it has no node. An existing graph
    // keeps its scale and colours.
    if (!node || node->graph || !gGraphFactory)
        return;
    ProfilerGraph* graph = gGraphFactory(200);
    if (!graph)
        return;
    node->graph = graph;
    // Left, top, right, bottom: 600 wide and 200 high.
    graph->setDimensions(tagRECT{0, 200, 600, 400});
    ProfilerGraph::Colour colour{colourByte(c0), colourByte(c1), colourByte(c2), 255};
    graph->setColors(colour, colour, colour);
    graph->setMinMaxY(0.0f, 20.0f);
    node->graphScale = scale;
    graph->showMinMax(true);
    graph->addSample(1.0f);
    profilerGraphs().insert(profilerGraphs().begin(), graph);
}

void Profiler::disableGraphForTimer(unsigned id) {
    if (!validId(id))
        return;
    Timer* node = findTimer(&mRootTimer, id);
    if (!node || !node->graph)
        return;
    detachGraph(node->graph);
    delete node->graph;
    node->graph = nullptr;
}

void Profiler::drawGraph() {
    // Draws the graphs of every profiler, not just this one's; the most recently attached comes
    // first, so older ones are drawn after it.
    for (ProfilerGraph* graph : profilerGraphs())
        graph->renderGraph();
}

void Profiler::registerThread(std::uintptr_t handle, unsigned threadId, const std::string& name) {
    // emplace leaves an existing entry alone, so a handle registered again must lose its old one
    // first.
    mThreadInfos.erase(handle);
    ThreadInfo info;
    info.threadId = threadId;
    info.name = name;
    info.minUserTime = info.minKernelTime = kMinThreadTimeAtRegistration;
    mThreadInfos.emplace(handle, std::move(info));
}

void Profiler::unregisterThread(std::uintptr_t handle) { mThreadInfos.erase(handle); }

}  // namespace quor::tal2
