#include "core/ConsoleObjects.h"

#include "core/ConsoleObject.h"
#include "core/StringHelpers.h"

#include <unordered_map>

namespace quor::tal2 {

ConsoleObjects mainConsoleObjects;

namespace {

// Hashes a key given in pieces with ASCII case folded, eight bytes to one multiply: the key is the object
// name followed by the member name, hashed as it is joined.
class KeyHash {
public:
    KeyHash& add(std::string_view text) {
        for (char c : text) {
            mWord = (mWord << 8) | static_cast<unsigned char>(foldCase(c));
            if (++mLength % 8 == 0) {
                mix(mWord);
                mWord = 0;
            }
        }
        return *this;
    }
    std::uint32_t value() {
        mix(mWord ^ (std::uint64_t(mLength) << 56));
        return static_cast<std::uint32_t>(mHash ^ (mHash >> 32));
    }

private:
    void mix(std::uint64_t word) {
        mHash = (mHash ^ word) * 0x9e3779b97f4a7c15ull;
        mHash ^= mHash >> 29;
    }

    std::uint64_t mHash = 0x243f6a8885a308d3ull;
    std::uint64_t mWord = 0;
    std::size_t mLength = 0;
};

// Whether text equals key, a folded key, ignoring case.
inline bool matchesFolded(std::string_view key, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (key[i] != foldCase(text[i]))
            return false;
    return true;
}

}  // namespace

std::string createHashString(const std::string& objectName, const std::string& memberName) {
    return objectName + memberName;
}

bool ConsoleObjects::registerConsoleObjects(const ConsoleObjectList& objects) {
    std::size_t first = mEntries.size();
    mEntries.reserve(first + objects.size());
    for (ConsoleObject* object : objects) {
        std::string key = createHashString(object->getObjectName(), object->getFunctionName());
        std::uint32_t hash = KeyHash().add(key).value();
        for (char& c : key)
            c = foldCase(c);
        mEntries.push_back(Entry{std::move(key), hash, kNoEntry, object});
        mAllObjects.push_back(object);
    }
    // At most one entry per two buckets keeps the chains short; the table only grows when that needs it,
    // so a module's list costs its own length, not the registry's.
    std::size_t buckets = bucketCountFor(mEntries.size());
    if (buckets != mBuckets.size()) {
        rebuildBuckets(buckets);
        return true;
    }
    for (std::size_t i = first; i < mEntries.size(); ++i)
        linkEntry(static_cast<std::uint32_t>(i));
    return true;
}

std::size_t ConsoleObjects::bucketCountFor(std::size_t entries) {
    std::size_t buckets = 64;
    while (buckets < 2 * entries)
        buckets *= 2;
    return buckets;
}

void ConsoleObjects::linkEntry(std::uint32_t index) {
    Entry& entry = mEntries[index];
    entry.next = kNoEntry;
    std::uint32_t* link = &mBuckets[entry.hash & (mBuckets.size() - 1)];
    // Appending keeps the first registered binding first in its chain.
    while (*link != kNoEntry)
        link = &mEntries[*link].next;
    *link = index;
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

bool ConsoleObjects::unregisterConsoleObjects(const ConsoleObjectList& objects) {
    // Each binding of the list takes out its latest registration: a binding registered twice (a module
    // started again, or a test's own registration beside a module's) stays once.
    std::unordered_map<ConsoleObject*, std::size_t> leaving;
    for (ConsoleObject* object : objects)
        ++leaving[object];
    std::unordered_map<ConsoleObject*, std::size_t> fromAll = leaving;
    bool removed = false;
    for (std::size_t i = mEntries.size(); i-- > 0;) {
        auto found = leaving.find(mEntries[i].object);
        if (found == leaving.end() || found->second == 0)
            continue;
        --found->second;
        mEntries[i].object = nullptr;
        removed = true;
    }
    if (!removed)
        return false;
    std::erase_if(mEntries, [](const Entry& entry) { return entry.object == nullptr; });
    for (std::size_t i = mAllObjects.size(); i-- > 0;) {
        auto found = fromAll.find(mAllObjects[i]);
        if (found != fromAll.end() && found->second > 0) {
            --found->second;
            mAllObjects[i] = nullptr;
        }
    }
    std::erase(mAllObjects, nullptr);
    rebuildBuckets(bucketCountFor(mEntries.size()));
    return true;
}

ConsoleObject* ConsoleObjects::find(std::string_view objectName, std::string_view memberName) const {
    if (mBuckets.empty())
        return nullptr;
    std::uint32_t hash = KeyHash().add(objectName).add(memberName).value();
    std::size_t length = objectName.size() + memberName.size();
    for (std::uint32_t i = mBuckets[hash & (mBuckets.size() - 1)]; i != kNoEntry; i = mEntries[i].next) {
        const Entry& entry = mEntries[i];
        if (entry.hash != hash || entry.key.size() != length)
            continue;
        std::string_view key = entry.key;
        if (matchesFolded(key, objectName) && matchesFolded(key.substr(objectName.size()), memberName) &&
            entry.object->isActive())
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
