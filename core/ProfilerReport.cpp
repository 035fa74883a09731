// The profiler's texts: the report with its frame summary, thread lines and timer tree, the per-id
// report and the listing of the timer table.
#include "core/Profiler.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

#include <set>

namespace quor::tal2 {

namespace {

// The placeholders must match threadLine's arguments in number, order and type: name, id, then
// average, minimum and maximum for user time and again for kernel time. The id is printed in
// hexadecimal, so thread 26 shows as 1a.
const char* const kThreadFormat =
    "%-25s %2x: userTime/f = %5.2fms [%5.2f, %5.2f], kernelTime/f = %5.2fms  [%5.2f, %5.2f]\n";

// Dividing by 10000 turns 100-nanosecond units into milliseconds, and as an integer division it
// drops the fraction first: 123456 units become 12 ms, which over 5 frames prints as 2.40. Only
// the average is divided by the frames; minimum and maximum print as stored.
std::string threadLine(const char* name, const Profiler::ThreadInfo& info, std::uint32_t frames, const char* end) {
    auto ms = [](std::uint64_t units) { return double(float(units / 10000)); };
    return formatString(kThreadFormat, name, info.threadId, double(float(info.userTime / 10000) / float(frames)),
               ms(info.minUserTime), ms(info.maxUserTime), double(float(info.kernelTime / 10000) / float(frames)),
               ms(info.minKernelTime), ms(info.maxKernelTime)) +
           end;
}

// Shortest and longest interval: the averages over completed windows once there is one.
void windowedMinMax(const Profiler::Timer& timer, std::uint64_t& minimum, std::uint64_t& maximum) {
    // The integer division counts completed windows only. After 29 calls it gives 0 and the
    // running minTime and maxTime are used; after 75 calls it gives 2, so both sums are halved and
    // the 15 calls of the open window do not show yet.
    std::uint64_t windows = timer.callCount / Profiler::kWindow;
    minimum = windows ? timer.sumMinTime / windows : timer.minTime;
    maximum = windows ? timer.sumMaxTime / windows : timer.maxTime;
}

// With a clock of 10,000,000 ticks per second, 50,000 ticks give 5 ms.
float milliseconds(std::uint64_t ticks) { return 1000.0f * float(ticks) / float(Profiler::frequency()); }

}  // namespace

// Callers multiply a total by this factor. A timer with 200 ms in a run of 4 seconds gives 50 ms
// per second, and over 100 frames 2 ms per frame.
float Profiler::reportScale(bool perFrame) const {
    float seconds = float(mRootTimer.totalTime) / float(frequency());
    return perFrame ? 1.0f / float(mFrameCount) : 1.0f / seconds;
}

std::string Profiler::report(float threshold, unsigned depth, bool perFrame) const {
    // Global time is the divisor of the rates and percentages below, so the report ends here while
    // it is zero.
    if (mRootTimer.totalTime == 0)
        return "No profiling data available\n";
    std::stringstream out;
    float freq = float(frequency());
    float seconds = float(mRootTimer.totalTime) / freq;
    // The averages in this block divide by the frame count, so it is left out until a frame has
    // been counted.
    if (mFrameCount != 0) {
        std::uint64_t frameMin, frameMax;
        windowedMinMax(mRootTimer, frameMin, frameMax);
        out << "Frames:           " << mFrameCount << "\n";
        out << "Seconds:          " << seconds << "\n";
        out << "------------------" << "\n";
        out << "Average fps:      " << float(mFrameCount) / seconds << "\n";
        // The longest frame gives the lowest rate, so maximum and minimum swap roles between the
        // fps and ms lines. At 10,000,000 ticks per second a longest frame of 500,000 ticks is 20
        // fps here and 50 ms below.
        out << "Min     fps:      " << freq / float(frameMax) << "\n";
        out << "Max     fps:      " << freq / float(frameMin) << "\n";
        out << "------------------" << "\n";
        out << "Average ms/frame: " << 1000.0f * seconds / float(mFrameCount) << "\n";
        out << "Min     ms/frame: " << milliseconds(frameMin) << "\n";
        out << "Max     ms/frame: " << milliseconds(frameMax) << "\n";
        out << "------------------" << "\n";
    }
    out << threadLine("Process", mProcessInfo, mFrameCount, "\n");
    out << "Threads:\n";
    // The map is keyed by handle, so one thread id can occur under several entries. Named threads
    // print first and record their ids; the second pass then adds an UnknownThread entry only if
    // its id was not among them.
    std::set<std::uint32_t> listed;
    for (const auto& [handle, info] : mThreadInfos) {
        if (info.name == "UnknownThread")
            continue;
        out << threadLine(info.name.c_str(), info, mFrameCount, "");
        listed.insert(info.threadId);
    }
    for (const auto& [handle, info] : mThreadInfos)
        if (info.name == "UnknownThread" && !listed.count(info.threadId))
            out << threadLine(info.name.c_str(), info, mFrameCount, "");
    out << "\n";
    char unit = perFrame ? 'f' : 's';
    // Uses the column order of the tree lines. Per second, the time shown is about 1000 ms by
    // construction, because the total is divided by itself in seconds.
    out << formatString("%-3d %-35s % 3.4f ms/%c, % 3.4f%%\n\n", 0, "Global timer",
        double(reportScale(perFrame) * milliseconds(mRootTimer.totalTime)), unit, 100.0);
    // The result is the percentage of global time spent in the root's listed children; what is
    // missing from 100 was spent outside them.
    float sum = internalReport(&mRootTimer, out, threshold, "", perFrame, depth);
    out << formatString("%-3d %-35s              %3.2f%% (sum)\n", 0, "Global timer", double(sum));
    return out.str();
}

void Profiler::getTimers(const Timer* node, std::map<std::uint64_t, unsigned>& timers) const {
    // The map's key order does the sorting by total time. A disabled or unnamed child is left out,
    // and its whole subtree with it, because internalReport descends only through the entries
    // collected here.
    for (unsigned id = 0; id < kMaxTimers; ++id) {
        const Timer* child = node->children[id];
        if (child && mTimerInfos[id].enabled && !mTimerInfos[id].name.empty())
            timers[child->totalTime] = id;  // of equal totals the highest id stays
    }
}

float Profiler::internalReport(const Timer* node, std::stringstream& out, float threshold, const std::string& indent,
    bool perFrame, unsigned depth) const {
    // Depth counts the levels still to print, so 1 shows direct children only. Stopping at 0 also
    // keeps the unsigned depth - 1 below from wrapping round.
    if (depth == 0)
        return 0.0f;
    std::map<std::uint64_t, unsigned> timers;
    getTimers(node, timers);
    float scale = reportScale(perFrame);
    char unit = perFrame ? 'f' : 's';
    float sum = 0.0f;
    // The map ascends by total time, so walking it backwards lists the most expensive child first.
    for (auto it = timers.rbegin(); it != timers.rend(); ++it) {
        unsigned id = it->second;
        const Timer& child = *node->children[id];
        const char* name = mTimerInfos[id].name.c_str();
        // A child with 20 ms under a parent with 50 ms in a run of 200 ms has 40% of its parent
        // and 10% of global time. The threshold is compared with the global share.
        float ofParent = 100.0f * float(child.totalTime) / float(node->totalTime);
        float ofGlobal = 100.0f * float(child.totalTime) / float(mRootTimer.totalTime);
        // Added before the threshold test, so the sum line also covers children too small to be
        // printed. Those are skipped together with everything below them.
        sum += ofParent;
        if (ofGlobal < threshold)
            continue;
        std::uint64_t minimum, maximum;
        windowedMinMax(child, minimum, maximum);
        // The id goes before the indent, so ids stay in one left-hand column at every depth.
        out << formatString("%-3d ", int(id)) << indent
            << formatString("%-35s % 3.4f ms/%c [% 3.4f, % 3.4f] % 3.2f c/%c %3.2f%% (%3.2f%%) \n", name,
                   double(scale * milliseconds(child.totalTime)), unit, double(milliseconds(minimum)),
                   double(milliseconds(maximum)), double(scale * float(child.callCount)), unit, double(ofParent),
                   double(ofGlobal));
        float childSum = internalReport(&child, out, threshold, indent + "| ", perFrame, depth - 1);
        // Zero comes back from a node without listed children or at the depth limit, and then no
        // sum line is printed.
        if (childSum > 0.0f)
            out << formatString("%-3d ", int(id)) << indent
                << formatString("%-35s                %3.2f%% (sum)\n", name, double(childSum));
    }
    return sum;
}

// Adds to sum without resetting it, so the caller zeroes it first. The walk continues below a
// match too: an id found on two call paths with 10 and 4 ms yields 14 ms.
void Profiler::sumTimer(Timer* const* children, Timer* sum, int id) const {
    for (unsigned slot = 0; slot < kMaxTimers; ++slot) {
        const Timer* child = children[slot];
        if (!child)
            continue;
        if (int(slot) == id) {
            sum->totalTime += child->totalTime;
            sum->callCount += child->callCount;
        }
        sumTimer(child->children, sum, id);
    }
}

std::string Profiler::reportPerTimer() const {
    // Without a counted frame the figures are totals.
    float scale = mFrameCount ? 1.0f / float(mFrameCount) : 1.0f;
    float rootMs = milliseconds(mRootTimer.totalTime);
    std::string out = formatString("    %-30s % 3.4f ms/f % 3.2f c/f\n", "Global time", double(scale * rootMs),
        double(scale * float(mRootTimer.callCount)));
    Timer sum;
    // Walks the whole tree once per id, reusing one accumulator. Unlike getTimers it does not look
    // at the enabled flag, so a disabled timer that still holds time is listed here.
    for (unsigned id = 0; id < kMaxTimers; ++id) {
        sum.totalTime = 0;
        sum.callCount = 0;
        sumTimer(mRootTimer.children, &sum, int(id));
        if (sum.totalTime == 0)
            continue;
        float ms = milliseconds(sum.totalTime);
        out += formatString("%-3d %-30s % 3.2f c/f % 3.4f ms/f (%2.2f%%)\n", int(id), mTimerInfos[id].name.c_str(),
            double(scale * float(sum.callCount)), double(scale * ms), double(100.0f * ms / rootMs));
    }
    return out;
}

bool Profiler::reportFile(const io::GamePath& fileName, float threshold, unsigned depth, bool perFrame) const {
    std::string text = report(threshold, depth, perFrame) + "\n\n" + reportPerTimer();
    return io::fileManager &&
           io::fileManager->writeFile(fileName, text.data(), static_cast<unsigned int>(text.size()), true);
}

bool Profiler::reportFile(float threshold, unsigned depth, bool perFrame) const {
    if (!io::fileManager)
        return false;
    // Numbered from 01; bounded, so a file system that claims every name cannot hold us here.
    for (int number = 1; number <= 9999; ++number) {
        // The format pads to two digits but does not cut longer numbers: 7 gives Profile07.txt and
        // 123 gives Profile123.txt.
        const io::GamePath name = *io::GamePath::confine(formatString("Profile%02d.txt", number));
        // The first free name decides the result: if writing it fails, that failure is returned
        // and no further number is tried.
        if (!io::fileManager->fileExists(name))
            return reportFile(name, threshold, depth, perFrame);
    }
    Debug(DebugType::Error) << "Profiler: every report file name from Profile01.txt to Profile9999.txt is taken";
    return false;
}

std::string Profiler::listTimers() const {
    std::string out;
    for (unsigned id = 0; id < mTimerCount; ++id)
        out += formatString("%-3d %-30s enable(%s), VTune(%s)\n", int(id), mTimerInfos[id].name.c_str(),
            mTimerInfos[id].enabled ? "true" : "false", mTimerInfos[id].vtune ? "true" : "false");
    return out;
}

}  // namespace quor::tal2
