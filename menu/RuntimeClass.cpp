#include "menu/RuntimeClass.h"

#include <atomic>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace quor::vyne {

namespace {
// Read through a function so the head is null before the first class registers, whatever the order of
// the static initialisers that register classes.
RuntimeClass*& listHead() {
    static RuntimeClass* head = nullptr;
    return head;
}

// The loader names a class for every record: look-ups by full and by short name through hashes, not the list.
struct ClassIndex {
    std::unordered_map<std::string_view, RuntimeClass*> byName;
    std::unordered_map<std::string_view, RuntimeClass*> byShortName;
};

ClassIndex& classIndex() {
    static ClassIndex index;
    return index;
}

// A file's records name a few classes over and over: the last answers, kept until another class registers.
struct RecentLookUps {
    struct Entry {
        char name[48] = {};
        RuntimeClass* found = nullptr;
    };
    Entry entries[4];
    unsigned next = 0;
    unsigned generation = 0;
};
std::atomic<unsigned> registrations{1};
thread_local RecentLookUps recentLookUps;
}  // namespace

RuntimeClass::RuntimeClass(const char* name) : mName(name) {
    const char* colon = std::strrchr(name, ':');
    mShortOffset = colon ? static_cast<int>(colon - name) + 1 : 0;
    RuntimeClass* last = nullptr;
    for (RuntimeClass* c = listHead(); c && std::strcmp(c->shortName(), shortName()) <= 0; c = c->mNext)
        last = c;
    if (last) {
        mNext = last->mNext;
        last->mNext = this;
    } else {
        mNext = listHead();
        listHead() = this;
    }
    // emplace keeps the first entry: among equal names the earliest registered class is found.
    classIndex().byName.emplace(mName, this);
    classIndex().byShortName.emplace(shortName(), this);
    registrations.fetch_add(1, std::memory_order_relaxed);
}

bool RuntimeClass::is(const RuntimeClass* other) const {
    for (const RuntimeClass* c = this; c; c = c->parentClass())
        if (!other || c == other)
            return true;
    return false;
}

RuntimeClass* RuntimeClass::firstClass(const RuntimeClass* filter) {
    RuntimeClass* c = listHead();
    while (c && !c->is(filter))
        c = c->mNext;
    return c;
}

RuntimeClass* RuntimeClass::nextClass(const RuntimeClass* filter) const {
    RuntimeClass* c = mNext;
    while (c && !c->is(filter))
        c = c->mNext;
    return c;
}

RuntimeClass* RuntimeClass::findClass(const char* name) {
    if (!name)
        return nullptr;
    RecentLookUps& recent = recentLookUps;
    const unsigned generation = registrations.load(std::memory_order_relaxed);
    if (recent.generation != generation) {
        recent = RecentLookUps{};
        recent.generation = generation;
    }
    for (const RecentLookUps::Entry& entry : recent.entries)
        if (entry.found && std::strcmp(entry.name, name) == 0)
            return entry.found;
    const ClassIndex& index = classIndex();
    RuntimeClass* found = nullptr;
    if (auto full = index.byName.find(name); full != index.byName.end())
        found = full->second;
    else if (auto brief = index.byShortName.find(name); brief != index.byShortName.end())
        found = brief->second;
    if (found && std::strlen(name) < sizeof recent.entries[0].name) {
        RecentLookUps::Entry& entry = recent.entries[recent.next++ % 4];
        std::strcpy(entry.name, name);
        entry.found = found;
    }
    return found;
}

}  // namespace quor::vyne
