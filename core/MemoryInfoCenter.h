#pragma once
// Accounting of named memory users in three levels (category, subcategory, name), fed by geometry,
// terrain and animation code, and its report. Records stay once created, even when back at zero.
#include <cstdint>
#include <map>
#include <string>

namespace quor::tal2 {

struct SystemMemory {
    std::uint32_t size = 0;   // bytes
    std::uint32_t count = 0;  // registrations
};

class SystemMemoryRegistry {
public:
    // Finds or creates the record; the category is keyed with its group prefix ("G ", "I " or "O ").
    SystemMemory& getSystemMemory(const char* category, const char* subcategory, const std::string& name);
    // selector -1: everything down to each record; 0: categories and subcategories; 1..10000: that
    // subcategory alone; above 10000: category lines only. used: the memory in use, for the summary.
    std::string report(int selector, std::uint64_t used) const;

    static std::string categoryKey(const char* category);

private:
    using Names = std::map<std::string, SystemMemory>;
    using Subcategories = std::map<std::string, Names>;
    std::map<std::string, Subcategories> mCategories;
};

// The process-wide registry, created on first use and kept until the program ends.
SystemMemory& getSystemMemory(const char* category, const char* subcategory, const std::string& name);

class MemoryInfoCenter {
public:
    static void registerMemory(const char* category, const char* subcategory, const std::string& name,
        unsigned bytes);
    static void unregisterMemory(const char* category, const char* subcategory, const std::string& name,
        unsigned bytes);
    static std::string getSystemMemoryReport(int selector);
};

}  // namespace quor::tal2
