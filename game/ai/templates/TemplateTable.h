#pragma once
// What the bots' four template registries share: templates by name (in string order), the active entry,
// and the script file each template was made from (the console's working file at its creation; only
// non-empty names are kept). Holder owns or shares one template (SmartPtr or unique_ptr).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai {

// The console script being run now; empty when none runs (or there is no console).
const std::string& currentScriptFile();

template <class T, class Holder>
class TemplateTable {
public:
    TemplateTable() = default;
    TemplateTable(const TemplateTable&) = delete;
    TemplateTable& operator=(const TemplateTable&) = delete;

    bool contains(const std::string& name) const { return mEntries.count(name) != 0; }
    T* find(const std::string& name) const {
        auto it = mEntries.find(name);
        return it == mEntries.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Registers the template under a free name, makes it active and records its script file.
    T* add(const std::string& name, Holder holder) {
        T* added = holder.get();
        mActive = mEntries.emplace(name, std::move(holder)).first;
        const std::string& file = currentScriptFile();
        if (!file.empty())
            mFiles[added] = file;
        return added;
    }
    // A name that is not registered leaves none active.
    void setActive(const std::string& name) { mActive = mEntries.find(name); }
    void clearActive() { mActive = mEntries.end(); }
    std::string activeName() const { return mActive == mEntries.end() ? std::string() : mActive->first; }
    T* active() const { return mActive == mEntries.end() ? nullptr : static_cast<T*>(mActive->second.get()); }
    // Appends each recorded file once, in ascending order.
    void appendUsedFiles(std::vector<std::string>& files) const {
        std::set<std::string> distinct;
        for (const auto& entry : mFiles)
            distinct.insert(entry.second);
        files.insert(files.end(), distinct.begin(), distinct.end());
    }
    // Lets go of every template.
    void clear() {
        mFiles.clear();
        mEntries.clear();
        mActive = mEntries.end();
    }

private:
    std::map<std::string, Holder> mEntries;
    typename std::map<std::string, Holder>::iterator mActive = mEntries.end();
    std::map<const T*, std::string> mFiles;
};

}  // namespace quor::gw::ai
