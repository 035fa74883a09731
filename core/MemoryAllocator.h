#pragma once
// Machine-wide memory statistics, the allocation-info registry with its trace switches, and the texts of
// the Memory console commands. Nothing in the engine feeds the allocation counters or creates allocation
// infos; the texts then show zeros or "No allocations.".
#include <cstdint>
#include <map>
#include <string>

namespace quor::tal2 {

class MemoryAllocator {
public:
    // Byte figures are 64-bit so that machines with more than 4 GB report them whole.
    struct MemoryInfo {
        MemoryInfo();  // zeroes everything, then takes static from the platform

        std::uint64_t total = 0;      // physical memory
        std::uint64_t staticUsed = 0; // in use when the record was constructed, before main
        std::uint64_t available = 0;
        std::uint64_t used = 0;       // total - available
        std::uint64_t other = 0;      // used - static - the four allocated-byte counters
        std::uint32_t newAllocated = 0, quorNewAllocated = 0, smallNewAllocated = 0, smallQuorNewAllocated = 0;
        std::uint32_t numNew = 0, numQuorNew = 0, numSmallNew = 0, numSmallQuorNew = 0;
        std::uint32_t numNewCalls = 0, numQuorNewCalls = 0, numSmallNewCalls = 0, numSmallQuorNewCalls = 0;
        std::uint32_t infoCount = 0, reserved = 0, bookkeeping[2] = {0, 0};
    };

    struct AllocationInfo {
        const char* file = "";
        std::uint32_t size = 0;
        std::uint16_t line = 0;
        std::uint16_t count = 0;
        std::uint16_t flags = 0;  // low 15 bits the id, bit 15 the trace bit

        unsigned id() const { return flags & 0x7fffu; }
    };
    static constexpr std::uint16_t kTraceBit = 0x8000;

    struct AllocationInfoKey {
        const char* file;
        int line;
        bool operator<(const AllocationInfoKey& other) const;
    };
    using AllocationInfos = std::map<AllocationInfoKey, AllocationInfo*>;

    // Refreshes total and available from the platform and recomputes the derived fields.
    static MemoryInfo& getMemoryInfo();
    static AllocationInfos* getAllocationInfos() { return m_allocationInfos; }
    // An index outside 0..3 is ignored.
    static void setTraceAllocations(int index, bool on);
    static void startTrace(unsigned id);
    static void stopTrace(unsigned id);

    // Memory.info, Memory.listAllocations, Memory.listDiffAllocations.
    static std::string memoryInfoText();
    static std::string listAllocations(int count);
    static std::string listDiffAllocations(int count, bool reset);

    // The same over given state.
    static std::string formatMemoryInfo(const MemoryInfo& info);
    static std::string listAllocations(const AllocationInfos* infos, int count);

    static MemoryInfo m_memoryInfo;
    static AllocationInfos* m_allocationInfos;
    static bool m_traceAllocations[4];
    static bool m_newEnableBounderyChecking;
    static bool m_quorNewEnableBounderyChecking;
};

// The baseline of the allocation diff list: empty until the first diff call, which only takes it.
class AllocationDiff {
public:
    std::string list(const MemoryAllocator::AllocationInfos* infos, int count, bool reset);

private:
    struct MemInfo {
        std::uint32_t size;
        std::uint32_t count;
    };
    std::map<MemoryAllocator::AllocationInfoKey, MemInfo> mBaseline;
    bool mHasBaseline = false;
};

}  // namespace quor::tal2
