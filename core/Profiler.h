#pragma once
// The profiler measures where the time of a frame goes. Code brackets a section with startTimer and
// stopTimer, the frame with startGlobalTimer and stopGlobalTimer. Timers nest: a timer started while
// another runs is that timer's child, so one timer id measured from two callers gives two nodes of a
// tree of call paths. Per node it keeps total time, calls and windowed minimum and maximum durations.
//
//   static unsigned id = Profiler::kNoId;   // one per call site; resolved on first use
//   profiler->startTimer(id, "Physics");
//   ...
//   profiler->stopTimer(id);
//
// Main thread only; no locks.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

namespace quor::tal2::io {
class GamePath;
}

namespace quor::tal2 {

class ProfilerGraph;

class Profiler {
public:
    static constexpr unsigned kMaxTimers = 256;   // table entries, child slots per node
    static constexpr unsigned kStackSlots = 16;   // the root plus at most 15 nested named timers
    static constexpr unsigned kNoId = 512;
    static constexpr unsigned kWindow = 30;       // starts per min/max window

    struct Timer {
        Timer() = default;
        explicit Timer(unsigned id) : id(id) {}
        ~Timer();
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

        // Zeroes the statistics of this node and every node below; keeps nodes, graphs and start times.
        void clear();

        std::uint64_t startTime = 0;
        std::uint64_t totalTime = 0;
        std::uint64_t minTime = 100000000000ull;
        std::uint64_t maxTime = 0;
        std::uint64_t sumMaxTime = 0;
        std::uint64_t sumMinTime = 0;
        std::uint32_t callCount = 0;
        std::uint32_t id = 0;
        ProfilerGraph* graph = nullptr;  // owned
        float graphScale = 10.0f;
        Timer* children[kMaxTimers] = {};  // owned, indexed by timer id
    };

    struct TimerInfo {
        std::string name;
        bool enabled : 1 = true;
        bool vtune : 1 = false;
    };

    // Times in 100-nanosecond units.
    struct ThreadInfo {
        std::uint32_t threadId = 0;
        std::string name;
        std::uint64_t lastUserTime = 0, lastKernelTime = 0;
        std::uint64_t userTime = 0, kernelTime = 0;
        std::uint64_t minUserTime = 0, minKernelTime = 0;
        std::uint64_t maxUserTime = 0, maxKernelTime = 0;
    };

    explicit Profiler(bool enable);
    ~Profiler();
    Profiler(const Profiler&) = delete;
    Profiler& operator=(const Profiler&) = delete;

    void startGlobalTimer();
    void stopGlobalTimer();
    // id: the caller's id variable; kNoId is resolved from the name (or a new entry) and written back.
    void startTimer(unsigned& id, const char* name);
    // Stops the innermost running named timer, unless entry id is disabled (its start was skipped).
    void stopTimer(unsigned id);

    // true: clears now and switches on at the next startGlobalTimer; false: off at once.
    void setEnable(bool enable);
    bool getEnable() const { return mEnabled; }
    void setEnableVTune(bool enable) { mVtuneEnabled = enable; }
    bool getEnableVTune() const { return mVtuneEnabled; }
    void clearTimers();

    void enableTimer(unsigned id);
    void disableTimer(unsigned id);
    void enableVTuneForTimer(unsigned id);
    void disableVTuneForTimer(unsigned id);
    void enableTimerFromName(const std::string& name);
    void disableTimerFromName(const std::string& name);
    void enableVTuneForTimerFromName(const std::string& name);
    void disableVTuneForTimerFromName(const std::string& name);
    void enableAllTimers();
    void disableAllTimers();
    // The first entry whose name begins with name, ignoring case; kNoId when none does.
    unsigned getIdFromName(const std::string& name) const;
    // The first node with the id in the subtree (depth first, slot order), or null.
    Timer* findTimer(Timer* node, unsigned id);

    void enableGraphForTimer(unsigned id, float scale, float c0, float c1, float c2);
    void disableGraphForTimer(unsigned id);
    // Renders every graph of every profiler, the most recently attached first.
    static void drawGraph();

    void registerThread(std::uintptr_t handle, unsigned threadId, const std::string& name);
    void unregisterThread(std::uintptr_t handle);

    // Reports.
    std::string report(float threshold, unsigned depth, bool perFrame) const;
    std::string reportPerTimer() const;
    std::string listTimers() const;
    // Both reports into the first free "Profile%02d.txt" (01 first), or into the named file, replacing it;
    // through the file manager. False when the file cannot be written.
    bool reportFile(float threshold, unsigned depth, bool perFrame) const;
    bool reportFile(const io::GamePath& fileName, float threshold, unsigned depth, bool perFrame) const;
    void getTimers(const Timer* node, std::map<std::uint64_t, unsigned>& timers) const;
    float internalReport(const Timer* node, std::stringstream& out, float threshold, const std::string& indent,
        bool perFrame, unsigned depth) const;
    void sumTimer(Timer* const* children, Timer* sum, int id) const;

    // State, for the console and the tests.
    unsigned timerCount() const { return mTimerCount; }
    const TimerInfo& timerInfo(unsigned id) const { return mTimerInfos[id]; }
    const Timer& rootTimer() const { return mRootTimer; }
    unsigned frameCount() const { return mFrameCount; }
    int stackDepth() const { return mStackDepth; }
    const std::map<std::uintptr_t, ThreadInfo>& threadInfos() const { return mThreadInfos; }

    // The clock all profilers read: counter ticks and ticks per second. Tests install a clock of their own;
    // null restores the performance counter.
    static void setClock(std::uint64_t (*now)(), std::uint64_t frequency);
    static std::uint64_t frequency();

private:
    static std::uint64_t now();
    static void closeInterval(Timer& timer, std::uint64_t interval);
    bool validId(unsigned id) const { return id < mTimerCount; }
    // The factor that turns totals into values per frame or per second of global time.
    float reportScale(bool perFrame) const;

    Timer mRootTimer;
    TimerInfo mTimerInfos[kMaxTimers];
    Timer* mTimerStack[kStackSlots] = {};
    int mStackDepth = 0;
    unsigned mSkippedStarts = 0;  // starts beyond the stack's depth, matched by their stops
    std::uint32_t mFrameCount = 0;
    bool mEnabled = false;
    bool mEnableRequested = false;
    bool mVtuneEnabled = false;
    std::uint32_t mTimerCount = 0;
    ThreadInfo mProcessInfo;
    std::map<std::uintptr_t, ThreadInfo> mThreadInfos;
};

// The main profiler (created by the core module's init, destroyed at its close) and the one scripts drive.
extern Profiler* profiler;
extern Profiler consoleProfiler;

}  // namespace quor::tal2
