/*
 * Checks the figures and texts of the memory accounting: the allocator's totals, its lists of
 * allocations by file and line, and the system memory records grouped by category, subcategory and
 * name. Most reports are compared letter for letter, so column widths, rounding and line order are
 * part of what is fixed here. Several tests touch static state of MemoryAllocator or process-wide
 * records and put it back before they end, since other tests in the same process read it too.
 */
#include "core/MemoryAllocator.h"
#include "core/MemoryInfoCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::tal2 {
namespace {

TEST(MemoryInfoText, ShowsEveryFigureInMegabytesKilobytesAndBytes) {
    MemoryAllocator::MemoryInfo m;
    // The 7 odd bytes don't show: this line of the text stops at kilobytes. 3150855 bytes are
    // 3.005M, printed as 3.00M (3M 5k).
    m.used = 3 * 1048576 + 5 * 1024 + 7;
    m.available = 1048576;
    m.total = m.used + m.available;
    m.staticUsed = 2 * 1048576;
    // 1536 bytes are 1k 512b, but only 0.0015M, which prints as 0.00M. Small figures are readable
    // only in the brackets.
    m.newAllocated = 1536;
    m.other = 2048;
    // Only these two counters are set; the others are expected to print as 0, so the struct has to
    // start them at zero.
    m.numNew = 3;
    m.numSmallQuorNewCalls = 9;
    EXPECT_EQ(MemoryAllocator::formatMemoryInfo(m),
        "Used:      3.00M (3M 5k)\n"
        "Available: 1.00M (1M 0k)\n"
        "Total:     4.00M (4M 5k)\n"
        "----------------------\n"
        "Static:                  2.00M (2M 0k)\n"
        "new allocated:           0.00M (0M 1k 512b)\n"
        "quor_new allocated:       0.00M (0M 0k 0b)\n"
        "small new allocated:      0.00M (0M 0k 0b)\n"
        "small quor_new allocated: 0.00M (0M 0k 0b)\n"
        "Other allocated:          0.00M (0M 2k)\n"
        "--------------------------------\n"
        "Num new allocations:           3\n"
        "Num new allocation calls:      0\n"
        "Num quor_new allocations:      0\n"
        "Num quor_new allocation calls: 0\n"
        "--------------------------------\n"
        "Num new small allocations:           0\n"
        "Num new small allocation calls:      0\n"
        "Num quor_new small allocations:      0\n"
        "Num quor_new small allocation calls: 9\n");
}

TEST(MemoryInfoText, AfterStartNothingIsCountedAndUsedIsTotalLessAvailable) {
    std::string text = MemoryAllocator::memoryInfoText();
    const MemoryAllocator::MemoryInfo& m = MemoryAllocator::m_memoryInfo;
    EXPECT_GT(m.total, 0u);
    EXPECT_EQ(m.used, m.total - m.available);
    // These zeros hold only while nothing in the test process has been counted into m_memoryInfo.
    EXPECT_NE(text.find("new allocated:           0.00M (0M 0k 0b)\n"), std::string::npos);
    EXPECT_NE(text.find("Num new allocations:           0\n"), std::string::npos);
    EXPECT_NE(text.find("Num quor_new small allocation calls: 0\n"), std::string::npos);
}

TEST(AllocationLists, WithoutARegistryThereAreNoAllocationsAndTracingChangesNothing) {
    EXPECT_EQ(MemoryAllocator::listAllocations(1000000), "No allocations.");
    EXPECT_EQ(MemoryAllocator::listDiffAllocations(1000000, false), "No allocations.");
    MemoryAllocator::startTrace(3);
    MemoryAllocator::stopTrace(3);
    // Indices 4 and -1 must be ignored without setting a flag, while 2 below is accepted.
    MemoryAllocator::setTraceAllocations(4, true);
    MemoryAllocator::setTraceAllocations(-1, true);
    for (bool on : MemoryAllocator::m_traceAllocations)
        EXPECT_FALSE(on);
    MemoryAllocator::setTraceAllocations(2, true);
    EXPECT_TRUE(MemoryAllocator::m_traceAllocations[2]);
    // The flags are static and would stay on for later tests.
    MemoryAllocator::setTraceAllocations(2, false);
}

// Builds an allocation registry by hand, keyed by file and line, and owns the records in it. Tests
// pass the map directly or lend it to MemoryAllocator for single calls.
class AllocationRegistry : public ::testing::Test {
protected:
    void add(const char* file, int line, unsigned id, unsigned size, unsigned count) {
        // The initializer follows the order file, size, line, count, flags, which is not the order
        // of the parameters. The id goes into the flags, and the casts are needed because braces
        // reject narrowing to 16 bits.
        auto* info = new MemoryAllocator::AllocationInfo{file, size, std::uint16_t(line), std::uint16_t(count),
            std::uint16_t(id)};
        mInfos[{file, line}] = info;
    }
    unsigned flags(const char* file, int line) { return mInfos[{file, line}]->flags; }
    ~AllocationRegistry() override {
        for (auto& [key, info] : mInfos)
            delete info;
    }
    MemoryAllocator::AllocationInfos mInfos;
};

TEST_F(AllocationRegistry, ListsLargestFirstWithTheLastDirectoryAndFileName) {
    add("C:\\src\\engine\\core\\Pool.cpp", 12, 4, 100, 2);
    add("/home/build/a/very/long/directory_name_here/file_with_long_name.cpp", 7, 9, 900, 1);
    add("Loose.cpp", 3, 1, 50, 5);
    // Paths are cut to the last directory and file name, with backslashes turned to slashes. If
    // that is still too long, its last 30 characters are kept, which is why the second path starts
    // at "e_here/".
    EXPECT_EQ(MemoryAllocator::listAllocations(&mInfos, 1000000),
        "e_here/file_with_long_name.cpp(7)   : id: 9     num: 1    size: 900\n"
        "core/Pool.cpp                 (12)  : id: 4     num: 2    size: 100\n"
        "Loose.cpp                     (3)   : id: 1     num: 5    size: 50\n");
    // The second argument limits the number of lines, and the largest entry is the one that
    // remains.
    EXPECT_EQ(MemoryAllocator::listAllocations(&mInfos, 1),
        "e_here/file_with_long_name.cpp(7)   : id: 9     num: 1    size: 900\n");
}

TEST_F(AllocationRegistry, DiffTakesABaselineFirstThenListsChangesLargestFirst) {
    add("a/One.cpp", 1, 1, 100, 1);
    add("a/Two.cpp", 2, 2, 200, 2);
    AllocationDiff diff;
    EXPECT_EQ(diff.list(&mInfos, 10, false), "");  // the first call only takes the baseline
    MemoryAllocator::AllocationInfo* one = mInfos[{"a/One.cpp", 1}];
    // One falls from 100 bytes to 40 and from 1 allocation to 0, giving -60 and -1. Three is
    // missing from the baseline, so it counts in full. Two is unchanged and Empty is zero, so
    // neither is listed.
    one->size = 40;
    one->count = 0;
    add("a/Three.cpp", 3, 3, 64, 4);
    add("a/Empty.cpp", 4, 5, 0, 0);
    std::string expected =
        "a/Three.cpp                   (3)   : id: 3     num: 4    mem: 64\n"
        "a/One.cpp                     (1)   : id: 1     num: -1   mem: -60\n";
    EXPECT_EQ(diff.list(&mInfos, 10, false), expected);
    EXPECT_EQ(diff.list(&mInfos, 10, false), expected);  // the baseline stays
    EXPECT_EQ(diff.list(&mInfos, 1, false), expected.substr(0, expected.find('\n') + 1));
    // With true the current state becomes the new baseline, even though a limit of 0 lists
    // nothing. The next call therefore finds no change.
    EXPECT_EQ(diff.list(&mInfos, 0, true), "");
    EXPECT_EQ(diff.list(&mInfos, 10, false), "");
}

TEST_F(AllocationRegistry, TraceSetsAndClearsTheBitOfMatchingIds) {
    add("a/One.cpp", 1, 7, 1, 1);
    add("a/Two.cpp", 2, 8, 1, 1);
    // The static pointer is lent only for the call. It must be null again before the fixture
    // deletes the records, or the allocator would keep a dangling registry.
    MemoryAllocator::m_allocationInfos = &mInfos;
    MemoryAllocator::startTrace(7);
    MemoryAllocator::m_allocationInfos = nullptr;
    // Tracing is the top bit of the flags and the id sits below it: 0x8000 | 7 = 0x8007. Stopping
    // must bring back the bare id.
    EXPECT_EQ(flags("a/One.cpp", 1), 0x8000u | 7u);
    EXPECT_EQ(flags("a/Two.cpp", 2), 8u);
    MemoryAllocator::m_allocationInfos = &mInfos;
    MemoryAllocator::stopTrace(7);
    MemoryAllocator::m_allocationInfos = nullptr;
    EXPECT_EQ(flags("a/One.cpp", 1), 7u);
}

TEST(SystemMemoryKeys, CategoriesCarryTheirGroupPrefix) {
    // The match is case-sensitive: "texture" is no known category and falls into the group O, as
    // PatchTerrain does.
    const std::pair<const char*, const char*> cases[] = {{"Texture", "G Texture"}, {"Effect", "G Effect"},
        {"Animation", "G Animation"}, {"ObjectInstance", "I ObjectInstance"}, {"GeometryInstance", "I GeometryInstance"},
        {"PatchTerrain", "O PatchTerrain"}, {"texture", "O texture"}};
    for (auto [category, key] : cases)
        EXPECT_EQ(SystemMemoryRegistry::categoryKey(category), key);
}

// Holds the pieces of one expected report, so that each test can state which pieces a selector
// prints.
class SystemMemoryReport : public ::testing::Test {
protected:
    void registerTerrain(SystemMemoryRegistry& r) {
        add(r.getSystemMemory("Texture", "Terrain", "grass"), 1024);
        add(r.getSystemMemory("Texture", "Terrain", "rock"), 3072);
    }
    static void add(SystemMemory& m, std::uint32_t bytes) {
        m.size += bytes;
        m.count += 1;
    }
    // The total for the percentages, 1024k. The terrain's 4k are 0.4% of it, and the 1020k no
    // record accounts for appear as unknown memory.
    static constexpr std::uint64_t kUsed = 1048576;

    const std::string category = "G Texture                       num: 2     avgSize 2048.0    totSize: 4.0  k\n";
    // The leading 1 is the number of the subcategory; passing it to report selects this entry.
    const std::string subcategory = "1     Terrain                         num: 2     avgSize 2048.0    totSize: 4.0  k\n";
    const std::string records =
        "            grass                           num: 1     avgSize 1024.0    totSize: 1.0  k\n"
        "            rock                            num: 1     avgSize 3072.0    totSize: 3.0  k\n";
    const std::string summary =
        "Graphics memory:    4.0      k (0.4%)\n"
        "Instance memory:    0.0      k (0.0%)\n"
        "Other memory:       0.0      k (0.0%)\n"
        "Unknown memory:     1020.0   k (99.6%)\n"
        "Total memory:       1024.0   k\n";
};

TEST_F(SystemMemoryReport, SelectorChoosesTheDepth) {
    SystemMemoryRegistry r;
    registerTerrain(r);
    // 10001 prints categories only, a positive subcategory number prints that one with its records
    // and no summary, -1 prints everything, and 0 leaves out the records. A number not yet given
    // out yields empty text.
    EXPECT_EQ(r.report(10001, kUsed), category + summary);
    EXPECT_EQ(r.report(1, kUsed), subcategory + records);
    EXPECT_EQ(r.report(-1, kUsed), category + subcategory + records + summary);
    EXPECT_EQ(r.report(0, kUsed), category + subcategory + summary);
    EXPECT_EQ(r.report(2, kUsed), "");
}

TEST_F(SystemMemoryReport, EmptiedRecordsVanishButKeepTheirSubcategoryNumber) {
    SystemMemoryRegistry r;
    EXPECT_EQ(r.report(-1, kUsed),
        "Graphics memory:    0.0      k (0.0%)\n"
        "Instance memory:    0.0      k (0.0%)\n"
        "Other memory:       0.0      k (0.0%)\n"
        "Unknown memory:     1024.0   k (100.0%)\n"
        "Total memory:       1024.0   k\n");
    registerTerrain(r);
    // The records are emptied in place, not removed. Terrain keeps number 1, so Water gets 2, and
    // a number noted from an earlier report still means the same subcategory.
    r.getSystemMemory("Texture", "Terrain", "grass") = {0, 0};
    r.getSystemMemory("Texture", "Terrain", "rock") = {0, 0};
    add(r.getSystemMemory("Texture", "Water", "waves"), 2048);
    add(r.getSystemMemory("ObjectInstance", "", "tank"), 512);
    EXPECT_EQ(r.report(2, kUsed),
        "2     Water                           num: 1     avgSize 2048.0    totSize: 2.0  k\n"
        "            waves                           num: 1     avgSize 2048.0    totSize: 2.0  k\n");
    // 512 bytes are 0.05% of the total and print as 0.0%. Unknown memory is 1024 - 2 - 0.5 =
    // 1021.5k.
    EXPECT_EQ(r.report(10001, kUsed),
        "G Texture                       num: 1     avgSize 2048.0    totSize: 2.0  k\n"
        "I ObjectInstance                num: 1     avgSize 512.0     totSize: 0.5  k\n"
        "Graphics memory:    2.0      k (0.2%)\n"
        "Instance memory:    0.5      k (0.0%)\n"
        "Other memory:       0.0      k (0.0%)\n"
        "Unknown memory:     1021.5   k (99.8%)\n"
        "Total memory:       1024.0   k\n");
}

TEST(MemoryInfoCenter, RegisterAndUnregisterBalanceOneRecord) {
    MemoryInfoCenter::registerMemory("PatchTerrain", "PatchCellCache", "cell 3", 4096);
    MemoryInfoCenter::registerMemory("PatchTerrain", "PatchCellCache", "cell 3", 100);
    // The reference stays usable after the unregister calls below, because an emptied record is
    // kept. Size is 4096 + 100 = 4196, the average 2098.0 and the total 4.1k.
    SystemMemory& record = getSystemMemory("PatchTerrain", "PatchCellCache", "cell 3");
    EXPECT_EQ(record.size, 4196u);
    EXPECT_EQ(record.count, 2u);
    std::string report = MemoryInfoCenter::getSystemMemoryReport(10001);
    EXPECT_NE(report.find("O PatchTerrain                  num: 2     avgSize 2098.0    totSize: 4.1  k\n"),
        std::string::npos);
    // The sizes must match those registered. The records are process-wide, so an unbalanced call
    // would show up in later reports.
    MemoryInfoCenter::unregisterMemory("PatchTerrain", "PatchCellCache", "cell 3", 4096);
    MemoryInfoCenter::unregisterMemory("PatchTerrain", "PatchCellCache", "cell 3", 100);
    EXPECT_EQ(record.size, 0u);
    EXPECT_EQ(record.count, 0u);
    EXPECT_EQ(MemoryInfoCenter::getSystemMemoryReport(10001).find("PatchTerrain"), std::string::npos);
}

}  // namespace
}  // namespace quor::tal2
