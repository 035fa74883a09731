/*
 * Reads physical-memory figures from the platform and turns them, together with a registry of
 * allocation records keyed by source file and line, into console text. getMemoryInfo refreshes one
 * shared record, which memoryInfoText then formats. The two allocation lists read the registry
 * through m_allocationInfos, which may be null, sort the records by bytes and send each line both
 * to the result and to the debug output. The diff list also keeps a baseline between calls, so
 * what it prints depends on the calls before it.
 */
#include "core/MemoryAllocator.h"

#include "core/StringHelpers.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quor::tal2 {

MemoryAllocator::MemoryInfo MemoryAllocator::m_memoryInfo;
MemoryAllocator::AllocationInfos* MemoryAllocator::m_allocationInfos = nullptr;
bool MemoryAllocator::m_traceAllocations[4] = {false, false, false, false};
bool MemoryAllocator::m_newEnableBounderyChecking = false;
bool MemoryAllocator::m_quorNewEnableBounderyChecking = false;

namespace {

struct PlatformMemory {
    std::uint64_t total;
    std::uint64_t available;
};

PlatformMemory platformMemory() {
    MEMORYSTATUS status{};
    GlobalMemoryStatus(&status);
    return {status.dwTotalPhys, status.dwAvailPhys};
}

// The last directory and the file name of a source path, at most its last 30 characters.
std::string shortLocation(const char* path) {
    // A null path counts as empty. For /a/src/core/File.cpp, last is the slash before File.cpp and
    // before is the one ahead of core, so the result is core/File.cpp.
    std::string full = path ? path : "";
    std::string location = extractFileName(full);
    std::size_t last = full.find_last_of("/\\");
    // last > 0 keeps last - 1 from wrapping round; a path without a directory part is left as the
    // bare file name.
    if (last != std::string::npos && last > 0) {
        std::size_t before = full.find_last_of("/\\", last - 1);
        std::size_t start = before == std::string::npos ? 0 : before + 1;
        location = full.substr(start, last - start) + "/" + location;
    }
    // Cut from the front, so the file name end survives and the text fits the 30-character column
    // of appendAllocationLine.
    if (location.size() > 30)
        location = location.substr(location.size() - 30);
    return location;
}

// One line to the result and the full-path form to the platform's debug output.
void appendAllocationLine(std::string& out, const MemoryAllocator::AllocationInfo& info, const std::string& tail) {
    std::string lineText = formatString("(%u)", unsigned(info.line));
    out += formatString("%-30s%-6s%-28s\n", shortLocation(info.file).c_str(), lineText.c_str(), tail.c_str());
    OutputDebugStringA(formatString("%s%s%s\n", info.file ? info.file : "", lineText.c_str(), tail.c_str()).c_str());
}

void setTraceBit(unsigned id, bool on) {
    if (!MemoryAllocator::m_allocationInfos)
        return;
    // The map is ordered by file and line, not by id, so this is a full scan. It does not stop at
    // the first match: entries that share an id are all switched.
    for (auto& [key, info] : *MemoryAllocator::m_allocationInfos) {
        if (info->id() != id)
            continue;
        if (on)
            info->flags |= MemoryAllocator::kTraceBit;
        else
            info->flags &= ~MemoryAllocator::kTraceBit;
    }
}

std::string megabytes(const char* format, std::uint64_t v) {
    // The fraction goes through float, the whole parts stay in integers: 5767168 bytes print as
    // 5.50M (5M 512k).
    return formatString(format, double(float(v) / 1048576.0f), int(v >> 20), int((v >> 10) & 1023));
}

std::string megabytesAndBytes(const char* format, std::uint64_t v) {
    return formatString(format, double(float(v) / 1048576.0f), int(v >> 20), int((v >> 10) & 1023), int(v & 1023));
}

}  // namespace

MemoryAllocator::MemoryInfo::MemoryInfo() {
    PlatformMemory memory = platformMemory();
    // m_memoryInfo is a static object, so this runs during static initialisation, and
    // getMemoryInfo later subtracts this fixed figure.
    staticUsed = memory.total - memory.available;
}

bool MemoryAllocator::AllocationInfoKey::operator<(const AllocationInfoKey& other) const {
    // Compares the text, not the pointers, so equal file names at different addresses make one
    // key. A null file sorts as an empty name.
    int c = std::strcmp(file ? file : "", other.file ? other.file : "");
    return c != 0 ? c < 0 : line < other.line;
}

MemoryAllocator::MemoryInfo& MemoryAllocator::getMemoryInfo() {
    MemoryInfo& m = m_memoryInfo;
    PlatformMemory memory = platformMemory();
    m.total = memory.total;
    m.available = memory.available;
    // The derived fields build on each other: used needs the fresh total and available, and other
    // needs used. With used 900, static 600 and 50 in the four counters together, other is 250.
    m.used = m.total - m.available;
    m.other = m.used - m.staticUsed - m.newAllocated - m.quorNewAllocated - m.smallNewAllocated -
              m.smallQuorNewAllocated;
    m.bookkeeping[0] = m.bookkeeping[1] = 24 * m.infoCount;
    return m;
}

void MemoryAllocator::setTraceAllocations(int index, bool on) {
    if (index >= 0 && index < 4)
        m_traceAllocations[index] = on;
}

void MemoryAllocator::startTrace(unsigned id) { setTraceBit(id, true); }

void MemoryAllocator::stopTrace(unsigned id) { setTraceBit(id, false); }

std::string MemoryAllocator::memoryInfoText() { return formatMemoryInfo(getMemoryInfo()); }

std::string MemoryAllocator::formatMemoryInfo(const MemoryInfo& m) {
    std::string s;
    // Platform figures are shown down to kilobytes, the four allocation counters down to single
    // bytes. The record is printed as it stands, so the caller refreshes it first, as
    // memoryInfoText does.
    s += megabytes("Used:      %3.2fM (%dM %dk)\n", m.used);
    s += megabytes("Available: %3.2fM (%dM %dk)\n", m.available);
    s += megabytes("Total:     %3.2fM (%dM %dk)\n", m.total);
    s += "----------------------\n";
    s += megabytes("Static:                  %3.2fM (%dM %dk)\n", m.staticUsed);
    s += megabytesAndBytes("new allocated:           %3.2fM (%dM %dk %db)\n", m.newAllocated);
    s += megabytesAndBytes("quor_new allocated:       %3.2fM (%dM %dk %db)\n", m.quorNewAllocated);
    s += megabytesAndBytes("small new allocated:      %3.2fM (%dM %dk %db)\n", m.smallNewAllocated);
    s += megabytesAndBytes("small quor_new allocated: %3.2fM (%dM %dk %db)\n", m.smallQuorNewAllocated);
    s += megabytes("Other allocated:          %3.2fM (%dM %dk)\n", m.other);
    s += "--------------------------------\n";
    s += formatString("Num new allocations:           %u\n", m.numNew);
    s += formatString("Num new allocation calls:      %u\n", m.numNewCalls);
    s += formatString("Num quor_new allocations:      %u\n", m.numQuorNew);
    s += formatString("Num quor_new allocation calls: %u\n", m.numQuorNewCalls);
    s += "--------------------------------\n";
    s += formatString("Num new small allocations:           %u\n", m.numSmallNew);
    s += formatString("Num new small allocation calls:      %u\n", m.numSmallNewCalls);
    s += formatString("Num quor_new small allocations:      %u\n", m.numSmallQuorNew);
    s += formatString("Num quor_new small allocation calls: %u\n", m.numSmallQuorNewCalls);
    return s;
}

std::string MemoryAllocator::listAllocations(int count) { return listAllocations(m_allocationInfos, count); }

std::string MemoryAllocator::listAllocations(const AllocationInfos* infos, int count) {
    if (!infos)
        return "No allocations.";
    std::vector<const AllocationInfo*> sorted;
    for (const auto& [key, info] : *infos)
        sorted.push_back(info);
    // Largest first. The stable sort leaves records of equal size in the map's order, by file and
    // then line.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const AllocationInfo* a, const AllocationInfo* b) { return a->size > b->size; });
    std::string out;
    // A count of zero or less gives an empty text, as does an empty registry.
    for (int i = 0; i < count && i < int(sorted.size()); ++i) {
        const AllocationInfo& info = *sorted[i];
        appendAllocationLine(out, info,
            formatString(": id: %-5u num: %-4u size: %u", info.id(), unsigned(info.count), info.size));
    }
    return out;
}

std::string MemoryAllocator::listDiffAllocations(int count, bool reset) {
    // One baseline for the whole process, so all callers of this function share it and a reset by
    // one affects the others.
    static AllocationDiff diff;
    return diff.list(m_allocationInfos, count, reset);
}

std::string AllocationDiff::list(const MemoryAllocator::AllocationInfos* infos, int count, bool reset) {
    if (!infos)
        return "No allocations.";
    struct Change {
        const MemoryAllocator::AllocationInfo* info;
        int bytes;
        int calls;
    };
    // The keys copy the file pointer, not its text, so the names must stay alive as long as the
    // baseline does.
    std::map<MemoryAllocator::AllocationInfoKey, MemInfo> snapshot;
    std::vector<Change> changes;
    for (const auto& [key, info] : *infos) {
        snapshot[key] = {info->size, info->count};
        auto base = mBaseline.find(key);
        if (base == mBaseline.end()) {
            if (info->size != 0)
                changes.push_back({info, int(info->size), int(info->count)});
        } else if (base->second.size != info->size) {
            // The unsigned difference may wrap, and the cast brings the sign back: from 1000 bytes
            // in 5 calls to 400 bytes in 3 gives mem -600 and num -2. A record whose size is
            // unchanged is not listed, even if its count moved.
            changes.push_back(
                {info, int(info->size - base->second.size), int(info->count) - int(base->second.count)});
        }
    }
    // Taking a baseline returns no text, even when changes were found. Without a reset the
    // baseline stays put, so later calls keep measuring from the same point.
    if (reset || !mHasBaseline) {
        mBaseline = std::move(snapshot);
        mHasBaseline = true;
        return std::string();
    }
    // The comparison is signed, so the largest growth comes first and shrunken records come last.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.bytes > b.bytes; });
    std::string out;
    for (int i = 0; i < count && i < int(changes.size()); ++i) {
        const Change& c = changes[i];
        appendAllocationLine(out, *c.info, formatString(": id: %-5u num: %-4d mem: %d", c.info->id(), c.calls, c.bytes));
    }
    return out;
}

}  // namespace quor::tal2
