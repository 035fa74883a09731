#include "core/ConsoleObjects.h"

#include "core/ConsoleObject.h"
#include "core/StringHelpers.h"

namespace quor::tal2 {

ConsoleObjects mainConsoleObjects;

namespace {

// FNV-1a over the bytes with ASCII case folded; continuing from the object name's state hashes the
// joined key.
constexpr std::uint32_t kHashStart = 2166136261u;
inline std::uint32_t foldHash(std::uint32_t hash, std::string_view text) {
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(foldCase(c))) * 16777619u;
    return hash;
}

}  // namespace

std::string createHashString(const std::string& objectName, const std::string& memberName) {
    return objectName + memberName;
}

bool ConsoleObjects::registerConsoleObjects(const ConsoleObjectList& objects) {
    mEntries.reserve(mEntries.size() + objects.size());
    for (ConsoleObject* object : objects) {
        std::string key = createHashString(object->getObjectName(), object->getFunctionName());
        std::uint32_t hash = foldHash(kHashStart, key);
        mEntries.push_back(Entry{std::move(key), hash, kNoEntry, object});
        mAllObjects.push_back(object);
    }
    // At most one entry per two buckets keeps the chains short.
    std::size_t buckets = 64;
    while (buckets < 2 * mEntries.size())
        buckets *= 2;
    rebuildBuckets(buckets);
    return true;
}

void ConsoleObjects::rebuildBuckets(std::size_t bucketCount) {
    mBuckets.assign(bucketCount, kNoEntry);
    std::vector<std::uint32_t> tails(bucketCount, kNoEntry);
    // Appending in registration order keeps the first registered binding first in its chain.
    for (std::uint32_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = mEntries[i];
        entry.next = kNoEntry;
        std::size_t bucket = entry.hash & (bucketCount - 1);
        if (tails[bucket] == kNoEntry)
            mBuckets[bucket] = i;
        else
            mEntries[tails[bucket]].next = i;
        tails[bucket] = i;
    }
}

bool ConsoleObjects::unregisterConsoleObjects(const ConsoleObjectList&) { return false; }

ConsoleObject* ConsoleObjects::find(std::string_view objectName, std::string_view memberName) const {
    if (mBuckets.empty())
        return nullptr;
    std::uint32_t hash = foldHash(foldHash(kHashStart, objectName), memberName);
    std::size_t length = objectName.size() + memberName.size();
    for (std::uint32_t i = mBuckets[hash & (mBuckets.size() - 1)]; i != kNoEntry; i = mEntries[i].next) {
        const Entry& entry = mEntries[i];
        if (entry.hash != hash || entry.key.size() != length)
            continue;
        std::string_view key = entry.key;
        if (sameIgnoringCase(key.substr(0, objectName.size()), objectName) &&
            sameIgnoringCase(key.substr(objectName.size()), memberName) && entry.object->isActive())
            return entry.object;
    }
    return nullptr;
}

ConsoleObject* ConsoleObjects::getConsoleObject(std::string_view objectName, std::string_view memberName) const {
    if (ConsoleObject* found = find(objectName, memberName))
        return found;
    if (memberName.size() < 3)
        return nullptr;
    std::string_view prefix = memberName.substr(0, 3);
    bool getter = sameIgnoringCase(prefix, "get");
    if (!getter && !sameIgnoringCase(prefix, "set"))
        return nullptr;
    ConsoleObject* property = find(objectName, memberName.substr(3));
    if (!property)
        return nullptr;
    int kind = property->getType();
    bool allowed = getter ? (kind == kConsoleProperty || kind == kConsoleReadOnlyProperty)
                          : (kind == kConsoleProperty || kind == kConsoleWriteOnlyProperty);
    return allowed ? property : nullptr;
}

bool ConsoleObjects::registerTypeConversion(const std::string& typeName, const std::string& displayName) {
    return mTypeNames.insert(typeName, displayName);
}

std::string ConsoleObjects::typeAsString(const std::string& typeName) const {
    const std::string* displayName = mTypeNames.find(typeName);
    return displayName ? *displayName : typeName;
}

}  // namespace quor::tal2
