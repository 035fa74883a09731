/*
 * Keeps byte and registration counts for named memory users in one process-wide registry and
 * prints them as a report. Registering and unregistering both look the record up through
 * getSystemMemory, which creates it when needed, and then adjust its two counters. categoryKey
 * puts a group letter in front of each category, and the report relies on that letter to sort
 * categories into its graphics, instance and other totals. The machine's memory in use comes from
 * MemoryAllocator and serves as the base of the percentages.
 */
#include "core/MemoryInfoCenter.h"

#include "core/MemoryAllocator.h"
#include "core/StringHelpers.h"

#include <cstring>

namespace quor::tal2 {

namespace {

SystemMemoryRegistry& globalRegistry() {
    // Never deleted, so destructors of static objects can still unregister while the program shuts
    // down.
    static SystemMemoryRegistry* registry = new SystemMemoryRegistry();  // lives until the program ends
    return *registry;
}

bool isOneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(name, n) == 0)
            return true;
    return false;
}

// "name  num: n avgSize a totSize: tk" with the given lead.
std::string usageLine(const std::string& lead, const char* name, std::uint32_t count, std::uint32_t bytes) {
    // The average is in bytes, the total in kilobytes: 3072 bytes over 2 registrations print as
    // avgSize 1536.0 and totSize 3.0k.
    return lead + formatString("%-30s  num: %-5d avgSize %-9.1f totSize: %-5.1fk\n", name, int(count),
                      double(float(bytes) / float(count)), double(float(bytes) / 1024.0f));
}

std::string summaryLine(const char* format, double sum, float used) {
    // sum is a double so that it can carry a negative figure, which the unknown line may need.
    return formatString(format, double(float(sum) / 1024.0f), double(100.0f * float(sum) / used));
}

}  // namespace

std::string SystemMemoryRegistry::categoryKey(const char* category) {
    // The match is exact and case-sensitive; a name in neither list falls into the O group. The
    // prefix also makes the map keep each group's categories together.
    if (isOneOf(category, {"Texture", "VertexBlock", "IndexBlock", "Animation", "Collision", "GeometryTemplate",
                              "ObjectTemplate", "Effect"}))
        return std::string("G ") + category;
    if (isOneOf(category, {"ObjectInstance", "MiscInstances", "PhysicInstance", "GeometryInstance"}))
        return std::string("I ") + category;
    return std::string("O ") + category;
}

SystemMemory& SystemMemoryRegistry::getSystemMemory(const char* category, const char* subcategory,
    const std::string& name) {
    // Null names become empty strings before categoryKey compares them. The returned reference
    // stays valid while other records are added, because map nodes do not move.
    return mCategories[categoryKey(category ? category : "")][subcategory ? subcategory : ""][name];
}

std::string SystemMemoryRegistry::report(int s, std::uint64_t used) const {
    std::string out;
    std::uint32_t graphics = 0, instances = 0, other = 0, grand = 0;
    int index = 0;
    for (const auto& [key, subcategories] : mCategories) {
        std::string categoryText;
        std::uint32_t categoryBytes = 0, categoryCount = 0;
        for (const auto& [subcategory, names] : subcategories) {
            // Numbered across all categories and before anything is skipped, so a number means the
            // same under each selector. A new subcategory that sorts earlier shifts the numbers
            // after it.
            int i = ++index;
            std::uint32_t bytes = 0, count = 0;
            std::string records;
            for (const auto& [name, record] : names) {
                // A record at zero bytes adds neither bytes nor registrations to the lines above
                // it.
                if (record.size == 0)
                    continue;
                bytes += record.size;
                count += record.count;
                if (s == -1 || s == i)
                    records += usageLine("            ", name.c_str(), record.count, record.size);
            }
            if (bytes != 0 && (s < 1 || s == i))
                categoryText += usageLine(formatString("%-3d   ", i), subcategory.c_str(), count, bytes) + records;
            categoryBytes += bytes;
            categoryCount += count;
        }
        if (categoryBytes != 0 && (s < 1 || s > 10000))
            out += usageLine("", key.c_str(), categoryCount, categoryBytes);
        out += categoryText;
        if (key[0] == 'G')
            graphics += categoryBytes;
        else if (key[0] == 'I')
            instances += categoryBytes;
        else
            other += categoryBytes;
        grand += categoryBytes;
    }
    // A single subcategory is printed without the summary; a number that matches none gives an
    // empty text.
    if (s >= 1 && s <= 10000)
        return out;
    float usedF = float(used);
    out += summaryLine("Graphics memory:    %-9.1fk (%.1f%%)\n", graphics, usedF);
    out += summaryLine("Instance memory:    %-9.1fk (%.1f%%)\n", instances, usedF);
    out += summaryLine("Other memory:       %-9.1fk (%.1f%%)\n", other, usedF);
    // Subtracted as signed values, since the registered bytes can exceed the figure in use: 1000
    // used against 1500 registered gives -500, not a huge number.
    out += summaryLine("Unknown memory:     %-9.1fk (%.1f%%)\n", double(std::int64_t(used) - std::int64_t(grand)), usedF);
    out += formatString("Total memory:       %-9.1fk\n", double(usedF / 1024.0f));
    return out;
}

SystemMemory& getSystemMemory(const char* category, const char* subcategory, const std::string& name) {
    return globalRegistry().getSystemMemory(category, subcategory, name);
}

void MemoryInfoCenter::registerMemory(const char* category, const char* subcategory, const std::string& name,
    unsigned bytes) {
    SystemMemory& record = getSystemMemory(category, subcategory, name);
    record.size += bytes;
    record.count += 1;
}

void MemoryInfoCenter::unregisterMemory(const char* category, const char* subcategory, const std::string& name,
    unsigned bytes) {
    // Must be given the same three names and byte count as the registration it undoes; the
    // counters are unsigned and are not held at zero.
    SystemMemory& record = getSystemMemory(category, subcategory, name);
    record.size -= bytes;
    record.count -= 1;
}

std::string MemoryInfoCenter::getSystemMemoryReport(int selector) {
    return globalRegistry().report(selector, MemoryAllocator::getMemoryInfo().used);
}

}  // namespace quor::tal2
