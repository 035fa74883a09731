#pragma once
// The registry of console bindings. Object and member names match without regard to case; of several
// active bindings under one key the first registered answers. A property is also reached as "get" or
// "set" followed by its name.
//
// Every object command of every script line is looked up here, so the key (object name followed by
// member name) is hashed with ASCII case folded, straight from the two names: a look-up builds no string.
#include "core/StringHash.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tal2 {

class ConsoleObject;

using ConsoleObjectList = std::vector<ConsoleObject*>;
// A list of bindings as a program hands it to a module it makes (none when null).
using BindingList = const ConsoleObjectList& (*)();

// The lookup key of a binding: object name and member name joined with nothing between them.
std::string createHashString(const std::string& objectName, const std::string& memberName);

class ConsoleObjects {
public:
    // Registers every binding of the list, in list order; true.
    bool registerConsoleObjects(const ConsoleObjectList& objects);
    // Takes out the latest registration of every binding of the list, so a module that closes leaves the
    // registry as it found it (an engine started again in the same process, as a relaunch does, costs
    // what the first start cost); false when none of them was registered.
    bool unregisterConsoleObjects(const ConsoleObjectList& objects);
    // Every registered binding in registration order.
    const ConsoleObjectList& getConsoleObjects() const { return mAllObjects; }
    // The first active binding under the key (ignoring case), or null.
    ConsoleObject* findInMultiMap(std::string_view key) const { return find(key, std::string_view()); }
    // The binding a command line names, with the "get"/"set" forms of properties; null when none.
    ConsoleObject* getConsoleObject(std::string_view objectName, std::string_view memberName) const;
    // Adds a display name for a type name; false (and the first kept) when it has one.
    bool registerTypeConversion(const std::string& typeName, const std::string& displayName);
    // The display name of a type name, or the type name itself.
    std::string typeAsString(const std::string& typeName) const;

private:
    // One registered binding; entries under equal keys share a bucket chain in registration order.
    struct Entry {
        std::string key;  // ASCII case folded
        std::uint32_t hash;
        std::uint32_t next;  // the next entry of the bucket, kNoEntry at its end
        ConsoleObject* object;
    };
    static constexpr std::uint32_t kNoEntry = 0xffffffffu;

    // The first active binding whose key equals objectName followed by memberName, ignoring case.
    ConsoleObject* find(std::string_view objectName, std::string_view memberName) const;
    // The bucket count for that many entries: a power of two, at least twice as many.
    static std::size_t bucketCountFor(std::size_t entries);
    // Links every entry into a bucket table of bucketCount (a power of two) chains.
    void rebuildBuckets(std::size_t bucketCount);
    // Appends one entry to the end of its bucket's chain.
    void linkEntry(std::uint32_t index);

    StringHash mTypeNames;
    std::vector<Entry> mEntries;          // registration order
    std::vector<std::uint32_t> mBuckets;  // first entry of each chain
    ConsoleObjectList mAllObjects;
};

extern ConsoleObjects mainConsoleObjects;

}  // namespace quor::tal2
